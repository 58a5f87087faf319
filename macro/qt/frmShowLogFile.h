#pragma once
// The log window: the formatted run log, shown modally at the end of a run.
#include "ui/LogView.h"

#include <QDialog>
#include <functional>

class QPushButton;
class QTextEdit;

namespace marovane {

class frmShowLogFile : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* Title = "Marovane  -  Log.txt";

    // `save` and `print` do what "&Speichern" and "&Drucken" stand for; `print` learns whether
    // the view has a selection.
    frmShowLogFile(const ui::LogView& log, std::function<void()> save,
                   std::function<void(bool)> print, QWidget* parent = nullptr);

    bool hasSelection() const;

    QTextEdit* RichTextBox;
    QPushButton* cmdSave;
    QPushButton* cmdPrint;
    QPushButton* cmdOk;

  private:
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdOk_Click();

    std::function<void()> save_;
    std::function<void(bool)> print_;
};

} // namespace marovane
