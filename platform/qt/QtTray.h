// The notification area through QSystemTrayIcon.
#pragma once

#include "platform/Tray.h"

#include <QIcon>
#include <QPointer>
#include <QSystemTrayIcon>

namespace qel {

class QtTray final : public Tray {
public:
    QtTray(const QIcon &shown, const QIcon &hidden);
    ~QtTray() override;
    QtTray(const QtTray &) = delete;
    QtTray &operator=(const QtTray &) = delete;

    bool available() const override;
    void add(TrayPicture picture, const QString &tip) override;
    void setPicture(TrayPicture picture) override;
    void setTip(const QString &tip) override;
    void remove() override;
    void setHandler(std::function<void(int)> handler) override;

private:
    const QIcon &iconFor(TrayPicture picture) const;

    QIcon shown_;
    QIcon hidden_;
    // Owned by the application too, so it goes with it even when this object outlives it.
    QPointer<QSystemTrayIcon> icon_;
    std::function<void(int)> handler_;
};

} // namespace qel
