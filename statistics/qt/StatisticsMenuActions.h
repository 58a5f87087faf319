#pragma once
// Wires the main window's "&Statistik" menu to the collection viewer and the six computations.
class QAction;
class QWidget;

namespace marovane {

struct Program;
namespace ui {
class DirListBox;
class FileListBox;
} // namespace ui

// The menu's items, in the order of the menu.
struct StatisticsMenuItems {
    QAction *mnuEditCollection, *mnuAverage, *mnuStdDeviation, *mnuAvgUsAndVs, *mnuAvgUsTimesVs,
        *mnuTu, *mnuDissipation;
};

// `window` parents the viewer; the dialogs start in the folder list's folder, and the file list
// shows a result at once.
void ConnectStatisticsMenu(Program& program, QWidget& window, const StatisticsMenuItems& items,
                           ui::DirListBox& Directory, ui::FileListBox& Files);

} // namespace marovane
