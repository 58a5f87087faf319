#pragma once
// The command chooser: all commands as a tree of menus. Only a command (a node without
// children) can be taken. The window is only hidden after use, so the tree keeps the state in
// which the user left it; closing it by its title bar counts as Cancel, and the caller then
// builds it anew for the next use.
#include <QDialog>
#include <QIcon>
#include <QList>

class QGroupBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace marovane {

class frmChooseMacroEvent : public QDialog {
    Q_OBJECT
  public:
    explicit frmChooseMacroEvent(QWidget* parent = nullptr);

    // True when the last showing ended by cancelling.
    bool Canceled() const { return canceled_; }
    // True once the window was closed by its title bar.
    bool ClosedByTitleBar() const { return closedByTitleBar_; }
    // The key ("K" + command id) of the selected node; empty when none is selected.
    QString SelectedKey() const;

    QGroupBox* fraChooseMacroEvent;
    QTreeWidget* tvwMacroEvents;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    // 1 a closed folder, 2 an open folder, 3 a sheet of paper (0-based here).
    QList<QIcon> imlTreeViewImages;

    void reject() override; // Escape

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    void tvwMacroEvents_NodeClick();
    void tvwMacroEvents_DblClick();
    void cmdOk_Click();
    void cmdCancel_Click();
    // Takes the selected node when it is a command.
    void TakeSelectedCommand();

    bool canceled_ = false;
    bool closedByTitleBar_ = false;
};

} // namespace marovane
