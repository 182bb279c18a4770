// The desktop's own implementations of the platform services (Qt Widgets).
#pragma once

#include "platform/Services.h"

class QWidget;

namespace qel {

class QtDialogs final : public Dialogs {
public:
    MsgAnswer message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                      int defaultButton) override;
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &initial, int leftTwips, int topTwips) override;
};

class QtClipboard final : public Clipboard {
public:
    QString text() const override;
    void setText(const QString &text) override;
    void clear() override;
    bool notifiesChanges() const override;
    void watchChanges(QObject *context, std::function<void()> changed) override;
};

// The system clock; on Linux the kernel tells when it is set or leaps at a resume.
class QtClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void watchJumps(QObject *context, std::function<void()> jumped) override;
};

// The theme's sounds through the desktop's sound server; the X bell where there is none.
class QtSound final : public Sound {
public:
    void beep() override;
    void alarm() override;
};

class QtShell final : public Shell {
public:
    bool open(const QString &fileOrProgram, const QString &arguments, QString *error) override;
};

// Installs the desktop services (except the password prompt, which the password window provides).
void installQtServices(Services &services);
// The window that message and input boxes open over when no window of the program is active
// (the main window): a box never opens in the middle of the screen, away from the program.
void setDialogOwner(QWidget *owner);

} // namespace qel
