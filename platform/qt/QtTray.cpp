/*
 * Keeps one system tray icon that shows either of two pictures and turns its activations into
 * numeric codes for a single replaceable handler. The icon is a child of the application and is
 * held through a guarded pointer, so the methods that touch it do nothing once the application has
 * deleted it.
 */
#include "platform/qt/QtTray.h"

#include <QCoreApplication>

namespace qel {

QtTray::QtTray(const QIcon &shown, const QIcon &hidden)
    : shown_(shown), hidden_(hidden), icon_(new QSystemTrayIcon(QCoreApplication::instance()))
{
    // Qt reports clicks, not button presses; each is given the number of the press it stands
    // for, so a double click still toggles twice (its first click and the double click).
    QObject::connect(icon_, &QSystemTrayIcon::activated, icon_,
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         int code = 0;
                         switch (reason) {
                         case QSystemTrayIcon::Trigger: code = TrayLeftDown; break;
                         case QSystemTrayIcon::DoubleClick: code = TrayLeftDouble; break;
                         case QSystemTrayIcon::Context: code = TrayRightDown; break;
                         case QSystemTrayIcon::MiddleClick: code = TrayMiddleDown; break;
                         // Other reasons have no code and never reach the handler.
                         default: return;
                         }
                         if (handler_)
                             handler_(code);
                     });
}

QtTray::~QtTray()
{
    // This also ends the connection whose lambda holds this object; deleting an already cleared
    // pointer does nothing.
    delete icon_;
}

bool QtTray::available() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

const QIcon &QtTray::iconFor(TrayPicture picture) const
{
    return picture == TrayPicture::Hidden ? hidden_ : shown_;
}

void QtTray::add(TrayPicture picture, const QString &tip)
{
    if (!icon_)
        return;
    icon_->setIcon(iconFor(picture));
    icon_->setToolTip(tip);
    icon_->show();
}

void QtTray::setPicture(TrayPicture picture)
{
    if (icon_)
        icon_->setIcon(iconFor(picture));
}

void QtTray::setTip(const QString &tip)
{
    if (icon_)
        icon_->setToolTip(tip);
}

void QtTray::remove()
{
    // Hiding keeps the icon object, so a later add can show it again.
    if (icon_)
        icon_->hide();
}

void QtTray::setHandler(std::function<void(int)> handler)
{
    handler_ = std::move(handler);
}

} // namespace qel
