#include "editor/qt/TextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

namespace marovane {

namespace {

// Control codes (Backspace, Enter, the clipboard shortcuts) are the line edit's own business.
bool IsPrintable(char32_t code) {
    return code >= 32 && code != 127;
}

// Limits what the user inserts as an edit control's text limit does: only as much of a typed or
// pasted text goes in as fits; when nothing fits, the edit is refused. A change by the program
// (the box then reports itself unmodified) and an edit that does not lengthen the text pass.
class TypingLimit : public QValidator {
  public:
    TypingLimit(QLineEdit& box, int limit) : QValidator(&box), box_(box), limit_(limit) {
        last_ = box.text();
    }

    State validate(QString& input, int& pos) const override {
        if (input.size() > limit_ && box_.isModified() && input.size() > last_.size() &&
            !cutInsertion(input, pos))
            return Invalid;
        last_ = input;
        return Acceptable;
    }

  private:
    // An insertion ends at the cursor; the texts before its start and after the cursor are the
    // old text's. Keeps as much of the inserted part as fits; false when nothing does.
    bool cutInsertion(QString& input, int& pos) const {
        const qsizetype tail = input.size() - pos;
        if (tail < 0 || tail > last_.size() || input.right(tail) != last_.right(tail)) return false;
        qsizetype head = 0;
        const qsizetype headMax = std::min<qsizetype>(pos, last_.size() - tail);
        while (head < headMax && input[head] == last_[head])
            ++head;
        const qsizetype room = limit_ - head - tail;
        if (room <= 0) return false;
        input = input.left(head + room) + input.mid(pos);
        pos = static_cast<int>(head + room);
        return true;
    }

    QLineEdit& box_;
    int limit_;
    mutable QString last_; // the text as last accepted: the text before the edit
};

} // namespace

TextBox::TextBox(KeyFilter filter, QWidget* parent) : QLineEdit(parent), filter_(filter) {}

void TextBox::setTypingLimit(int characters) {
    typingLimit_ = characters;
    setValidator(new TypingLimit(*this, characters));
}

void SelectAllText(QLineEdit& box) {
    box.selectAll();
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming back from a context menu or another window keeps the selection, or a paste from
    // the menu would replace the whole text.
    if (!leftForAMoment_) SelectAllText(*this);
    leftForAMoment_ = false;
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    leftForAMoment_ =
        event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
    QLineEdit::focusOutEvent(event);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // Ctrl (or Cmd) with a key is a shortcut such as paste, whatever text it carries; Ctrl with
    // Alt is AltGr, which types characters.
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shortcut =
        (mods & (Qt::ControlModifier | Qt::MetaModifier)) && !(mods & Qt::AltModifier);
    if (!shortcut && filterTyped(event->text()))
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
}

bool TextBox::filterTyped(const QString& typed) {
    const QList<uint> codes = typed.toUcs4();
    if (codes.isEmpty()) return false;
    for (uint code : codes)
        if (!IsPrintable(code)) return false;
    for (const char32_t code : codes) {
        const QString current = text();
        const bool selected = hasSelectedText();
        const TextBoxState state{{reinterpret_cast<const char16_t*>(current.utf16()),
                                  static_cast<std::size_t>(current.size())},
                                 selected ? selectionStart() : cursorPosition(),
                                 selected ? selectionLength() : 0};
        const char32_t result = filter_(code, state);
        if (codes.size() == 1 && result == code) return false; // unchanged: let the box type it
        if (result != 0) insert(QString::fromUcs4(&result, 1));
    }
    return true;
}

} // namespace marovane
