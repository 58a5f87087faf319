#pragma once
// The standard dialogs of the ui seam: message box, input box, open and save file dialogs.
#include "ui/Ui.h"

class QWidget;

namespace marovane::ui {

// A modal message box with the standard icon, the button set in German and the preset button.
Answer ShowMessageBox(QWidget* parent, const MessageBoxRequest& request);
std::optional<std::string> ShowInputBox(QWidget* parent, const InputBoxRequest& request);
// `native` allows the desktop's own file dialog (tests use Qt's own).
std::optional<std::string> ShowFileDialog(QWidget* parent, const FileDialogRequest& request,
                                          bool native);

} // namespace marovane::ui
