#pragma once
// The criteria of the fault-vector search. The caller fills the window-size lists, presets the
// controls (the enabling follows every preset as it follows the user), and reads the controls
// when `Canceled` is false. OK puts every interval's bounds into ascending order.
#include "editor/FaultVectorEnabling.h"
#include "editor/qt/ParameterDialog.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace marovane {

class frmFaultVectors : public ParameterDialog {
    Q_OBJECT
  public:
    static constexpr int HelpContextId = 2060;

    explicit frmFaultVectors(QWidget* parent = nullptr);

    // Fills the four lists with "1", "3", ..., "399", entry by entry into each list in turn;
    // none is selected afterwards.
    void FillWindowSizeLists();
    // The chosen compare vector (the mean of all vectors when no option is chosen).
    CompareVector compareWith() const;

    QCheckBox *chkAbsDeviation, *chkAbsInterval, *chkDirDeviation, *chkXComp, *chkYComp;
    QRadioButton *optAbsIntOut, *optAbsIntIn, *optXCompIntOut, *optXCompIntIn, *optYCompIntOut,
        *optYCompIntIn;
    QRadioButton *optLocalMiddle, *optAllMiddle, *optMedian, *optUserVector;
    QRadioButton *optLogicalOr, *optLogicalAnd;
    QLineEdit *txtAbsDeviation, *txtAbsIntMin, *txtAbsIntMax, *txtDirDeviation;
    QLineEdit *txtXCompIntMin, *txtXCompIntMax, *txtYCompIntMin, *txtYCompIntMax;
    QLineEdit *txtUserVectorX, *txtUserVectorY;
    QComboBox *cboLocalMiddleX, *cboLocalMiddleY, *cboMedianX, *cboMedianY;

  protected:
    void cmdOk_Click() override;

  private:
    // The controls that one rule switches together.
    struct Controls {
        QList<QWidget*> absDeviation, dirDeviation, absInterval, xComp, yComp;
        QList<QWidget*> compareGroup, localMiddle, median, userVector, logicalAndOr;
    };

    QGroupBox* buildAbs();
    QGroupBox* buildDirection();
    QGroupBox* buildComponents();
    QGroupBox* buildCompareWith();
    QGroupBox* buildLogicalAndOr();
    void layOut();
    void connectRules();
    void setTabChain();
    void UpdateEnabling();

    Controls controls_;
    QLabel* lblTitle;
    QGroupBox *fraAbs, *fraDirection, *fraComponents, *fraCompareWith, *fraLogicalAndOr;
    QPushButton *cmdOk, *cmdCancel;
};

} // namespace marovane
