#pragma once
// The constant vector that is added to or subtracted from every valid vector. The caller sets
// the caption, `XComp` and `YComp`, and reads the two numbers back when `Canceled` is false;
// only OK takes them from the boxes.
#include "editor/qt/ParameterDialog.h"

class QLineEdit;

namespace marovane {

class frmEditVector : public ParameterDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContextId = 5010;

    explicit frmEditVector(QWidget* parent = nullptr);

    double XComp() const { return xComp_; }
    double YComp() const { return yComp_; }
    // Stores the number and shows it in its box (".5" for 0.5).
    void setXComp(double value);
    void setYComp(double value);

    QLineEdit *txtXComp, *txtYComp;

  protected:
    void cmdOk_Click() override;

  private:
    double xComp_ = 0;
    double yComp_ = 0;
};

} // namespace marovane
