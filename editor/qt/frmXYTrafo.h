#pragma once
// The six numbers of the coordinate transformation: a factor and an offset per coordinate and a
// factor per vector component. A coordinate factor is copied into its vector factor whenever it
// changes, so the vectors scale with the coordinates unless the user says otherwise. OK refuses
// a zero factor with a message.
#include "editor/qt/ParameterDialog.h"

class QLineEdit;

namespace marovane {

namespace ui {
class Ui;
}

class frmXYTrafo : public ParameterDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContextId = 2100;

    explicit frmXYTrafo(ui::Ui& ui, QWidget* parent = nullptr);

    QLineEdit *txtFakX, *txtFakY, *txtDeltaX, *txtDeltaY, *txtFakVecX, *txtFakVecY;

  protected:
    void cmdOk_Click() override;

  private:
    ui::Ui& ui_;
};

} // namespace marovane
