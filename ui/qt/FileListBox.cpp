/*
 * Keeps one folder and one pattern and rebuilds the rows from ListFiles; setPath stores the
 * normalised folder first, because refresh reads path_.
 */
#include "ui/qt/FileListBox.h"

#include "ui/FileSystemLists.h"
#include "ui/qt/QtText.h"

namespace marovane::ui {

FileListBox::FileListBox(std::string pattern, QWidget* parent)
    : ListBox(parent), pattern_(std::move(pattern)) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void FileListBox::setPath(const std::string& folder) {
    path_ = NormalFolder(folder);
    refresh();
}

void FileListBox::refresh() {
    clear();
    for (const auto& name : ListFiles(path_, pattern_))
        addItem(ToQt(name));
}

// Walks the rows from the top, because Qt does not promise list order for selectedItems.
std::vector<std::string> FileListBox::selectedNames() const {
    std::vector<std::string> selected;
    for (int row = 0; row < count(); ++row)
        if (item(row)->isSelected()) selected.push_back(FromQt(item(row)->text()));
    return selected;
}

} // namespace marovane::ui
