/*
 * Runs the periodic tick against fake services and a clock set by hand, and checks what it rings,
 * captures and rebuilds and what it leaves in LastCheck. A test fills the alarm lists and sets
 * LastCheck first; tickAt then moves the clock and runs one tick, whose hooks record the calls in
 * the rig. The ring hook also passes the entry on to onRing, where a test may rewrite or remove it
 * or run further ticks inside the first. The later tests put the tick under a TickTimer on a real
 * event loop while the fake clock stands still, so they wait with the QTRY macros.
 */
#include "tests/scheduler/EntryBuilder.h"

#include "platform/fake/Fakes.h"
#include "scheduler/PeriodicTick.h"
#include "scheduler/Schedule.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QtTest>

using namespace qel;
using qel::test::at;
using qel::test::entryLine;

namespace {

// A session, a tick and hooks that record what the tick asked of the windows.
struct Rig {
    // The fakes and the session must stay declared before the tick, because members are
    // initialised in order of declaration and the tick is built from both.
    fake::FakeServices fakes;
    Session s;
    PeriodicTick tick{s, fakes};
    bool pointerDefault = true;
    bool busy = false;
    // Done lets the tick go on to the sweep; SwitchedOff ends it right after the capture.
    CaptureResult capture = CaptureResult::Done;
    int captures = 0;
    int trayRebuilds = 0;
    QStringList rung;
    // Takes the entry by reference, so a test can change the line that is being rung.
    std::function<void(QString &, int)> onRing;

    Rig()
    {
        // With -1 the tick runs in full; 0 and 100 both hold it back as loading. Tab 2 makes the
        // tick ask for a capture, which it does not do with Tab 0.
        s.LoadingProgress = -1;
        s.notepad.Tab = 2;
        // The hooks capture this, so a Rig has to stay where it was built; a copy would still
        // report to the old one.
        tick.hooks.pointerIsDefault = [this] { return pointerDefault; };
        tick.hooks.mainWindowBusy = [this] { return busy; };
        tick.hooks.captureClipboard = [this] {
            ++captures;
            return capture;
        };
        tick.hooks.rebuildTrayIcon = [this] { ++trayRebuilds; };
        tick.hooks.processEvents = [] {};
        tick.hooks.ring = [this](QString &entry, int list) {
            // The text is copied before onRing runs, so rung keeps the entry as it was rung even
            // if onRing rewrites or removes it.
            rung.append(entry);
            if (onRing)
                onRing(entry, list);
        };
    }
    void lastCheckAt(const QDateTime &t) { s.notepad.LastCheck = MinuteStamp::of(t).ticks(); }
    void tickAt(const QDateTime &t)
    {
        fakes.clock.moment = t;
        tick.run();
    }
    // Returns the session's own list, not a copy, so appending through it changes what the next
    // tick sweeps.
    AlarmLines &scheduled() { return s.notepad.AlarmLists[ScheduledList]; }
    AlarmLines &delayed() { return s.notepad.AlarmLists[DelayedList]; }
};

// With ALL in each date and time field the entry is due in whatever minute is swept, so the number
// of rings equals the number of sweeps that reached it.
const QString EveryMinute = entryLine("ALL", "ALL", "ALL", "  ", "ALL");

} // namespace

// Qt Test calls each private slot as a test of its own, and a slot ending in _data first fills the
// rows for its namesake. Each test builds a new Rig, so no state passes from one to the next.
class TestPeriodicTick : public QObject {
    Q_OBJECT
private slots:
    // The alarm and the tray rebuild are both wanted here, yet a pointer that is not the default
    // one ends the tick before either. JustLoaded must survive, so that a later tick still sees
    // it.
    void hourglassStopsEverything()
    {
        Rig r;
        r.pointerDefault = false;
        r.s.JustLoaded = true;
        r.s.notepad.RebuildTrayIcon = 1;
        r.scheduled() << EveryMinute;
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        const qint64 before = r.s.notepad.LastCheck;
        r.tickAt(at(2026, 6, 3, 10, 5));
        QVERIFY(!r.s.TickRunning);
        QVERIFY(r.s.JustLoaded);
        QCOMPARE(r.captures, 0);
        QCOMPARE(r.trayRebuilds, 0);
        QVERIFY(r.rung.isEmpty());
        QCOMPARE(r.s.notepad.LastCheck, before);
        QVERIFY(!r.s.notepad.UnsavedChanges);
    }

    // Follows the order of the steps in a tick: loading stops it before the capture, a
    // switched-off capture stops it before the sweep, and only the third tick gets as far as
    // ringing.
    void loadingAndClipboardEndTheTickEarly()
    {
        Rig r;
        r.scheduled() << EveryMinute;
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        const qint64 before = r.s.notepad.LastCheck;

        r.s.LoadingProgress = 0;
        r.s.JustLoaded = true;
        r.tickAt(at(2026, 6, 3, 10, 1));
        // The flag is cleared although loading ends the tick, so that step comes before the
        // loading check.
        QVERIFY(!r.s.JustLoaded);
        QCOMPARE(r.captures, 0);

        r.s.LoadingProgress = -1;
        r.capture = CaptureResult::SwitchedOff;
        r.tickAt(at(2026, 6, 3, 10, 1));
        QCOMPARE(r.captures, 1);
        QVERIFY(r.rung.isEmpty());
        QCOMPARE(r.s.notepad.LastCheck, before);

        // With the history off the capture is not asked at all.
        r.s.notepad.Tab = 0;
        r.tickAt(at(2026, 6, 3, 10, 1));
        QCOMPARE(r.captures, 1);
        // The capture result is still SwitchedOff, but as it was not asked for it cannot end the
        // tick, and the sweep goes ahead.
        QCOMPARE(r.rung.size(), 1);
        QVERIFY(!r.s.TickRunning);
    }

    // Six minutes pass in each row, 10:01 to 10:06, so a setting of 2 gives three rebuilds and 4
    // gives one.
    void trayRebuild_data()
    {
        QTest::addColumn<int>("every");
        QTest::addColumn<int>("rebuilds");
        QTest::newRow("never") << 0 << 0;
        QTest::newRow("every minute") << 1 << 6;
        QTest::newRow("every 2 minutes") << 2 << 3;
        QTest::newRow("every 4 minutes") << 4 << 1;
    }
    void trayRebuild()
    {
        QFETCH(int, every);
        QFETCH(int, rebuilds);
        Rig r;
        r.s.notepad.RebuildTrayIcon = qint16(every);
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        r.s.LastTrayMinute = r.s.notepad.LastCheck;
        const qint64 lastTray = r.s.LastTrayMinute;
        for (int minute = 1; minute <= 6; ++minute) {
            r.tickAt(at(2026, 6, 3, 10, minute));
            // A second tick in the same minute must not rebuild again: twelve ticks run, but only
            // six minutes count.
            r.tickAt(QDateTime(QDate(2026, 6, 3), QTime(10, minute, 40)));
        }
        QCOMPARE(r.trayRebuilds, rebuilds);
        // With rebuilding off the stored minute is left alone. Otherwise it ends at 10:06 even for
        // the setting of 4 with its single rebuild, so it must follow the clock and cannot be
        // taken for a count of rebuilds.
        if (every == 0)
            QCOMPARE(r.s.LastTrayMinute, lastTray);
        else
            QCOMPARE(r.s.LastTrayMinute, MinuteStamp::of(at(2026, 6, 3, 10, 6)).ticks());
    }

    // Stamps are whole minutes, so 10:05:30 equals the 10:05 already in LastCheck and sweeps
    // nothing. The capture is not tied to the minute: three ticks make three captures but two
    // rings.
    void sweepsOncePerMinute()
    {
        Rig r;
        r.scheduled() << EveryMinute;
        r.lastCheckAt(at(2026, 6, 3, 10, 4));
        r.tickAt(at(2026, 6, 3, 10, 5));
        r.tickAt(QDateTime(QDate(2026, 6, 3), QTime(10, 5, 30)));
        QCOMPARE(r.rung.size(), 1);
        QVERIFY(r.s.notepad.UnsavedChanges);
        QCOMPARE(r.s.notepad.LastCheck, MinuteStamp::of(at(2026, 6, 3, 10, 5)).ticks());
        r.tickAt(at(2026, 6, 3, 10, 6));
        QCOMPARE(r.rung.size(), 2);
        QCOMPARE(r.captures, 3);
    }

    // Ticks behind a busy window must leave LastCheck at 9:58. The first free tick, at 10:03:30,
    // then covers 9:59 to 10:03 and finds the 10:00 alarm; it moves LastCheck on, so 10:04 does
    // not ring it again.
    void alarmDuringADialogRingsWhenItCloses()
    {
        Rig r;
        r.scheduled() << entryLine("2026", "6", "3", "  ", "10:00 AM");
        r.lastCheckAt(at(2026, 6, 3, 9, 58));
        r.busy = true;
        // Minutes counted from 9:00, so 60 is 10:00 and 63 is 10:03.
        for (int m : {59, 60, 61, 63})
            r.tickAt(at(2026, 6, 3, 9, 0).addSecs(60 * m));
        QVERIFY(r.rung.isEmpty());
        QCOMPARE(r.s.notepad.LastCheck, MinuteStamp::of(at(2026, 6, 3, 9, 58)).ticks());
        r.busy = false;
        r.tickAt(QDateTime(QDate(2026, 6, 3), QTime(10, 3, 30)));
        QCOMPARE(r.rung.size(), 1);
        r.tickAt(at(2026, 6, 3, 10, 4));
        QCOMPARE(r.rung.size(), 1);
    }

    // Blank lines on both sides do not keep the sweep from reaching the entry between them, but
    // while the list holds blanks the minute is not recorded as checked.
    void unfilledListKeepsLastCheck()
    {
        Rig r;
        r.scheduled() << QString() << EveryMinute << QString();
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        const qint64 before = r.s.notepad.LastCheck;
        r.tickAt(at(2026, 6, 3, 10, 1));
        QCOMPARE(r.rung.size(), 1);
        QCOMPARE(r.s.notepad.LastCheck, before);
    }

    // The sweep leaves out the minute of LastCheck and takes in the present one. At 10:01 the
    // 10:00 entry is therefore already done with and the 10:02 entry still ahead; the OFF entry
    // would match each minute but is passed over.
    void offAndFutureEntriesDoNotRing()
    {
        Rig r;
        r.scheduled() << entryLine("ALL", "ALL", "ALL", "  ", "ALL", "0000N", "OFF    ")
                      << entryLine("2026", "6", "3", "  ", "10:02 AM")
                      << entryLine("2026", "6", "3", "  ", "10:00 AM");
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        r.tickAt(at(2026, 6, 3, 10, 1));
        QVERIFY(r.rung.isEmpty());
        r.tickAt(at(2026, 6, 3, 10, 2));
        QCOMPARE(r.rung, QStringList{r.scheduled().at(1)});
    }

    // Ringing a delayed entry removes it; walking down, none of the others is skipped.
    void delayedEntriesRemovedWhileRinging()
    {
        Rig r;
        QString d = EveryMinute;
        // The status fills the first seven columns, so the new word must be seven characters long
        // or the fields after it would shift.
        d.replace(0, 7, QStringLiteral("Delayed"));
        // The digits at the end make the lines differ, so that lastIndexOf finds the very entry
        // being rung.
        r.delayed() << d + "1" << d + "2" << d + "3";
        // Going up instead, removing index 0 would move the second entry into its place, and the
        // step to index 1 would land on the third.
        r.onRing = [&r](QString &entry, int list) {
            // A failing check inside a lambda returns from the lambda only; the test is marked as
            // failed but the tick goes on.
            QCOMPARE(list, DelayedList);
            AlarmList(r.delayed()).remove(AlarmList(r.delayed()).lastIndexOf(entry));
        };
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        r.tickAt(at(2026, 6, 3, 10, 1));
        QCOMPARE(r.rung, (QStringList{d + "3", d + "2", d + "1"}));
        QVERIFY(r.delayed().isEmpty());
    }

    // The entries start out equal, so the counters show that each change lands in its own slot:
    // two ticks raise both to 2, not one of them to 4.
    void ringingRewritesTheScheduledEntry()
    {
        Rig r;
        r.scheduled() << EveryMinute << EveryMinute;
        r.onRing = [](QString &entry, int) {
            AlarmEntry e(entry);
            e.setCounter(e.counter() + 1);
            // AlarmEntry holds its own text, so the change reaches the list only by this
            // assignment through the reference.
            entry = e.text();
        };
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        r.tickAt(at(2026, 6, 3, 10, 1));
        r.tickAt(at(2026, 6, 3, 10, 2));
        QCOMPARE(AlarmEntry(r.scheduled().at(0)).counter(), 2);
        QCOMPARE(AlarmEntry(r.scheduled().at(1)).counter(), 2);
    }

    // A modal window inside ringing lets ticks run nested: they capture the clipboard and
    // rebuild the tray, but sweep nothing.
    void nestedTickDoesNotSweep()
    {
        Rig r;
        r.s.notepad.RebuildTrayIcon = 1;
        r.scheduled() << EveryMinute << EveryMinute;
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        r.s.LastTrayMinute = r.s.notepad.LastCheck;
        int nested = 0;
        r.onRing = [&](QString &, int) {
            // This also holds for the second entry, although the nested ticks of the first left
            // the flag cleared, so the sweep must raise it again before it rings the next one.
            QVERIFY(r.s.TickRunning);
            // Stands in for the modal window; without it the nested ticks would sweep and ring the
            // entries again.
            r.busy = true;
            for (int m = 2; m <= 3; ++m) {
                r.tickAt(at(2026, 6, 3, 10, m));
                ++nested;
            }
            QVERIFY(!r.s.TickRunning); // each nested tick clears it at its end
            r.busy = false;
        };
        r.tickAt(at(2026, 6, 3, 10, 1));
        // Two entries with two nested ticks each make four; with the outer tick that gives five
        // captures. There are five rebuilds too, because the clock goes 10:01, 10:02, 10:03,
        // 10:02, 10:03 and a step back is also a new minute.
        QCOMPARE(nested, 4);
        QCOMPARE(r.rung.size(), 2);
        QCOMPARE(r.captures, 5);
        QCOMPARE(r.trayRebuilds, 5);
        QVERIFY(!r.s.TickRunning);
        // The sweep's own minute is what LastCheck records; 10:02 and 10:03 are still to come.
        QCOMPARE(r.s.notepad.LastCheck, MinuteStamp::of(at(2026, 6, 3, 10, 1)).ticks());
        r.onRing = nullptr;
        r.tickAt(at(2026, 6, 3, 10, 3));
        // The sweep covers both 10:02 and 10:03, yet each entry rings once per sweep: two more
        // rings, not four.
        QCOMPARE(r.rung.size(), 4);
    }

    // LastCheck has to follow the clock down. If it stayed at 10:30, the second 10:00 would count
    // as already checked.
    void clockSetBack()
    {
        Rig r;
        r.scheduled() << entryLine("ALL", "ALL", "ALL", "  ", "10:00 AM");
        r.lastCheckAt(at(2026, 6, 3, 9, 59));
        r.tickAt(at(2026, 6, 3, 10, 0));
        r.tickAt(at(2026, 6, 3, 10, 30));
        QCOMPARE(r.rung.size(), 1);
        r.tickAt(at(2026, 6, 3, 9, 50));
        QCOMPARE(r.rung.size(), 1);
        QCOMPARE(r.s.notepad.LastCheck, MinuteStamp::of(at(2026, 6, 3, 9, 50)).ticks());
        // The minute comes round again, and so does the alarm.
        r.tickAt(at(2026, 6, 3, 10, 0));
        QCOMPARE(r.rung.size(), 2);
    }

    // From 1 June 06:00 to 3 June 09:00 the daily alarm fell due three times but rings once. The
    // entry of 2 June lies inside that span; the one of 20 May lies before LastCheck and stays
    // silent.
    void afterLoadMissedAlarmsRingOnce()
    {
        Rig r;
        r.scheduled() << entryLine("ALL", "ALL", "ALL", "  ", "08:00 AM")
                      << entryLine("2026", "6", "2", "  ", "03:00 PM")
                      << entryLine("2026", "5", "20", "  ", "03:00 PM");
        // As the file reader leaves it: the stored digits of 1 June 2026, 06:00.
        r.s.notepad.LastCheck =
            MinuteStamp::fromStored(MinuteStamp::of(at(2026, 6, 1, 6, 0)).stored())->ticks();
        r.tickAt(at(2026, 6, 3, 9, 0));
        QCOMPARE(r.rung, (QStringList{r.scheduled().at(0), r.scheduled().at(1)}));
    }

    // One minute past the last of year 9999 the tick neither rings nor moves LastCheck.
    void noSweepBeyondYear9999()
    {
        Rig r;
        r.scheduled() << EveryMinute;
        r.lastCheckAt(at(9999, 12, 31, 23, 59));
        const qint64 before = r.s.notepad.LastCheck;
        r.tickAt(at(10000, 1, 1, 0, 0));
        QVERIFY(r.rung.isEmpty());
        QCOMPARE(r.s.notepad.LastCheck, before);
    }

    // Around New Year: each alarm rings on its own minutes only, once each.
    void newYear_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QDateTime>("due");
        QTest::addColumn<QList<QDateTime>>("rings");
        const QDateTime jan1 = at(2029, 1, 1, 0, 0);
        QTest::newRow("every day at 00:00, into the year after a leap year")
            << entryLine("ALL", "ALL", "ALL", "  ", "12:00 AM") << jan1
            << QList<QDateTime>{jan1.addDays(-1), jan1, jan1.addDays(1)};
        QTest::newRow("dated 1 January 2029, 10:00")
            << entryLine("2029", "1", "1", "  ", "10:00 AM") << at(2029, 1, 1, 10, 0)
            << QList<QDateTime>{at(2029, 1, 1, 10, 0)};
        QTest::newRow("dated 31 December 2028, 23:59")
            << entryLine("2028", "12", "31", "  ", "11:59 PM") << at(2028, 12, 31, 23, 59)
            << QList<QDateTime>{at(2028, 12, 31, 23, 59)};
        QTest::newRow("dated 31 December 2027, into the leap year")
            << entryLine("2027", "12", "31", "  ", "10:00 AM") << at(2027, 12, 31, 10, 0)
            << QList<QDateTime>{at(2027, 12, 31, 10, 0)};
    }
    void newYear()
    {
        QFETCH(QString, line);
        QFETCH(QDateTime, due);
        QFETCH(QList<QDateTime>, rings);
        Rig r;
        r.scheduled() << line;
        QList<QDateTime> rangAt;
        // Stores the clock's moment at each ring, so the final comparison catches a wrong minute
        // as well as a missing or repeated ring.
        r.onRing = [&](QString &, int) { rangAt.append(r.fakes.clock.moment); };
        // Every 20 minutes from a day before the due minute to a day after, and on it.
        QDateTime t = due.addDays(-1).addSecs(-60 * (due.time().minute() % 20) - 1200);
        r.lastCheckAt(t);
        for (; t <= due.addDays(1); t = t.addSecs(1200)) {
            r.tickAt(t);
            // The steps fall on minutes 00, 20 and 40, so a due minute of 23:59 needs this extra
            // tick between 23:40 and 00:00. A due minute on a step fails the strict comparison and
            // is not ticked twice.
            if (t < due && t.addSecs(1200) > due)
                r.tickAt(due);
        }
        QCOMPARE(rangAt, rings);
    }

    // The ordinal belongs to the occurrence the sweep found, not to the day it is noticed on.
    void ordinalOfTheOccurrence()
    {
        Rig r;
        // Monday 7 September 2026 is the first Monday of the month.
        r.scheduled() << entryLine("ALL", "ALL", "Mon.", " 2", "10:00 AM")
                      << entryLine("ALL", "ALL", "Mon.", " 1", "10:00 AM");
        r.lastCheckAt(at(2026, 9, 7, 9, 0));
        r.busy = true; // a dialog open across midnight
        r.tickAt(at(2026, 9, 7, 9, 59));
        r.tickAt(at(2026, 9, 7, 10, 0));
        r.busy = false;
        // It is now Tuesday the 8th, and days 8 to 14 carry ordinal 2. Judged by that day the
        // wrong entry would ring; judged by Monday the 7th, it is the one with ordinal 1.
        r.tickAt(at(2026, 9, 8, 0, 1));
        QCOMPARE(r.rung, QStringList{r.scheduled().at(1)});
        // The 14th is the second Monday, so now the other entry rings and the first-Monday one
        // keeps quiet.
        r.tickAt(at(2026, 9, 14, 10, 0));
        QCOMPARE(r.rung.size(), 2);
        QCOMPARE(r.rung.last(), r.scheduled().at(0));
    }

    // A repeating alarm that rang days late moves on and keeps ringing.
    void lateRepeatingAlarmKeepsRinging()
    {
        Rig r;
        r.scheduled() << entryLine("2026", "6", "1", "  ", "08:00 AM", "00013");
        r.onRing = [&r](QString &entry, int) {
            AlarmEntry e(entry);
            // Moves the entry in whole days from 1 June 08:00 until it lies after 5 June 12:00,
            // which gives 6 June 08:00. Left on 1 June it would not come due again.
            QVERIFY(Prossimo(r.fakes, e));
            entry = e.text();
        };
        r.lastCheckAt(at(2026, 6, 1, 7, 0));
        r.tickAt(at(2026, 6, 5, 12, 0));
        QCOMPARE(r.rung.size(), 1);
        QCOMPARE(AlarmEntry(r.scheduled().at(0)).dayNumber(), 6);
        r.tickAt(at(2026, 6, 6, 7, 59));
        r.tickAt(at(2026, 6, 6, 8, 0));
        QCOMPARE(r.rung.size(), 2);
        QVERIFY(r.fakes.dialogs.messages.isEmpty());
    }

    void fullListsAreSwept()
    {
        Rig r;
        for (int i = 0; i < MaxAlarms; ++i) {
            r.scheduled() << EveryMinute;
            // Cutting the first seven columns before adding the seven-letter status keeps the
            // other fields in place.
            r.delayed() << QStringLiteral("Delayed") + EveryMinute.mid(7);
        }
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        r.tickAt(at(2026, 6, 3, 10, 1));
        QCOMPARE(r.rung.size(), 2 * MaxAlarms);
    }

    // The real timer: a tick runs inside the modal loop that an earlier tick opened.
    void timerTicksRunInsideModalWindows()
    {
        Rig r;
        r.fakes.clock.moment = at(2026, 6, 3, 10, 1);
        r.scheduled() << EveryMinute;
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        int nested = 0;
        // Replaces the rig's own hook, so r.captures stays 0 here; only captures made while the
        // modal loop runs are counted.
        r.tick.hooks.captureClipboard = [&] {
            if (r.busy)
                ++nested;
            return CaptureResult::Done;
        };
        TickTimer timer(r.tick, 5);
        r.onRing = [&](QString &, int) {
            r.busy = true;
            // A local event loop keeps delivering timer events, so the 5 ms timer can tick again
            // while the outer tick is still inside the ring hook.
            QEventLoop modal;
            QTimer::singleShot(300, &modal, &QEventLoop::quit);
            modal.exec();
            r.busy = false;
            // Stopping the timer is also the signal that the wait after start is looking for.
            timer.stop();
        };
        timer.start();
        QTRY_VERIFY(!timer.timer().isActive());
        QVERIFY(nested > 0);
        QCOMPARE(r.rung.size(), 1);
    }

    // The timer sleeps until the minute changes and is woken by what changes the tick's work.

    void settledTimerSleepsUntilTheNextMinute()
    {
        Rig r;
        r.scheduled() << entryLine("ALL", "ALL", "ALL", "  ", "10:01 AM");
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        r.fakes.clock.moment = QDateTime(QDate(2026, 6, 3), QTime(10, 0, 59, 950));
        TickTimer timer(r.tick, 5);
        timer.start();
        QTRY_COMPARE(r.captures, 1);
        // From 10:00:59.950 the minute has 50 ms left, and 20 ms more put the wake-up safely
        // inside the next one.
        QCOMPARE(timer.nextInterval(), 50 + 20); // just past the minute
        QVERIFY(r.rung.isEmpty());
        // The minute comes: the alarm due in it rings then, and the timer sleeps a minute.
        r.fakes.clock.moment = QDateTime(QDate(2026, 6, 3), QTime(10, 1, 0, 20));
        QTRY_COMPARE(r.rung.size(), 1);
        QCOMPARE(r.captures, 2);
        // At 20 ms past the minute 59980 ms remain, and the added 20 make exactly 60000.
        QCOMPARE(timer.nextInterval(), 60000);
    }

    // Where polls is true the tick could not finish its work, or a clipboard without notifications
    // has to be looked at, so the short interval stays. With the history off a silent clipboard
    // needs no polling.
    void heldBackTickKeepsTheInterval_data()
    {
        QTest::addColumn<bool>("pointerDefault");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("loading");
        QTest::addColumn<bool>("notifies");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("polls");
        QTest::newRow("settled") << true << false << -1 << true << 2 << false;
        QTest::newRow("hourglass") << false << false << -1 << true << 2 << true;
        QTest::newRow("busy window") << true << true << -1 << true << 2 << true;
        QTest::newRow("loading") << true << false << 100 << true << 2 << true;
        QTest::newRow("history on, clipboard silent") << true << false << -1 << false << 2 << true;
        QTest::newRow("history off, clipboard silent")
            << true << false << -1 << false << 0 << false;
    }
    void heldBackTickKeepsTheInterval()
    {
        QFETCH(bool, pointerDefault);
        QFETCH(bool, busy);
        QFETCH(int, loading);
        QFETCH(bool, notifies);
        QFETCH(int, tab);
        QFETCH(bool, polls);
        Rig r;
        r.pointerDefault = pointerDefault;
        r.busy = busy;
        r.s.LoadingProgress = loading;
        r.s.notepad.Tab = tab;
        r.fakes.clipboard.notifies = notifies;
        r.fakes.clock.moment = QDateTime(QDate(2026, 6, 3), QTime(10, 0, 30));
        int ticks = 0;
        // Ticks are counted at the pointer check because a held-back tick may not get as far as
        // the capture.
        r.tick.hooks.pointerIsDefault = [&] {
            ++ticks;
            return pointerDefault;
        };
        TickTimer timer(r.tick, 5);
        timer.start();
        QTRY_VERIFY(ticks >= 1);
        QCOMPARE(timer.nextInterval(), polls ? 5 : 30000 + 20);
    }

    void clipboardChangeIsCapturedAtOnce()
    {
        Rig r;
        r.fakes.clock.moment = QDateTime(QDate(2026, 6, 3), QTime(10, 0, 1));
        TickTimer timer(r.tick, 5);
        timer.start();
        QTRY_COMPARE(r.captures, 1);
        // Shows that the timer is asleep for most of the minute, so the next capture can only come
        // from the clipboard's notice.
        QVERIFY(timer.nextInterval() > 50000);
        QElapsedTimer waited;
        waited.start();
        r.fakes.clipboard.setText(QStringLiteral("copied"));
        QTRY_COMPARE(r.captures, 2);
        QVERIFY(waited.elapsed() < 5000);
    }

    void inputBringsTheNextTickWithinTheInterval()
    {
        Rig r;
        r.fakes.clock.moment = QDateTime(QDate(2026, 6, 3), QTime(10, 0, 1));
        TickTimer timer(r.tick, 200);
        timer.start();
        QTRY_COMPARE(r.captures, 1);
        QVERIFY(timer.timer().remainingTime() > 50000);
        // A plain object that the timer has not been told of, so the timer must notice events sent
        // anywhere in the application.
        QObject window;
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
        // Input shortens the wait to the 200 ms interval; it does not run a tick on the spot.
        QVERIFY(timer.timer().remainingTime() <= 200);
        QTRY_COMPARE(r.captures, 2);
    }

    // Set forward, the sweep at once rings what fell due in between; set back, it finds nothing
    // and LastCheck follows the clock down.
    void clockJumpSweepsAtOnce_data()
    {
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<int>("rings");
        QTest::newRow("forward over the alarm") << at(2026, 6, 3, 12, 30) << 1;
        QTest::newRow("forward, still before it") << at(2026, 6, 3, 10, 30) << 0;
        QTest::newRow("back") << at(2026, 6, 3, 8, 15) << 0;
    }
    void clockJumpSweepsAtOnce()
    {
        QFETCH(QDateTime, to);
        QFETCH(int, rings);
        Rig r;
        r.scheduled() << entryLine("ALL", "ALL", "ALL", "  ", "11:00 AM");
        r.lastCheckAt(at(2026, 6, 3, 10, 0));
        r.fakes.clock.moment = QDateTime(QDate(2026, 6, 3), QTime(10, 0, 1));
        TickTimer timer(r.tick, 5);
        timer.start();
        QTRY_COMPARE(r.captures, 1);
        // The timer still has about 59 seconds to sleep, so the second capture comes in time only
        // if the jump itself wakes it.
        r.fakes.clock.jumpTo(to.addSecs(10));
        QTRY_COMPARE(r.captures, 2);
        QCOMPARE(r.rung.size(), rings);
        QCOMPARE(r.s.notepad.LastCheck, MinuteStamp::of(to).ticks());
        QCOMPARE(timer.nextInterval(), 50000 + 20);
    }
};

// The guiless main makes a core application without windows, which still gives the timer tests
// their event loop.
QTEST_GUILESS_MAIN(TestPeriodicTick)
#include "tst_periodictick.moc"
