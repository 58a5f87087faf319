#pragma once
// The formatted run log: every written piece with its attributes. The log window, the RTF
// writer and the tests all read these pieces.
#include <cstdint>
#include <string>
#include <vector>

namespace marovane::ui {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct LogPiece {
    std::string text; // UTF-8
    bool bold = false;
    Rgb colour;
    int sizePoints = 10;
    bool italic = false;
    bool operator==(const LogPiece&) const = default;
};

class LogView {
  public:
    // Appends a piece; without a colour of its own it keeps the colour the text before it had.
    void append(std::string text, bool bold, const Rgb* colour, int sizePoints, bool italic);
    const std::vector<LogPiece>& pieces() const { return pieces_; }
    std::string plainText() const;
    // Closing the log window discards its content.
    void clear();

  private:
    std::vector<LogPiece> pieces_;
    Rgb current_;
};

} // namespace marovane::ui
