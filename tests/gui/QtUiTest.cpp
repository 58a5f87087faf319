/*
 * Drives the Qt user interface through real dialogs and windows and checks both what they display
 * and what the calls return. A modal call blocks, so a test first arms a handler with
 * WhenModalShown and then makes the call; the handler inspects the widget, copies what it sees
 * into locals of the test and clicks, accepts, rejects or closes it so that the call can return.
 * The locals are compared once the dialog is gone. The help and print tests put their own callback
 * in place of the viewer or the running print dialog and find the message boxes in a list. The
 * progress window is not modal and is operated directly.
 */
#include "ui/qt/QtUi.h"

#include "fields/Program.h"
#include "macro/qt/QtRunUi.h"
#include "macro/qt/frmShowLogFile.h"
#include "macro/qt/frmShowProgress.h"
#include "tests/gui/WindowTestSupport.h"
#include "ui/qt/LogDocument.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace marovane::ui {
namespace {

using test::WhenModalShown;

// Sorts the captions so that a comparison does not depend on the order in which the box lists its
// buttons. The order is by byte value and '&' comes before the letters, so "&Wiederholen" stands
// before "Abbrechen"; expected lists have to follow that order.
std::vector<std::string> ButtonTexts(QMessageBox* box) {
    std::vector<std::string> texts;
    for (QAbstractButton* b : box->buttons())
        texts.push_back(b->text().toStdString());
    std::sort(texts.begin(), texts.end());
    return texts;
}

TEST(QtUiMessageBox, ShowsIconButtonsAndPresetAndReturnsTheClickedButton) {
    struct Case {
        Buttons buttons;
        // Number of the preset button, counted from 1: with YesNo, 2 presets "&Nein". The last
        // case passes 7 for a box with two buttons and expects the first one, "OK".
        int preset;
        Icon icon;
        QMessageBox::Icon qtIcon;
        std::vector<std::string> texts; // sorted
        const char* presetText;
        // Differs from presetText where the box has more than one button, so that an answer taken
        // from the preset instead of the click would be noticed.
        const char* click;
        Answer answer;
    } cases[] = {
        {Buttons::Ok,
         1,
         Icon::Information,
         QMessageBox::Information,
         {"OK"},
         "OK",
         "OK",
         Answer::Ok},
        {Buttons::YesNo,
         2,
         Icon::Question,
         QMessageBox::Question,
         {"&Ja", "&Nein"},
         "&Nein",
         "&Ja",
         Answer::Yes},
        {Buttons::YesNo,
         1,
         Icon::Question,
         QMessageBox::Question,
         {"&Ja", "&Nein"},
         "&Ja",
         "&Nein",
         Answer::No},
        {Buttons::AbortRetryIgnore,
         1,
         Icon::Exclamation,
         QMessageBox::Warning,
         {"&Abbrechen", "&Ignorieren", "&Wiederholen"},
         "&Abbrechen",
         "&Ignorieren",
         Answer::Ignore},
        {Buttons::RetryCancel,
         1,
         Icon::Exclamation,
         QMessageBox::Warning,
         {"&Wiederholen", "Abbrechen"},
         "&Wiederholen",
         "Abbrechen",
         Answer::Cancel},
        {Buttons::YesNoCancel,
         3,
         Icon::Critical,
         QMessageBox::Critical,
         {"&Ja", "&Nein", "Abbrechen"},
         "Abbrechen",
         "&Nein",
         Answer::No},
        {Buttons::OkCancel,
         7,
         Icon::None,
         QMessageBox::NoIcon,
         {"Abbrechen", "OK"},
         "OK",
         "Abbrechen",
         Answer::Cancel},
    };
    QtUi ui;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.click);
        // Declared inside the loop, so that a case whose handler saw no message box compares empty
        // values and not those of the case before.
        std::string seenTitle, seenText, seenPreset;
        std::vector<std::string> seenTexts;
        QMessageBox::Icon seenIcon{};
        WhenModalShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return;
            seenTitle = box->windowTitle().toStdString();
            seenText = box->text().toStdString();
            seenIcon = box->icon();
            seenTexts = ButtonTexts(box);
            // A box without a default button leaves seenPreset empty, which fails the comparison
            // below instead of dereferencing null.
            if (box->defaultButton()) seenPreset = box->defaultButton()->text().toStdString();
            // The captions within one box differ, so exactly one button is clicked. The modal call
            // returns only after this handler has finished, so the box stays valid for the rest of
            // the loop.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(c.click)) b->click();
        });
        // The line break, the angle brackets and the apostrophe must come back unchanged; escaping
        // the text or turning it into markup would show up as a difference.
        Answer answer =
            ui.messageBox({"Zeile 1\n<u' v'>", "Marovane  -  Test", c.icon, c.buttons, c.preset});
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seenTitle, "Marovane  -  Test");
        EXPECT_EQ(seenText, "Zeile 1\n<u' v'>");
        EXPECT_EQ(seenIcon, c.qtIcon);
        EXPECT_EQ(seenTexts, c.texts);
        EXPECT_EQ(seenPreset, c.presetText);
    }
}

// Cancel is the answer wherever the box has such a button; otherwise it is No, Abort or, for a
// single button, Ok. Each call presets button 1, so YesNo, which presets Yes but must answer No,
// proves that closing does not simply take the preset.
TEST(QtUiMessageBox, ClosingAnswersWithTheMostCautiousButton) {
    struct Case {
        Buttons buttons;
        Answer answer;
    } cases[] = {{Buttons::Ok, Answer::Ok},
                 {Buttons::OkCancel, Answer::Cancel},
                 {Buttons::YesNo, Answer::No},
                 {Buttons::YesNoCancel, Answer::Cancel},
                 {Buttons::RetryCancel, Answer::Cancel},
                 {Buttons::AbortRetryIgnore, Answer::Abort}};
    QtUi ui;
    for (const auto& c : cases) {
        // Armed anew for each box, and before the call, because messageBox() does not return until
        // the box is closed.
        WhenModalShown([](QWidget* w) { w->close(); });
        EXPECT_EQ(ui.messageBox({"Text", "Titel", Icon::Question, c.buttons, 1}), c.answer)
            << static_cast<int>(c.buttons);
    }
}

// An accepted dialog gives the text and a cancelled one gives nullopt, so a caller can tell
// cancelling from an empty entry.
TEST(QtUiInputBox, PresetsTheAnswerAndTellsCancelApart) {
    QtUi ui;
    std::string prompt, title, preset;
    WhenModalShown([&](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        // A failed ASSERT leaves only the handler and not the test, and it compiles only because
        // the lambda returns void.
        ASSERT_NE(dialog, nullptr);
        prompt = dialog->labelText().toStdString();
        title = dialog->windowTitle().toStdString();
        preset = dialog->textValue().toStdString();
        // Replaces the preset before accepting, so that the result must come from the edited field
        // and not from the request.
        dialog->setTextValue("2E-5");
        dialog->accept();
    });
    EXPECT_EQ(ui.inputBox({"Viskosität:", "Marovane", "15E-6"}), "2E-5");
    EXPECT_EQ(prompt, "Viskosität:");
    EXPECT_EQ(title, "Marovane");
    EXPECT_EQ(preset, "15E-6");
    WhenModalShown([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(ui.inputBox({"Viskosität:", "Marovane", "15E-6"}), std::nullopt);
}

// The request's filter string holds pairs of caption and pattern separated by '|', and filterIndex
// counts the pairs from 1, so 2 selects "Vektorfelder". In the Qt filter the semicolons between
// the patterns have become spaces.
TEST(QtUiFileDialog, PresetsFilterFolderNameAndFlags) {
    test::TempFolder dir;
    // The dialog is in ExistingFile mode, so accepting it works only with a file that is really
    // there.
    test::WriteFile(dir.file("a.krd"), "x");
    QtUi ui;
    // A native dialog belongs to the platform and has no Qt widgets to operate; the handler needs
    // Qt's own.
    ui.useNativeFileDialogs = false;
    FileDialogRequest request;
    request.filter = "Alle Dateien (*.*)|*.*|Vektorfelder (*.krd;*.vec;*.dat)|*.krd;*.vec;*.dat";
    request.filterIndex = 2;
    // Deliberately not the folder of the file, so that the folder check below shows which of the
    // two wins.
    request.initialDir = "/";
    request.fileName = dir.file("a.krd"); // a full path opens the dialog at its folder
    request.flags = FileMustExist | HideReadOnly;
    QStringList filters;
    QString selectedFilter, folder, title;
    QFileDialog::FileMode mode{};
    WhenModalShown([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        folder = dialog->directory().absolutePath();
        title = dialog->windowTitle();
        mode = dialog->fileMode();
        // QFileDialog declares accept() as protected. The call through QDialog is allowed and
        // still reaches the override, because the method is virtual.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(ui.fileDialog(request), dir.file("a.krd"));
    EXPECT_EQ(filters, QStringList({"Alle Dateien (*.*)", "Vektorfelder (*.krd *.vec *.dat)"}));
    EXPECT_EQ(selectedFilter, "Vektorfelder (*.krd *.vec *.dat)");
    EXPECT_EQ(folder.toStdString(), dir.path());
    EXPECT_EQ(title.toStdString(), "Öffnen");
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
}

// Goes through the dialog with and without the flag. The dialog is rejected both times, so only
// its settings matter and no file is written.
TEST(QtUiFileDialog, SaveDialogAsksBeforeOverwritingOnlyWhenTold) {
    test::TempFolder dir;
    QtUi ui;
    ui.useNativeFileDialogs = false;
    for (bool overwritePrompt : {true, false}) {
        FileDialogRequest request;
        request.save = true;
        request.filter = "Marovane-Makro (*.mak)|*.mak";
        request.initialDir = dir.path();
        request.flags = HideReadOnly | (overwritePrompt ? OverwritePrompt : 0u);
        bool confirms = false;
        QFileDialog::AcceptMode accept{};
        WhenModalShown([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // Qt's option has the opposite sense of the request's flag: it is set when no question
            // is wanted.
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            accept = dialog->acceptMode();
            dialog->reject();
        });
        EXPECT_EQ(ui.fileDialog(request), std::nullopt);
        EXPECT_EQ(confirms, overwritePrompt);
        EXPECT_EQ(accept, QFileDialog::AcceptSave);
    }
}

// Covers three calls: the file is missing, the file exists but the viewer fails, and both work.
// The first never reaches the viewer and the last brings no box, which gives two boxes and two
// entries in `opened`.
TEST(QtUiHelp, MissingFileOrViewerIsReportedInABox) {
    test::TempFolder dir;
    test::BoxQueueUi ui;
    std::vector<std::string> opened;
    bool viewerWorks = false;
    // Captures viewerWorks by reference, so that changing the variable later changes the result of
    // the next call.
    ui.openHelpViewer = [&](const std::string& file) {
        opened.push_back(file);
        return viewerWorks;
    };
    ui.showHelp(dir.file("Kalmorind.hlp"), HelpCommand::Context, 2);
    // From here on the file exists, so the next call gets as far as the viewer, which still
    // returns false.
    test::WriteFile(dir.file("Kalmorind.hlp"), "?_");
    ui.showHelp(dir.file("Kalmorind.hlp"), HelpCommand::Index, 0);
    viewerWorks = true;
    ui.showHelp(dir.file("Kalmorind.hlp"), HelpCommand::Context, 2);
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].text,
              "Die Hilfedatei '" + dir.file("Kalmorind.hlp") + "' ist nicht vorhanden.");
    EXPECT_EQ(ui.boxes[1].text, "Für die Hilfedatei '" + dir.file("Kalmorind.hlp") +
                                    "' ist kein Anzeigeprogramm eingerichtet.");
    for (const auto& box : ui.boxes) {
        EXPECT_EQ(box.title, "Hilfe");
        EXPECT_EQ(box.icon, Icon::Exclamation);
    }
    EXPECT_EQ(opened.size(), 2u);
}

// setBusy() calls nest: after two starts and one end the hourglass must still be there, and only
// the second end removes it.
TEST(QtUiBusy, HourglassUntilTheLastBusyEnds) {
    QtUi ui;
    ui.setBusy(true);
    ui.setBusy(true);
    ui.setBusy(false);
    // overrideCursor() is null when no override is active, so this has to stop the test before the
    // next line dereferences it.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ui.setBusy(false); // one too many changes nothing
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtUiClock, CountsSecondsSinceMidnight) {
    QtUi ui;
    double now = ui.secondsSinceMidnight();
    EXPECT_GE(now, 0.0);
    // A day has 24 * 60 * 60 = 86400 seconds; midnight itself counts as 0, so the upper bound is
    // excluded.
    EXPECT_LT(now, 86400.0);
}

// The callback passed to show() is asked when the user closes the window, and its result decides
// whether the window may close. Once it is closed, further reports from the run must not bring it
// back.
TEST(QtProgressWindow, StopQuestionOnUserCloseAndStaysClosed) {
    QtRunUi ui;
    ProgressWindow& progress = ui.progressWindow();
    int questions = 0;
    bool answerYes = false;
    progress.show(3, [&] {
        ++questions;
        return answerYes;
    });
    frmShowProgress* window = test::ShownProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle().toStdString(), "Marovane  -  Makro wird bearbeitet");
    EXPECT_EQ(progress.frameCaption(), "Fortschritt");
    EXPECT_EQ(window->pgbProgress->maximum(), 3);
    EXPECT_EQ(window->pgbProgress->value(), 0);
    EXPECT_FALSE(window->pgbProgress->isTextVisible()) << "the bar shows no percentage";

    // QWidget::close() returns false when the window refuses the close event, which is how the
    // answer No arrives here.
    EXPECT_FALSE(window->close()); // No: the run goes on
    EXPECT_TRUE(progress.isOpen());
    answerYes = true;
    EXPECT_TRUE(window->close());
    EXPECT_EQ(questions, 2);
    EXPECT_FALSE(progress.isOpen());
    // A run can still report progress after the user has closed the window. These calls must be
    // harmless then and leave the window hidden.
    progress.setFileLabel("Aktuelle Datei (2 von 3):  b.krd");
    progress.setValue(2);
    progress.setTitle("Marovane (67%)");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(progress.isMinimised());
    // Closing from the program's side asks nothing, so the count stays at 2: one question answered
    // No and one answered Yes.
    progress.close();
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(test::ShownProgressWindow(), nullptr);
}

TEST(QtProgressWindow, FilledByTheRunLoopAndClosedWithoutQuestion) {
    QtRunUi ui;
    ProgressWindow& progress = ui.progressWindow();
    int questions = 0;
    // The comma expression counts the question and then returns true. A question asked by mistake
    // would let the window close all the same, so only the counter can reveal it.
    progress.show(8, [&] { return ++questions, true; });
    frmShowProgress* window = test::ShownProgressWindow();
    progress.setFileLabel("Aktuelle Datei (1 von 8):  a.krd");
    progress.setEventLabel("Laden der Orginaldatei");
    progress.setFrameCaption("Fortschritt  (Fehler aufgetreten)");
    progress.setValue(1);
    // Minimises the real window behind the interface's back, so that isMinimised() has to read its
    // actual state. The title set next must arrive in spite of it.
    window->showMinimized();
    EXPECT_TRUE(progress.isMinimised());
    progress.setTitle("Marovane (12%)");
    EXPECT_EQ(window->lblFileName->text().toStdString(), "Aktuelle Datei (1 von 8):  a.krd");
    EXPECT_EQ(window->lblRunningEvent->text().toStdString(), "Laden der Orginaldatei");
    EXPECT_EQ(window->Frame1->title().toStdString(), "Fortschritt  (Fehler aufgetreten)");
    EXPECT_EQ(window->pgbProgress->value(), 1);
    EXPECT_EQ(window->windowTitle().toStdString(), "Marovane (12%)");
    progress.close();
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(progress.isOpen());
}

// The character format of the text at `position` of the document.
QTextCharFormat FormatAt(QTextDocument& document, int position) {
    QTextCursor cursor(&document);
    // charFormat() describes the character before the cursor, so the cursor goes one place
    // further: the format of character 9 is read at position 10.
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST(LogDocument, EveryPieceKeepsItsWeightColourSizeAndSlant) {
    LogView log;
    const Rgb black{0, 0, 0}, green{0, 200, 0}, red{200, 0, 0};
    log.append("Titel... ", true, &black, 10, false);
    log.append("fertig\r\n", false, &green, 10, false);
    log.append("!!! FEHLER !!!\r\n", false, &red, 10, false);
    // A null colour keeps the colour of the piece before, which is why the row for position 31
    // below still expects red.
    log.append("    Detail\r\n", false, nullptr, 8, true);
    QTextDocument document;
    FillLogDocument(document, log);
    EXPECT_EQ(document.toPlainText().toStdString(),
              "Titel... fertig\n!!! FEHLER !!!\n    Detail\n");
    struct Expect {
        int position;
        bool bold;
        QColor colour;
        double size;
        bool italic;
    } expects[] = {
        {0, true, QColor(0, 0, 0), 10, false},
        {9, false, QColor(0, 200, 0), 10, false},
        {16, false, QColor(200, 0, 0), 10, false},
        {31, false, QColor(200, 0, 0), 8, true},
    };
    for (const auto& e : expects) {
        SCOPED_TRACE(e.position);
        QTextCharFormat format = FormatAt(document, e.position);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, e.bold);
        EXPECT_EQ(format.foreground().color(), e.colour);
        EXPECT_EQ(format.fontPointSize(), e.size);
        EXPECT_EQ(format.fontItalic(), e.italic);
    }
}

// The choices of the print range that the shown dialog offers, and whether any control of a
// page range is left on it.
struct RangeChoices {
    std::string offered; // the names of the usable options, in the dialog's order
    bool pageRangeControls = false;
};

RangeChoices RangeChoicesOf(QPrintDialog& dialog) {
    // show() returns at once, unlike exec(), so the controls can be read as they are on a
    // displayed dialog and the dialog hidden again.
    dialog.show();
    RangeChoices choices;
    // The object names looked up here belong to Qt's own print dialog, not to this program. If the
    // group is not found, the test fails here and the function returns empty choices.
    auto* range = dialog.findChild<QWidget*>("gbPrintRange");
    EXPECT_NE(range, nullptr);
    if (range) {
        // isHidden() tells whether a widget itself was hidden, regardless of its parents. An
        // option that is visible but disabled does not count as offered.
        for (QAbstractButton* option : range->findChildren<QAbstractButton*>())
            if (!option->isHidden() && option->isEnabled())
                choices.offered +=
                    (choices.offered.empty() ? "" : " ") + option->objectName().toStdString();
        // A page range can be entered in spin boxes or in a line edit, so both are searched; one
        // that is not hidden is enough to set the flag.
        for (QWidget* box : range->findChildren<QAbstractSpinBox*>())
            choices.pageRangeControls |= !box->isHidden();
        for (QWidget* box : range->findChildren<QLineEdit*>("pagesLineEdit"))
            choices.pageRangeControls |= !box->isHidden();
    }
    dialog.hide();
    return choices;
}

// Prints twice from the real log window, first without and then with selected text, and compares
// how the print dialog was prepared each time.
TEST(QtUiPrint, SelectionIsPresetAndPrintedWithoutPageRange) {
    test::TempFolder dir;
    test::BoxQueueUi ui;
    Program program(ui);
    ui.attach(program, nullptr, nullptr);
    program.run.WorkFolder = dir.path() + "/";
    LogView& log = program.log;
    log.append("Erste Zeile\r\n", true, nullptr, 10, false);
    log.append("Zweite Zeile\r\n", false, nullptr, 10, false);

    struct Seen {
        bool pageRange, selectionOffered;
        QAbstractPrintDialog::PrintRange range;
        RangeChoices choices;
    };
    std::vector<Seen> seen;
    int printed = 0;
    // Stands in for running the dialog: it receives the dialog already prepared, and returning
    // true means that the user confirmed it.
    ui.runPrintDialog = [&](QPrintDialog& dialog) {
        // The values in braces are evaluated from left to right, so the options and the range are
        // recorded before RangeChoicesOf() shows the dialog.
        seen.push_back({dialog.testOption(QAbstractPrintDialog::PrintPageRange),
                        dialog.testOption(QAbstractPrintDialog::PrintSelection),
                        dialog.printRange(), RangeChoicesOf(dialog)});
        // Prints to a file, so that no printer is needed. The counter gives each print its own
        // name, log1.pdf and log2.pdf.
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(
            QString::fromStdString(dir.file("log" + std::to_string(++printed) + ".pdf")));
        return true;
    };
    WhenModalShown([&](QWidget* w) {
        auto* window = qobject_cast<frmShowLogFile*>(w);
        ASSERT_NE(window, nullptr);
        window->cmdPrint->click(); // no selection: the whole log
        // textCursor() returns a copy, so the selection takes effect only with setTextCursor().
        // Position 0 sets the anchor and KeepAnchor extends the selection to 5, which selects
        // "Erste".
        QTextCursor cursor = window->RichTextBox->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        window->RichTextBox->setTextCursor(cursor);
        window->cmdPrint->click();
        // Closes the log window; until then showLogWindow() does not return.
        window->cmdOk->click();
    });
    ui.showLogWindow(log);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].pageRange);
    EXPECT_FALSE(seen[0].selectionOffered);
    EXPECT_EQ(seen[0].range, QAbstractPrintDialog::AllPages);
    EXPECT_FALSE(seen[1].pageRange);
    EXPECT_TRUE(seen[1].selectionOffered);
    EXPECT_EQ(seen[1].range, QAbstractPrintDialog::Selection);
    EXPECT_EQ(seen[0].choices.offered, "printAll");
    EXPECT_EQ(seen[1].choices.offered, "printAll printSelection");
    EXPECT_FALSE(seen[0].choices.pageRangeControls);
    EXPECT_FALSE(seen[1].choices.pageRangeControls);
    EXPECT_GT(test::ReadFile(dir.file("log1.pdf")).size(), 100u);
    EXPECT_GT(test::ReadFile(dir.file("log2.pdf")).size(), 100u);
    EXPECT_TRUE(ui.boxes.empty());
}

TEST(QtUiPrint, CancelPrintsNothingAndSaysNothing) {
    test::BoxQueueUi ui;
    LogView log;
    log.append("Zeile\r\n", false, nullptr, 10, false);
    // Returning false stands for a cancelled dialog. That is no error, so printLog() reports it
    // only through its result and shows no box.
    ui.runPrintDialog = [](QPrintDialog&) { return false; };
    EXPECT_FALSE(ui.printLog(log, false));
    EXPECT_TRUE(ui.boxes.empty());
}

} // namespace
} // namespace marovane::ui
