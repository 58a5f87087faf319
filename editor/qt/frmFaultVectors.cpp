/*
 * Builds the dialog that sets the criteria for faulty vectors and keeps its controls consistent
 * with each other. Each build function creates one group box, fills the dialog's control members
 * and sorts dependent controls into the lists of controls_. Check marks and comparison options
 * then lead to UpdateEnabling, which asks EnablingFor what applies and switches those lists and
 * the OK button. On OK, reversed interval bounds are exchanged before the input is accepted. The
 * window size lists stay empty until FillWindowSizeLists is called.
 */
#include "editor/qt/frmFaultVectors.h"

#include "editor/DialogChecks.h"
#include "editor/WindowSizes.h"
#include "editor/qt/DialogWidgets.h"
#include "editor/qt/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace marovane {

namespace {

// Left offset, in pixels, of the controls that belong to the check box or option above them.
constexpr int Indent = 20;

// The names and texts of a deviation criterion's controls.
struct DeviationTexts {
    // Filled by position from string literals: two swapped entries would still compile, but give a
    // control the wrong name or text.
    const char *check, *caption, *checkTip, *ofCompare, *greater, *box, *text, *boxTip, *unit,
        *unitText;
};

// Where the controls of a deviation criterion go: the dialog's members.
struct Deviation {
    // References to the dialog's pointer members, so AddDeviation can set them directly. They are
    // bound for that one call only.
    QCheckBox*& check;
    QLineEdit*& box;
    QList<QWidget*>& controls;
};

// "<criterion> des Vergleichsvektors > [limit] <unit>"
void AddDeviation(QGroupBox& frame, QVBoxLayout& layout, const DeviationTexts& s,
                  const Deviation& d) {
    d.check = MakeCheckBox(&frame, s.check, s.caption, s.checkTip);
    QLabel* greater = MakeLabel(&frame, s.greater, ">");
    QLabel* unit = MakeLabel(&frame, s.unit, s.unitText);
    TextBox* box = MakeTextBox(&frame, s.box, FilterDigitKey, s.text, s.boxTip);
    // Three characters cover limits up to 999. Pasting 12345 over a selected 30 leaves 123, while
    // a longer text set by the program stays whole.
    box->setTypingLimit(3);
    SetBoxWidth(*box, 4);
    d.box = box;
    auto* row = new QHBoxLayout;
    row->addSpacing(Indent);
    row->addWidget(MakeLabel(&frame, s.ofCompare, "des Vergleichsvektors"));
    row->addWidget(greater);
    row->addWidget(box);
    row->addWidget(unit);
    row->addStretch();
    layout.addWidget(d.check);
    layout.addLayout(row);
    // The check box is left out on purpose: if it were disabled together with its limit, the
    // criterion could not be switched on again.
    d.controls = {box, greater, unit};
}

// The names and texts of an interval criterion's controls.
struct IntervalTexts {
    // Also filled by position. The order runs from the check box through the outside and inside
    // options to the two bounds.
    const char *check, *caption, *checkTip, *pair, *out, *outTip, *in, *inTip, *ofInterval, *min,
        *minText, *to, *max, *maxText;
    KeyFilter filter;
};

// Where the controls of an interval criterion go.
struct Interval {
    // References to the dialog's members, as in Deviation, here for two options and two bounds.
    QCheckBox*& check;
    QRadioButton *&out, *&in;
    QLineEdit *&min, *&max;
    QList<QWidget*>& controls;
};

// "<criterion> außerhalb / innerhalb des Intervalls [min] bis [max]"
void AddInterval(QGroupBox& frame, QVBoxLayout& layout, const IntervalTexts& s, const Interval& v) {
    v.check = MakeCheckBox(&frame, s.check, s.caption, s.checkTip);
    // Qt makes radio buttons exclusive among those with the same parent. The frame gives each
    // interval its own pair; without it, the x and y pairs in one group box would switch each
    // other off.
    QFrame* pair = MakeBorderlessFrame(&frame, s.pair);
    v.out = MakeOption(pair, s.out, "außerhalb   /", s.outTip);
    v.in = MakeOption(pair, s.in, "innerhalb", s.inTip);
    // Outside is the default, so a vector is faulty when its value misses the interval.
    v.out->setChecked(true);
    auto* pairRow = new QHBoxLayout(pair);
    pairRow->setContentsMargins(Indent, 0, 0, 0);
    pairRow->addWidget(v.out);
    pairRow->addWidget(v.in);
    pairRow->addStretch();

    QLabel* ofInterval = MakeLabel(&frame, s.ofInterval, "des Intervalls");
    QLabel* to = MakeLabel(&frame, s.to, "bis");
    TextBox* min = MakeTextBox(&frame, s.min, s.filter, s.minText,
                               "Geben Sie hier die untere Intervallgrenze ein");
    TextBox* max = MakeTextBox(&frame, s.max, s.filter, s.maxText,
                               "Geben Sie hier die obere Intervallgrenze ein");
    SetBoxWidth(*min, 6);
    SetBoxWidth(*max, 6);
    v.min = min;
    v.max = max;
    auto* bounds = new QHBoxLayout;
    bounds->addSpacing(Indent);
    bounds->addWidget(ofInterval);
    bounds->addWidget(min);
    bounds->addWidget(to);
    bounds->addWidget(max);
    bounds->addStretch();

    layout.addWidget(v.check);
    layout.addWidget(pair);
    layout.addLayout(bounds);
    // Holds everything that depends on the check box, but not the check box itself, which must
    // stay usable.
    v.controls = {v.out, v.in, min, max, ofInterval, to};
}

// "[width] x [height]" of a neighbourhood, below its option.
QHBoxLayout* WindowSizeRow(QComboBox* x, QLabel* times, QComboBox* y) {
    // The row has no parent yet; the addLayout call of the caller takes ownership of it.
    auto* row = new QHBoxLayout;
    row->addSpacing(Indent);
    row->addWidget(x);
    row->addWidget(times);
    row->addWidget(y);
    row->addStretch();
    return row;
}

// Exchanges the texts rather than parsed numbers, so the user's way of writing them survives. If
// 10 and -10 are judged reversed, the lower box then shows -10 and the upper one 10. Otherwise
// both stay as they are.
void SwapIfReversed(QLineEdit& lower, QLineEdit& upper) {
    if (!IntervalBoundsReversed(lower.text().toStdString(), upper.text().toStdString())) return;
    // The lower text is saved first, because the next line overwrites it.
    const QString text = lower.text();
    lower.setText(upper.text());
    upper.setText(text);
}

} // namespace

frmFaultVectors::frmFaultVectors(QWidget* parent)
    : ParameterDialog(parent, "Fehlerhafte Vektoren suchen", HelpContextId,
                      Placement::ScreenCentre) {
    lblTitle = MakeLabel(this, "lblTitle", "Vektoren fehlerhaft, wenn:");
    SetLargeType(*lblTitle);
    // Copied after SetLargeType, so that italics are added to the large font instead of replacing
    // it.
    QFont italic = lblTitle->font();
    italic.setItalic(true);
    lblTitle->setFont(italic);

    // The build functions set the member pointers that layOut, connectRules, setTabChain and
    // UpdateEnabling use, so they must all run first.
    fraAbs = buildAbs();
    fraDirection = buildDirection();
    fraComponents = buildComponents();
    fraCompareWith = buildCompareWith();
    fraLogicalAndOr = buildLogicalAndOr();
    cmdOk = makeOkButton();
    cmdCancel = makeCancelButton();
    layOut();
    // Connected only now, so that the default options checked while building do not trigger
    // UpdateEnabling while other controls are still missing.
    connectRules();
    setTabChain();
    // No signal has reported the starting state, so it is applied once by hand.
    UpdateEnabling();
    chkAbsDeviation->setFocus();
}

QGroupBox* frmFaultVectors::buildAbs() {
    auto* frame = MakeFrame(this, "fraAbs", "Betrag");
    auto* layout = new QVBoxLayout(frame);
    // The limit is a percentage of deviation from the comparison vector, with 30 as the starting
    // value.
    AddDeviation(*frame, *layout,
                 {"chkAbsDeviation", "Abweichung vom Betrag",
                  "Vektor fehlerhaft, wenn der Betrag eines Vektors zu sehr vom Betrag des "
                  "(rechts eingestellten) Vergleichsvektors abweicht",
                  "Label1", "Label2", "txtAbsDeviation", "30",
                  "Geben Sie hier die maximal erlaubte Abweichung (in Prozent) ein", "Label3", "%"},
                 {chkAbsDeviation, txtAbsDeviation, controls_.absDeviation});
    layout->addSpacing(8);
    // A magnitude is never negative, hence the unsigned key filter and the starting interval from
    // 0 to 10.
    AddInterval(
        *frame, *layout,
        {"chkAbsInterval", "Betrag des Vektors",
         "Betrag jedes Vektors mit dem unten eingestellten Intervall vergleichen", "fraAbsIntInOut",
         "optAbsIntOut",
         "Vektor fehlerhaft, wenn sein Betrag NICHT in das unten eingestellte Intervall fällt",
         "optAbsIntIn",
         "Vektor fehlerhaft, wenn sein Betrag IN das unten eingestellte Intervall fällt", "Label4",
         "txtAbsIntMin", "0", "Label5", "txtAbsIntMax", "10", FilterUnsignedDecimalKey},
        {chkAbsInterval, optAbsIntOut, optAbsIntIn, txtAbsIntMin, txtAbsIntMax,
         controls_.absInterval});
    SetNormalContents(*frame);
    return frame;
}

QGroupBox* frmFaultVectors::buildDirection() {
    auto* frame = MakeFrame(this, "fraDirection", "Richtung");
    auto* layout = new QVBoxLayout(frame);
    // Here the limit is an angle in degrees, starting at 10, though it passes the same digit
    // filter and three-character limit as the percentage.
    AddDeviation(*frame, *layout,
                 {"chkDirDeviation", "Abweichung von der Richtung",
                  "Vektor fehlerhaft, wenn die Richtung eines Vektors zu sehr von der des "
                  "(rechts eingestellten) Vergleichsvektors abweicht",
                  "Label10", "Label11", "txtDirDeviation", "10",
                  "Geben Sie hier die maximal erlaubte Abweichung (in Grad) ein", "Label12", "°"},
                 {chkDirDeviation, txtDirDeviation, controls_.dirDeviation});
    // The group is stretched by layOut; this takes up the extra height below the controls.
    layout->addStretch();
    SetNormalContents(*frame);
    return frame;
}

QGroupBox* frmFaultVectors::buildComponents() {
    auto* frame = MakeFrame(this, "fraComponents", "Komponenten");
    auto* layout = new QVBoxLayout(frame);
    // Components can point either way, so both intervals start at -10 to 10 and their boxes accept
    // a sign.
    AddInterval(
        *frame, *layout,
        {"chkXComp", "x-Komponente",
         "x-Komponente jedes Vektors mit dem unten angegebenen Intervall vergleichen",
         "fraXCompIntInOut", "optXCompIntOut",
         "Vektor fehlerhaft, wenn seine x-Komponente NICHT in das angegebene Intervall fällt",
         "optXCompIntIn",
         "Vektor fehlerhaft, wenn seine x-Komponente IN das angegebene Intervall fällt", "Label6",
         "txtXCompIntMin", "-10", "Label7", "txtXCompIntMax", "10", FilterSignedDecimalKey},
        {chkXComp, optXCompIntOut, optXCompIntIn, txtXCompIntMin, txtXCompIntMax, controls_.xComp});
    layout->addSpacing(8);
    AddInterval(
        *frame, *layout,
        {"chkYComp", "y-Komponente",
         "y-Komponente jedes Vektors mit dem unten angegebenen Intervall vergleichen",
         "fraYCompIntInOut", "optYCompIntOut",
         "Vektor fehlerhaft, wenn seine y-Komponente NICHT in das angegebene Intervall fällt",
         "optYCompIntIn",
         "Vektor fehlerhaft, wenn seine y-Komponente IN das angegebene Intervall fällt", "Label8",
         "txtYCompIntMin", "-10", "Label9", "txtYCompIntMax", "10", FilterSignedDecimalKey},
        {chkYComp, optYCompIntOut, optYCompIntIn, txtYCompIntMin, txtYCompIntMax, controls_.yComp});
    layout->addStretch();
    SetNormalContents(*frame);
    return frame;
}

QGroupBox* frmFaultVectors::buildCompareWith() {
    auto* frame = MakeFrame(this, "fraCompareWith", "Vergleichsvektor");
    optLocalMiddle = MakeOption(frame, "optLocalMiddle", "Lokaler Mittelwert",
                                "Um jeden Vektor wird ein lokaler Mittelwert (aus einem Bereich "
                                "der unten angegebenen Größe) berechnet");
    // The four comparison options share this group box as parent, so Qt keeps them exclusive and
    // this one starts as the choice.
    optLocalMiddle->setChecked(true);
    cboLocalMiddleX = MakeList(frame, "cboLocalMiddleX",
                               "Wählen Sie hier die Breite des Bereichs (Anzahl Vektoren), in "
                               "dem der Mittelwert berechnet wird");
    cboLocalMiddleY = MakeList(frame, "cboLocalMiddleY",
                               "Wählen Sie hier die Höhe des Bereichs (Anzahl Vektoren), in dem "
                               "der Mittelwert berechnet wird");
    QLabel* label13 = MakeLabel(frame, "Label13", "x");
    optAllMiddle = MakeOption(frame, "optAllMiddle", "Gesamtmittelwert",
                              "Mittelwert aller gültigen Vektoren im gesamten Vektorfeld");
    optMedian = MakeOption(frame, "optMedian", "Median   (nach Betrag)",
                           "So wie lokaler Mittelwert, nur daß mittlere Vektor durch sortieren "
                           "aller Vektoren nach deren Betrag herausgefunden wird");
    cboMedianX = MakeList(frame, "cboMedianX",
                          "Wählen Sie hier die Breite des Bereichs (Anzahl Vektoren), aus dem "
                          "der Median-Vektor ermittelt wird");
    cboMedianY = MakeList(frame, "cboMedianY",
                          "Wählen Sie hier die Höhe des Bereichs (Anzahl Vektoren), aus dem der "
                          "Median-Vektor ermittelt wird");
    QLabel* label14 = MakeLabel(frame, "Label14", "x");
    optUserVector = MakeOption(frame, "optUserVector", "Benutzerdefiniert",
                               "Jeder Vektor ist mit dem unten angegebenen, konstanten Vektor zu "
                               "vergleichen");
    QLabel* label15 = MakeLabel(frame, "Label15", "x =");
    QLabel* label16 = MakeLabel(frame, "Label16", "y =");
    TextBox* userX = MakeTextBox(frame, "txtUserVectorX", FilterSignedDecimalKey, "0",
                                 "Geben Sie hier die x-Komponente des benutzerdefinierten, "
                                 "konstanten Vektors ein");
    TextBox* userY = MakeTextBox(frame, "txtUserVectorY", FilterSignedDecimalKey, "0",
                                 "Geben Sie hier die y-Komponente des benutzerdefinierten, "
                                 "konstanten Vektors ein");
    SetBoxWidth(*userX, 6);
    SetBoxWidth(*userY, 6);
    txtUserVectorX = userX;
    txtUserVectorY = userY;

    auto* user = new QHBoxLayout;
    user->addSpacing(Indent);
    // The list type is spelled out because labels and line edits are different pointer types, from
    // which a plain braced list could not be deduced.
    for (QWidget* w : QList<QWidget*>{label15, txtUserVectorX, label16, txtUserVectorY})
        user->addWidget(w);
    user->addStretch();

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(optLocalMiddle);
    layout->addLayout(WindowSizeRow(cboLocalMiddleX, label13, cboLocalMiddleY));
    layout->addWidget(optAllMiddle);
    layout->addWidget(optMedian);
    layout->addLayout(WindowSizeRow(cboMedianX, label14, cboMedianY));
    layout->addWidget(optUserVector);
    layout->addLayout(user);

    // Four lists, because they switch separately: the options depend on whether a comparison is
    // needed at all, the size lists and user boxes also on which option is chosen.
    controls_.compareGroup = {frame, optLocalMiddle, optAllMiddle, optMedian, optUserVector};
    controls_.localMiddle = {cboLocalMiddleX, cboLocalMiddleY, label13};
    controls_.median = {cboMedianX, cboMedianY, label14};
    controls_.userVector = {txtUserVectorX, txtUserVectorY, label15, label16};
    SetNormalContents(*frame);
    return frame;
}

QGroupBox* frmFaultVectors::buildLogicalAndOr() {
    // A frame of its own keeps Or and And exclusive to each other without touching the comparison
    // options.
    auto* frame = MakeFrame(this, "fraLogicalAndOr", "Logische Verknüpfung");
    frame->setToolTip("Logische Verknüpfungen zwischen den einzelnen (links) angegebenen "
                      "Bedingungen, wenn MEHRERE markiert sind (siehe 'Oder' bzw. 'Und')");
    optLogicalOr = MakeOption(frame, "optLogicalOr", "Oder",
                              "Ein Vektor wird bereits dann als 'fehlerhaft' markiert, wenn "
                              "MINDESTENS EINE EINZIGE der Bedingungen zutrifft");
    optLogicalAnd = MakeOption(frame, "optLogicalAnd", "Und",
                               "Ein Vektor wird nur dann als 'fehlerhaft' markiert, wenn ALLE "
                               "MARKIERTEN Bedingungen zutreffen");
    optLogicalOr->setChecked(true);
    auto* layout = new QHBoxLayout(frame);
    layout->addWidget(optLogicalOr);
    layout->addWidget(optLogicalAnd);
    layout->addStretch();
    // The frame is listed along with its options, so its title is switched together with them.
    controls_.logicalAndOr = {frame, optLogicalOr, optLogicalAnd};
    SetNormalContents(*frame);
    return frame;
}

void frmFaultVectors::layOut() {
    auto* left = new QVBoxLayout;
    left->addWidget(fraAbs);
    // Only this group stretches, so the left column fills the row when its neighbours are taller.
    left->addWidget(fraDirection, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(fraCompareWith);
    right->addWidget(fraLogicalAndOr);
    right->addStretch();

    auto* grid = new QGridLayout(this);
    // The window keeps exactly the size its contents need and cannot be resized by the user.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(lblTitle, 0, 0, 1, 3);
    grid->addLayout(left, 1, 0);
    grid->addWidget(fraComponents, 1, 1);
    grid->addLayout(right, 1, 2);
    grid->addLayout(MakeButtonRow(cmdOk, cmdCancel), 2, 0, 1, 3);
}

void frmFaultVectors::connectRules() {
    // toggled, unlike clicked, also fires when the program changes a check mark, so values set
    // from code update the enabling too.
    for (QCheckBox* box : {chkAbsDeviation, chkAbsInterval, chkDirDeviation, chkXComp, chkYComp})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    // Changing the option fires twice, for the one going off and the one coming on. That does no
    // harm, because UpdateEnabling reads the whole state anew each time. The Or and And options
    // are not connected, as nothing is enabled by them.
    for (QRadioButton* option : {optLocalMiddle, optAllMiddle, optMedian, optUserVector})
        connect(option, &QRadioButton::toggled, this, [this] { UpdateEnabling(); });
}

void frmFaultVectors::setTabChain() {
    // Runs through the criteria on the left, then the comparison vector, the logical link and the
    // buttons. The buttons must already exist, and a new control has to be entered here to get its
    // place in the order.
    SetTabOrder({chkAbsDeviation, txtAbsDeviation, chkAbsInterval,  optAbsIntOut,    optAbsIntIn,
                 txtAbsIntMin,    txtAbsIntMax,    chkDirDeviation, txtDirDeviation, chkXComp,
                 optXCompIntOut,  optXCompIntIn,   txtXCompIntMin,  txtXCompIntMax,  chkYComp,
                 optYCompIntOut,  optYCompIntIn,   txtYCompIntMin,  txtYCompIntMax,  optLocalMiddle,
                 cboLocalMiddleX, cboLocalMiddleY, optAllMiddle,    optMedian,       cboMedianX,
                 cboMedianY,      optUserVector,   txtUserVectorX,  txtUserVectorY,  optLogicalOr,
                 optLogicalAnd,   cmdOk,           cmdCancel});
}

// The order of the tests does not matter, since only one option can be checked. The overall mean
// is what remains when the other three are off.
CompareVector frmFaultVectors::compareWith() const {
    if (optLocalMiddle->isChecked()) return CompareVector::LocalMiddle;
    if (optMedian->isChecked()) return CompareVector::Median;
    if (optUserVector->isChecked()) return CompareVector::UserVector;
    return CompareVector::AllMiddle;
}

// Works from the current check marks alone and keeps no state, so it may be called at any time
// after building.
void frmFaultVectors::UpdateEnabling() {
    // The five check marks are passed by position, in the order magnitude deviation, magnitude
    // interval, direction deviation, x and y.
    const FaultVectorEnabling e = EnablingFor(
        {chkAbsDeviation->isChecked(), chkAbsInterval->isChecked(), chkDirDeviation->isChecked(),
         chkXComp->isChecked(), chkYComp->isChecked(), compareWith()});
    SetEnabled(controls_.absDeviation, e.absDeviation);
    SetEnabled(controls_.absInterval, e.absInterval);
    SetEnabled(controls_.dirDeviation, e.dirDeviation);
    SetEnabled(controls_.xComp, e.xComp);
    SetEnabled(controls_.yComp, e.yComp);
    // In Qt a disabled frame also disables its children, whatever their own setting, so the lists
    // below take effect only while this group is on.
    SetEnabled(controls_.compareGroup, e.compareGroup);
    SetEnabled(controls_.localMiddle, e.localMiddle);
    SetEnabled(controls_.median, e.median);
    SetEnabled(controls_.userVector, e.userVector);
    SetEnabled(controls_.logicalAndOr, e.logicalAndOr);
    // OK follows the same rules as the controls.
    cmdOk->setEnabled(e.ok);
}

// Appends without clearing first, so a second call would list every size twice.
void frmFaultVectors::FillWindowSizeLists() {
    const QList<QComboBox*> lists = {cboLocalMiddleX, cboLocalMiddleY, cboMedianX, cboMedianY};
    for (int entry = 0; entry < WindowSizeCount; ++entry)
        for (QComboBox* list : lists)
            list->addItem(QString::fromStdString(WindowSizeText(entry)));
    // A combo box selects its first entry by itself when it is filled; -1 takes that back, leaving
    // the choice open.
    for (QComboBox* list : lists)
        list->setCurrentIndex(-1);
}

void frmFaultVectors::cmdOk_Click() {
    // All three pairs are put in order, even those whose criterion is not ticked, and this happens
    // before acceptInput so that the boxes already hold the exchanged texts.
    SwapIfReversed(*txtAbsIntMin, *txtAbsIntMax);
    SwapIfReversed(*txtXCompIntMin, *txtXCompIntMax);
    SwapIfReversed(*txtYCompIntMin, *txtYCompIntMax);
    acceptInput();
}

} // namespace marovane
