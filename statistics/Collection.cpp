/*
 * Turns grid sizes and entry numbers into byte positions, and writes and reads the fixed layout
 * built on them. The position functions only calculate, in 64 bits; the range tests are separate
 * and come before a position is narrowed or used for a seek. A reader has to call readMagic and
 * then readHeader, since both take the next bytes in the file. After that seekEntry can go to
 * entries by number, with the record length that follows from the header.
 */
#include "statistics/Collection.h"

#include "fields/Additional.h"
#include "fields/system/CodePage.h"

#include <cstring>
#include <limits>

namespace marovane {

std::int64_t MaskLength(std::int64_t columns, std::int64_t rows) {
    // The + 1 makes room for a remainder: 10 points take 2 bytes. A multiple of 8 gets a spare
    // byte, so 16 points take 3, and that byte counts in every record length.
    return columns * rows / 8 + 1;
}

std::int64_t RecordLength(std::int64_t columns, std::int64_t rows) {
    return SourceNameLength + 16 * columns * rows + MaskLength(columns, rows);
}

std::int64_t EntryOffset(std::int64_t recordLength, std::int64_t k) {
    // A 10 x 10 grid has R = 128 + 1600 + 13 = 1741, so entry 3 starts at 75 + 2 * 1741 = 3557.
    // Passing the entry count plus 1 gives the end of the counted entries.
    return CollectionHeaderLength + (k - 1) * recordLength;
}

bool FitsCollectionRange(std::int64_t value) {
    return value >= 0 && value < std::int64_t(std::numeric_limits<std::int32_t>::max());
}

std::string SourceNameField(const std::string& path) {
    int length = CharCount(path);
    if (length < SourceNameLength)
        return path + std::string(std::size_t(SourceNameLength - length), ' ');
    if (length == SourceNameLength) return path;
    // A path of 130 characters loses its first five, so the file name at its end survives.
    return "..." + RightChars(path, SourceNameLength - 3);
}

ValidMask::ValidMask(int columns, int rows)
    : columns_(columns), bytes_(static_cast<std::size_t>(MaskLength(columns, rows)), 0) {}

void ValidMask::set(int i, int j) {
    std::int64_t bit = bitOf(i, j);
    // With 10 columns, point (3, 2) is bit 12, which is bit 4 of byte 1.
    bytes_[static_cast<std::size_t>(bit >> 3)] |= static_cast<std::uint8_t>(1u << (bit & 7));
}

void WriteCollectionHeader(OutputFile& file, const CollectionHeader& header) {
    file.write(CollectionMagic, CollectionMagicLength);
    file.writeInt16(header.version);
    // The count lands at 29 + 2 = 31, which is EntryCountOffset; later updates overwrite it there
    // alone, so nothing may be inserted before it.
    file.writeInt32(header.entryCount);
    file.writeInt32(header.columns);
    file.writeInt32(header.rows);
    file.writeDouble(header.firstX);
    file.writeDouble(header.lastX);
    file.writeDouble(header.firstY);
    file.writeDouble(header.lastY);
}

std::int32_t RequireUsableGrid(const CollectionHeader& header) {
    // A count of 0 or below gives a record length that matches no entry of the file, even two
    // negative counts whose product looks sound; removing entries would then cut the file there.
    if (header.columns < 1 || header.rows < 1) throw RunError(ErrSubscript);
    std::int64_t points = std::int64_t(header.columns) * header.rows;
    // 16 nx ny must stay in the 32-bit range; tested by division, since the product of two
    // 32-bit counts times 16 need not fit in 64 bits.
    if (points > std::numeric_limits<std::int32_t>::max() / 16) throw RunError(ErrOverflow);
    std::int64_t length = header.recordLength();
    // The points test is not enough: 134217727 points pass it with 2147483632 bytes of components,
    // and the name and mask then push the record over the limit.
    if (!FitsCollectionRange(length)) throw RunError(ErrOverflow);
    return std::int32_t(length);
}

void RequireReadableCollection(const CollectionHeader& header, std::uint64_t fileLength) {
    if (header.entryCount < 1) throw RunError(ErrInvalidArgument);
    RequireUsableGrid(header);
    // The grid test above keeps the record length positive and within 32 bits, so this product
    // cannot overflow 64 bits.
    std::int64_t end = EntryOffset(header.recordLength(), std::int64_t(header.entryCount) + 1);
    if (!FitsCollectionRange(end)) throw RunError(ErrOverflow);
    if (std::uint64_t(end) > fileLength) throw RunError(ErrPastEndOfFile);
}

void CreateCollectionWhenMissing(const std::string& path) {
    if (FileExists(path)) return;
    OutputFile created(path, OpenMode::ReadWrite);
    created.close();
}

CollectionReader::CollectionReader(const std::string& path)
    : path_(path), file_(std::make_unique<InputFile>(path)) {}

bool CollectionReader::readMagic() {
    std::size_t count = std::min<std::uint64_t>(CollectionMagicLength, file_->remaining());
    char magic[CollectionMagicLength] = {};
    file_->read(magic, count);
    // A short or empty file gives a smaller count and is refused here without a read past its end.
    return count == CollectionMagicLength &&
           std::memcmp(magic, CollectionMagic, CollectionMagicLength) == 0;
}

CollectionHeader CollectionReader::readHeader() {
    CollectionHeader header;
    header.version = file_->readInt16();
    header.entryCount = file_->readInt32();
    header.columns = file_->readInt32();
    header.rows = file_->readInt32();
    header.firstX = file_->readDouble();
    header.lastX = file_->readDouble();
    header.firstY = file_->readDouble();
    header.lastY = file_->readDouble();
    return header;
}

// The reader only moves forward; going back reopens the file.
void CollectionReader::seek(std::uint64_t offset) {
    if (offset < file_->position()) {
        file_.reset();
        file_ = std::make_unique<InputFile>(path_);
    }
    // After a reopen the position is 0, so the same skip serves both directions.
    file_->skip(offset - file_->position());
}

void CollectionReader::seekEntry(std::int64_t recordLength, std::int64_t k) {
    std::int64_t offset = EntryOffset(recordLength, k);
    if (k < 1 || !FitsCollectionRange(offset)) throw RunError(ErrOverflow);
    seek(std::uint64_t(offset));
}

std::string CollectionReader::readSourceName() {
    return file_->readChars(SourceNameLength);
}

void CollectionReader::readEntry(double* compX, double* compY, std::size_t points,
                                 ValidMask& mask) {
    // The pieces follow the stored order. `points` and the mask size must come from the header's
    // grid; then the read ends exactly where the next entry starts.
    const ReadTarget pieces[] = {{name_, sizeof name_},
                                 {compX, points * sizeof(double)},
                                 {compY, points * sizeof(double)},
                                 {mask.data(), mask.size()}};
    file_->readInto(pieces);
}

} // namespace marovane
