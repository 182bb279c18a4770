#include "ui/windows/WindowPlace.h"

#include "notepad/Session.h"
#include "platform/Services.h"
#include "platform/qt/WindowWidth.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace qel {

QPoint windowPlace(const Session &s, const QWidget &window, const WindowPos &place,
                   const QWidget &owner, QSize kept)
{
    const double tx = std::max(1, s.TwipsPerPixelX), ty = std::max(1, s.TwipsPerPixelY);
    const QScreen *screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->virtualGeometry() : QRect(0, 0, 1920, 1080);
    const QSize size = window.frameGeometry().size();
    QPoint at;
    if (place.Left == 0 && place.Top == 0)
        at = owner.frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2);
    else
        at = QPoint(int(std::nearbyint(place.Left / tx)), int(std::nearbyint(place.Top / ty)));
    // A place saved on a screen that is gone would leave the window out of reach.
    at.setX(std::clamp(at.x(), desk.left(), std::max(desk.left(), desk.right() - kept.width())));
    at.setY(std::clamp(at.y(), desk.top(), std::max(desk.top(), desk.bottom() - kept.height())));
    return at;
}

void placeWindow(const Session &session, QWidget &window, const WindowPos &place,
                 const QWidget &owner)
{
    // Sized first, so that the whole window stays on the desktop.
    window.adjustSize();
    // A window made on the screen but not shown yet: the owner's frame stands in for its own, so
    // that the title bar stays on the desktop too.
    const QMargins frame =
        window.testAttribute(Qt::WA_WState_Created) ? frameStandIn(window, owner) : QMargins();
    window.move(
        windowPlace(session, window, place, owner, window.frameGeometry().size().grownBy(frame)) +
        QPoint(frame.left(), frame.top()));
}

void storeWindowPlace(const Session &s, const DesktopTraits &desktop, const QWidget &window,
                      WindowPos &place)
{
    // A compositor that places windows itself reports no place worth keeping.
    if (!desktop.placesWindows)
        return;
    const QPoint at = window.frameGeometry().topLeft();
    place = {double(at.x()) * s.TwipsPerPixelX, double(at.y()) * s.TwipsPerPixelY};
}

} // namespace qel
