/*
 * Turns the settings kept in the shared dialog object into a request for the ui and stores the
 * chosen name back.
 */
#include "ui/CommonDialog.h"

namespace marovane {

unsigned FileDialogFlagsOf(unsigned classicFlags) {
    unsigned flags = 0;
    // Each bit is translated separately and unknown bits are dropped. 4100, which is 4096 + 4,
    // gives FileMustExist, PathMustExist and HideReadOnly.
    if (classicFlags & cdlOFNOverwritePrompt) flags |= ui::OverwritePrompt;
    if (classicFlags & cdlOFNHideReadOnly) flags |= ui::HideReadOnly;
    if (classicFlags & cdlOFNPathMustExist) flags |= ui::PathMustExist;
    // A file that must exist lies in a folder that exists.
    if (classicFlags & cdlOFNFileMustExist) flags |= ui::FileMustExist | ui::PathMustExist;
    return flags;
}

bool CommonDialog::show(ui::Ui& ui, bool save) {
    ui::FileDialogRequest request;
    request.save = save;
    request.filter = Filter;
    request.filterIndex = FilterIndex;
    request.initialDir = InitDir;
    request.fileName = FileName;
    request.flags = FileDialogFlagsOf(Flags);
    auto chosen = ui.fileDialog(request);
    // An empty name counts as Cancel, and returning before the assignment keeps the earlier
    // FileName for the next use.
    if (!chosen || chosen->empty()) return false;
    FileName = *chosen;
    return true;
}

} // namespace marovane
