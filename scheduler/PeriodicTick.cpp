#include "scheduler/PeriodicTick.h"

#include "scheduler/AlarmEntry.h"
#include "scheduler/Schedule.h"

#include "platform/Services.h"

#include <QCoreApplication>
#include <QEvent>

namespace qel {

void PeriodicTick::run()
{
    Session &s = session_;
    s.TickRunning = true;
    settled_ = false;
    // Every tick clears the flag when it ends, a nested one too: a load started from the event
    // processing below must not wait for the tick that let it run. Whatever ran nested has
    // finished when control comes back here, so the flag is set again after each such point.
    struct EndOfTick {
        Session &s;
        ~EndOfTick() { s.TickRunning = false; }
    } endOfTick{s};

    if (hooks.pointerIsDefault && !hooks.pointerIsDefault())
        return;
    s.JustLoaded = false;
    if (s.LoadingProgress != -1)
        return;
    if (s.notepad.Tab > 0 && hooks.captureClipboard &&
        hooks.captureClipboard() == CaptureResult::SwitchedOff)
        return;
    s.TickRunning = true; // the capture may have asked a question, with ticks nested in it

    const QDateTime now = services_.clock->now();
    const MinuteSerial n = minuteSerial(now);
    const qint64 stamp = MinuteStamp::of(now).ticks();

    const int every = s.notepad.RebuildTrayIcon;
    if (every > 0) {
        if (stamp != s.LastTrayMinute) {
            s.TrayRebuildCounter = (s.TrayRebuildCounter + 1) % every;
            if (s.TrayRebuildCounter == 0 && hooks.rebuildTrayIcon)
                hooks.rebuildTrayIcon();
        }
        s.LastTrayMinute = stamp;
    }

    if (hooks.processEvents)
        hooks.processEvents();
    else if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    s.TickRunning = true; // a tick nested in the events has cleared it; this one goes on

    if (hooks.mainWindowBusy && hooks.mainWindowBusy())
        return;
    settled_ = true;
    if (now.date().year() > 9999 || n == lastCheck(n))
        return;
    sweep(now);
    settled_ = true; // ticks nested in ringing ran held back by the busy window
}

MinuteSerial PeriodicTick::lastCheck(MinuteSerial now)
{
    const qint64 stored = session_.notepad.LastCheck;
    if (stored != knownStored_) {
        knownSerial_ = lastCheckToSerial(stored, now);
        knownStored_ = stored;
    }
    return knownSerial_;
}

void PeriodicTick::setLastCheck(MinuteSerial serial)
{
    knownStored_ = MinuteStamp::of(serial).ticks();
    knownSerial_ = serial;
    session_.notepad.LastCheck = knownStored_;
}

void PeriodicTick::sweep(const QDateTime &now)
{
    const Present p = Present::of(now);
    const MinuteSerial last = lastCheck(p.serial);
    NotePad &np = session_.notepad;

    QString line; // one buffer for every entry read
    auto visit = [&](int list, int i) {
        AlarmLines &entries = np.AlarmLists[list];
        if (i > entries.size())
            return;
        entries.read(i - 1, line);
        const AlarmEntry e(line);
        if (e.isEmpty() || e.isOff())
            return;
        const std::optional<MinuteSerial> due = dueMinute(e, p);
        if (!due || *due <= last || *due > p.serial || !OrdineGiusto(e.ordinal(), dueDate(*due)))
            return;
        if (!hooks.ring)
            return;
        QString text = e.text();
        hooks.ring(text, list);
        session_.TickRunning = true;
        if (list == ScheduledList && i <= entries.size())
            entries.replace(i - 1, text);
        np.UnsavedChanges = true;
    };

    const int scheduled = int(np.AlarmLists[ScheduledList].size());
    for (int i = 1; i <= scheduled; ++i)
        visit(ScheduledList, i);
    // Downwards: ringing may remove a delayed entry, which moves only the ones already visited.
    for (int i = int(np.AlarmLists[DelayedList].size()); i >= 1; --i)
        visit(DelayedList, i);

    const AlarmLines &list = np.AlarmLists[ScheduledList];
    if (!list.isEmpty() && list.utf8At(0).isEmpty())
        return; // a list that is not filled in keeps LastCheck where it was
    setLastCheck(p.serial);
}

namespace {

// Input that may start what a sleeping tick would miss until the next minute: a load (whose
// missed alarms are caught up at once), a dialog that ends the busy state, new settings.
class InputWatch final : public QObject {
public:
    explicit InputWatch(std::function<void()> seen) : seen_(std::move(seen)) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate: seen_(); break;
        default: break;
        }
        return false;
    }

private:
    std::function<void()> seen_;
};

// A little past the minute, so the clock read by the tick is surely in the new one.
constexpr int PastTheMinuteMs = 20;

int untilNextMinute(const QDateTime &now)
{
    const QTime t = now.time();
    return 60000 - (t.second() * 1000 + t.msec()) + PastTheMinuteMs;
}

} // namespace

TickTimer::TickTimer(PeriodicTick &tick, int intervalMs) : tick_(tick), interval_(intervalMs)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        // Ticks go on at the interval while this one runs, so one can run nested in it.
        timer_.start(interval_);
        QMetaObject::invokeMethod(
            &timer_, [this] { fire(); }, Qt::QueuedConnection);
    });
    Services &services = tick_.services();
    if (services.clipboard)
        services.clipboard->watchChanges(&timer_, [this] { clipboardChanged(); });
    if (services.clock)
        services.clock->watchJumps(&timer_, [this] { wake(); });
    if (QCoreApplication::instance()) {
        inputWatch_ = std::make_unique<InputWatch>([this] { soon(); });
        QCoreApplication::instance()->installEventFilter(inputWatch_.get());
    }
}

TickTimer::~TickTimer() = default;

void TickTimer::start()
{
    running_ = true;
    timer_.start(interval_);
}

void TickTimer::stop()
{
    running_ = false;
    timer_.stop();
}

void TickTimer::wake()
{
    if (running_)
        timer_.start(0);
}

void TickTimer::clipboardChanged()
{
    if (running_ && (!timer_.isActive() || timer_.remainingTime() > ClipboardSettleMs))
        timer_.start(ClipboardSettleMs);
}

void TickTimer::soon()
{
    if (running_ && timer_.remainingTime() > interval_)
        timer_.start(interval_);
}

void TickTimer::fire()
{
    tick_.run();
    schedule();
}

void TickTimer::schedule()
{
    if (!running_)
        return;
    const Services &services = tick_.services();
    const bool notified = services.clipboard && services.clipboard->notifiesChanges();
    const bool poll = !tick_.settled() || (tick_.capturing() && !notified);
    timer_.start(poll ? interval_ : untilNextMinute(services.clock->now()));
}

} // namespace qel
