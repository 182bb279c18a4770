/*
 * Shows one notice at a time through asynchronous calls on the session bus. Showing first
 * withdraws the old notice, then sends the request, and the service's reply brings the number by
 * which the notice is later closed and its signals are recognised. Until that reply arrives, a
 * counter tells whether the request is still wanted. Built without QEL_HAVE_DBUS, the same methods
 * exist but do nothing.
 */
#include "platform/qt/QtNotices.h"

#ifdef QEL_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#endif

namespace qel {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString DefaultAction = QStringLiteral("default");

} // namespace

QString noticeMarkup(const QString &text)
{
    return text.toHtmlEscaped();
}

#ifdef QEL_HAVE_DBUS

bool QtNotices::connectBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // Subscribed once per object. If a subscription fails the flag stays false and the next notice
    // tries again; the notice itself is still sent.
    if (!watching_) {
        watching_ = bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                                SLOT(actionInvoked(uint, QString))) &&
                    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"),
                                this, SLOT(notificationClosed(uint, uint)));
    }
    return true;
}

void QtNotices::show(const Notice &notice, QObject *context, std::function<void()> picked)
{
    withdraw();
    if (!connectBus())
        return;
    context_ = context;
    picked_ = std::move(picked);
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface,
                                                       QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2))); // critical
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("qel"));
    call << QStringLiteral("Qel") << uint(0) << QStringLiteral("qel") << notice.summary
         << noticeMarkup(notice.body) << QStringList{DefaultAction, tr("Show the Alarm")} << hints
         << int(0); // never expires: it goes when the alarm's window is closed
    // Each request gets its own count, starting at 1, so 0 can mean that none is pending. If
    // request 2 is made before the reply to request 1 arrives, that reply finds pending_ at 2 and
    // closes its notice, and only the reply to 2 sets id_.
    const quint64 asked = ++asked_;
    pending_ = asked;
    // A desktop without the service answers with an error, which leaves everything as it was.
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, asked](QDBusPendingCallWatcher *w) {
                // The watcher is still emitting its signal here, so its deletion has to wait for
                // the event loop.
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                const bool wanted = pending_ == asked;
                if (wanted)
                    pending_ = 0;
                if (reply.isError())
                    return;
                if (wanted)
                    id_ = reply.value();
                else
                    close(reply.value()); // withdrawn before the service numbered it
            });
}

void QtNotices::withdraw()
{
    // A reply still on its way no longer matches after this, so its notice is closed as soon as
    // its number is known.
    pending_ = 0;
    picked_ = nullptr;
    context_ = nullptr;
    if (id_ != 0)
        close(id_);
    id_ = 0;
}

void QtNotices::close(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    // Sent without waiting for an answer, so closing a notice does not hold up the program.
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

void QtNotices::actionInvoked(uint id, const QString &action)
{
    // The service's signals also concern other programs' notices, so the number must match. Zero
    // is refused because id_ is 0 while no notice is numbered.
    if (id == 0 || id != id_ || action != DefaultAction || !context_ || !picked_)
        return;
    // A copy is run because the callback may itself call withdraw() or show(), which empty or
    // replace picked_ during the call.
    const auto picked = picked_;
    picked();
}

void QtNotices::notificationClosed(uint id, uint)
{
    if (id != 0 && id == id_)
        id_ = 0; // dismissed by the user or the desktop; the action has gone with it
}

#else

void QtNotices::show(const Notice &, QObject *, std::function<void()>) {}
void QtNotices::withdraw() {}
void QtNotices::actionInvoked(uint, const QString &) {}
void QtNotices::notificationClosed(uint, uint) {}
bool QtNotices::connectBus()
{
    return false;
}
void QtNotices::close(uint) {}

#endif

} // namespace qel
