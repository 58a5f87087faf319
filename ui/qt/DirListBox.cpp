/*
 * Shows the way from "/" to the current folder with its subfolders below, and lets the user move
 * by opening an item. Activation and the Enter keys both lead through open() to setPath(), which
 * checks the folder, stores it and has fill() rebuild the list from path_. refresh() does the same
 * for the present folder or, if that is gone, for one further up.
 */
#include "ui/qt/DirListBox.h"

#include "fields/system/Paths.h"
#include "ui/FileSystemLists.h"
#include "ui/qt/QtText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

namespace marovane::ui {

namespace {
// Holds an item's full path, as its text is only the last component.
constexpr int PathRole = Qt::UserRole;
}

DirListBox::DirListBox(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(12);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item, int) { open(item); });
}

bool DirListBox::setPath(const std::string& folder) {
    std::string normal = NormalFolder(folder);
    // On failure the old path and list stay as they are.
    if (!FolderReadable(normal)) return false;
    bool changed = normal != path_;
    path_ = normal;
    // Refills even for the same folder, to pick up new subfolders; the signal follows only a real
    // change, when the list is already up to date.
    fill();
    if (changed) emit pathChanged();
    return true;
}

void DirListBox::refresh() {
    std::string folder = path_;
    while (folder != "/" && !FolderReadable(folder)) {
        folder = FolderOf(folder);
        // "/" ends the loop, whether it can be read or not.
        if (folder.empty()) folder = "/";
    }
    if (folder != path_) {
        setPath(folder);
        return;
    }
    fill();
}

void DirListBox::fill() {
    clear();
    QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // Each folder on the path is a child of the one above it; the subfolders hang below the
    // current folder.
    QTreeWidgetItem* current = nullptr;
    for (const auto& entry : FolderListEntries(path_)) {
        auto* item = current ? new QTreeWidgetItem(current) : new QTreeWidgetItem(this);
        item->setText(0, ToQt(entry.name));
        item->setData(0, PathRole, ToQt(entry.path));
        item->setIcon(0, entry.onPath ? openIcon : closedIcon);
        // Moves down only along the path, so the subfolders, which come last, all hang below the
        // current folder.
        if (entry.onPath) current = item;
    }
    expandAll();
    if (current) setCurrentItem(current);
}

void DirListBox::open(QTreeWidgetItem* item) {
    // setPath may rebuild the list and delete the item, so the path is copied out first and the
    // item must not be used afterwards.
    if (item) setPath(FromQt(item->data(0, PathRole).toString()));
}

void DirListBox::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentItem());
        // Not passed on, as the base class could activate the item and open it a second time.
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace marovane::ui
