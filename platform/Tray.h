// The desktop's notification area: one icon with a picture and a tip, and the mouse messages
// that happen on it.
#pragma once

#include <QString>

#include <functional>

namespace qel {

// Pictures of the main window's image list that the icon shows.
enum class TrayPicture { Shown = 5, Hidden = 6 };

// Mouse messages on the icon, numbered as the window system numbers them.
enum TrayMouse {
    TrayMouseMove = 512,
    TrayLeftDown = 513,
    TrayLeftUp = 514,
    TrayLeftDouble = 515,
    TrayRightDown = 516,
    TrayRightUp = 517,
    TrayRightDouble = 518,
    TrayMiddleDown = 519,
};

class Tray {
public:
    virtual ~Tray() = default;
    // False where the desktop has no notification area (a bare X server, some desktops).
    virtual bool available() const = 0;
    // Every operation may fail silently; callers ignore failures of the notification area.
    virtual void add(TrayPicture picture, const QString &tip) = 0;
    virtual void setPicture(TrayPicture picture) = 0;
    virtual void setTip(const QString &tip) = 0;
    virtual void remove() = 0;
    // Receives every mouse message on the icon.
    virtual void setHandler(std::function<void(int)> handler) = 0;
};

} // namespace qel
