/*
 * Turns the ui seam's request structs into Qt dialogs, runs each one modally and translates the
 * result back. A message box takes its buttons from one small table, which links the seam's
 * answer, Qt's standard button and the German label, so the same rows serve to build the box and
 * to decode the click. The input and file dialogs return nullopt when cancelled. File requests
 * pass through PresetFileDialog, which sets filters, folder and name before the dialog is shown.
 */
#include "ui/qt/QtDialogs.h"

#include "fields/system/Paths.h"
#include "ui/FileFilter.h"
#include "ui/qt/QtText.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace marovane::ui {

namespace {

// The Qt value identifies the clicked button; the text is just its label, so labels can change
// without affecting the answers.
struct ButtonOf {
    Answer answer;
    QMessageBox::StandardButton qt;
    const char* text; // as the German system names its message-box buttons
};

constexpr ButtonOf Ok{Answer::Ok, QMessageBox::Ok, "OK"};
constexpr ButtonOf Cancel{Answer::Cancel, QMessageBox::Cancel, "Abbrechen"};
// Reads like Cancel to the user but is a separate answer; no set below contains both.
constexpr ButtonOf Abort{Answer::Abort, QMessageBox::Abort, "&Abbrechen"};
constexpr ButtonOf Retry{Answer::Retry, QMessageBox::Retry, "&Wiederholen"};
constexpr ButtonOf Ignore{Answer::Ignore, QMessageBox::Ignore, "&Ignorieren"};
constexpr ButtonOf Yes{Answer::Yes, QMessageBox::Yes, "&Ja"};
constexpr ButtonOf No{Answer::No, QMessageBox::No, "&Nein"};

std::vector<ButtonOf> ButtonSet(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return {Ok};
    case Buttons::OkCancel:
        return {Ok, Cancel};
    case Buttons::AbortRetryIgnore:
        return {Abort, Retry, Ignore};
    case Buttons::YesNoCancel:
        return {Yes, No, Cancel};
    case Buttons::YesNo:
        return {Yes, No};
    case Buttons::RetryCancel:
        return {Retry, Cancel};
    }
    // Reached only by a value outside the enumerators above. Returning one button keeps the set
    // non-empty, which EscapeButton needs for front().
    return {Ok};
}

// Escape and the window's close button answer with the most cautious button of the set.
const ButtonOf& EscapeButton(const std::vector<ButtonOf>& set) {
    // The outer loop ranks the answers, so the order of the buttons does not matter: YesNoCancel
    // gives Cancel, YesNo gives No, AbortRetryIgnore gives Abort. A set with just Ok falls through
    // to its first button. The result refers into the caller's vector, which must outlive it.
    for (Answer cautious : {Answer::Cancel, Answer::No, Answer::Abort})
        for (const auto& b : set)
            if (b.answer == cautious) return b;
    return set.front();
}

QMessageBox::Icon IconOf(Icon icon) {
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Qt's filter form "Beschreibung (*.a *.b)" per entry of the classic list.
QStringList NameFilters(const std::string& filter) {
    QStringList filters;
    for (const auto& entry : ParseFilterList(filter))
        filters << ToQt(NameFilterText(entry));
    return filters;
}

void PresetFileDialog(QFileDialog& dialog, const FileDialogRequest& request) {
    QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1: with three filters, 2 selects filters[1], while 0 or 4 falls
        // back to filters[0].
        int index = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                        ? request.filterIndex - 1
                        : 0;
        dialog.selectNameFilter(filters[index]);
    }
    // A preset name with a folder opens the dialog at that folder, as the classic dialog did.
    std::string folder = request.initialDir, name = request.fileName;
    // A folder inside the name takes precedence over initialDir; the name is cut to its last part.
    if (name.find(PathSeparator) != std::string::npos) {
        folder = FolderOf(name);
        name = FileNameOf(name);
        // An empty folder would skip setDirectory below, so a separator in the name with no folder
        // before it means the root.
        if (folder.empty()) folder = std::string(1, PathSeparator);
    }
    if (!folder.empty()) dialog.setDirectory(ToQt(folder));
    if (!name.empty()) dialog.selectFile(ToQt(name));
}

} // namespace

Answer ShowMessageBox(QWidget* parent, const MessageBoxRequest& request) {
    QMessageBox box(IconOf(request.icon), ToQt(request.title), ToQt(request.text),
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText); // texts such as "<u' v'>" are not markup
    std::vector<ButtonOf> set = ButtonSet(request.buttons);
    // Adding Qt's standard button and then replacing its text keeps its identity, which the lookup
    // after exec relies on.
    for (const auto& b : set)
        box.addButton(b.qt)->setText(QString::fromUtf8(b.text));
    // defaultButton also counts from 1: in YesNoCancel, 2 presets No, and a value outside 1 to 3
    // presets Yes.
    int preset = request.defaultButton >= 1 && request.defaultButton <= static_cast<int>(set.size())
                     ? request.defaultButton - 1
                     : 0;
    box.setDefaultButton(set[static_cast<std::size_t>(preset)].qt);
    const ButtonOf& escape = EscapeButton(set);
    box.setEscapeButton(escape.qt);
    box.exec();
    auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : set)
        if (b.qt == clicked) return b.answer;
    // A click that matches no button of the set counts as the escape answer, so the caller always
    // gets an answer.
    return escape.answer;
}

std::optional<std::string> ShowInputBox(QWidget* parent, const InputBoxRequest& request) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(ToQt(request.title));
    dialog.setLabelText(ToQt(request.prompt));
    dialog.setTextValue(ToQt(request.defaultText));
    dialog.setOkButtonText(QString::fromUtf8("OK"));
    dialog.setCancelButtonText(QString::fromUtf8("Abbrechen"));
    // Cancelling gives nullopt, whereas OK on an empty field gives an empty string; callers can
    // tell the two apart.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQt(dialog.textValue());
}

std::optional<std::string> ShowFileDialog(QWidget* parent, const FileDialogRequest& request,
                                          bool native) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // FileMustExist applies to opening alone; a save dialog has to accept a name that does not
    // exist yet.
    dialog.setFileMode((request.flags & FileMustExist) && !request.save ? QFileDialog::ExistingFile
                                                                        : QFileDialog::AnyFile);
    QString title = request.title.empty()
                        ? QString::fromUtf8(request.save ? "Speichern unter" : "Öffnen")
                        : ToQt(request.title);
    dialog.setWindowTitle(title);
    QFileDialog::Options options;
    if (!native) options |= QFileDialog::DontUseNativeDialog;
    // Qt asks before overwriting by default, so the question is switched off unless the request
    // asks for it.
    if (!(request.flags & OverwritePrompt)) options |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(options);
    PresetFileDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return FromQt(dialog.selectedFiles().first());
}

} // namespace marovane::ui
