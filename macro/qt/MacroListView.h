#pragma once
// lstMacroList: shows the macro's lines and keeps its selection in step with the model.
#include "macro/MacroEvent.h"
#include "ui/qt/ListBox.h"

namespace marovane {

class MacroListView : public ui::ListBox {
    Q_OBJECT
  public:
    MacroListView(MacroListModel& model, QWidget* parent = nullptr);
    ~MacroListView() override;

  private:
    void follow(MacroListModel::Change change, int line);
    void showSelection();

    MacroListModel& model_;
    bool syncing_ = false;
};

} // namespace marovane
