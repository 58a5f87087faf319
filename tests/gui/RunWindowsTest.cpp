// A macro run started with "&Start" in the real main window, with the real progress and log
// windows; only the message boxes answer from a queue.
#include "fields/Additional.h"
#include "macro/qt/frmMain.h"
#include "macro/qt/frmShowLogFile.h"
#include "macro/qt/frmShowProgress.h"
#include "tests/gui/WindowTestSupport.h"
#include "ui/RtfWriter.h"
#include "ui/qt/DirListBox.h"
#include "ui/qt/FileListBox.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace marovane {
namespace {

// The order of the members matters: the program is built from ui and the window from the program,
// so each comes after what it needs and is destroyed before it.
struct RunWindowsTest : ::testing::Test {
    test::TempFolder dir;
    test::BoxQueueUi ui;
    Program program{ui};
    frmMain window{program, ""};

    RunWindowsTest() {
        ui.attach(program, &window, &window.statisticsProgress());
        // The files have to exist before the folder is set, because the loop over the rows below
        // relies on three listed entries. The first letter gives each file a different number: 0,
        // 1 and 2.
        for (const char* name : {"a.krd", "b.krd", "c.krd"})
            test::WriteFieldFile(dir.file(name), name[0] - 'a');
        window.Directory->setPath(dir.path());
        window.show();
        for (int row = 0; row < 3; ++row)
            window.Files->item(row)->setSelected(true);
        test::AddCommand(program, 40101);
        // The argument "_f" shows up in the names of the results: a.krd leads to a_f.krd.
        test::AddCommand(program, 10001, "_f");
    }
};

// Bold, colour and size at a position of the log window's view.
struct Look {
    bool bold;
    QColor colour;
    double size;
    bool italic;
    bool operator==(const Look&) const = default;
};
// Finds the first occurrence of the text and reads the format of its first character. The cursor
// stands one place after it, because charFormat() describes the character before the cursor.
Look LookAt(QTextEdit* view, const QString& text) {
    int at = view->toPlainText().indexOf(text);
    QTextCursor cursor(view->document());
    cursor.setPosition(at + 1);
    QTextCharFormat f = cursor.charFormat();
    return {f.fontWeight() == QFont::Bold, f.foreground().color(), f.fontPointSize(),
            f.fontItalic()};
}

TEST_F(RunWindowsTest, StartRunsTheMacroAndShowsTheLogWindowAtTheEnd) {
    std::string viewText;
    bool mainHiddenMeanwhile = false;
    Look title{}, done{}, final{};
    // Armed before the click on cmdOk, because that click returns only after the run has ended and
    // the log window has been closed.
    test::WhenModalShown([&](QWidget* w) {
        auto* log = qobject_cast<frmShowLogFile*>(w);
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->windowTitle().toStdString(), "Marovane  -  Log.txt");
        mainHiddenMeanwhile = !window.isVisible();
        viewText = log->RichTextBox->toPlainText().toStdString();
        title = LookAt(log->RichTextBox, "Orginaldatei");
        done = LookAt(log->RichTextBox, "fertig");
        final = LookAt(log->RichTextBox, "Makro-Ausführung erfolgreich beendet");
        log->cmdSave->click();
        // Compared while the log window is still open, because closing it empties program.log.
        EXPECT_EQ(test::ReadFile(dir.file("Log.rtf")), ui::RtfDocument(program.log.pieces()));
        log->cmdOk->click();
    });
    window.cmdOk->click();

    EXPECT_TRUE(mainHiddenMeanwhile);
    EXPECT_TRUE(window.isVisible());
    for (const char* name : {"a.krd", "b.krd", "c.krd"})
        EXPECT_NE(viewText.find(CenterText(name)), std::string::npos) << name;
    EXPECT_NE(viewText.find(CenterText("Makro-Ausführung erfolgreich beendet")), std::string::npos);
    // The view ends its lines with '\n' alone.
    EXPECT_EQ(viewText.find('\r'), std::string::npos);
    EXPECT_EQ(title, (Look{true, QColor(0, 0, 0), 10, false}));
    EXPECT_EQ(done, (Look{false, QColor(0, 200, 0), 10, false}));
    EXPECT_EQ(final, (Look{true, QColor(0, 0, 0), 10, false}));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Datei gespeichert unter '" + dir.file("Log.rtf") + "'");
    // The lists were read afresh: the results appear.
    EXPECT_EQ(
        test::ListedNames(*window.Files),
        (std::vector<std::string>{"a.krd", "a_f.krd", "b.krd", "b_f.krd", "c.krd", "c_f.krd"}));
    // Reading the list afresh also drops the selection the run started with.
    EXPECT_TRUE(window.Files->selectedNames().empty());
    EXPECT_TRUE(program.log.pieces().empty()); // closing the log window discards its view
}

TEST_F(RunWindowsTest, ClosingTheProgressWindowDuringTheSecondFileStopsTheRun) {
    // Queued in advance, because the question appears and is answered inside progress->close()
    // below.
    ui.answers = {ui::Answer::Yes};
    bool closed = false, shownAgain = false;
    int barAtClose = -1;
    QTimer watch;
    // An interval of 0 fires whenever events are processed. The click on cmdOk blocks for the
    // whole run, so this timer is the test's way to act in the middle of it.
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        frmShowProgress* progress = test::ShownProgressWindow();
        if (!progress) return;
        // After the close the timer only watches whether the window becomes visible again while
        // the run winds down.
        if (closed) {
            shownAgain = shownAgain || progress->isVisible();
            return;
        }
        // The label changes when the second file begins. One file is finished by then, so the bar
        // must stand at 1.
        if (progress->lblFileName->text().contains("(2 von 3)")) {
            barAtClose = progress->pgbProgress->value();
            closed = progress->close();
        }
    });
    watch.start();
    std::string viewText;
    test::WhenModalShown([&](QWidget* w) {
        auto* log = qobject_cast<frmShowLogFile*>(w);
        ASSERT_NE(log, nullptr);
        viewText = log->RichTextBox->toPlainText().toStdString();
        log->cmdOk->click();
    });
    window.cmdOk->click();
    watch.stop();

    EXPECT_TRUE(closed);
    EXPECT_FALSE(shownAgain);
    EXPECT_EQ(barAtClose, 1);
    ASSERT_GE(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "Damit wird die Makro-Ausführung beendet. Soll die Ausführung "
                                "wirklich beendet werden?");
    EXPECT_EQ(ui.boxes[0].title, "Marovane  -  Makro-Ausführung abbrechen");
    // The file finished before the stop keeps its result; the one in progress and the one not yet
    // begun leave none.
    EXPECT_TRUE(test::Exists(dir.file("a_f.krd")));
    EXPECT_FALSE(test::Exists(dir.file("b_f.krd")));
    EXPECT_FALSE(test::Exists(dir.file("c_f.krd")));
    EXPECT_NE(viewText.find(CenterText("Makro-Ausführung frühzeitig ABGEBROCHEN")),
              std::string::npos);
    // The log has no heading for the third file, so the run did not even begin it.
    EXPECT_EQ(viewText.find(CenterText("c.krd")), std::string::npos);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace marovane
