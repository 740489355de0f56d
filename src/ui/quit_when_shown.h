#pragma once

// For timing start-up from outside the process: once a window is on screen
// (exposed, and its first frame painted), the program writes
//     shown <CLOCK_MONOTONIC nanoseconds>
// on its standard output and quits. The program does this only when the
// environment variable named by kQuitWhenShownVariable is set; the benchmark
// sets it, and uses the same probe for the bare Qt program it compares with.
// Header only, so a program that links none of this project's libraries can
// use it.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace ui {

inline constexpr const char* kQuitWhenShownVariable = "TEAMMANAGER_QUIT_WHEN_SHOWN";

inline bool quitWhenShownRequested()
{
    return qEnvironmentVariableIsSet(kQuitWhenShownVariable);
}

namespace detail {

inline void reportShownAndQuit()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("shown %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    QCoreApplication::quit();
}

// Waits for the window's first expose; the report goes out from the event
// loop after it, once the frame the expose asked for has been painted.
class ShownProbe : public QObject {
public:
    explicit ShownProbe(QWindow* window) : QObject(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_done && event->type() == QEvent::Expose
            && static_cast<QWindow*>(watched)->isExposed()) {
            m_done = true;
            QTimer::singleShot(0, qApp, &reportShownAndQuit);
        }
        return false;
    }

private:
    bool m_done = false;
};

} // namespace detail

// Call right after window->show().
inline void quitWhenShown(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    if (!handle) {
        QTimer::singleShot(0, qApp, &detail::reportShownAndQuit);
        return;
    }
    if (handle->isExposed()) {
        QTimer::singleShot(0, qApp, &detail::reportShownAndQuit);
        return;
    }
    handle->installEventFilter(new detail::ShownProbe(handle));
}

} // namespace ui
