#pragma once
// The folder list: the folders from "/" down to the current folder, and its subfolders. A
// double click or Enter on a line makes that folder the current one.
#include <QTreeWidget>
#include <string>

namespace marovane::ui {

class DirListBox : public QTreeWidget {
    Q_OBJECT
  public:
    explicit DirListBox(QWidget* parent = nullptr);

    const std::string& path() const { return path_; }
    // False, and nothing changes, when the folder cannot be read.
    bool setPath(const std::string& folder);
    // Reads the folders afresh from disk; a current folder that has gone gives way to the
    // nearest folder above it that is still there.
    void refresh();

  signals:
    void pathChanged(); // Directory_Change
    void mouseReleased(Qt::MouseButton button);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void fill();
    void open(QTreeWidgetItem* item);

    std::string path_;
};

} // namespace marovane::ui
