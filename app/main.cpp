#include "macro/qt/frmMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    marovane::frmMain window;
    window.show();
    return app.exec();
}
