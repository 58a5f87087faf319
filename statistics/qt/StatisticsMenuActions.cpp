#include "statistics/qt/StatisticsMenuActions.h"

#include "statistics/StatisticsMenu.h"
#include "statistics/qt/frmShowCollection.h"
#include "ui/qt/DirListBox.h"
#include "ui/qt/FileListBox.h"

#include <QAction>

namespace marovane {

namespace {

void SetItemsEnabled(const StatisticsMenuItems& items, bool enabled) {
    for (QAction* item :
         {items.mnuEditCollection, items.mnuAverage, items.mnuStdDeviation, items.mnuAvgUsAndVs,
          items.mnuAvgUsTimesVs, items.mnuTu, items.mnuDissipation})
        item->setEnabled(enabled);
}

// A computation pumps events with the main window usable, and owns the current field and the
// buffer until it ends: the menu's items are greyed meanwhile, so that none starts inside it.
class ItemsLocked {
  public:
    explicit ItemsLocked(const StatisticsMenuItems& items) : items_(items) {
        SetItemsEnabled(items_, false);
    }
    ~ItemsLocked() { SetItemsEnabled(items_, true); }
    ItemsLocked(const ItemsLocked&) = delete;
    ItemsLocked& operator=(const ItemsLocked&) = delete;

  private:
    StatisticsMenuItems items_;
};

} // namespace

void ConnectStatisticsMenu(Program& program, QWidget& window, const StatisticsMenuItems& items,
                           ui::DirListBox& Directory, ui::FileListBox& Files) {
    QObject::connect(items.mnuEditCollection, &QAction::triggered, &window,
                     [&program, &window, &Directory] {
                         ShowCollectionViewer(program, &window, Directory.path());
                     });
    // mnuAverage_Click and its five siblings: the result shows in the file list at once.
    const std::pair<QAction*, StatisticsCommand> computations[] = {
        {items.mnuAverage, StatisticsCommand::Average},
        {items.mnuStdDeviation, StatisticsCommand::StdDeviation},
        {items.mnuAvgUsAndVs, StatisticsCommand::AvgUsAndVs},
        {items.mnuAvgUsTimesVs, StatisticsCommand::AvgUsTimesVs},
        {items.mnuTu, StatisticsCommand::Tu},
        {items.mnuDissipation, StatisticsCommand::Dissipation},
    };
    for (auto [item, command] : computations)
        QObject::connect(item, &QAction::triggered, &window,
                         [&program, &Directory, &Files, items, command] {
                             ItemsLocked locked(items);
                             RunStatisticsCommand(program, command, Directory.path(),
                                                  [&Files] { Files.refresh(); });
                         });
    SetItemsEnabled(items, true);
}

} // namespace marovane
