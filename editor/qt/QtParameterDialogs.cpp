/*
 * Shows the editor's questions as modal Qt windows and carries values between plain settings and
 * controls. A parameter dialog lives for one call: it is built on the stack, given the help
 * handler, preset, run with exec() and read back unless it was cancelled. The command chooser is
 * instead kept in chooser_ between calls. The fault-vector dialog is preset and read through one
 * table of bindings, so that both directions cover the same controls.
 */
#include "editor/qt/QtParameterDialogs.h"

#include "editor/WindowSizes.h"
#include "editor/qt/DialogWidgets.h"
#include "editor/qt/frmChooseMacroEvent.h"
#include "editor/qt/frmEditVector.h"
#include "editor/qt/frmFaultVectors.h"
#include "editor/qt/frmMirrorOptions.h"
#include "editor/qt/frmPrefixPostfix.h"
#include "editor/qt/frmXYTrafo.h"
#include "ui/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace marovane {

namespace {

using ui::FromQt;
using ui::ToQt;

// A state above 0 shows as checked, and CheckOf reads a checked box as 1, so a stored 2 comes back
// as 1.
void SetCheck(QCheckBox& box, std::int16_t state) {
    box.setChecked(state > 0);
}
std::int16_t CheckOf(const QCheckBox& box) {
    return box.isChecked() ? 1 : 0;
}
void SetText(QLineEdit& box, const std::string& text) {
    box.setText(ToQt(text));
}
std::string TextOf(const QLineEdit& box) {
    return FromQt(box.text());
}
// The result is -1 when the list has no current entry. Entry 2 stands for a window of 5 vectors.
std::int16_t EntryOf(const QComboBox& list) {
    return static_cast<std::int16_t>(list.currentIndex());
}

// The stored compare vector chooses its option; an unknown value the mean of all vectors.
QRadioButton& CompareOption(frmFaultVectors& d, std::int16_t type) {
    // Type 2 has no case of its own; it shares the default with unknown values such as 0 or 7.
    switch (type) {
    case 1:
        return *d.optLocalMiddle;
    case 3:
        return *d.optMedian;
    case 4:
        return *d.optUserVector;
    default:
        return *d.optAllMiddle;
    }
}

// One control of the fault-vector dialog and the setting it shows, in both directions.
struct FaultVectorBinding {
    // Plain function pointers are enough, because the lambdas that fill them capture nothing.
    void (*preset)(frmFaultVectors&, const FaultVectorSettings&);
    void (*read)(const frmFaultVectors&, FaultVectorSettings&);
};

using D = frmFaultVectors;
using S = FaultVectorSettings;

// The control and the field are template arguments, fixed at compile time, which lets the lambdas
// do without captures. The member types must match exactly: a pointer to a member declared as a
// derived widget type does not convert.
template <QCheckBox* D::*Box, std::int16_t S::*Value> constexpr FaultVectorBinding CheckBinding() {
    return {[](D& d, const S& s) { SetCheck(*(d.*Box), s.*Value); },
            [](const D& d, S& s) { s.*Value = CheckOf(*(d.*Box)); }};
}

// A stored false un-chooses the option without choosing another, so its group may end up with no
// choice.
template <QRadioButton* D::*Option, bool S::*Value> constexpr FaultVectorBinding OptionBinding() {
    return {[](D& d, const S& s) { SetOptionValue(*(d.*Option), s.*Value); },
            [](const D& d, S& s) { s.*Value = (d.*Option)->isChecked(); }};
}

template <QLineEdit* D::*Box, std::string S::*Value> constexpr FaultVectorBinding TextBinding() {
    return {[](D& d, const S& s) { SetText(*(d.*Box), s.*Value); },
            [](const D& d, S& s) { s.*Value = TextOf(*(d.*Box)); }};
}

template <QComboBox* D::*List, std::int16_t S::*Value> constexpr FaultVectorBinding EntryBinding() {
    return {[](D& d, const S& s) { (d.*List)->setCurrentIndex(s.*Value); },
            [](const D& d, S& s) { s.*Value = EntryOf(*(d.*List)); }};
}

// Checking one option clears the others of its group, so a single setChecked is enough. The way
// back relies on compareWith() using the same numbers as CompareOption.
constexpr FaultVectorBinding CompareBinding = {
    [](D& d, const S& s) { CompareOption(d, s.compareVectorType).setChecked(true); },
    [](const D& d, S& s) { s.compareVectorType = static_cast<std::int16_t>(d.compareWith()); }};

// In the order of the record's keys, so that the dialog reacts to each preset as to the user's
// change.
constexpr FaultVectorBinding FaultVectorBindings[] = {
    CheckBinding<&D::chkAbsDeviation, &S::chkAbsDeviation>(),
    TextBinding<&D::txtAbsDeviation, &S::txtAbsDeviation>(),
    CheckBinding<&D::chkAbsInterval, &S::chkAbsInterval>(),
    OptionBinding<&D::optAbsIntOut, &S::optAbsIntOut>(),
    TextBinding<&D::txtAbsIntMin, &S::txtAbsIntMin>(),
    TextBinding<&D::txtAbsIntMax, &S::txtAbsIntMax>(),
    CheckBinding<&D::chkDirDeviation, &S::chkDirDeviation>(),
    TextBinding<&D::txtDirDeviation, &S::txtDirDeviation>(),
    CheckBinding<&D::chkXComp, &S::chkXComp>(),
    OptionBinding<&D::optXCompIntOut, &S::optXCompIntOut>(),
    TextBinding<&D::txtXCompIntMin, &S::txtXCompIntMin>(),
    TextBinding<&D::txtXCompIntMax, &S::txtXCompIntMax>(),
    CheckBinding<&D::chkYComp, &S::chkYComp>(),
    OptionBinding<&D::optYCompIntOut, &S::optYCompIntOut>(),
    TextBinding<&D::txtYCompIntMin, &S::txtYCompIntMin>(),
    TextBinding<&D::txtYCompIntMax, &S::txtYCompIntMax>(),
    CompareBinding,
    EntryBinding<&D::cboLocalMiddleX, &S::cboLocalMiddleX>(),
    EntryBinding<&D::cboLocalMiddleY, &S::cboLocalMiddleY>(),
    EntryBinding<&D::cboMedianX, &S::cboMedianX>(),
    EntryBinding<&D::cboMedianY, &S::cboMedianY>(),
    TextBinding<&D::txtUserVectorX, &S::txtUserVectorX>(),
    TextBinding<&D::txtUserVectorY, &S::txtUserVectorY>(),
    OptionBinding<&D::optLogicalOr, &S::logicalOr>(),
};

// Runs the table from top to bottom, so moving a row changes when the dialog reacts to that value.
void Preset(frmFaultVectors& d, const FaultVectorSettings& s) {
    for (const FaultVectorBinding& binding : FaultVectorBindings)
        binding.preset(d, s);
}

// Begins with the struct's defaults and overwrites the fields that have a row in the table. A
// field added to FaultVectorSettings without a row would stay at its default here and be passed
// over by Preset.
FaultVectorSettings Read(const frmFaultVectors& d) {
    FaultVectorSettings s;
    for (const FaultVectorBinding& binding : FaultVectorBindings)
        binding.read(d, s);
    return s;
}

} // namespace

// The help function is stored and handed to the parameter dialogs as they are built; ui goes on to
// the transformation dialog.
QtParameterDialogs::QtParameterDialogs(ui::Ui& ui, QWidget* parent, std::function<void(int)> help)
    : ui_(ui), parent_(parent), help_(std::move(help)) {}

QtParameterDialogs::~QtParameterDialogs() {
    // The chooser outlives the single calls, so it is released here. Before the first use there is
    // none, and deleting null does nothing.
    delete chooser_.data();
}

std::optional<std::string> QtParameterDialogs::ChooseMacroEvent() {
    if (!chooser_) chooser_ = new frmChooseMacroEvent(parent_);
    chooser_->exec();
    // Tested before the other endings: the title bar's close button discards the window together
    // with its state, while OK and Cancel keep it for the next call.
    if (chooser_->ClosedByTitleBar()) {
        delete chooser_.data(); // the next use builds it anew
        return std::nullopt;
    }
    // OK without a selected command counts as Cancel.
    if (chooser_->Canceled() || chooser_->SelectedKey().isEmpty()) return std::nullopt;
    return FromQt(chooser_->SelectedKey());
}

std::optional<PrefixPostfixTexts>
QtParameterDialogs::PrefixPostfix(const PrefixPostfixTexts& preset) {
    frmPrefixPostfix dialog(parent_);
    dialog.setHelpHandler(help_);
    SetText(*dialog.txtPrefix, preset.prefix);
    SetText(*dialog.txtPostfix, preset.postfix);
    dialog.exec();
    // Cancel gives no value at all, which the caller can tell apart from two texts left empty and
    // confirmed with OK.
    if (dialog.Canceled()) return std::nullopt;
    return PrefixPostfixTexts{TextOf(*dialog.txtPrefix), TextOf(*dialog.txtPostfix)};
}

std::optional<FaultVectorSettings>
QtParameterDialogs::FaultVectors(const std::optional<FaultVectorSettings>& preset) {
    frmFaultVectors dialog(parent_);
    dialog.setHelpHandler(help_);
    // Both branches below choose list entries by index, so the lists must be filled first.
    dialog.FillWindowSizeLists();
    if (preset) {
        Preset(dialog, *preset);
    } else {
        // DefaultWindowSizeEntry is 2, so a new command starts with 2 * 2 + 1 = 5 vectors in both
        // directions of both lists. The other controls keep their designed state.
        for (QComboBox* list :
             {dialog.cboLocalMiddleX, dialog.cboLocalMiddleY, dialog.cboMedianX, dialog.cboMedianY})
            list->setCurrentIndex(DefaultWindowSizeEntry);
    }
    dialog.exec();
    if (dialog.Canceled()) return std::nullopt;
    return Read(dialog);
}

std::optional<MirrorSettings>
QtParameterDialogs::MirrorOptions(const std::optional<MirrorSettings>& preset) {
    frmMirrorOptions dialog(parent_);
    dialog.setHelpHandler(help_);
    // Without a preset both boxes stay as the dialog's constructor left them.
    if (preset) {
        SetCheck(*dialog.chkPosX, preset->chkPosX);
        SetCheck(*dialog.chkPosY, preset->chkPosY);
    }
    dialog.exec();
    if (dialog.Canceled()) return std::nullopt;
    return MirrorSettings{CheckOf(*dialog.chkPosX), CheckOf(*dialog.chkPosY)};
}

std::optional<TrafoTexts> QtParameterDialogs::XYTrafo(const std::optional<TrafoTexts>& preset) {
    frmXYTrafo dialog(ui_, parent_);
    dialog.setHelpHandler(help_);
    if (preset) {
        // The vector factors last: setting a coordinate factor copies it into them.
        SetText(*dialog.txtFakX, preset->fakX);
        SetText(*dialog.txtFakY, preset->fakY);
        SetText(*dialog.txtDeltaX, preset->deltaX);
        SetText(*dialog.txtDeltaY, preset->deltaY);
        // With 2 stored as fakX and 3 as fakVecX, the vector box holds the copied 2 until this
        // line puts the 3 back.
        SetText(*dialog.txtFakVecX, preset->fakVecX);
        SetText(*dialog.txtFakVecY, preset->fakVecY);
    }
    dialog.exec();
    if (dialog.Canceled()) return std::nullopt;
    // The texts must follow the member order of TrafoTexts. As they are all strings, two swapped
    // entries would compile without complaint.
    return TrafoTexts{TextOf(*dialog.txtFakX),    TextOf(*dialog.txtFakY),
                      TextOf(*dialog.txtDeltaX),  TextOf(*dialog.txtDeltaY),
                      TextOf(*dialog.txtFakVecX), TextOf(*dialog.txtFakVecY)};
}

std::optional<VectorComponents> QtParameterDialogs::EditVector(const std::string& caption,
                                                               const VectorComponents& preset) {
    frmEditVector dialog(parent_);
    dialog.setHelpHandler(help_);
    // Replaces the title that the dialog was built with, so one dialog class can serve different
    // captions.
    dialog.setWindowTitle(ToQt(caption));
    dialog.setXComp(preset.xComp);
    dialog.setYComp(preset.yComp);
    dialog.exec();
    if (dialog.Canceled()) return std::nullopt;
    // The components come back as numbers from the dialog's getters, unlike the transformation's
    // texts, which are returned as typed.
    return VectorComponents{dialog.XComp(), dialog.YComp()};
}

} // namespace marovane
