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

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // Runs every typed character through the filter; false when the text holds none.
    bool filterTyped(const QString& typed);

    KeyFilter filter_;
    bool leftForAMoment_ = false; // to a menu or another window, and back: no new focus
};

// The focus behaviour every text box of the parameter dialogs shares.
void SelectAllText(QLineEdit& box);

} // namespace marovane
