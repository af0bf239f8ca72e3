// TALVENOR: planes in space, the lines they share, and the echelon form of their system.

#include "app/exercises.h"
#include "app/form1.h"
#include "app/language.h"
#include "app/twips.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <dlfcn.h>

namespace
{

// The full path of the running program, as the shell reads it, to start it again (a
// program started from its build folder is not on the PATH).
std::string programPath(const char *invokedAs)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string path = error ? (invokedAs ? invokedAs : "talvenor") : self.string();
    // Quoted for the shell where it holds anything but plain path characters.
    if (path.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               "0123456789/._+-") == std::string::npos)
        return path;
    std::string quoted = "'";
    for (char c : path)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Whether this start goes to an X11 display: Qt's xcb platform, asked for or taken by default.
bool onX11()
{
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0)
        return false; // another platform was asked for; it reports its own errors
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return platform || !wayland || !*wayland;
}

// Whether an X11 display can be reached, asked through the X client library that Qt itself
// loads. Only asked once Qt has failed: a second connection at every start would cost a round
// trip to the server before Qt makes its own.
bool displayReachable()
{
    void *library = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return true; // Qt will say what is missing
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    auto connect = reinterpret_cast<Connect>(dlsym(library, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(library, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(library, "xcb_disconnect"));
    bool reachable = true;
    if (connect && hasError && disconnect) {
        void *connection = connect(nullptr, nullptr);
        reachable = hasError(connection) == 0;
        disconnect(connection);
    }
    dlclose(library);
    return reachable;
}

void printNoDisplayHint(const char *invokedAs)
{
    std::fprintf(stderr,
                 "talvenor: no display to open a window on; on a machine without one, "
                 "start it on a virtual display: xvfb-run -a %s\n",
                 programPath(invokedAs).c_str());
}

// On X11 Qt aborts with a core dump when no display can be reached, after three lines about
// its platform plugin. While the application is being made, its messages are held back: when
// Qt gives up and no display answers, they are dropped and the program says plainly what to
// do instead; otherwise they go on, in their order, as Qt would have written them.
class DisplayWatch
{
public:
    explicit DisplayWatch(const char *invokedAs)
    {
        invokedAs_ = invokedAs;
        // Where warnings are made fatal, Qt may end the program right after one: none is held,
        // and the display is asked about before each goes on.
        fatalWarnings_ = qEnvironmentVariableIsSet("QT_FATAL_WARNINGS") ||
                         qEnvironmentVariableIsSet("QT_FATAL_CRITICALS");
        holding_ = !fatalWarnings_;
        previous_ = qInstallMessageHandler(handle);
    }
    ~DisplayWatch()
    {
        qInstallMessageHandler(previous_);
        release();
    }
    DisplayWatch(const DisplayWatch &) = delete;
    DisplayWatch &operator=(const DisplayWatch &) = delete;

private:
    struct Held {
        QtMsgType type;
        int line;
        std::string file, function, category;
        QString message;
    };

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        const bool mayEnd = type == QtFatalMsg ||
                            (fatalWarnings_ && (type == QtWarningMsg || type == QtCriticalMsg));
        if (mayEnd && !displayReachable()) {
            printNoDisplayHint(invokedAs_);
            std::_Exit(1);
        }
        if (type == QtFatalMsg) {
            release();
            previous_(type, context, message);
            return; // Qt aborts
        }
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!holding_) {
            previous_(type, context, message);
            return;
        }
        auto text = [](const char *s) { return s ? std::string(s) : std::string(); };
        held_.push_back({type, context.line, text(context.file), text(context.function),
                         text(context.category), message});
    }

    static void release()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        holding_ = false;
        for (const Held &held : held_) {
            const QMessageLogContext context(
                held.file.empty() ? nullptr : held.file.c_str(), held.line,
                held.function.empty() ? nullptr : held.function.c_str(),
                held.category.empty() ? nullptr : held.category.c_str());
            previous_(held.type, context, held.message);
        }
        held_.clear();
    }

    static inline const char *invokedAs_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::mutex mutex_;
    static inline bool fatalWarnings_ = false;
    static inline bool holding_ = false;
    static inline std::vector<Held> held_;
};

// The window icon: the icon of the menu entry, rendered at build time into PNG files. A window
// manager shows it in a title bar, a task bar or a window switcher, at 16 to 64 pixels, and
// reads it from the window, where every size offered is sent, in full, at every window's
// making; the larger files serve docks and launchers, which take the installed icon. So the
// window offers these sizes only, and a file is read when a size is first asked for, not at
// start.
class WindowIconEngine : public QIconEngine
{
public:
    QList<QSize> availableSizes(QIcon::Mode = QIcon::Normal, QIcon::State = QIcon::Off) override
    {
        QList<QSize> sizes;
        for (int size : windowSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int file = fileFor(size);
        return file ? QSize(file, file)
                          .scaled(size.boundedTo(QSize(file, file)), Qt::KeepAspectRatio)
                    : QSize();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        const int file = fileFor(size);
        if (!file)
            return QPixmap();
        QPixmap &read = read_[file];
        if (read.isNull())
            read.load(QStringLiteral(":/icons/talvenor-%1.png").arg(file), "PNG");
        QPixmap result = read;
        // Made smaller to fit, never larger, as Qt's own icons are.
        if (result.width() > size.width() || result.height() > size.height())
            result = result.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && !result.isNull()) {
            QStyleOption option;
            option.palette = QApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        return result;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QIconEngine *clone() const override { return new WindowIconEngine(*this); }
    QString key() const override { return QStringLiteral("TalvenorWindowIcon"); }

private:
    // The file for a size: the smallest at least as large, else the largest; 0 for no size.
    static int fileFor(const QSize &size)
    {
        const int side = std::max(size.width(), size.height());
        if (side <= 0)
            return 0;
        for (int rendered : renderedSizes) {
            if (rendered >= side)
                return rendered;
        }
        return renderedSizes[std::size(renderedSizes) - 1];
    }

    static constexpr int renderedSizes[] = {TALVENOR_ICON_SIZES};
    static constexpr int windowSizes[] = {16, 32, 48, 64};
    std::map<int, QPixmap> read_;
};

} // namespace

int main(int argc, char *argv[])
{
    const char *invokedAs = argc > 0 ? argv[0] : nullptr;
    std::optional<DisplayWatch> watch;
    if (onX11()) {
        const char *display = std::getenv("DISPLAY");
        if (!display || !*display) {
            printNoDisplayHint(invokedAs);
            return 1;
        }
        watch.emplace(invokedAs);
    }

    QApplication app(argc, argv);
    watch.reset();
    talvenor::installQtFrench(app);
    // No display name: on X11 Qt would add it to every window's title, and each window's
    // title is to read exactly as given.
    QApplication::setApplicationName(QStringLiteral("talvenor"));
    QApplication::setWindowIcon(QIcon(new WindowIconEngine));

    talvenor::Form1 form;
    const QSize screen = QApplication::primaryScreen()->availableSize();
    form.load(talvenor::twipsOf(screen.width()), talvenor::twipsOf(screen.height()));
    form.show();
    // talvenor FILE: the exercise is opened at start, and nothing is run. Qt has taken its own
    // options out of the arguments already; "--" ends the options.
    const QStringList arguments = QApplication::arguments().mid(1);
    bool options = true;
    for (const QString &argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (!options || !argument.startsWith(QLatin1Char('-'))) {
            form.exercises()->open(argument);
            break;
        }
    }
    return QApplication::exec();
}
