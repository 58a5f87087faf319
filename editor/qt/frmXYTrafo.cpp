/*
 * Builds the form for a linear change of coordinates and the matching rescaling of the vector
 * components. The constructor creates the six number boxes with values that change nothing (factor
 * 1, offset 0), links the factors, and arranges the boxes in a grid so that each row reads as a
 * formula. OK runs through cmdOk_Click, which accepts the input only after the factors pass
 * CheckTrafoFactors.
 */
#include "editor/qt/frmXYTrafo.h"

#include "editor/DialogChecks.h"
#include "editor/qt/DialogWidgets.h"
#include "editor/qt/TextBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace marovane {

namespace {

TextBox* NumberBox(QWidget* parent, const char* name, const QString& text) {
    TextBox* box = MakeTextBox(parent, name, FilterTrafoNumberKey, text);
    SetBoxWidth(*box, 8);
    return box;
}

QLabel* Heading(QWidget* parent, const char* name, const QString& text) {
    QLabel* label = MakeLabel(parent, name, text);
    SetLargeType(*label);
    return label;
}

// One row of the form: the labels and boxes in reading order from column 0.
void AddRow(QGridLayout& grid, int row, std::initializer_list<QWidget*> widgets) {
    // The column advances with each widget, so a shorter list just leaves the last columns of its
    // row empty.
    int column = 0;
    for (QWidget* widget : widgets)
        grid.addWidget(widget, row, column++);
}

} // namespace

frmXYTrafo::frmXYTrafo(ui::Ui& ui, QWidget* parent)
    : ParameterDialog(parent, "Koordinatentransformation", HelpContextId, Placement::System),
      ui_(ui) {
    txtFakX = NumberBox(this, "txtFakX", "1");
    txtDeltaX = NumberBox(this, "txtDeltaX", "0");
    txtFakY = NumberBox(this, "txtFakY", "1");
    txtDeltaY = NumberBox(this, "txtDeltaY", "0");
    txtFakVecX = NumberBox(this, "txtFakVecX", "1");
    txtFakVecY = NumberBox(this, "txtFakVecY", "1");
    // Typed or set by code, a coordinate factor becomes the vector factor too.
    connect(txtFakX, &QLineEdit::textChanged, txtFakVecX, &QLineEdit::setText);
    // The link runs one way. With a coordinate factor of 2 the vector factor becomes 2; typing 3
    // there leaves the coordinate factor alone, but its next change overwrites the 3. Code that
    // presets differing values must therefore set the coordinate factors first.
    connect(txtFakY, &QLineEdit::textChanged, txtFakVecY, &QLineEdit::setText);

    auto* grid = new QGridLayout;
    grid->addWidget(Heading(this, "lblInfo1", "Neues Koordinatensystem gemäß:"), 0, 0, 1, 5);
    AddRow(*grid, 1,
           {MakeLabel(this, "lblInfo2", "Neue x-Koord.  ="), txtFakX,
            MakeLabel(this, "lblInfo6", "*  Alte x-Koord.    +"), txtDeltaX,
            MakeLabel(this, "lblInfo4", "mm")});
    AddRow(*grid, 2,
           {MakeLabel(this, "lblInfo3", "Neue y-Koord.  ="), txtFakY,
            MakeLabel(this, "lblInfo7", "*  Alte y-Koord.    +"), txtDeltaY,
            MakeLabel(this, "lblInfo5", "mm")});
    // Row 3 holds no widgets; its minimum height separates the two blocks of formulas.
    grid->setRowMinimumHeight(3, 8);
    grid->addWidget(Heading(this, "lblInfo8", "Vektoren umskalieren gemäß:"), 4, 0, 1, 5);
    AddRow(*grid, 5,
           {MakeLabel(this, "lblInfo9", "Neue x-Komp.  ="), txtFakVecX,
            MakeLabel(this, "lblInfo10", "*  Alte x-Komponente")});
    AddRow(*grid, 6,
           {MakeLabel(this, "lblInfo11", "Neue y-Komp.  ="), txtFakVecY,
            MakeLabel(this, "lblInfo12", "*  Alte y-Komponente")});

    QPushButton* cmdOk = makeOkButton();
    QPushButton* cmdCancel = makeCancelButton();

    QVBoxLayout* layout = makeFixedSizeColumn();
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(MakeButtonRow(cmdOk, cmdCancel));

    // Follows the formulas row by row, each factor before its offset.
    SetTabOrder({txtFakX, txtDeltaX, txtFakY, txtDeltaY, txtFakVecX, txtFakVecY, cmdOk, cmdCancel});
    txtFakX->setFocus();
}

// Passes the four factors as text, in the order x, y, vector x, vector y; the offsets are not part
// of this check. When it fails, the return skips acceptInput, so the input is not accepted.
void frmXYTrafo::cmdOk_Click() {
    if (!CheckTrafoFactors(ui_,
                           {txtFakX->text().toStdString(), txtFakY->text().toStdString(),
                            txtFakVecX->text().toStdString(), txtFakVecY->text().toStdString()}))
        return;
    acceptInput();
}

} // namespace marovane
