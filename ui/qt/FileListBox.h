#pragma once
// The files of one folder that match a pattern; one or more of them can be selected.
#include "ui/qt/ListBox.h"

#include <string>
#include <vector>

namespace marovane::ui {

class FileListBox : public ListBox {
    Q_OBJECT
  public:
    explicit FileListBox(std::string pattern, QWidget* parent = nullptr);

    const std::string& path() const { return path_; }
    void setPath(const std::string& folder);
    // Reads the folder afresh from disk; the selection is cleared.
    void refresh();
    // The selected names, in list order.
    std::vector<std::string> selectedNames() const;

  private:
    std::string pattern_;
    std::string path_;
};

} // namespace marovane::ui
