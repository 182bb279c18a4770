// Notices through the freedesktop notification service on the session bus. The bus is reached at
// the first notice, never at start-up.
#pragma once

#include "platform/Notices.h"

#include <QPointer>

namespace qel {

// The body in the service's markup: the text's own <, > and & stay what they are.
QString noticeMarkup(const QString &text);

class QtNotices final : public QObject, public Notices {
    Q_OBJECT
public:
    void show(const Notice &notice, QObject *context, std::function<void()> picked) override;
    void withdraw() override;

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    bool connectBus();
    void close(uint id);

    bool watching_ = false;
    uint id_ = 0;          // the notice shown, as the service numbered it; 0: none
    quint64 pending_ = 0;  // the notice asked for whose number is still to come; 0: none
    quint64 asked_ = 0;    // notices asked for so far
    QPointer<QObject> context_;
    std::function<void()> picked_;
};

} // namespace qel
