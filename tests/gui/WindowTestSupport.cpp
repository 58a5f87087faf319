/*
 * Lets a test drive real windows without a person: message boxes take their answers from a queue,
 * and a timer acts on a modal dialog while the dialog's own event loop runs. A test therefore
 * queues its answers and calls WhenModalShown before it triggers the window that blocks. The field
 * and macro helpers build their input from the program's own types, and the lookup helpers read
 * back what lists, trees and top-level windows show.
 */
#include "tests/gui/WindowTestSupport.h"

#include "editor/qt/frmChooseMacroEvent.h"
#include "fields/files/KrdFile.h"
#include "macro/MacroEvent.h"
#include "macro/qt/frmShowProgress.h"
#include "ui/ScriptedUi.h"
#include "ui/qt/FileListBox.h"
#include "ui/qt/QtText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace marovane::test {

ui::Answer BoxQueueUi::messageBox(const ui::MessageBoxRequest& request) {
    // Recorded before the answer is chosen, so boxes also lists the requests that the default
    // button answers. A queued answer is returned as it stands, without a check that the box
    // offers that button.
    boxes.push_back(request);
    if (answers.empty()) return ui::DefaultAnswer(request);
    ui::Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "marovane-gui-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and pattern holds the
    // real folder name only after this call.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload keeps remove_all from reporting a failure by exception, which must
    // not leave a destructor. A folder that can't be deleted simply stays behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
    // A file that can't be opened gives an empty string, the same as an empty file; Exists tells
    // the two apart.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // caller can read the file at once.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

void WriteFieldFile(const std::string& path, int seed) {
    ui::ScriptedUi quiet;
    Program scratch(quiet);
    TempFolder logFolder; // the writer's Log.txt goes there, not into the test's folder
    scratch.run.WorkFolder = logFolder.path() + "/";
    VectorField& f = scratch.field;
    const int columns = 5, rows = 4;
    f.ColumnCount = columns;
    f.RowCount = rows;
    f.GridPointCount = columns * rows;
    f.PosX.dim(columns);
    f.PosY.dim(rows);
    f.CompX.dim(columns, rows);
    f.CompY.dim(columns, rows);
    f.VecStatus.dim(columns, rows);
    f.BackgroundValue.dim(columns, rows);
    for (int i = 1; i <= columns; ++i)
        f.PosX(i) = i;
    for (int j = 1; j <= rows; ++j)
        f.PosY(j) = j;
    for (int i = 1; i <= columns; ++i)
        for (int j = 1; j <= rows; ++j) {
            // The seed shifts only the X component: with seed 3, CompX(2, j) is 3 + 2 * 0.5 = 4.
            // CompY(i, 3) is 0.75 for any seed.
            f.CompX(i, j) = seed + i * 0.5;
            f.CompY(i, j) = j * 0.25;
            f.VecStatus(i, j) = StatusValid;
        }
    f.ValidVectorCount = columns * rows;
    f.HeaderText(1) = "Testfeld " + std::to_string(seed);
    SaveVectorField(scratch, path);
}

void AddCommand(Program& program, double id, const std::string& postfix) {
    auto event = std::make_shared<MacroEvent>();
    event->add(EventIdKey, id);
    // Whole numbers of this size are exact in a double, so the equality test is reliable. For any
    // other id the postfix is ignored.
    if (id == 10001) {
        event->add("Prefix", std::string());
        event->add("Postfix", postfix);
    }
    program.macro.append(event);
}

void WhenModalShown(std::function<void(QWidget*)> action, int timeoutMs) {
    // Timer and clock live on the heap because the callback runs after this function has returned;
    // the callback releases both once it stops polling.
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, action, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            // Until the time is up, each tick without a visible modal dialog just waits for the
            // next one. After that the polling ends, and action is not called if there is still no
            // modal widget.
            if (clock->elapsed() < timeoutMs) return;
        }
        // Stopped before action runs, since action may enter an event loop of its own and a
        // further tick would then start it again on the same dialog. The timer is inside its own
        // signal here, so it is deleted later and not directly.
        timer->stop();
        timer->deleteLater();
        delete clock;
        if (!modal) return;
        // The dialog may be destroyed before the closing timer fires; QPointer then turns null,
        // where a plain pointer would dangle.
        QPointer<QWidget> guard(modal);
        action(modal);
        QTimer::singleShot(timeoutMs, [guard] {
            if (guard && guard->isVisible()) guard->close();
        });
    });
    timer->start();
}

std::vector<std::string> ListedNames(const ui::FileListBox& list) {
    std::vector<std::string> names;
    for (int row = 0; row < list.count(); ++row)
        names.push_back(ui::FromQt(list.item(row)->text()));
    return names;
}

// The chooser keeps each node's key in the item's user data.
QTreeWidgetItem* ChooserItem(const frmChooseMacroEvent& chooser, const QString& key) {
    // The iterator also descends into child nodes, so a command below a group is found as well;
    // the first match wins.
    for (QTreeWidgetItemIterator it(chooser.tvwMacroEvents); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
}

frmShowProgress* ShownProgressWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<frmShowProgress*>(window)) return progress;
    return nullptr;
}

} // namespace marovane::test
