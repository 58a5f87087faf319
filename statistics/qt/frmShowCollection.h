#pragma once
// The collection viewer: the source names of a collection's entries, its name and size, and the
// removal of selected entries. The listing and removal are the core's CollectionViewer.
#include "statistics/CollectionViewer.h"

#include <QDialog>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;

namespace marovane {

struct Program;

class frmShowCollection : public QDialog {
    Q_OBJECT
  public:
    frmShowCollection(Program& program, QWidget* parent = nullptr);

    // Form_Load: the file choice in `directoryPath`, then the first listing. False when the
    // viewer ended there (cancelled, or no readable collection) and must not appear.
    bool load(const std::string& directoryPath);
    const CollectionViewer& viewer() const { return viewer_; }

    QLabel* lblInfo;
    QListWidget* lstCollectedFiles;
    QLabel* lblCollectionInfo;
    QPushButton* cmdDelete;
    QPushButton* cmdOk;

  protected:
    // Form_Resize: the list is read afresh, so any selection is lost.
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FillListBox();
    void cmdDelete_Click();
    void cmdOk_Click();
    void showViewerState();

    CollectionViewer viewer_;
};

// mnuEditCollection_Click: the viewer, modal over `parent`, for a collection chosen in
// `directoryPath`.
void ShowCollectionViewer(Program& program, QWidget* parent, const std::string& directoryPath);

} // namespace marovane
