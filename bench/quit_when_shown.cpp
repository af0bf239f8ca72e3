// quit-when-shown.so, preloaded into a Qt Widgets program (LD_PRELOAD), ends the program as
// soon as its windows are up: once every visible top-level window is exposed (and so painted)
// and the window system has caught up (a round trip on X11), the event loop quits. Timing the
// whole process then measures its start-up, first paint and exit, the same way for any
// program. It works by standing in for QApplication::exec(), which it then calls.
//
// With QUIT_WHEN_SHOWN_T0 set to the launch time in nanoseconds (date +%s%N), it also tells
// on stderr when the program reached exec() and when its windows were up.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>

namespace
{

void milestone(const char *what)
{
    const char *t0 = std::getenv("QUIT_WHEN_SHOWN_T0");
    if (!t0)
        return;
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const double ms = (now.tv_sec * 1e9 + now.tv_nsec - std::strtod(t0, nullptr)) / 1e6;
    std::fprintf(stderr, "quit-when-shown: %s at %.1f ms\n", what, ms);
}

void quitWhenShown()
{
    bool any = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        any = true;
        if (!widget->windowHandle() || !widget->windowHandle()->isExposed())
            return;
    }
    if (!any)
        return;
    QApplication::sync();
    milestone("windows up");
    QCoreApplication::quit();
}

} // namespace

int QApplication::exec()
{
    milestone("exec() reached");
    using Exec = int (*)();
    static const auto real = reinterpret_cast<Exec>(dlsym(RTLD_NEXT, "_ZN12QApplication4execEv"));
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, quitWhenShown);
    timer->start(1);
    return real();
}
