#pragma once
#include <QMainWindow>

namespace marovane {

class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmMain(QWidget* parent = nullptr);
};

} // namespace marovane
