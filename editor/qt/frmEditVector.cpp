/*
 * Edits the two components of a vector as text and hands them back as numbers. The setters fill
 * both the stored number and its box, and OK alone reads the boxes back, so typed text has no
 * effect on the stored values until then.
 */
#include "editor/qt/frmEditVector.h"

#include "editor/DialogChecks.h"
#include "editor/qt/DialogWidgets.h"
#include "editor/qt/TextBox.h"
#include "fields/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace marovane {

frmEditVector::frmEditVector(QWidget* parent)
    : ParameterDialog(parent, "Vektor bearbeiten", HelpContextId, Placement::System) {
    txtXComp = MakeTextBox(this, "txtXComp", FilterSignedDecimalKey);
    txtYComp = MakeTextBox(this, "txtYComp", FilterSignedDecimalKey);
    auto* grid = new QGridLayout;
    grid->addWidget(MakeLabel(this, "lblXComp", "x-Komponente:"), 0, 0);
    grid->addWidget(txtXComp, 0, 1);
    grid->addWidget(MakeLabel(this, "lblYComp", "y-Komponente:"), 1, 0);
    grid->addWidget(txtYComp, 1, 1);

    QPushButton* cmdOk = makeOkButton();
    QPushButton* cmdCancel = makeCancelButton();

    QVBoxLayout* layout = makeFixedSizeColumn();
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(MakeButtonRow(cmdOk, cmdCancel));

    SetTabOrder({txtXComp, txtYComp, cmdOk, cmdCancel});
    txtXComp->setFocus();
}

// Keeps the unrounded number beside its text, so a cancelled dialog still returns what was set.
void frmEditVector::setXComp(double value) {
    xComp_ = value;
    txtXComp->setText(QString::fromStdString(TrimmedNumberText(value)));
}

void frmEditVector::setYComp(double value) {
    yComp_ = value;
    txtYComp->setText(QString::fromStdString(TrimmedNumberText(value)));
}

void frmEditVector::cmdOk_Click() {
    // Both boxes are read before acceptInput, so the numbers are in place when the input is
    // accepted.
    xComp_ = ReadComponentText(txtXComp->text().toStdString());
    yComp_ = ReadComponentText(txtYComp->text().toStdString());
    acceptInput();
}

} // namespace marovane
