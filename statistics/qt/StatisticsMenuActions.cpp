#include "statistics/qt/StatisticsMenuActions.h"

#include "macro/qt/frmMain.h"
#include "statistics/StatisticsMenu.h"
#include "statistics/qt/frmShowCollection.h"
#include "ui/qt/DirListBox.h"
#include "ui/qt/FileListBox.h"

#include <QAction>

namespace marovane {

namespace {

void SetItemsEnabled(frmMain& window, bool enabled) {
    for (QAction* item :
         {window.mnuEditCollection, window.mnuAverage, window.mnuStdDeviation, window.mnuAvgUsAndVs,
          window.mnuAvgUsTimesVs, window.mnuTu, window.mnuDissipation})
        item->setEnabled(enabled);
}

// A computation pumps events with the main window usable, and owns the current field and the
// buffer until it ends: the menu's items are greyed meanwhile, so that none starts inside it.
class ItemsLocked {
  public:
    explicit ItemsLocked(frmMain& window) : window_(window) { SetItemsEnabled(window_, false); }
    ~ItemsLocked() { SetItemsEnabled(window_, true); }
    ItemsLocked(const ItemsLocked&) = delete;
    ItemsLocked& operator=(const ItemsLocked&) = delete;

  private:
    frmMain& window_;
};

// mnuAverage_Click and its five siblings: the result shows in the file list at once.
void ConnectComputation(frmMain& window, QAction* item, StatisticsCommand command) {
    QObject::connect(item, &QAction::triggered, &window, [&window, command] {
        ItemsLocked locked(window);
        RunStatisticsCommand(window.program(), command, window.Directory->path(),
                             [&window] { window.Files->refresh(); });
    });
}

} // namespace

void ConnectStatisticsMenu(frmMain& window) {
    QObject::connect(window.mnuEditCollection, &QAction::triggered, &window, [&window] {
        ShowCollectionViewer(window.program(), &window, window.Directory->path());
    });
    ConnectComputation(window, window.mnuAverage, StatisticsCommand::Average);
    ConnectComputation(window, window.mnuStdDeviation, StatisticsCommand::StdDeviation);
    ConnectComputation(window, window.mnuAvgUsAndVs, StatisticsCommand::AvgUsAndVs);
    ConnectComputation(window, window.mnuAvgUsTimesVs, StatisticsCommand::AvgUsTimesVs);
    ConnectComputation(window, window.mnuTu, StatisticsCommand::Tu);
    ConnectComputation(window, window.mnuDissipation, StatisticsCommand::Dissipation);
    SetItemsEnabled(window, true);
}

} // namespace marovane
