// The tick: clipboard capture, the tray-icon rebuild and, once per new minute, the sweep that
// rings every alarm fallen due since the last one. Its timer sleeps until there is work (see
// TickTimer).
//
// The tick itself knows no widget: the owner of the run-time state (app/Runtime.h) holds the one
// tick, and start-up sets all its hooks once, in wireTick (app/Main.cpp): the pointer and busy
// state of the main window, the capture into its editor box (captureClipboardInto), the tray's
// icon rebuild, and Ringing::Suona. The TickTimer tmrAlarm that runs it lives with the main window
// and starts after its Load handler.
#pragma once

#include "scheduler/MinuteStamp.h"

#include "notepad/Session.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace qel {

struct Services;

enum class CaptureResult {
    Done,        // carried on normally
    SwitchedOff, // the user chose to switch the clipboard history off: the tick ends here
};

class PeriodicTick {
public:
    struct Hooks {
        // The main window shows its default pointer (no hourglass). Unset: true.
        std::function<bool()> pointerIsDefault;
        // The main window is busy (its Hide command disabled). Unset: false.
        std::function<bool()> mainWindowBusy;
        // Clipboard capture, run only while the clipboard history is on (Tab > 0).
        std::function<CaptureResult()> captureClipboard;
        // Remove the tray icon and add it again.
        std::function<void()> rebuildTrayIcon;
        // Let pending window events run once. Unset: QCoreApplication::processEvents().
        std::function<void()> processEvents;
        // Ring one due entry (Suona). For a ScheduledList entry the tick writes `entry` back
        // into its cell afterwards, so ringing may rewrite it in place. For a DelayedList entry
        // `entry` is a copy: ringing finds and removes or replaces the entry in the list itself.
        std::function<void(QString &entry, int list)> ring;
    };

    PeriodicTick(Session &session, Services &services) : session_(session), services_(services) {}

    Hooks hooks;

    // One tick. Safe to call again from inside a hook (a modal window opened by ringing): the
    // inner call captures the clipboard and rebuilds the tray but sweeps nothing, because the
    // main window is busy while an alarm rings.
    void run();

    // LastCheck on the comparison scale, converted from the stored stamp when that changed
    // behind our back (a load, default settings).
    MinuteSerial lastCheck(MinuteSerial now);

    // The last tick did everything this minute asks (it was not held back by the pointer, a
    // load or the busy window), so nothing is left for it until the minute changes.
    bool settled() const { return settled_; }
    // The clipboard history is on, so a platform that does not tell of clipboard changes needs
    // the clipboard looked at every tick.
    bool capturing() const { return session_.notepad.Tab > 0; }
    Services &services() const { return services_; }

private:
    void sweep(const QDateTime &now);
    void setLastCheck(MinuteSerial serial);

    Session &session_;
    Services &services_;
    // The stored stamp we last wrote and the minute it stands for, since a stored stamp alone
    // may name two minutes.
    qint64 knownStored_ = -1;
    MinuteSerial knownSerial_ = 0;
    bool settled_ = false;
};

// tmrAlarm: runs the tick when there is work for it, and sleeps otherwise. A settled tick sleeps
// until the next minute of the clock (the sweep and the tray counter both move on minute
// changes); it is woken at once by a change of the clipboard and by a jump of the clock, and
// within one interval by the user's input, which is what starts loads, dialogs and new settings.
// The interval of 666 ms stays the rhythm while a tick is held back, and for the clipboard
// history where the platform does not tell of clipboard changes.
//
// The tick runs from a queued call rather than straight from the timer's signal, because Qt does
// not deliver a timer's event again while the previous one is still being handled, and a tick
// must be able to run inside the modal windows that an earlier tick opened.
class TickTimer {
public:
    explicit TickTimer(PeriodicTick &tick, int intervalMs = 666);
    ~TickTimer();
    void start();
    void stop();
    // A tick now: something it looks at has changed.
    void wake();
    // A tick shortly: the clipboard has a new owner. Asked at the very moment of the change, an
    // owner that fetches the text from elsewhere (XWayland from a Wayland client) may answer
    // with data of the wrong request, and the copy would be missed.
    void clipboardChanged();
    static constexpr int ClipboardSettleMs = 150;
    QTimer &timer() { return timer_; }
    // Milliseconds until the next tick, as set after the last one.
    int nextInterval() const { return timer_.interval(); }

private:
    void fire();
    void schedule();
    void soon();

    PeriodicTick &tick_;
    QTimer timer_;
    int interval_;
    bool running_ = false;
    std::unique_ptr<QObject> inputWatch_;
};

} // namespace qel
