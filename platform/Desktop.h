// What the desktop session lets a program do with its windows. X11 lets Qel place its windows and
// keep them on top; a native Wayland session leaves both to the compositor. (Whether the clipboard
// can be read while hidden is the clipboard's own business: Clipboard::readsWhileHidden.)
#pragma once

#include <QByteArray>
#include <QStringList>

namespace qel {

struct DesktopTraits {
    bool placesWindows = true; // a window's stored place is where it opens and is reported
    bool keepsOnTop = true;    // "Always on Top" is honoured
};

// The platform plugin to ask Qt for, given the environment and the arguments, or empty to leave the
// choice to Qt. On a Wayland session with XWayland, X11 is chosen so that window places, always on
// top and the clipboard history keep working; a user who names a platform gets it.
QByteArray chooseQpaPlatform(const QByteArray &qtQpaPlatform, const QByteArray &waylandDisplay,
                             const QByteArray &sessionType, const QByteArray &x11Display,
                             const QStringList &arguments);

// Sets QT_QPA_PLATFORM from the process environment before the application object exists.
void chooseQpaPlatformFromEnvironment(int argc, char **argv);

} // namespace qel
