// TALVENOR: planes in space, the lines they share, and the echelon form of their system.

#include "app/form1.h"
#include "numbers/twips.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

namespace
{

// On X11 Qt aborts with a core dump when no display can be reached. Ask first, through the
// X client library that Qt itself loads, and say plainly what to do instead.
bool displayMissing()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0)
        return false; // another platform was asked for; it reports its own errors
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (!platform && wayland && *wayland)
        return false;
    const char *display = std::getenv("DISPLAY");
    if (!display || !*display)
        return true;
    void *xcb = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb)
        return false; // Qt will say what is missing
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    auto connect = reinterpret_cast<Connect>(dlsym(xcb, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(xcb, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(xcb, "xcb_disconnect"));
    bool missing = false;
    if (connect && hasError && disconnect) {
        void *connection = connect(nullptr, nullptr);
        missing = hasError(connection) != 0;
        disconnect(connection);
    }
    dlclose(xcb);
    return missing;
}

} // namespace

int main(int argc, char *argv[])
{
    if (displayMissing()) {
        std::fprintf(stderr, "talvenor: no display to open a window on; on a machine without "
                             "one, start it on a virtual display: xvfb-run -a talvenor\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvenor"));
    QApplication::setApplicationDisplayName(QStringLiteral("TALVENOR"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/talvenor.svg")));

    talvenor::Form1 form;
    const QSize screen = QApplication::primaryScreen()->availableSize();
    form.load(talvenor::twipsOf(screen.width()), talvenor::twipsOf(screen.height()));
    form.show();
    return QApplication::exec();
}
