/*
 * Reports a released button after QListWidget has finished its own handling of it.
 */
#include "ui/qt/ListBox.h"

#include <QMouseEvent>

namespace marovane::ui {

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}

} // namespace marovane::ui
