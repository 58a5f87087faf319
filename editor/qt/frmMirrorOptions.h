#pragma once
// Which directions the mirror command mirrors the positions in. The caller may preset the two
// check boxes and reads them when `Canceled` is false; any combination is accepted.
#include "editor/qt/ParameterDialog.h"

class QCheckBox;

namespace marovane {

class frmMirrorOptions : public ParameterDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContextId = 2090;

    explicit frmMirrorOptions(QWidget* parent = nullptr);

    QCheckBox *chkPosX, *chkPosY;
};

} // namespace marovane
