#pragma once
// Helpers for the tests of the program's windows: a ui whose message boxes answer from a queue
// while every window is real, a temporary folder, small field files, and modal dialogs driven
// from a timer so that no test waits for a person.
#include "fields/Program.h"
#include "macro/qt/QtRunUi.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QString;
class QTreeWidgetItem;
class QWidget;

namespace marovane {
class frmChooseMacroEvent;
class frmShowProgress;
namespace ui {
class FileListBox;
}
} // namespace marovane

namespace marovane::test {

class BoxQueueUi : public QtRunUi {
  public:
    BoxQueueUi() { useNativeFileDialogs = false; }
    std::deque<ui::Answer> answers; // empty: the box's default button
    std::vector<ui::MessageBoxRequest> boxes;
    ui::Answer messageBox(const ui::MessageBoxRequest& request) override;
};

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

// A small KRD field written by the program's own writer; `seed` varies its vectors.
void WriteFieldFile(const std::string& path, int seed);

// Appends a command with its parameters ("Prefix"/"Postfix" for the result commands).
void AddCommand(Program& program, double id, const std::string& postfix = {});

// The names the file list shows, top to bottom.
std::vector<std::string> ListedNames(const ui::FileListBox& list);
// The chooser's node of a key ("K" and the command id), or nullptr.
QTreeWidgetItem* ChooserItem(const frmChooseMacroEvent& chooser, const QString& key);
// The progress window of a run while it is loaded, or nullptr.
frmShowProgress* ShownProgressWindow();

// Runs `action` on the next modal dialog as soon as it is shown. A dialog still open after
// `timeoutMs` is closed, so that a failing test cannot hang.
void WhenModalShown(std::function<void(QWidget* dialog)> action, int timeoutMs = 5000);

} // namespace marovane::test
