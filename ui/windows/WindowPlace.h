// Where the secondary windows open and how their places are noted in the NotePad.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace qel {

struct DesktopTraits;
struct Session;
struct WindowPos;

// A secondary window's place kept in the NotePad, in the session's twips: placeWindow puts it there
// (over the middle of owner while the NotePad has none), kept on the desktop; storeWindowPlace
// notes it.
void placeWindow(const Session &session, QWidget &window, const WindowPos &place,
                 const QWidget &owner);
// Where placeWindow puts the window, already sized, keeping at least `kept` of it on the desktop.
QPoint windowPlace(const Session &session, const QWidget &window, const WindowPos &place,
                   const QWidget &owner, QSize kept);
// A desktop that places windows itself (desktop.placesWindows false) leaves the stored place as it
// is.
void storeWindowPlace(const Session &session, const DesktopTraits &desktop, const QWidget &window,
                      WindowPos &place);

} // namespace qel
