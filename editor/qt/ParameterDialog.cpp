/*
 * Gives the parameter dialogs their window frame, buttons, help key and position. The two endings
 * meet in canceled_: OK goes through cmdOk_Click, which a dialog may override, to acceptInput,
 * while Cancel, Esc and the close button go through reject. The flag can therefore be read once
 * the modal display has ended.
 */
#include "editor/qt/ParameterDialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace marovane {

ParameterDialog::ParameterDialog(QWidget* parent, const QString& caption, int helpContextId,
                                 Placement placement)
    : QDialog(parent), helpContextId_(helpContextId), placement_(placement) {
    // CustomizeWindowHint switches off the default title bar hints, so the title and the close
    // button are asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(caption);
    setModal(true);
}

QPushButton* ParameterDialog::makeOkButton() {
    auto* button = new QPushButton("&Ok", this);
    button->setObjectName("cmdOk");
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    return button;
}

QPushButton* ParameterDialog::makeCancelButton() {
    auto* button = new QPushButton("&Abbrechen", this);
    button->setObjectName("cmdCancel");
    connect(button, &QPushButton::clicked, this, &ParameterDialog::reject);
    return button;
}

QVBoxLayout* ParameterDialog::makeFixedSizeColumn() {
    auto* layout = new QVBoxLayout(this);
    // The window follows the size hint of its contents, so controls shown or hidden later resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return layout;
}

void ParameterDialog::acceptInput() {
    // Set before accept(), whose signals may already reach code that reads Canceled().
    canceled_ = false;
    accept();
}

void ParameterDialog::reject() {
    // Needed when a window is shown again, because an earlier OK leaves the flag false.
    canceled_ = true;
    QDialog::reject();
}

void ParameterDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && helpHandler_) {
        helpHandler_(helpContextId_);
        return;
    }
    QDialog::keyPressEvent(event);
}

void ParameterDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (placement_ != Placement::ScreenCentre || !screen()) return;
    // The frame includes the title bar, and move() places the frame: 400 x 300 on an available
    // area of 1920 x 1040 lands at 760, 370.
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace marovane
