#pragma once
// Drives the modal windows that a handler opens: the action runs on the window of type T as soon
// as it is shown, and must end its display. A window the action left open is cancelled, so that
// a failing test never hangs.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace marovane::test {

template <class T> void WhenModal(std::function<void(T&)> action, int tries = 300) {
    QTimer::singleShot(10, [action = std::move(action), tries]() mutable {
        T* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!window || !window->isVisible()) {
            if (tries > 0) WhenModal<T>(std::move(action), tries - 1);
            return;
        }
        action(*window);
        if (window->isVisible()) window->reject();
    });
}

} // namespace marovane::test
