// The present moment. Every operation reads it once, through here, so tests can set the time.
#pragma once

#include <QDateTime>

namespace qel {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0; // local time
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace qel
