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
std::int16_t EntryOf(const QComboBox& list) {
    return static_cast<std::int16_t>(list.currentIndex());
}

// The stored compare vector chooses its option; an unknown value the mean of all vectors.
QRadioButton& CompareOption(frmFaultVectors& d, std::int16_t type) {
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

// In the order of the record's keys, so that the dialog reacts to each as to the user's change.
void Preset(frmFaultVectors& d, const FaultVectorSettings& s) {
    SetCheck(*d.chkAbsDeviation, s.chkAbsDeviation);
    SetText(*d.txtAbsDeviation, s.txtAbsDeviation);
    SetCheck(*d.chkAbsInterval, s.chkAbsInterval);
    SetOptionValue(*d.optAbsIntOut, s.optAbsIntOut);
    SetText(*d.txtAbsIntMin, s.txtAbsIntMin);
    SetText(*d.txtAbsIntMax, s.txtAbsIntMax);
    SetCheck(*d.chkDirDeviation, s.chkDirDeviation);
    SetText(*d.txtDirDeviation, s.txtDirDeviation);
    SetCheck(*d.chkXComp, s.chkXComp);
    SetOptionValue(*d.optXCompIntOut, s.optXCompIntOut);
    SetText(*d.txtXCompIntMin, s.txtXCompIntMin);
    SetText(*d.txtXCompIntMax, s.txtXCompIntMax);
    SetCheck(*d.chkYComp, s.chkYComp);
    SetOptionValue(*d.optYCompIntOut, s.optYCompIntOut);
    SetText(*d.txtYCompIntMin, s.txtYCompIntMin);
    SetText(*d.txtYCompIntMax, s.txtYCompIntMax);
    CompareOption(d, s.compareVectorType).setChecked(true);
    d.cboLocalMiddleX->setCurrentIndex(s.cboLocalMiddleX);
    d.cboLocalMiddleY->setCurrentIndex(s.cboLocalMiddleY);
    d.cboMedianX->setCurrentIndex(s.cboMedianX);
    d.cboMedianY->setCurrentIndex(s.cboMedianY);
    SetText(*d.txtUserVectorX, s.txtUserVectorX);
    SetText(*d.txtUserVectorY, s.txtUserVectorY);
    SetOptionValue(*d.optLogicalOr, s.logicalOr);
}

FaultVectorSettings Read(const frmFaultVectors& d) {
    FaultVectorSettings s;
    s.chkAbsDeviation = CheckOf(*d.chkAbsDeviation);
    s.txtAbsDeviation = TextOf(*d.txtAbsDeviation);
    s.chkAbsInterval = CheckOf(*d.chkAbsInterval);
    s.optAbsIntOut = d.optAbsIntOut->isChecked();
    s.txtAbsIntMin = TextOf(*d.txtAbsIntMin);
    s.txtAbsIntMax = TextOf(*d.txtAbsIntMax);
    s.chkDirDeviation = CheckOf(*d.chkDirDeviation);
    s.txtDirDeviation = TextOf(*d.txtDirDeviation);
    s.chkXComp = CheckOf(*d.chkXComp);
    s.optXCompIntOut = d.optXCompIntOut->isChecked();
    s.txtXCompIntMin = TextOf(*d.txtXCompIntMin);
    s.txtXCompIntMax = TextOf(*d.txtXCompIntMax);
    s.chkYComp = CheckOf(*d.chkYComp);
    s.optYCompIntOut = d.optYCompIntOut->isChecked();
    s.txtYCompIntMin = TextOf(*d.txtYCompIntMin);
    s.txtYCompIntMax = TextOf(*d.txtYCompIntMax);
    s.compareVectorType = static_cast<std::int16_t>(d.compareWith());
    s.cboLocalMiddleX = EntryOf(*d.cboLocalMiddleX);
    s.cboLocalMiddleY = EntryOf(*d.cboLocalMiddleY);
    s.cboMedianX = EntryOf(*d.cboMedianX);
    s.cboMedianY = EntryOf(*d.cboMedianY);
    s.txtUserVectorX = TextOf(*d.txtUserVectorX);
    s.txtUserVectorY = TextOf(*d.txtUserVectorY);
    s.logicalOr = d.optLogicalOr->isChecked();
    return s;
}

} // namespace

QtParameterDialogs::QtParameterDialogs(ui::Ui& ui, QWidget* parent, std::function<void(int)> help)
    : ui_(ui), parent_(parent), help_(std::move(help)) {}

QtParameterDialogs::~QtParameterDialogs() {
    delete chooser_.data();
}

std::optional<std::string> QtParameterDialogs::ChooseMacroEvent() {
    if (!chooser_) chooser_ = new frmChooseMacroEvent(parent_);
    chooser_->exec();
    if (chooser_->ClosedByTitleBar()) {
        delete chooser_.data(); // the next use builds it anew
        return std::nullopt;
    }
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
    if (dialog.Canceled()) return std::nullopt;
    return PrefixPostfixTexts{TextOf(*dialog.txtPrefix), TextOf(*dialog.txtPostfix)};
}

std::optional<FaultVectorSettings>
QtParameterDialogs::FaultVectors(const std::optional<FaultVectorSettings>& preset) {
    frmFaultVectors dialog(parent_);
    dialog.setHelpHandler(help_);
    dialog.FillWindowSizeLists();
    if (preset) {
        Preset(dialog, *preset);
    } else {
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
        SetText(*dialog.txtFakVecX, preset->fakVecX);
        SetText(*dialog.txtFakVecY, preset->fakVecY);
    }
    dialog.exec();
    if (dialog.Canceled()) return std::nullopt;
    return TrafoTexts{TextOf(*dialog.txtFakX),    TextOf(*dialog.txtFakY),
                      TextOf(*dialog.txtDeltaX),  TextOf(*dialog.txtDeltaY),
                      TextOf(*dialog.txtFakVecX), TextOf(*dialog.txtFakVecY)};
}

std::optional<VectorComponents> QtParameterDialogs::EditVector(const std::string& caption,
                                                               const VectorComponents& preset) {
    frmEditVector dialog(parent_);
    dialog.setHelpHandler(help_);
    dialog.setWindowTitle(ToQt(caption));
    dialog.setXComp(preset.xComp);
    dialog.setYComp(preset.yComp);
    dialog.exec();
    if (dialog.Canceled()) return std::nullopt;
    return VectorComponents{dialog.XComp(), dialog.YComp()};
}

} // namespace marovane
