#pragma once
// Binary and text file access with classic error numbers. Every failure throws RunError.
#include "fields/RunError.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace marovane {

// One piece of a scattered read: `size` bytes into `data`.
struct ReadTarget {
    void* data;
    std::size_t size;
};

class InputFile {
  public:
    explicit InputFile(const std::string& path); // throws the open error
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    std::uint64_t length() const { return length_; }
    std::uint64_t position() const { return position_; }
    std::uint64_t remaining() const { return length_ - position_; }
    bool atEnd() const { return position_ >= length_; }

    // Reads exactly `count` bytes; past the end of the file: RunError 62.
    void read(void* target, std::size_t count);
    void skip(std::uint64_t count);
    std::int16_t readInt16();
    std::int32_t readInt32();
    double readDouble();
    // A text stored as 32-bit length and that many Windows-1252 bytes, returned as UTF-8.
    // A negative length is RunError 5.
    std::string readText();
    // A Windows-1252 text of `count` bytes, returned as UTF-8.
    std::string readChars(std::size_t count);
    // Reads one line of text (without its CR LF or LF) as raw bytes; false at the end.
    bool readLine(std::string& line);
    // Whole arrays in one read each.
    template <class T> void readBlock(T* target, std::size_t count) {
        read(target, count * sizeof(T));
    }
    // The next bytes into the targets in order, in one system call where the file allows, so
    // that large records go straight into their arrays without a copy through the buffer.
    // Past the end of the file: RunError 62, with nothing read.
    void readInto(std::span<const ReadTarget> targets);
    // Throws RunError 62 unless `bytes` more bytes are in the file: guards an allocation.
    void require(std::uint64_t bytes) const;
    void close();

  private:
    void fill();
    int fd_ = -1;
    std::string path_;
    std::uint64_t length_ = 0, position_ = 0;
    std::vector<char> buffer_;
    std::size_t bufferPos_ = 0, bufferEnd_ = 0;
};

enum class OpenMode { Replace, Append, ReadWrite };

class OutputFile {
  public:
    // Called with a failed write's error; true repeats the write.
    using RetryHandler = std::function<bool(const RunError&)>;

    OutputFile(const std::string& path, OpenMode mode = OpenMode::Replace); // throws open error
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void setRetryHandler(RetryHandler handler) { retry_ = std::move(handler); }
    void write(const void* data, std::size_t count);
    void writeInt16(std::int16_t value) { write(&value, sizeof value); }
    void writeInt32(std::int32_t value) { write(&value, sizeof value); }
    void writeDouble(double value) { write(&value, sizeof value); }
    // 32-bit length and the text's Windows-1252 bytes.
    void writeText(const std::string& utf8);
    // Windows-1252 bytes of a UTF-8 text, no length.
    void writeChars(const std::string& utf8);
    template <class T> void writeBlock(const T* data, std::size_t count) {
        write(data, count * sizeof(T));
    }
    // Positions for ReadWrite files (flushes first).
    void seek(std::uint64_t offset);
    std::uint64_t size();
    void flush();
    // Flushes and closes; a failed flush throws.
    void close();
    // Closes without flushing what is still buffered (after a failure).
    void abandon();

  private:
    void writeThrough(const char* data, std::size_t count);
    int fd_ = -1;
    std::string path_;
    std::vector<char> buffer_;
    RetryHandler retry_;
};

// Deletes a file, ignoring any failure.
void DeleteFileQuietly(const std::string& path);

} // namespace marovane
