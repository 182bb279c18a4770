/*
 * Decides whether Qt should run on X11 although the session is a Wayland one, and sets Qt's
 * platform variable accordingly. The decision takes its inputs as arguments, so it can be tested
 * without touching the environment; the second function supplies the real ones. That function has
 * to run before the application object is created, because Qt reads the variable then.
 */
#include "platform/Desktop.h"

#include <QtGlobal>

namespace qel {

// An empty result leaves the choice to Qt. An explicit choice, by variable or argument, comes
// first. Otherwise "wayland-0" with X display ":0" gives "xcb".
QByteArray chooseQpaPlatform(const QByteArray &qtQpaPlatform, const QByteArray &waylandDisplay,
                             const QByteArray &sessionType, const QByteArray &x11Display,
                             const QStringList &arguments)
{
    if (!qtQpaPlatform.isEmpty())
        return {};
    for (const QString &a : arguments)
        if (a == QLatin1String("-platform") || a == QLatin1String("--platform") ||
            a.startsWith(QLatin1String("-platform=")) || a.startsWith(QLatin1String("--platform=")))
            return {};
    const bool wayland = !waylandDisplay.isEmpty() || sessionType.toLower() == "wayland";
    // Without an X server beside the compositor the native platform is all there is.
    if (!wayland || x11Display.isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

void chooseQpaPlatformFromEnvironment(int argc, char **argv)
{
    QStringList args;
    // Starts at 1 to leave out the program's own name.
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const QByteArray platform =
        chooseQpaPlatform(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"),
                          qgetenv("XDG_SESSION_TYPE"), qgetenv("DISPLAY"), args);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

} // namespace qel
