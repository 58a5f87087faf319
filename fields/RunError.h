#pragma once
// The one error type of the file readers and writers: a classic run-time error number with its
// German description. Readers and writers throw it inside themselves and report it at their frame;
// it never leaves a subsystem.
#include <stdexcept>
#include <string>

namespace marovane {

enum RunErrorNumber : int {
    ErrInvalidArgument = 5,
    ErrOverflow = 6,
    ErrOutOfMemory = 7,
    ErrSubscript = 9,
    ErrDivisionByZero = 11,
    ErrFileNotFound = 53,
    ErrDiskFull = 61,
    ErrPastEndOfFile = 62,
    ErrTooManyFiles = 67,
    ErrPathFileAccess = 75,
    ErrPathNotFound = 76,
    ErrDialogCancel = 32755,
};

class RunError : public std::runtime_error {
  public:
    explicit RunError(int number);
    // An error raised with a description (and source) of its own, as a user-defined error is.
    RunError(int number, std::string description, std::string source = {});
    int number() const { return number_; }
    const std::string& description() const { return description_; }
    const std::string& source() const { return source_; }

  private:
    int number_;
    std::string description_;
    std::string source_;
};

// German description of a run-time error number.
std::string ErrorDescription(int number);
// Maps an errno of a failed file call onto the classic numbers. A missing file is 53 when its
// folder exists and 76 when the folder is missing, so the path is needed.
int ErrnoToRunError(int errnoValue, const std::string& path = {});
RunError ErrnoError(int errnoValue, const std::string& path = {});

} // namespace marovane
