/*
 * Fills a combo box with the mount points afresh on request. It passes on activated, which Qt
 * emits for a user's choice and not for setCurrentIndex, so driveChanged stands for the user's own
 * action.
 */
#include "ui/qt/DriveListBox.h"

#include "fields/system/DiskSpace.h"
#include "ui/FileSystemLists.h"
#include "ui/qt/QtText.h"

#include <QSignalBlocker>

namespace marovane::ui {

DriveListBox::DriveListBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int) { emit driveChanged(); });
}

std::string DriveListBox::drive() const {
    return FromQt(currentText());
}

void DriveListBox::showDriveOf(const std::string& folder) {
    QSignalBlocker quiet(this);
    clear();
    for (const auto& drive : MachineDrives(folder))
        addItem(ToQt(drive));
    std::string own = DriveOfFolder(folder);
    // When the folder's own mount point is not in the list, the first entry is shown.
    int index = findText(ToQt(own.empty() ? "/" : own));
    setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace marovane::ui
