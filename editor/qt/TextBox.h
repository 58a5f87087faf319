#pragma once
// A text box of the parameter dialogs: typed characters pass its key filter, and it selects its
// whole text when it receives the focus, so that typing replaces the old value.
#include "editor/KeyFilters.h"

#include <QLineEdit>

namespace marovane {

class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    TextBox(KeyFilter filter, QWidget* parent);

    // At most `characters` can be typed or pasted (a paste is cut to fit); a longer text that
    // the program sets, such as a stored value, is shown and kept whole. QLineEdit's own
    // maxLength would cut that text too.
    void setTypingLimit(int characters);
    int typingLimit() const { return typingLimit_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Runs every typed character through the filter; false when the text holds none.
    bool filterTyped(const QString& typed);

    KeyFilter filter_;
    int typingLimit_ = 0;         // 0: none
    bool leftForAMoment_ = false; // to a menu or another window, and back: no new focus
};

// The focus behaviour every text box of the parameter dialogs shares.
void SelectAllText(QLineEdit& box);

} // namespace marovane
