#pragma once

// Work that waits until a window is on screen: exposed, and its first frame
// painted. Header only, so that the bare Qt program the benchmark compares
// start-up with (bench/bare_qt_window.cpp) uses the very same probe.

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <functional>

namespace ui {

namespace detail {

// Waits for the window's first expose; `then` runs from the event loop after
// it, once the frame the expose asked for has been painted.
class ShownWatcher : public QObject {
public:
    ShownWatcher(QWindow* window, std::function<void()> then)
        : QObject(window)
        , m_then(std::move(then))
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // Dropped if the window goes first.
            QTimer::singleShot(0, watched, m_then);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace detail

// Runs `then` from the event loop once `window` (shown already) is on screen.
// Of several watchers of one window, the one set last runs first.
inline void whenShown(QWidget* window, std::function<void()> then)
{
    QWindow* handle = window->windowHandle();
    if (!handle || handle->isExposed()) {
        QTimer::singleShot(0, window, std::move(then));
        return;
    }
    handle->installEventFilter(new detail::ShownWatcher(handle, std::move(then)));
}

// For timing start-up from outside the process: when the environment
// variable TEAMMANAGER_QUIT_WHEN_SHOWN is set, the program writes
//     shown <CLOCK_MONOTONIC nanoseconds>
// on its standard output once its first window is on screen, and quits.
// Set it after any other watcher of the window, so that it reports first.
inline bool quitWhenShownRequested() { return qEnvironmentVariableIsSet("TEAMMANAGER_QUIT_WHEN_SHOWN"); }

inline void quitWhenShown(QWidget* window)
{
    whenShown(window, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

} // namespace ui
