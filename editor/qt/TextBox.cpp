#include "editor/qt/TextBox.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace marovane {

namespace {

// Control codes (Backspace, Enter, the clipboard shortcuts) are the line edit's own business.
bool IsPrintable(char32_t code) {
    return code >= 32 && code != 127;
}

} // namespace

TextBox::TextBox(KeyFilter filter, QWidget* parent) : QLineEdit(parent), filter_(filter) {}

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
