/*
 * Builds a form that explains how an output file name is put together and takes its two free parts
 * in text boxes. The constructor creates the labels, boxes and buttons, stacks them in one column
 * and then sets the tab order and the focus. Nothing is checked when OK is pressed beyond what the
 * base class does; the only restriction set up here is the key filter given to each box.
 */
#include "editor/qt/frmPrefixPostfix.h"

#include "editor/qt/DialogWidgets.h"
#include "editor/qt/TextBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace marovane {

namespace {

const char* const Info1Text =
    "Sie können dem Originaldateinamen ein Prefix voranstellen bzw. ein Postfix (vor der "
    "Dateiendung) anhängen, damit sich die Ausgabedatei namentlich von der Originaldatei "
    "unterscheidet. Wenn sie weder Prefix noch Postfix explizit angeben (also beide Felder leer "
    "lassen), wird entsprechend der Originaldateiname ohne irgendeine Änderung verwendet. Das "
    "Verzeichnis der Originaldatei, der Originaldateiname und die Dateiendung sind gegenüber Pre- "
    "und Postfix fest durch die Orginaldatei vorgegeben und sind nicht veränderbar. Das Prefix "
    "kann jedoch auch genutzt werden, um im Verzeichnis der Originaldatei ein Unterverzeichnis "
    "anzugeben. Geben Sie dazu einfach den Pfad ein und schließen Sie ihn mit einem \"\\\" ab.";

// Without word wrap a label shows a paragraph as one line, and the column would have to become as
// wide as that whole text.
QLabel* WrappedLabel(QWidget* parent, const char* name, const QString& text) {
    QLabel* label = MakeLabel(parent, name, text);
    label->setWordWrap(true);
    return label;
}

} // namespace

frmPrefixPostfix::frmPrefixPostfix(QWidget* parent)
    : ParameterDialog(parent, "Marovane  -  Pre- und Postfix für Datei", HelpContextId,
                      Placement::ScreenCentre) {
    QLabel* lblInfo3 = MakeLabel(this, "lblInfo3",
                                 "Verzeichnis der Originaldatei   +   Prefix   +   "
                                 "Originaldateiname   +   Postfix   +   Dateiendung");
    // font() yields the label's font to copy from, so the changes reach the label only through
    // setFont below.
    QFont boldItalic = lblInfo3->font();
    boldItalic.setBold(true);
    boldItalic.setItalic(true);
    lblInfo3->setFont(boldItalic);

    QLabel* lblPrefix = MakeLabel(this, "lblPrefix", "Prefix:");
    QLabel* lblPostfix = MakeLabel(this, "lblPostfix", "Postfix:");
    SetBold(*lblPrefix);
    SetBold(*lblPostfix);
    // Each box gets a key filter of its own, so a change to what may be typed in one leaves the
    // other as it is.
    txtPrefix = MakeTextBox(this, "txtPrefix", FilterPrefixKey);
    txtPostfix = MakeTextBox(this, "txtPostfix", FilterPostfixKey);

    // Created without a parent; layout->addLayout(names) below hands it to the column. Both boxes
    // have stretch 1 and so share the spare width equally, while the labels have none.
    auto* names = new QHBoxLayout;
    names->addWidget(lblPrefix);
    names->addWidget(txtPrefix, 1);
    names->addSpacing(24);
    names->addWidget(lblPostfix);
    names->addWidget(txtPostfix, 1);

    QPushButton* cmdOk = makeOkButton();
    QPushButton* cmdCancel = makeCancelButton();
    SetBold(*cmdOk);
    SetBold(*cmdCancel);

    QVBoxLayout* layout = makeFixedSizeColumn();
    layout->addWidget(WrappedLabel(this, "lblInfo1", Info1Text));
    layout->addSpacing(8);
    layout->addWidget(
        MakeLabel(this, "lblInfo2", "Der neue Dateiname wird folgendermaßen zusammengestellt:"));
    layout->addWidget(lblInfo3, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addLayout(names);
    layout->addSpacing(8);
    layout->addWidget(WrappedLabel(this, "lblInfo4",
                                   "WARNUNG:  Unter dem so zusammengesetzten Dateinamen bereits "
                                   "existierende Dateien, werden ohne Hinweis oder vorherige "
                                   "Frage ÜBERSCHRIEBEN!"));
    layout->addSpacing(8);
    layout->addLayout(MakeButtonRow(cmdOk, cmdCancel));

    // The texts come before the buttons here, and typing starts in the prefix box.
    SetTabOrder({txtPrefix, txtPostfix, cmdOk, cmdCancel});
    txtPrefix->setFocus();
}

} // namespace marovane
