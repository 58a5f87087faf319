#pragma once
// The main window's file dialog as one object shared by every file choice of the program: its
// settings, the file name among them, carry over from one use to the next, and each use sets
// what it needs before showing it.
#include "ui/Ui.h"

#include <string>

namespace marovane {

// The classic flags of the file dialog.
inline constexpr unsigned cdlOFNOverwritePrompt = 2;
inline constexpr unsigned cdlOFNHideReadOnly = 4;
inline constexpr unsigned cdlOFNPathMustExist = 2048;
inline constexpr unsigned cdlOFNFileMustExist = 4096;

class CommonDialog {
  public:
    std::string FileName;
    std::string Filter;  // pairs of description and pattern, each part followed by "|"
    int FilterIndex = 1; // 1-based
    unsigned Flags = 0;
    std::string InitDir;

    // True when a file was chosen; FileName then holds its full path. On Cancel (or any
    // failure of the dialog) false, and FileName stays as it was.
    bool ShowOpen(ui::Ui& ui) { return show(ui, false); }
    bool ShowSave(ui::Ui& ui) { return show(ui, true); }

  private:
    bool show(ui::Ui& ui, bool save);
};

// The seam's flags for the classic ones.
unsigned FileDialogFlagsOf(unsigned classicFlags);

} // namespace marovane
