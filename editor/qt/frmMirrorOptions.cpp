/*
 * Builds a small form from two check boxes and the OK and Cancel buttons, all within the
 * constructor: first the controls, then the column that holds them, then the tab order and the
 * focus. The class adds no handler of its own for OK, so the base class's handling applies
 * unchanged.
 */
#include "editor/qt/frmMirrorOptions.h"

#include "editor/qt/DialogWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace marovane {

frmMirrorOptions::frmMirrorOptions(QWidget* parent)
    : ParameterDialog(parent, "Spiegeln - Optionen", HelpContextId, Placement::System) {
    auto* frmPositions = new QGroupBox("Positionen", this);
    frmPositions->setObjectName("frmPositions");
    chkPosX = MakeCheckBox(frmPositions, "chkPosX", "x-Komponente",
                           "Spiegelt die Orte, an denen sich die Vektoren befinden, in x-Richtung");
    chkPosY = MakeCheckBox(frmPositions, "chkPosY", "y-Komponente",
                           "Spiegelt die Orte, an denen sich die Vektoren befinden, in y-Richtung");
    // Set during construction, so a caller's own preset, which can only come later, replaces it.
    chkPosX->setChecked(true);
    auto* positions = new QVBoxLayout(frmPositions);
    positions->addWidget(chkPosX);
    positions->addWidget(chkPosY);

    QPushButton* cmdOk = makeOkButton();
    QPushButton* cmdCancel = makeCancelButton();
    cmdOk->setToolTip("Bestätigt die Eingabe und spiegelt gemäß den Einstellungen");
    cmdCancel->setToolTip("Bricht die Eingabe ab ohne zu spiegeln");

    QVBoxLayout* layout = makeFixedSizeColumn();
    layout->addWidget(frmPositions);
    layout->addLayout(MakeButtonRow(cmdOk, cmdCancel));

    // OK comes first, so that Enter at once accepts the preset directions.
    SetTabOrder({cmdOk, cmdCancel, chkPosX, chkPosY});
    // Needs its own call: the tab order only settles where Tab moves next.
    cmdOk->setFocus();
}

} // namespace marovane
