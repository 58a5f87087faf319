#pragma once
// The statistics collection file (".col"): a 75-byte header, then one entry per collected field
// (source name, x and y components, validity mask), all entries of one length.
#include "fields/system/FileIo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace marovane {

inline constexpr const char* CollectionMagic = "KalmorindStatisticsCollection";
inline constexpr std::size_t CollectionMagicLength = 29;
inline constexpr std::int16_t CollectionVersion = 1;
inline constexpr std::int64_t CollectionHeaderLength = 75;
inline constexpr std::int64_t EntryCountOffset = 31;
inline constexpr int SourceNameLength = 128;

// Lengths and positions are 32-bit signed values in the file format; they are computed in 64
// bits so that an oversized grid or count can be refused instead of wrapping.
std::int64_t MaskLength(std::int64_t columns, std::int64_t rows);
// R = 128 + 16 nx ny + (nx ny div 8) + 1
std::int64_t RecordLength(std::int64_t columns, std::int64_t rows);
// Offset of entry k (1-based): 75 + (k - 1) R.
std::int64_t EntryOffset(std::int64_t recordLength, std::int64_t k);
// Whether an offset or length fits the format's signed 32-bit range.
bool FitsCollectionRange(std::int64_t value);

// The field's path as the 128-character source name: padded with blanks, kept when it has 128
// characters, "..." plus its last 125 characters when longer.
std::string SourceNameField(const std::string& path);

// One bit per grid point, bit number b = (j - 1) nx + (i - 1): bit (b mod 8) of byte (b div 8).
class ValidMask {
  public:
    ValidMask() = default;
    ValidMask(int columns, int rows);
    bool isSet(std::int64_t bit) const { return (bytes_[bit >> 3] >> (bit & 7)) & 1; }
    bool isSet(int i, int j) const { return isSet(bitOf(i, j)); }
    void set(int i, int j);
    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }

  private:
    std::int64_t bitOf(int i, int j) const { return std::int64_t(j - 1) * columns_ + (i - 1); }
    int columns_ = 0;
    std::vector<std::uint8_t> bytes_;
};

struct CollectionHeader {
    std::int16_t version = CollectionVersion;
    std::int32_t entryCount = 0;
    std::int32_t columns = 0, rows = 0;
    double firstX = 0, lastX = 0; // PosX(1), PosX(nx)
    double firstY = 0, lastY = 0; // PosY(1), PosY(ny)
    std::int64_t recordLength() const { return RecordLength(columns, rows); }
};

// The whole header, magic included.
void WriteCollectionHeader(OutputFile& file, const CollectionHeader& header);

// The record length of a header's grid. Refuses a grid below 1 x 1 (9), whose record length
// would not describe its entries, and a grid whose sizes leave the 32-bit range (6). Throws
// RunError.
std::int32_t RequireUsableGrid(const CollectionHeader& header);

// Refuses, before anything is allocated, a header the readers cannot use: an entry count below
// 1 (5), a grid RequireUsableGrid refuses, an end beyond the 32-bit range (6), or more entries
// than the file holds (62). Throws RunError.
void RequireReadableCollection(const CollectionHeader& header, std::uint64_t fileLength);

// Creates a missing collection empty, as a read-write open would, so that the magic test then
// refuses it. An existing collection is left alone: reading it needs no write access.
void CreateCollectionWhenMissing(const std::string& path);

// Reads a collection from the start: the magic, the header, then entries in any order.
// Failures throw RunError.
class CollectionReader {
  public:
    explicit CollectionReader(const std::string& path); // throws the open error
    std::uint64_t length() const { return file_->length(); }
    // Reads the first 29 bytes (fewer in a shorter file): true when they are the magic.
    bool readMagic();
    // The header after the magic.
    CollectionHeader readHeader();
    // Positions at the start of entry k (1-based) of a collection of this record length.
    void seekEntry(std::int64_t recordLength, std::int64_t k);
    // The 128 characters of the source name, as stored (blanks included).
    std::string readSourceName();
    // A whole entry in one read: the source name, which no computation uses, into a scratch
    // buffer, then the components straight into the arrays (column index fastest, `points`
    // each) and the mask.
    void readEntry(double* compX, double* compY, std::size_t points, ValidMask& mask);
    void skip(std::uint64_t bytes) { file_->skip(bytes); }
    void close() { file_->close(); }

  private:
    void seek(std::uint64_t offset);
    std::string path_;
    std::unique_ptr<InputFile> file_;
    char name_[SourceNameLength];
};

} // namespace marovane
