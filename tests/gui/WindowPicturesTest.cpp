// Renders the main window, the progress window and the log window during a run of the sample
// macro over the sample fields, so that their layout can be looked at. The pictures go to
// MAROVANE_PICTURES (scripts/render-windows.sh sets it) or else to a temporary folder.
// The main window shows samples/ itself, as a user who starts the program there sees it; the run
// works on a copy, so that samples/ gets neither results nor a Log.txt.
#include "macro/MacroFile.h"
#include "macro/qt/frmMain.h"
#include "macro/qt/frmShowLogFile.h"
#include "macro/qt/frmShowProgress.h"
#include "tests/gui/WindowTestSupport.h"
#include "ui/qt/DirListBox.h"
#include "ui/qt/FileListBox.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace marovane {
namespace {

namespace fs = std::filesystem;

const fs::path SampleFolder =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "samples";

std::set<std::string> EntriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void SelectAllFiles(frmMain& window) {
    for (int row = 0; row < window.Files->count(); ++row)
        window.Files->item(row)->setSelected(true);
}

bool Render(QWidget* window, const std::string& path) {
    QPixmap picture = window->grab();
    return !picture.isNull() && picture.width() > 200 && picture.save(QString::fromStdString(path));
}

TEST(WindowPictures, MainProgressAndLogWindowOfASampleRun) {
    test::TempFolder temp, scratch;
    fs::create_directory(temp.file("Messreihe"));
    const std::string work = temp.file("Messreihe");
    const char* target = std::getenv("MAROVANE_PICTURES");
    std::string pictures = target ? target : scratch.path();
    fs::create_directories(pictures);
    for (const auto& entry : fs::directory_iterator(SampleFolder))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            fs::copy_file(entry.path(), fs::path(work) / entry.path().filename());

    test::BoxQueueUi ui;
    Program program(ui);
    frmMain window(program, "");
    ui.attach(program, &window, &window.statisticsProgress());
    const std::set<std::string> samples = EntriesOf(SampleFolder);
    window.Directory->setPath(SampleFolder.string());
    ASSERT_TRUE(LoadMacroList(program, (SampleFolder / "Beispiel.mak").string()));
    window.show();
    EXPECT_EQ(test::ListedNames(*window.Files),
              (std::vector<std::string>{"Wirbel1.krd", "Wirbel2.krd", "Wirbel3.krd"}));
    SelectAllFiles(window);
    EXPECT_TRUE(Render(&window, pictures + "/main-window.png"));
    window.Directory->setPath(work);
    SelectAllFiles(window);

    bool progressRendered = false, logRendered = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        frmShowProgress* progress = test::ShownProgressWindow();
        if (progressRendered || !progress || !progress->lblFileName->text().contains("(2 von"))
            return;
        progressRendered = Render(progress, pictures + "/progress-window.png");
    });
    watch.start();
    test::WhenModalShown([&](QWidget* w) {
        auto* log = qobject_cast<frmShowLogFile*>(w);
        ASSERT_NE(log, nullptr);
        logRendered = Render(log, pictures + "/log-window.png");
        log->cmdOk->click();
    });
    window.cmdOk->click();
    watch.stop();
    EXPECT_TRUE(progressRendered);
    EXPECT_TRUE(logRendered);
    EXPECT_TRUE(test::Exists(work + "/Ergebnis/Wirbel1_glatt.krd"));
    EXPECT_EQ(EntriesOf(SampleFolder), samples);
}

} // namespace
} // namespace marovane
