#include "fields/Program.h"
#include "macro/qt/QtRunUi.h"
#include "macro/qt/frmMain.h"
#include "ui/qt/NumericLocale.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace {

// The texts of Qt's own dialogs (file and print dialogs) in German, like the rest of the program.
void LoadGermanQtTexts(QApplication& app, QTranslator& translator) {
    if (translator.load(QLocale(QLocale::German), "qtbase", "_",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
}

std::string CommandLine() {
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return arguments.join(' ').toStdString();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    marovane::ui::RestoreClassicNumbers();
    // The main window is hidden during a run; only closing it ends the program.
    app.setQuitOnLastWindowClosed(false);
    QTranslator translator;
    LoadGermanQtTexts(app, translator);

    marovane::QtRunUi ui;
    marovane::Program program(ui);
    marovane::frmMain window(program, CommandLine());
    ui.attach(program, &window, &window.statisticsProgress());
    window.show();
    return app.exec();
}
