/*
 * Buffered binary reading and writing of field files, with system errors turned into exceptions.
 * InputFile checks a request against the length found at opening and then serves it from the
 * buffer, large blocks going straight to the target; position_ is the caller's position, which the
 * descriptor runs ahead of by the unread buffered bytes. OutputFile collects small writes and
 * passes them on when the buffer is full or before a seek, size query or close. Without close(),
 * buffered output is dropped.
 */
#include "fields/system/FileIo.h"

#include "fields/system/CodePage.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

// Numbers are copied between memory and file byte by byte without any swapping.
static_assert(std::endian::native == std::endian::little, "field files are little-endian");

namespace marovane {

namespace {

constexpr std::size_t BufferSize = 1 << 16;
constexpr std::size_t MaxReadPieces = 8;

// Fills every piece, going on after a short read.
void ReadPieces(int fd, const std::string& path, iovec* pieces, std::size_t count) {
    // Pieces must not be empty: readv returns 0 when there is nothing to fill, and that is taken
    // for the end of the file.
    for (std::size_t first = 0; first < count;) {
        ssize_t got = ::readv(fd, pieces + first, int(count - first));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw ErrnoError(errno, path);
        if (got == 0) throw RunError(ErrPastEndOfFile);
        // Moves the pieces past what has arrived. With pieces of 100 and 50 bytes and 120
        // received, the first is done and the second goes on at its byte 20 with 30 left.
        for (auto left = std::size_t(got); left > 0;) {
            std::size_t part = std::min(left, pieces[first].iov_len);
            pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + part;
            pieces[first].iov_len -= part;
            left -= part;
            if (pieces[first].iov_len == 0) ++first;
        }
    }
}

} // namespace

InputFile::InputFile(const std::string& path) : path_(path) {
    // Non-blocking, so that a FIFO or device among the selected files cannot stall the open;
    // only a regular file is read.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) throw ErrnoError(errno, path);
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        int error = S_ISREG(info.st_mode) ? errno : S_ISDIR(info.st_mode) ? EISDIR : EACCES;
        // The destructor does not run when the constructor throws, so the descriptor is released
        // here.
        close();
        throw ErrnoError(error, path);
    }
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    length_ = static_cast<std::uint64_t>(info.st_size);
}

InputFile::~InputFile() {
    close();
}

void InputFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// Tested before any byte is consumed, and in readChars also before memory is reserved for a length
// that came from the file.
void InputFile::require(std::uint64_t bytes) const {
    if (bytes > remaining()) throw RunError(ErrPastEndOfFile);
}

// Discards the buffer's contents, so it may only be called once they are used up. The end of the
// file is an error here because the caller has already checked that the bytes should exist.
void InputFile::fill() {
    if (buffer_.empty()) buffer_.resize(BufferSize);
    bufferPos_ = bufferEnd_ = 0;
    ssize_t got;
    do {
        got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got < 0) throw ErrnoError(errno, path_);
    if (got == 0) throw RunError(ErrPastEndOfFile);
    bufferEnd_ = static_cast<std::size_t>(got);
}

void InputFile::read(void* target, std::size_t count) {
    if (fd_ < 0) throw RunError(52);
    require(count);
    auto* out = static_cast<char*>(target);
    std::size_t buffered = std::min(count, bufferEnd_ - bufferPos_);
    if (buffered > 0) // the buffer is empty before the first fill
        std::memcpy(out, buffer_.data() + bufferPos_, buffered);
    bufferPos_ += buffered;
    std::size_t done = buffered;
    // Reaching this with so much left means that the buffer has been emptied, so reading past it
    // keeps the order. With 10000 bytes buffered, a request for 100000 reads the other 90000
    // directly.
    if (count - done >= BufferSize) { // large blocks go straight into the target
        while (done < count) {
            ssize_t got = ::read(fd_, out + done, count - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) throw ErrnoError(errno, path_);
            if (got == 0) throw RunError(ErrPastEndOfFile);
            done += static_cast<std::size_t>(got);
        }
    }
    while (done < count) {
        if (bufferPos_ == bufferEnd_) fill();
        std::size_t part = std::min(count - done, bufferEnd_ - bufferPos_);
        std::memcpy(out + done, buffer_.data() + bufferPos_, part);
        bufferPos_ += part;
        done += part;
    }
    position_ += count;
}

void InputFile::readInto(std::span<const ReadTarget> targets) {
    if (fd_ < 0) throw RunError(52);
    std::uint64_t total = 0;
    for (const ReadTarget& target : targets)
        total += target.size;
    require(total);
    if (total < BufferSize) { // small pieces go through the buffer
        for (const ReadTarget& target : targets)
            read(target.data, target.size);
        return;
    }
    iovec pieces[MaxReadPieces];
    std::size_t count = 0;
    for (const ReadTarget& target : targets) {
        auto* bytes = static_cast<char*>(target.data);
        std::size_t buffered = std::min(target.size, bufferEnd_ - bufferPos_);
        if (buffered > 0) std::memcpy(bytes, buffer_.data() + bufferPos_, buffered);
        bufferPos_ += buffered;
        // A piece served by the buffer, or one of size 0, needs no system call and must not enter
        // the list. Once a piece has bytes left over, the buffer is empty and later pieces go in
        // whole.
        if (buffered == target.size) continue;
        if (count == MaxReadPieces) {
            ReadPieces(fd_, path_, pieces, count);
            count = 0;
        }
        pieces[count++] = {bytes + buffered, target.size - buffered};
    }
    ReadPieces(fd_, path_, pieces, count);
    position_ += total;
}

void InputFile::skip(std::uint64_t count) {
    require(count);
    std::uint64_t buffered = std::min<std::uint64_t>(count, bufferEnd_ - bufferPos_);
    bufferPos_ += buffered;
    if (count > buffered) {
        // The target is absolute because the descriptor is already past the buffered bytes. At
        // position 1000 with 65536 bytes read ahead, skipping 100000 must lead to 101000; a
        // relative seek would end at 165536.
        if (::lseek(fd_, static_cast<off_t>(position_ + count), SEEK_SET) < 0)
            throw ErrnoError(errno, path_);
        bufferPos_ = bufferEnd_ = 0;
    }
    position_ += count;
}

std::int16_t InputFile::readInt16() {
    std::int16_t v;
    read(&v, sizeof v);
    return v;
}

std::int32_t InputFile::readInt32() {
    std::int32_t v;
    read(&v, sizeof v);
    return v;
}

double InputFile::readDouble() {
    double v;
    read(&v, sizeof v);
    return v;
}

// The length in front is the number of bytes in the file; the returned UTF-8 text may be longer.
std::string InputFile::readText() {
    std::int32_t length = readInt32();
    if (length < 0) throw RunError(ErrInvalidArgument);
    return readChars(static_cast<std::size_t>(length));
}

std::string InputFile::readChars(std::size_t count) {
    require(count);
    std::string bytes(count, '\0');
    read(bytes.data(), count);
    return Cp1252ToUtf8(bytes);
}

// Accepts LF, CR LF and a lone CR as line ends. A last line without an end still counts, and false
// comes only when nothing is left to read. Unlike readChars, this returns the file's bytes
// unconverted.
bool InputFile::readLine(std::string& line) {
    line.clear();
    if (atEnd()) return false;
    while (!atEnd()) {
        char c;
        read(&c, 1);
        if (c == '\n') break;
        if (c == '\r') {
            if (!atEnd()) {
                char next;
                read(&next, 1);
                if (next != '\n') { // a lone CR ends the line too
                    // One byte can be given back because single-byte reads go through the buffer,
                    // so the byte just read still lies before bufferPos_.
                    --bufferPos_;
                    --position_;
                }
            }
            break;
        }
        line += c;
    }
    return true;
}

OutputFile::OutputFile(const std::string& path, OpenMode mode) : path_(path) {
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (mode == OpenMode::Replace) flags |= O_TRUNC;
    if (mode == OpenMode::Append) flags |= O_APPEND;
    // Existing contents stay, and writing starts at the beginning until seek moves it.
    if (mode == OpenMode::ReadWrite) flags = O_RDWR | O_CREAT | O_CLOEXEC;
    fd_ = ::open(path.c_str(), flags, 0666);
    if (fd_ < 0) throw ErrnoError(errno, path);
    buffer_.reserve(BufferSize);
}

OutputFile::~OutputFile() {
    abandon();
}

void OutputFile::writeThrough(const char* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t put = ::write(fd_, data + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        if (put >= 0) {
            done += static_cast<std::size_t>(put);
            continue;
        }
        RunError error = ErrnoError(errno, path_);
        // Without a retry callback, or when it declines, the error goes to the caller. Bytes
        // written before the error are not sent again on a retry.
        if (!retry_ || !retry_(error)) throw error; // retry goes on with what is left
    }
}

void OutputFile::write(const void* data, std::size_t count) {
    if (fd_ < 0) throw RunError(52);
    const char* bytes = static_cast<const char*>(data);
    // Earlier bytes must leave first to keep the order. With 60000 buffered, another 10000 would
    // exceed 65536, so the 60000 are written and the 10000 start a new buffer. A block of
    // BufferSize or more thus always finds the buffer empty.
    if (buffer_.size() + count > BufferSize) flush();
    if (count >= BufferSize) {
        writeThrough(bytes, count);
        return;
    }
    buffer_.insert(buffer_.end(), bytes, bytes + count);
}

void OutputFile::writeText(const std::string& utf8) {
    std::string bytes = Utf8ToCp1252(utf8);
    // The length is taken after the conversion: an "ä" has two bytes in UTF-8 but counts as one
    // here.
    writeInt32(static_cast<std::int32_t>(bytes.size()));
    write(bytes.data(), bytes.size());
}

void OutputFile::writeChars(const std::string& utf8) {
    std::string bytes = Utf8ToCp1252(utf8);
    write(bytes.data(), bytes.size());
}

void OutputFile::flush() {
    if (buffer_.empty()) return;
    writeThrough(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void OutputFile::seek(std::uint64_t offset) {
    // The buffered bytes belong to the old position and would otherwise land at the new one.
    flush();
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) throw ErrnoError(errno, path_);
}

std::uint64_t OutputFile::size() {
    // Bytes still in the buffer would be missing from the size.
    flush();
    struct stat info {};
    if (::fstat(fd_, &info) != 0) throw ErrnoError(errno, path_);
    return static_cast<std::uint64_t>(info.st_size);
}

void OutputFile::close() {
    if (fd_ < 0) return;
    flush();
    int fd = fd_;
    // Cleared before the system call, so that a failing close is not repeated by the destructor on
    // a number that may already belong to another file.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) throw ErrnoError(errno, path_);
}

// Writes nothing and throws nothing, which lets the destructor use it while another exception is
// under way.
void OutputFile::abandon() {
    buffer_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// The result is ignored, so a missing file or a refused deletion goes unreported.
void DeleteFileQuietly(const std::string& path) {
    ::unlink(path.c_str());
}

} // namespace marovane
