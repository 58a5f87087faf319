#include "macro/qt/frmMain.h"

namespace marovane {

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) { setWindowTitle("Marovane"); }

} // namespace marovane
