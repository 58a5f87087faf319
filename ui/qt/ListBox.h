#pragma once
// A list that reports released mouse buttons, as the classic list boxes' MouseUp did.
#include <QListWidget>

namespace marovane::ui {

class ListBox : public QListWidget {
    Q_OBJECT
  public:
    using QListWidget::QListWidget;

  signals:
    void mouseReleased(Qt::MouseButton button);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace marovane::ui
