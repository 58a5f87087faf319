#pragma once
// Helpers of the export and vortex-centre tests: small fields, the locale's printed numbers and
// the ways to make a file fail for real (disk full, no free file handle).
#include "fields/VectorField.h"
#include "tests/TestSupport.h"

#include <initializer_list>
#include <string>
#include <sys/resource.h>

namespace marovane::test {

// Lowers a resource limit for a while and restores it afterwards.
class ScopedLimit {
  public:
    ScopedLimit(int resource, rlim_t soft);
    ~ScopedLimit() { restore(); }
    ScopedLimit(const ScopedLimit&) = delete;
    ScopedLimit& operator=(const ScopedLimit&) = delete;
    void restore();

  private:
    int resource_;
    rlimit saved_{};
};

// The lowest file descriptor that is free now: a soft RLIMIT_NOFILE of this value makes the next
// open fail with "too many files".
int LowestFreeDescriptor();

// A link to /dev/full in `dir`: writing through it fails with disk full, deleting it removes
// only the link. Empty when the device is missing.
std::string DevFullLink(const TempDir& dir, const std::string& name);

// `text` written with "." as decimal separator, as printed numbers appear in this locale.
std::string LocalePrinted(std::string text);

// A field with the load defaults and the given positions; components and statuses 0.
void MakeField(VectorField& f, std::initializer_list<double> posX,
               std::initializer_list<double> posY);

void SetVector(VectorField& f, int i, int j, double u, double v, std::int32_t status);

// Gives the field the file identity that loading `path` gives it.
void SetFieldPath(VectorField& f, const std::string& path);

} // namespace marovane::test
