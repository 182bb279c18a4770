// The present moment. Every operation reads it once, through here, so tests can set the time.
#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>

namespace qel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0; // local time
    // Calls jumped when the clock is set or moves at a leap (a resume from suspend), for as
    // long as context lives. Without it, timers set for a clock time may wake too late.
    virtual void watchJumps(QObject *context, std::function<void()> jumped)
    {
        Q_UNUSED(context);
        Q_UNUSED(jumped);
    }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace qel
