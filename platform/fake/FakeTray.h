// A notification area for tests: records what was asked of it and lets a test click the icon.
#pragma once

#include "platform/Tray.h"

#include <QStringList>

namespace qel::fake {

class FakeTray final : public Tray {
public:
    bool hasArea = true;  // whether the desktop offers a notification area
    bool present = false; // the icon is in the area
    TrayPicture picture = TrayPicture::Shown;
    QString tip;
    int adds = 0;
    int removes = 0;
    QStringList calls; // "add", "picture 6", "tip", "remove", in order

    bool available() const override { return hasArea; }
    void add(TrayPicture p, const QString &t) override
    {
        present = true;
        picture = p;
        tip = t;
        ++adds;
        calls.append(QStringLiteral("add"));
    }
    void setPicture(TrayPicture p) override
    {
        picture = p;
        calls.append(QStringLiteral("picture %1").arg(int(p)));
    }
    void setTip(const QString &t) override
    {
        tip = t;
        calls.append(QStringLiteral("tip"));
    }
    void remove() override
    {
        present = false;
        ++removes;
        calls.append(QStringLiteral("remove"));
    }
    void setHandler(std::function<void(int)> h) override { handler = std::move(h); }

    // Sends the mouse message code as the desktop would.
    void mouse(int code)
    {
        if (handler)
            handler(code);
    }

private:
    std::function<void(int)> handler;
};

} // namespace qel::fake
