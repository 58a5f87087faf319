#pragma once
// What the parameter dialogs of the macro editor share: a fixed-size modal window with a help
// topic, OK and Cancel, and `Canceled`, which stays true until OK is accepted. Cancel, Esc and
// the title bar's close button all end the display as Cancel.
#include <QDialog>

#include <functional>

class QPushButton;
class QVBoxLayout;

namespace marovane {

enum class Placement { System, ScreenCentre };

class ParameterDialog : public QDialog {
    Q_OBJECT
  public:
    bool Canceled() const { return canceled_; }
    int helpContextId() const { return helpContextId_; }
    // F1 calls the handler with the window's help context number.
    void setHelpHandler(std::function<void(int)> handler) { helpHandler_ = std::move(handler); }

    void reject() override;

  protected:
    ParameterDialog(QWidget* parent, const QString& caption, int helpContextId,
                    Placement placement);

    // The two buttons every dialog ends with; "&Ok" is the default button (Enter).
    QPushButton* makeOkButton();
    QPushButton* makeCancelButton();
    // The window's layout: one column that keeps the window at the size of its contents.
    QVBoxLayout* makeFixedSizeColumn();
    // OK pressed; dialogs with checks or work to do on OK override it.
    virtual void cmdOk_Click() { acceptInput(); }
    // OK that passed its checks: Canceled := false, the modal display ends.
    void acceptInput();

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    bool canceled_ = true;
    int helpContextId_;
    Placement placement_;
    std::function<void(int)> helpHandler_;
};

} // namespace marovane
