/*
 * Keeps a list box and the macro's line model in step in both directions. Changes in the model
 * arrive through its listener and are replayed on the items; a selection made by the user is
 * written back to the model. While the view itself changes items, syncing_ is set so that these
 * changes do not return to the model as if the user had made them.
 */
#include "macro/qt/MacroListView.h"

#include "ui/qt/QtText.h"

namespace marovane {

MacroListView::MacroListView(MacroListModel& model, QWidget* parent)
    : ListBox(parent), model_(model) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    for (const auto& line : model_.lines())
        addItem(ui::ToQt(line));
    showSelection();
    model_.setListener([this](MacroListModel::Change change, int line) { follow(change, line); });
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (syncing_) return;
        auto rows = selectedItems();
        model_.setSelectedLine(rows.isEmpty() ? -1 : row(rows.first()));
    });
}

MacroListView::~MacroListView() {
    // The listener holds `this`, so it must be gone before the view is.
    model_.setListener({});
}

void MacroListView::follow(MacroListModel::Change change, int line) {
    syncing_ = true;
    switch (change) {
    case MacroListModel::Change::Inserted:
        insertItem(line, ui::ToQt(model_.line(line)));
        break;
    case MacroListModel::Change::Removed:
        // takeItem only detaches the item and hands over its ownership, hence the delete.
        delete takeItem(line);
        break;
    case MacroListModel::Change::Reset:
        clear();
        for (const auto& text : model_.lines())
            addItem(ui::ToQt(text));
        break;
    case MacroListModel::Change::Selection:
        break;
    }
    // showSelection raises and lowers the flag itself; the model's selection is applied after
    // every kind of change, since inserting or removing may move Qt's own.
    syncing_ = false;
    showSelection();
}

void MacroListView::showSelection() {
    syncing_ = true;
    int selected = model_.selectedLine();
    clearSelection();
    // -1 stands for no selection, which clearSelection has already shown.
    if (selected >= 0) {
        setCurrentRow(selected);
        item(selected)->setSelected(true);
    }
    syncing_ = false;
}

} // namespace marovane
