/*
 * Shows a run's log in a text view that can be read and selected but not changed, with buttons to
 * save, print and close. The window does not save or print itself: it calls the two functions it
 * was given, and tells the print function whether text is selected.
 */
#include "macro/qt/frmShowLogFile.h"

#include "ui/qt/LogDocument.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace marovane {

frmShowLogFile::frmShowLogFile(const ui::LogView& log, std::function<void()> save,
                               std::function<void(bool)> print, QWidget* parent)
    : QDialog(parent), save_(std::move(save)), print_(std::move(print)) {
    setObjectName("frmShowLogFile");
    setWindowTitle(QString::fromUtf8(Title));
    // Closing the log must not end the program when no other window is visible.
    setAttribute(Qt::WA_QuitOnClose, false);

    RichTextBox = new QTextEdit(this);
    RichTextBox->setObjectName("RichTextBox");
    // Read only, so that what is saved and printed is the run's log as written.
    RichTextBox->setReadOnly(true);
    // Set after setReadOnly, which chooses flags of its own; selecting with the keyboard would
    // otherwise be lost.
    RichTextBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Long log lines stay on one line and are scrolled, so columns keep their alignment.
    RichTextBox->setLineWrapMode(QTextEdit::NoWrap);
    ui::FillLogDocument(*RichTextBox->document(), log);

    cmdSave = new QPushButton(QString::fromUtf8("&Speichern"), this);
    cmdSave->setObjectName("cmdSave");
    cmdPrint = new QPushButton(QString::fromUtf8("&Drucken"), this);
    cmdPrint->setObjectName("cmdPrint");
    cmdOk = new QPushButton(QString::fromUtf8("&Ok"), this);
    cmdOk->setObjectName("cmdOk");
    // Enter closes the window.
    cmdOk->setDefault(true);
    connect(cmdSave, &QPushButton::clicked, this, &frmShowLogFile::cmdSave_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmShowLogFile::cmdPrint_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmShowLogFile::cmdOk_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdPrint);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RichTextBox);
    layout->addLayout(buttons);
    resize(820, 560);
}

bool frmShowLogFile::hasSelection() const {
    return RichTextBox->textCursor().hasSelection();
}

void frmShowLogFile::cmdSave_Click() {
    // Calling an empty std::function would throw, so without one the button does nothing.
    if (save_) save_();
}

void frmShowLogFile::cmdPrint_Click() {
    // The selection is looked up at the click, not when the window opens.
    if (print_) print_(hasSelection());
}

void frmShowLogFile::cmdOk_Click() {
    accept();
}

} // namespace marovane
