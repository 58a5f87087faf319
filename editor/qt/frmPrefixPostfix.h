#pragma once
// The two name parts of a result file: the prefix before the input's name (it may name a
// subfolder) and the postfix before the extension. The caller may preset both texts and reads
// them as they stand when `Canceled` is false.
#include "editor/qt/ParameterDialog.h"

class QLineEdit;

namespace marovane {

class frmPrefixPostfix : public ParameterDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContextId = 30;

    explicit frmPrefixPostfix(QWidget* parent = nullptr);

    QLineEdit* txtPrefix;
    QLineEdit* txtPostfix;
};

} // namespace marovane
