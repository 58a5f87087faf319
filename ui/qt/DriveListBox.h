#pragma once
// The drive list: the machine's mount points.
#include <QComboBox>
#include <string>

namespace marovane::ui {

class DriveListBox : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveListBox(QWidget* parent = nullptr);

    std::string drive() const;
    // Shows the drive that holds `folder`, reading the mount points afresh, without a
    // driveChanged notice.
    void showDriveOf(const std::string& folder);

  signals:
    void driveChanged(); // Drive_Change: the user chose another drive
};

} // namespace marovane::ui
