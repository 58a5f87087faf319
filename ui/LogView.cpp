/*
 * Collects log pieces in writing order and carries the last given colour over to pieces without
 * one.
 */
#include "ui/LogView.h"

namespace marovane::ui {

void LogView::append(std::string text, bool bold, const Rgb* colour, int sizePoints, bool italic) {
    if (colour) current_ = *colour;
    pieces_.push_back(LogPiece{std::move(text), bold, current_, sizePoints, italic});
}

std::string LogView::plainText() const {
    std::string all;
    for (const auto& piece : pieces_)
        all += piece.text;
    return all;
}

void LogView::clear() {
    pieces_.clear();
    // Back to black, so the next log does not inherit a colour.
    current_ = Rgb{};
}

} // namespace marovane::ui
