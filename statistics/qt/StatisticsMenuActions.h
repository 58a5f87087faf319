#pragma once
// Wires the main window's "&Statistik" menu to the collection viewer and the six computations.
namespace marovane {

class frmMain;

void ConnectStatisticsMenu(frmMain& window);

} // namespace marovane
