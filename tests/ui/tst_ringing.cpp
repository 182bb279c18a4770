// Ringing an alarm on the offscreen platform: the entry's upkeep, the message window's texts, the
// repeat window and the delayed copies, through the tick's ring hook.
#include "tests/scheduler/EntryBuilder.h"
#include "tests/ui/MainWindowFixture.h"

#include "notepad/NotePadFile.h"
#include "notepad/Storage.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowWidth.h"
#include "scheduler/PeriodicTick.h"
#include "scheduler/Schedule.h"
#include "ui/commands/Ringing.h"
#include "ui/windows/frmDelay.h"
#include "ui/windows/frmMessaggio.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>

using namespace qel;
using qel::test::at;
using qel::test::entryLine;
using qel::test::entryWith;

namespace {

QString repeated(QChar c, int n)
{
    return QString(n, c);
}

} // namespace

// The tests drive ringing through the tick's ring hook, which init points at a Ringing built on
// the main window. QtTest runs init and cleanup around each data row, so a row starts with a fresh
// session, fresh fakes and a clock at 3 June 2026, 10:00. A step that has to act on an open window
// is registered with whenShown before the ring, because its results are read as soon as ring
// returns. What a ring did is then read from the returned entry, the live NotePad and the fakes.
class TestRinging : public QObject, MainWindowFixture {
    Q_OBJECT

    PeriodicTick *tick = nullptr;

    // Found among the main window's children, so this and the two window accessors below work only
    // after init has created the Ringing.
    Ringing *ringing() { return w->findChild<Ringing *>(); }
    frmMessaggio *messaggio() { return ringing()->messaggio(); }
    frmDelay *delay() { return ringing()->delay(); }
    NotePad &np() { return session().notepad; }
    // A reference into the live NotePad, so tests can seed the list before a ring and read it
    // afterwards.
    AlarmLines &delayedList() { return np().AlarmLists[DelayedList]; }

    // The user allowed this NotePad to start file.
    void allow(const QString &file)
    {
        // The allowance is tied to the path of the current NotePad as well as to the exact file
        // text, so call this before anything changes which NotePad is current. QVERIFY returns
        // from this helper alone; the calling test runs on after a failure.
        QVERIFY(session().allowances.allow(session().currentNotePadPath(), {file}));
    }
    QString ring(const QString &line, int list = ScheduledList)
    {
        // The hook takes the entry by reference and rewrites it in place. Working on a copy leaves
        // the caller's line as it was, so before and after can be compared.
        QString entry = line;
        tick->hooks.ring(entry, list);
        return entry;
    }
    // Repeat, then the given count and unit confirmed in the repeat window.
    void repeatWith(const QString &count, int unit)
    {
        // Call this before ring. The message window's step registers the repeat window's step
        // first and clicks Repeat second, since that click is what opens the repeat window. Unit 1
        // is minutes: a count of 90 moves 10:00 to 11:30.
        whenShown(
            messaggio(),
            [this, count, unit] {
                whenShown(
                    delay(),
                    [this, count, unit] {
                        delay()->txtDelay->setText(count);
                        delay()->setUnit(unit);
                        delay()->cmdOK->click();
                    },
                    LeaveWith::Ok);
                messaggio()->cmdRepeat->click();
            },
            LeaveWith::Ok);
    }

private slots:
    void init()
    {
        startServices();
        // The tests compute their expected moments from this time unless they set the clock
        // themselves.
        fakes->clock.moment = at(2026, 6, 3, 10, 0);
        newSession();
        np().NumberOfSheets = 3;
        // Captions count from 1 and indexes from 0, so sheet 2 in an entry is "Tab 2" at index 1.
        for (int i = 0; i < 3; ++i) {
            np().Sheets[i].Caption = QStringLiteral("Tab %1").arg(i + 1);
            np().Sheets[i].Text = QStringLiteral("text %1").arg(i + 1);
        }
        np().AlarmAppearance = {
            QStringLiteral("Courier New"), 9, SystemWindowBackground, SystemWindowText, {}};
        makeMainWindow();
        w->windowFlags().MainWindowShown = true;
        showMainWindow();
        tick = &rt->tick;
        tick->hooks.mainWindowBusy = [this] { return w->isBusy(); };
        // The tick gets an event pump that does nothing, so a run handles no stray events by way
        // of this hook.
        tick->hooks.processEvents = [] {};
        // Not deleted here: it lives among the main window's children, where ringing() looks it
        // up.
        auto *r = new Ringing(*w, session(), services());
        // The entry is passed on by reference, so what Suona writes into it reaches the caller of
        // the hook.
        tick->hooks.ring = [r](QString &entry, int list) { r->Suona(entry, list); };
        // Cleared last, so that nothing in the set-up above counts as a change when a test looks
        // at the save state.
        session().notepad.UnsavedChanges = false;
    }
    void cleanup()
    {
        // The pointer leads into the runtime that endSession takes down, so it is dropped first.
        tick = nullptr;
        endSession();
    }

    // Text between a closing pair of quotes is the program, and the rest, without its outer
    // blanks, the parameters. Otherwise the first blank divides the two. In the first row the
    // quotes and the blanks around the parameters go, while the double blank inside "-a  b" stays.
    void splitsTheFileText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("parameters");
        QTest::newRow("quoted, parameters") << "\"/opt/My Tools/run\"   -a  b "
                                            << "/opt/My Tools/run"
                                            << "-a  b";
        QTest::newRow("quoted only") << "\"/opt/x y\""
                                     << "/opt/x y"
                                     << "";
        // Quotes with nothing between them do not count as a quoted program, so the text is cut at
        // its blank and the quotes stay in the program.
        QTest::newRow("empty quotes split at the blank") << "\"\"x y"
                                                         << "\"\"x"
                                                         << "y";
        // Without a closing quote the opening one is an ordinary character: the cut falls at the
        // first blank, even though that is inside the path.
        QTest::newRow("unclosed quote") << "\"/opt/x y"
                                        << "\"/opt/x"
                                        << "y";
        QTest::newRow("program and parameters") << "backup.sh  -q now"
                                                << "backup.sh"
                                                << "-q now";
        // A blank in first place would leave an empty program, so the text is not divided and
        // keeps its blank.
        QTest::newRow("leading blank keeps it whole") << " notes.txt"
                                                      << " notes.txt"
                                                      << "";
        QTest::newRow("document") << "notes.txt"
                                  << "notes.txt"
                                  << "";
    }
    void splitsTheFileText()
    {
        QFETCH(QString, file);
        QFETCH(QString, program);
        QFETCH(QString, parameters);
        const FileCommand c = splitFileCommand(file);
        QCOMPARE(c.program, program);
        QCOMPARE(c.parameters, parameters);
    }

    // Each row gives an entry, the time it rings and what its status, counter and date columns
    // must hold afterwards.
    void ringingKeepsTheEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("counter");
        QTest::addColumn<QString>("when"); // columns 9-44

        // Entries that show nothing open no message window, so these rows can ring without a
        // whenShown step to close one.
        auto nothing = [](const QString &repeat, const QString &status, qint64 counter) {
            AlarmEntry e(entryLine("2026", "3", "3", "  ", "09:00 AM", repeat, status));
            e.setShowNothing();
            e.setCounter(counter);
            return e.text();
        };
        // Expected dates come from the same builder as the entries, so the comparison covers the
        // exact column layout, blanks included.
        const QString march3 =
            AlarmEntry(entryLine("2026", "3", "3", "  ", "09:00 AM")).cols(9, 44);
        // 3 March plus 14 days, the next date for the two-week repeat.
        const QString march17 =
            AlarmEntry(entryLine("2026", "3", "17", "  ", "09:00 AM")).cols(9, 44);
        const QDateTime rings = at(2026, 3, 3, 9, 0);
        // " ON/OFF" turns into "OFF" padded to the seven status columns, and the counter goes from
        // 4 to 5. With "0000N" there is no next date, so the date columns stay.
        QTest::newRow("off after ringing")
            << nothing("0000N", " ON/OFF", 4) << rings << "OFF    " << qint64(5) << march3;
        QTest::newRow("every two weeks")
            << nothing("00024", " ON    ", 0) << rings << " ON    " << qint64(1) << march17;
        // Switching off does not hold back the date: the entry goes to OFF and still moves on to
        // 17 March.
        QTest::newRow("off after ringing, repeating")
            << nothing("00024", " ON/OFF", 0) << rings << "OFF    " << qint64(1) << march17;
        // 32767 is the largest signed 16-bit value; the next count must be 32768 and not wrap
        // round to a negative number.
        QTest::newRow("counter past 16 bits")
            << nothing("0000N", " ON    ", 32767) << rings << " ON    " << qint64(32768) << march3;
        // The counter stays at 999999, since a seventh digit would push the columns after it out
        // of place.
        QTest::newRow("counter at the column's most")
            << nothing("0000N", " ON    ", 999999) << rings << " ON    " << qint64(999999)
            << march3;
    }
    void ringingKeepsTheEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QDateTime, now);
        QFETCH(QString, status);
        QFETCH(qint64, counter);
        QFETCH(QString, when);
        // The clock stands at the entry's own time, so the next date is worked out from the moment
        // of ringing.
        fakes->clock.moment = now;
        const AlarmEntry e(ring(entry));
        QCOMPARE(e.cols(1, 7), status);
        QCOMPARE(e.counter(), counter);
        QCOMPARE(e.cols(9, 44), when);
        // Entries are read by column number, so ringing must change characters in place and keep
        // the length. Columns 67 to 81, compared next, must come through untouched.
        QCOMPARE(e.text().size(), entry.size());
        QCOMPARE(e.cols(67, 81), AlarmEntry(entry).cols(67, 81));
        QCOMPARE(fakes->sound.alarms, 1); // the alarm sound, no warning beep
        QCOMPARE(fakes->sound.beeps, 0);
        QVERIFY(fakes->dialogs.messages.isEmpty());
    }

    // The rows cover both texts that a ring prepares: the message window's text and the title of
    // the repeat window, which is set even though that window stays closed here.
    void messageWindowShowsTheAlarm_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("repeatCaption");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("sheet"); // current sheet afterwards, 0-based
        QTest::addColumn<QString>("opened");

        const QString crlf = QStringLiteral("\r\n");
        const QString repeat = QStringLiteral("Qel Alarm! - Repeat ");
        // Lengths on both sides of the limits: 71 and 72 decide whether the message starts on the
        // second line, and 68 makes a bracketed summary of exactly 70 characters.
        const QString m71 = repeated(u'x', 71), m72 = repeated(u'y', 72), m68 = repeated(u'z', 68);
        QTest::newRow("short message") << entryWith("Hi").text() << crlf + "Hi" << repeat + "[Hi]"
                                       << AlarmCaption.text() << 0 << "";
        // Up to 71 characters a line break goes in front of the message. In the title, the opening
        // bracket and 60 characters are kept and "..." takes the place of the rest, closing
        // bracket included.
        QTest::newRow("71 characters: second line")
            << entryWith(m71).text() << crlf + m71 << repeat + "[" + m71.left(60) + "..."
            << AlarmCaption.text() << 0 << "";
        // One character more and the line break in front is left out, so the message starts on the
        // first line.
        QTest::newRow("72 characters: first line")
            << entryWith(m72).text() << m72 << repeat + "[" + m72.left(60) + "..."
            << AlarmCaption.text() << 0 << "";
        // 68 characters and two brackets make 70, which is already too long for the title and is
        // cut like the longer ones.
        QTest::newRow("summary of 70 cut")
            << entryWith(m68).text() << crlf + m68 << repeat + "[" + m68.left(60) + "..."
            << AlarmCaption.text() << 0 << "";
        // The tab's name replaces the message "Hi", and the title has it in round brackets. Sheet
        // 2 of the entry becomes current sheet 1, counted from 0.
        AlarmEntry sheet2 = entryWith("Hi");
        sheet2.setShowSheet(2, QStringLiteral("Tab 2"));
        QTest::newRow("sheet") << sheet2.text() << crlf + "Show Tab: Tab 2" << repeat + "(Tab 2)"
                               << AlarmCaption.text() << 1 << "";
        // The NotePad has three sheets, so sheet 9 cannot be shown: the text turns into a warning,
        // the current sheet stays at 0, and the title takes the warning's first line as its
        // summary.
        AlarmEntry sheet9 = entryWith("Hi");
        sheet9.setShowSheet(9, QStringLiteral("Gone"));
        QTest::newRow("sheet that is gone")
            << sheet9.text()
            << "Qel Warning!\r\nThe Alarm/Scheduler Should Show a Tab (N.9) that Does NOT Exist "
               "Any Longer."
            << repeat + "[Qel Warning!]" << AlarmCaption.text() << 0 << "";
        // The twelve columns from 47 say "Message" where a sheet entry has its number and name,
        // and the entry rings as an ordinary message.
        AlarmEntry removedSheet = entryWith("Buy milk");
        removedSheet.setCols(47, u"Message     ");
        QTest::newRow("Message left by a removed sheet")
            << removedSheet.text() << crlf + "Buy milk" << repeat + "[Buy milk]"
            << AlarmCaption.text() << 0 << "";
        // The blank at the end does not reach the window's text. The started command has lost its
        // quotes, and the star in the title marks an alarm with a file.
        const QString quoted = QStringLiteral("\"/opt/My Tools/run\" --now ");
        QTest::newRow("quoted file and message")
            << entryWith("Hi", quoted).text() << crlf + "Hi" + crlf + "Start: " + quoted.trimmed()
            << repeat + "*[Hi]" << AlarmCaption.text() << 0 << "/opt/My Tools/run --now";
        // With no message to show, program and parameters get a line each under "Start:", and the
        // title's brackets stay empty.
        QTest::newRow("file without message")
            << entryWith("", "backup.sh  -q").text() << "Start:\r\nbackup.sh\r\n-q"
            << repeat + "*[]" << AlarmCaption.text() << 0 << "backup.sh -q";
        AlarmEntry copy = entryWith("Hi");
        copy.setDelayed();
        QTest::newRow("delayed copy") << copy.text() << crlf + "Hi" << repeat + "[Hi]"
                                      << RepeatedAlarmCaption.text() << 0 << "";
    }
    void messageWindowShowsTheAlarm()
    {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        QFETCH(QString, repeatCaption);
        QFETCH(QString, caption);
        QFETCH(int, sheet);
        QFETCH(QString, opened);
        // An allowance is given just to the rows that expect a start; without it the ring would
        // add a refusal to the text.
        if (!opened.isEmpty())
            allow(AlarmEntry(entry).file());
        // These are filled while the window is open, because the busy state and the displayed text
        // have to be seen before OK closes it.
        bool busy = false;
        QString shown, title;
        whenShown(
            messaggio(),
            [&] {
                w->Activate(); // the main window may be activated meanwhile: still busy
                busy = w->isBusy();
                shown = messaggio()->txtMessaggio->toPlainText();
                title = messaggio()->windowTitle();
                messaggio()->cmdOK->click();
            },
            LeaveWith::Ok);
        // A delayed copy is rung from the delayed list, as the tick would do it; the other entries
        // come from the scheduled list.
        ring(entry, AlarmEntry(entry).isDelayed() ? DelayedList : ScheduledList);
        QVERIFY(busy);
        // The busy state has to end with the window; the tick asks for it through its
        // mainWindowBusy hook.
        QVERIFY(!w->isBusy());
        QCOMPARE(messaggio()->messageText(), text);
        // QTextEdit gives its line breaks back as a plain line feed, while messageText keeps the
        // carriage returns.
        QCOMPARE(shown, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        QCOMPARE(delay()->windowTitle(), repeatCaption);
        QCOMPARE(title, caption);
        QCOMPARE(np().CurrentSheet, sheet);
        // The tab bar must have followed the NotePad's current sheet, not just the stored number.
        QCOMPARE(w->tabQel->bar()->currentIndex(), sheet);
        QCOMPARE(fakes->shell.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
        QCOMPARE(fakes->sound.alarms, 1); // the alarm sound, no warning beep
        QCOMPARE(fakes->sound.beeps, 0);
        QVERIFY(fakes->dialogs.messages.isEmpty());
        // OK alone makes no delayed copy; that takes the Repeat button.
        QVERIFY(delayedList().isEmpty());
        // A ring rewrites its entry, so the NotePad has something to save although init cleared
        // the flag.
        QVERIFY(w->action(Cmd::mnuSaveItem)->isChecked());
    }

    void nothingOnlyStartsTheFileAndBeeps()
    {
        AlarmEntry e = entryWith("", "backup.sh");
        e.setShowNothing();
        allow(e.file());
        // A marker text: if the ring prepared the message window without showing it, this would be
        // overwritten.
        messaggio()->setMessageText(QStringLiteral("earlier"));
        bool shown = false;
        whenShown(
            messaggio(), [&] { shown = true; }, LeaveWith::Ok);
        ring(e.text());
        // Lets a window that was merely queued appear, so that the check for no window cannot pass
        // too early.
        QCoreApplication::processEvents();
        QVERIFY(!shown);
        QCOMPARE(fakes->shell.opened, QStringList{"backup.sh"});
        QCOMPARE(fakes->sound.alarms, 1); // the alarm sound, no warning beep
        QCOMPARE(fakes->sound.beeps, 0);
        QCOMPARE(messaggio()->messageText(), QStringLiteral("earlier"));
        QVERIFY(!w->isBusy());
    }

    // A bare name is a file beside the NotePads, else a program on the search path.
    void relativeFileIsTakenFromTheProgramDirectory()
    {
        // An empty file is enough here, since the fake shell records the command and starts
        // nothing.
        QFile beside(home->filePath(QStringLiteral("notes.txt")));
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.close();
        QTemporaryDir bin;
        QFile probe(bin.filePath(QStringLiteral("qel-probe")));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        probe.close();
        // The search path yields executable files only, so without this permission the probe would
        // not be found.
        probe.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        // Put in front of the existing path, so the probe's directory is searched first and the
        // rest stays usable.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        for (const QString &file : {QStringLiteral("notes.txt -x"), QStringLiteral("qel-probe -y"),
                                    QStringLiteral("no-such-qel-program -z")}) {
            AlarmEntry e = entryWith("", file);
            e.setShowNothing();
            allow(e.file());
            ring(e.text());
        }
        // Restored before the comparison, because a failing QCOMPARE leaves the function at once
        // and later tests would inherit the changed path.
        qputenv("PATH", path);
        // The first two names become full paths, and the third, found in neither place, is handed
        // over as it was written. Parameters follow after one blank in each case.
        QCOMPARE(fakes->shell.opened,
                 QStringList({home->filePath(QStringLiteral("notes.txt")) + " -x",
                              bin.filePath(QStringLiteral("qel-probe")) + " -y",
                              "no-such-qel-program -z"}));
    }

    // A NotePad file that came from elsewhere starts nothing unasked: the real program start, a
    // stand-in that leaves a marker file.
    void notePadFromElsewhereStartsNothingUnasked_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("started");
        QTest::newRow("new") << "new" << false;
        QTest::newRow("allowed") << "allowed" << true;
        QTest::newRow("allowed, then changed on disk") << "changed" << false;
        QTest::newRow("copied elsewhere") << "copied" << false;
        QTest::newRow("allowed, shows nothing") << "nothing" << true;
        QTest::newRow("new, shows nothing") << "new nothing" << false;
    }
    void notePadFromElsewhereStartsNothingUnasked()
    {
        QFETCH(QString, how);
        QFETCH(bool, started);
        QTemporaryDir bin;
        // The script writes to the path in its first parameter, so the marker file exists only if
        // the program really ran with that parameter.
        const QString standIn = bin.filePath(QStringLiteral("stand-in"));
        const QString marker = bin.filePath(QStringLiteral("marker"));
        QFile script(standIn);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho started > \"$1\"\n");
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The real shell replaces the fake, so the proof of a start is the marker file and not the
        // fake's list.
        QtShell shell;
        services().shell = &shell;

        // True for both "nothing" and "new nothing", which differ only in whether an allowance is
        // given below.
        const bool nothing = how.contains(QLatin1String("nothing"));
        // Writes a NotePad holding this single entry to disk. It edits a copy, so the session's
        // own NotePad learns of the entry only when the file is loaded.
        auto writeFile = [&](const QString &name, const QString &parameters) {
            AlarmEntry e = entryWith("Hi", standIn + QLatin1Char(' ') + parameters);
            if (nothing)
                e.setShowNothing();
            NotePad copy = np();
            copy.AlarmLists[ScheduledList] = QStringList{e.text()};
            QFile f(home->filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(writeNotePad(copy, 0, home->path()));
        };
        writeFile(QStringLiteral("Work.ini"), marker);
        // The comparisons are exact, so "new nothing" gets no allowance. The allowance has to come
        // after the file is written and before the cases below change or copy it.
        if (how == QLatin1String("allowed") || how == QLatin1String("changed") ||
            how == QLatin1String("copied") || how == QLatin1String("nothing"))
            allow(standIn + QLatin1Char(' ') + marker);
        // The entry now has an extra parameter that was not allowed. The marker is still the first
        // one, so a wrong start would show.
        if (how == QLatin1String("changed"))
            writeFile(QStringLiteral("Work.ini"), marker + QStringLiteral(" -x"));
        // The copy has the same contents, so the path is the one thing that differs from what was
        // allowed.
        if (how == QLatin1String("copied")) {
            QVERIFY(QFile::copy(home->filePath("Work.ini"), home->filePath("Copy.ini")));
            session().CurrentNotePadFile = QStringLiteral("Copy.ini");
        }
        // Loading from disk takes the way a foreign file would come in; the entry that rings below
        // is the loaded one.
        QCOMPARE(w->loadNotePad(session().currentNotePadPath()), LoadOutcome::Loaded);
        QCOMPARE(np().AlarmLists[ScheduledList].size(), 1);

        QString shown;
        if (!nothing)
            whenShown(
                messaggio(), [&] { shown = messaggio()->messageText(); }, LeaveWith::Ok);
        ring(np().AlarmLists[ScheduledList].first());
        if (started) {
            // The program runs as a separate process and may finish after ring returns, so the
            // marker is polled for up to ten seconds.
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
            QVERIFY(fakes->dialogs.messages.isEmpty());
            QVERIFY(!shown.contains(QLatin1String("Not Started")));
            return;
        }
        // Absence proves something only after a wait: a program started by mistake gets time to
        // leave its marker.
        QTest::qWait(300);
        QVERIFY(!QFile::exists(marker));
        // The alarm still rings, and says what it did not start, why and how to allow it.
        const QString said = nothing ? fakes->dialogs.lastText() : shown;
        QVERIFY2(said.contains(QLatin1String("Not Started: ") + standIn), qPrintable(said));
        QVERIFY(said.contains(QLatin1String("You Have Not Allowed")));
        QVERIFY(said.contains(QLatin1String("Alarm/Scheduler Settings")));
        if (!nothing)
            QVERIFY(shown.startsWith(QLatin1String("\r\nHi")));
        QCOMPARE(fakes->sound.alarms, 1);
    }

    void fileThatCannotStartIsReported()
    {
        fakes->shell.succeed = false;
        bool shown = false;
        whenShown(
            messaggio(), [&] { shown = true; }, LeaveWith::Ok);
        // Allowed first, so that the ring gets as far as the start and reports its failure instead
        // of a missing allowance.
        allow(QStringLiteral("\"/no/such thing\" -x"));
        ring(entryWith("Hi", "\"/no/such thing\" -x").text());
        // The failure does not stop the alarm: the message window opens as well. The dialog names
        // the program without its quotes and parameters.
        QVERIFY(shown);
        QCOMPARE(fakes->dialogs.messages.size(), 1);
        const fake::Message &m = fakes->dialogs.messages.first();
        QCOMPARE(m.text, CanNotStartFileText.text() + "/no/such thing");
        QCOMPARE(m.title, WarningTitle);
        QCOMPARE(m.icon, MsgIcon::Exclamation);
    }

    void sheetBringsTheWindowBackFromTheTray()
    {
        // The cleared flag stands for a main window in the tray. The hook counts the requests to
        // bring it back and sets the flag as a real restore would.
        w->windowFlags().MainWindowShown = false;
        int restores = 0;
        w->hooks().systemTray = [&] {
            ++restores;
            w->windowFlags().MainWindowShown = true;
        };
        whenShown(
            messaggio(), [] {}, LeaveWith::Ok);
        // A plain message needs no main window, so the first ring leaves it in the tray. The
        // second has a tab to show and asks once.
        ring(entryWith("no sheet").text());
        QCOMPARE(restores, 0);
        w->windowFlags().MainWindowShown = false;
        AlarmEntry e = entryWith("Hi");
        e.setShowSheet(3, QStringLiteral("Tab 3"));
        whenShown(
            messaggio(), [] {}, LeaveWith::Ok);
        ring(e.text());
        QCOMPARE(restores, 1);
        QCOMPARE(np().CurrentSheet, 2);
    }

    void repeatAddsADelayedCopy()
    {
        const AlarmEntry e = entryWith("Call back", "\"/opt/x y\" -q");
        fakes->clock.moment = at(2026, 6, 3, 10, 0);
        // 90 minutes after 10:00 is 11:30, which momentNumber gives as the digits of year, month,
        // day, hour and minute: 202606031130.
        repeatWith(QStringLiteral("90"), 1);
        const AlarmEntry after(ring(e.text()));
        QCOMPARE(after.counter(), qint64(1));
        QCOMPARE(delayedList().size(), 1);
        const AlarmEntry d(delayedList().first());
        QVERIFY(d.isDelayed());
        QCOMPARE(d.momentNumber(), Q_INT64_C(202606031130));
        // The copy does not take over a repeat: it has "0000N", the value that leaves the date
        // alone in ringingKeepsTheEntry. Message, file and line length match the original.
        QCOMPARE(d.cols(60, 66), QStringLiteral("       "));
        QCOMPARE(d.cols(77, 81), QStringLiteral("0000N"));
        QCOMPARE(d.message(), e.message());
        QCOMPARE(d.file(), e.file());
        QCOMPARE(d.text().size(), e.text().size());
        QCOMPARE(delay()->lblDelay->text(), QStringLiteral("Repeat This Alarm Within:"));
    }

    void failedStepsLeaveTheirEntries()
    {
        // An entry that can never repeat keeps its date; the failure shows before the window.
        AlarmEntry e(entryLine("ALL", "6", "3", "  ", "10:00 AM", "00013"));
        // Starts at an impossible count, so a step that did not run cannot pass for a window
        // without a message before it.
        int messagesBeforeWindow = -1;
        whenShown(
            messaggio(), [&] { messagesBeforeWindow = int(fakes->dialogs.messages.size()); },
            LeaveWith::Ok);
        const AlarmEntry after(ring(e.text()));
        QCOMPARE(messagesBeforeWindow, 1);
        QCOMPARE(fakes->dialogs.lastText(), ProssimoFailure);
        // Only the date step fails: the date columns stay as they were, yet the counter still goes
        // up.
        QCOMPARE(after.cols(9, 44), e.cols(9, 44));
        QCOMPARE(after.counter(), qint64(1));

        // A repeat that would pass the year 9999 makes no delayed copy.
        fakes->dialogs.messages.clear();
        // Five minutes after 23:58 on the last day of 9999 would be 00:03 in the year 10000, which
        // the four year columns cannot hold.
        fakes->clock.moment = at(9999, 12, 31, 23, 58);
        repeatWith(QStringLiteral("5"), 1);
        ring(entryWith("Last").text());
        QCOMPARE(fakes->dialogs.lastText(), ProssimoFailure);
        QVERIFY(delayedList().isEmpty());
        // The unit is back at 0, so a later ring does not find an old answer in the repeat window.
        QCOMPARE(delay()->unit(), 0);
    }

    // A delayed copy rung by the tick itself: OK removes it, Repeat replaces it in its place.
    void delayedCopyRungByTheTick_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::newRow("OK") << false;
        QTest::newRow("Repeat 5 minutes") << true;
    }
    void delayedCopyRungByTheTick()
    {
        QFETCH(bool, repeat);
        AlarmEntry copy(entryLine("2026", "6", "3", "  ", "10:00 AM", "0000N", " ON    ", "Tea"));
        copy.setDelayed();
        AlarmEntry later(
            entryLine("2026", "6", "4", "  ", "10:00 AM", "0000N", " ON    ", "Later"));
        later.setDelayed();
        // The copy that falls due is second, so the test can tell replacing in place from removing
        // and adding, and sees that its neighbour stays.
        delayedList() = {later.text(), copy.text()};
        // The last check was at 9:59 and the clock goes to 10:00, so the tick finds "Tea" due,
        // while "Later" is a day away.
        np().LastCheck = MinuteStamp::of(at(2026, 6, 3, 9, 59)).ticks();
        QString caption;
        if (repeat) {
            repeatWith(QStringLiteral("5"), 1);
        } else {
            whenShown(
                messaggio(),
                [&] {
                    caption = messaggio()->windowTitle();
                    messaggio()->cmdOK->click();
                },
                LeaveWith::Ok);
        }
        fakes->clock.moment = at(2026, 6, 3, 10, 0);
        tick->run();
        QCOMPARE(fakes->sound.alarms, 1); // the alarm sound, no warning beep
        QCOMPARE(fakes->sound.beeps, 0);
        if (!repeat) {
            QCOMPARE(caption, RepeatedAlarmCaption);
            // The rung copy alone is gone. It is the tick's list that counts here, as the ring
            // helper is not used.
            QCOMPARE(delayedList(), QStringList{later.text()});
            return;
        }
        // Still two entries: the old copy gave way to one at 10:05, five minutes on, and did not
        // remain beside it.
        QCOMPARE(delayedList().size(), 2);
        QCOMPARE(delayedList().first(), later.text());
        const AlarmEntry d(delayedList().last());
        QVERIFY(d.isDelayed());
        QCOMPARE(d.momentNumber(), Q_INT64_C(202606031005));
        QCOMPARE(d.message(), QStringLiteral("Tea"));
    }

    // The delayed list holds 2,000 entries at most for Repeat: with 1,999 there is room for one
    // more, with 2,000 the button is off.
    void repeatButtonFollowsTheDelayedList_data()
    {
        QTest::addColumn<int>("delayed");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("1,999") << 1999 << true;
        QTest::newRow("2,000") << 2000 << false;
    }
    void repeatButtonFollowsTheDelayedList()
    {
        QFETCH(int, delayed);
        AlarmEntry other = entryWith("far");
        other.setDelayed();
        for (int i = 0; i < delayed; ++i)
            delayedList().append(other.text());
        QFETCH(bool, enabled);
        // Starts as the opposite of the expected value, so the test fails if the step in the
        // window never ran.
        bool repeatEnabled = !enabled;
        whenShown(
            messaggio(), [&] { repeatEnabled = messaggio()->cmdRepeat->isEnabled(); },
            LeaveWith::Ok);
        ring(entryWith("Hi").text());
        QCOMPARE(repeatEnabled, enabled);
        QCOMPARE(delayedList().size(), delayed);
    }

    void repeatWindowChecksItsAnswer()
    {
        frmDelay *d = delay();
        // Sets the defaults for a ringing, 5 minutes. The bar runs against the count: 9999 - 5 =
        // 9994.
        d->prepareForRinging();
        d->show();
        QCOMPARE(d->unit(), 1);
        QCOMPARE(d->txtDelay->text(), QStringLiteral("5"));
        QCOMPARE(d->vscDelay->value(), 9994);
        // A count of 0 is refused: the window stays open with a beep, so the user can correct the
        // answer.
        d->txtDelay->setText(QStringLiteral("0"));
        d->cmdOK->click();
        QVERIFY(d->isVisible());
        QCOMPARE(fakes->sound.beeps, 1);
        d->txtDelay->setText(QStringLiteral("12"));
        // The count is valid now, but unit 0 means that none is chosen, so OK is refused a second
        // time.
        d->setUnit(0);
        d->cmdOK->click();
        QVERIFY(d->isVisible());
        QCOMPARE(fakes->sound.beeps, 2);
        // Cancel drops even a valid choice: the unit goes back to 0, which the caller can tell
        // from an answer.
        d->setUnit(2);
        d->cmdCancel->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(d->unit(), 0);
    }

    // The label stays on one line beside the count, and the window shows its whole title.
    void repeatWindowFitsItsLabelAndTitle_data()
    {
        QTest::addColumn<double>("points");
        QTest::newRow("the desktop's font") << 0.0;
        QTest::newRow("a large font") << 16.0;
    }
    void repeatWindowFitsItsLabelAndTitle()
    {
        QFETCH(double, points);
        frmDelay *d = delay();
        // Zero points keeps the font that the desktop gives. A larger one is set before
        // prepareForRinging, so the window is laid out with it.
        if (points > 0) {
            QFont f = d->font();
            f.setPointSizeF(points);
            d->setFont(f);
        }
        d->prepareForRinging();
        d->show();
        const QLabel *label = d->lblDelay;
        // The text's full width must be less than the label's, or it would wrap to a second line.
        // The checks below follow the row from left to right up to the window's edge.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) < label->width());
        QVERIFY(d->txtDelay->x() > label->geometry().right());
        QVERIFY(d->cboDelay->x() > d->vscDelay->geometry().right());
        QVERIFY(d->cboDelay->geometry().right() < d->width());
        QVERIFY(d->width() >= titleWidth(d->windowTitle()));
        QVERIFY(d->cmdCancel->geometry().right() < d->width());
        d->cmdCancel->click();
    }

    // A ringing that shows its window also tells the desktop's notification service: the
    // window's caption and text, the service's own markup left to it; the notice goes when the
    // window closes. One that shows nothing tells nothing.
    void noticeOfTheRing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("summary"); // empty: no notice
        QTest::addColumn<QString>("body");
        QTest::newRow("a message")
            << entryWith("Time for tea").text() << AlarmCaption.text() << "Time for tea";
        // The message goes out with its markup characters as they are; escaping here would show up
        // twice if the service escaped as well.
        QTest::newRow("markup in the message") << entryWith("<b>Tom & Jerry</b>").text()
                                               << AlarmCaption.text() << "<b>Tom & Jerry</b>";
        AlarmEntry sheet = entryWith("");
        // Writes the number and name straight into the twelve columns from 47, which gives a sheet
        // entry without setShowSheet.
        sheet.setCols(47, u"02) Tab 2   ");
        QTest::newRow("a sheet") << sheet.text() << AlarmCaption.text() << "Show Tab: Tab 2";
        AlarmEntry delayed = entryWith("Again");
        // The word fills the seven status columns, and that makes the entry a delayed copy with
        // the other caption.
        delayed.setCols(1, u"Delayed");
        QTest::newRow("a delayed copy") << delayed.text() << RepeatedAlarmCaption.text() << "Again";
        // The body has plain line feeds and lacks the line break that the window's text has in
        // front.
        QTest::newRow("a message and a file") << entryWith("Backup", "backup.sh").text()
                                              << AlarmCaption.text() << "Backup\nStart: backup.sh";
        AlarmEntry nothing = entryWith("", "backup.sh");
        nothing.setShowNothing();
        QTest::newRow("nothing shown") << nothing.text() << QString() << QString();
    }
    void noticeOfTheRing()
    {
        QFETCH(QString, entry);
        QFETCH(QString, summary);
        QFETCH(QString, body);
        if (!AlarmEntry(entry).file().isEmpty())
            allow(AlarmEntry(entry).file());
        bool upWhileShown = false;
        whenShown(
            messaggio(), [&] { upWhileShown = fakes->notices.up; }, LeaveWith::Ok);
        ring(entry);
        // Lets events queued while the window closed run before the notices are counted.
        QCoreApplication::processEvents();
        if (summary.isEmpty()) {
            QVERIFY(fakes->notices.shown.isEmpty());
            return;
        }
        QCOMPARE(fakes->notices.shown.size(), 1);
        QCOMPARE(fakes->notices.shown.first().summary, summary);
        QCOMPARE(fakes->notices.shown.first().body, body);
        // The notice was up while the window was open and was withdrawn exactly once after it
        // closed.
        QVERIFY(upWhileShown);
        QVERIFY(!fakes->notices.up);
        QCOMPARE(fakes->notices.withdrawn, 1);
    }

    // Picking the notice brings the message window forward over the main window.
    void pickingTheNoticeBringsTheWindowForward()
    {
        // Set at the end of the step, because a failing QTRY_VERIFY leaves just the lambda and the
        // test would otherwise run on as if it had passed.
        bool active = false;
        whenShown(
            messaggio(),
            [&] {
                // The main window has to be in front first, otherwise picking the notice would
                // have nothing to change.
                w->activateWindow();
                QTRY_VERIFY(w->isActiveWindow());
                fakes->notices.pick();
                QTRY_VERIFY(messaggio()->isActiveWindow());
                active = true;
            },
            LeaveWith::Ok);
        ring(entryWith("Time for tea").text());
        QVERIFY(active);
    }

    // The window appears without taking the focus, and in its first second takes no keys, not
    // even its buttons' shortcuts or Escape: those were typed for another window.
    void messageWindowTakesNoKeysAtFirst()
    {
        QVERIFY(messaggio()->testAttribute(Qt::WA_ShowWithoutActivating));
        bool stayed = false, closedLater = false;
        whenShown(
            messaggio(),
            [&] {
                messaggio()->activateWindow(); // a desktop that gives it the focus anyway
                QTest::keyClick(messaggio()->txtMessaggio, Qt::Key_O, Qt::AltModifier);
                QTest::keyClick(messaggio()->txtMessaggio, Qt::Key_R, Qt::AltModifier);
                QTest::keyClick(messaggio()->txtMessaggio, Qt::Key_Escape);
                QTest::keyClick(messaggio()->cmdOK, Qt::Key_Space);
                QTest::keyClick(messaggio(), Qt::Key_Return);
                // Checked after the five keys together: neither did one close the window nor did
                // one open the repeat window.
                stayed = messaggio()->isVisible() && !delay()->isVisible();
                // A little longer than the time in which keys are ignored, so that the next key
                // does not fall on its edge.
                QTest::qWait(KeysIgnoredMs + 100);
                // On the screen, it may take the focus when the user gives it.
                QVERIFY(!messaggio()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
                // The same Escape that was ignored before now closes the window, which shows that
                // the waiting made the difference. It leaves no delayed copy.
                QTest::keyClick(messaggio()->txtMessaggio, Qt::Key_Escape);
                closedLater = !messaggio()->isVisible();
            },
            LeaveWith::Ok);
        ring(entryWith("Time for tea").text());
        QVERIFY(stayed);
        QVERIFY(closedLater);
        QVERIFY(delayedList().isEmpty());
    }

    // The repeat window of a ringing stands just below the message window, centred on it at
    // the width its long title gives it; nearer the screen's end it ends with the message window.
    void repeatWindowStandsBelowTheMessage()
    {
        // 24 wide letters make the repeat window's title long enough to widen the window beyond
        // its own size.
        const AlarmEntry e = entryWith(repeated(u'w', 24));
        QRect message, repeat;
        whenShown(
            messaggio(),
            [&] {
                whenShown(
                    delay(),
                    [&] {
                        // Both frames are read while the two windows are open. They include the
                        // title bars, which the placing has to allow for.
                        message = messaggio()->frameGeometry();
                        repeat = delay()->frameGeometry();
                        delay()->cmdCancel->click();
                    },
                    LeaveWith::Ok);
                messaggio()->cmdRepeat->click();
            },
            LeaveWith::Ok);
        ring(e.text());
        QVERIFY(repeat.width() >= titleWidth(delay()->windowTitle()));
        QVERIFY(repeat.width() > 326); // wider than it was made, for its title
        // QRect's bottom is the last row inside the rectangle, so the first row below it is one
        // more.
        QCOMPARE(repeat.top(), message.bottom() + 1);
        // Halving an odd width loses half a pixel, so the centres may differ by one.
        QVERIFY(qAbs(repeat.center().x() - message.center().x()) <= 1);
    }

    // Where the repeat window's outer corner goes, for a screen of 1000 x 700 from (0, 20).
    void repeatWindowPlaces_data()
    {
        QTest::addColumn<QRect>("over");     // the window it opens below; empty: kept only
        QTest::addColumn<QPoint>("corner");  // the corner asked for when kept only
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("placed");
        const QSize outer(330, 110);
        // The window above has its centre at 300 + 400 / 2 = 500, and half of 330 to the left
        // gives 335. Its lower end is at 200 + 200 = 400.
        QTest::newRow("below, centred") << QRect(300, 200, 400, 200) << QPoint() << outer
                                        << QPoint(335, 400);
        // Below would end at 700 + 110 = 810, past the screen's end at 720. The window then ends
        // level with the other one, at 700 - 110 = 590.
        QTest::newRow("ends with it near the bottom")
            << QRect(300, 500, 400, 200) << QPoint() << outer << QPoint(335, 590);
        // Centred, the left edge would be at 100 - 165 = -65, so it is held at the screen's edge,
        // 0.
        QTest::newRow("below one at the left edge")
            << QRect(0, 200, 200, 200) << QPoint() << outer << QPoint(0, 400);
        QTest::newRow("settings role, on the screen")
            << QRect() << QPoint(400, 300) << outer << QPoint(400, 300);
        // The furthest left edge that still fits is 1000 - 330 = 670.
        QTest::newRow("settings role, past the right edge")
            << QRect() << QPoint(900, 300) << outer << QPoint(670, 300);
        // Both directions are held at once: 670 across, and 20 + 700 - 110 = 610 down.
        QTest::newRow("settings role, past the bottom right")
            << QRect() << QPoint(990, 680) << outer << QPoint(670, 610);
        QTest::newRow("settings role, above and left")
            << QRect() << QPoint(-50, 0) << outer << QPoint(0, 20);
        // Fitting the far edges would push the corner off the screen, so the near edges win and
        // the window runs over at the right and bottom.
        QTest::newRow("a screen too small: the top left shows")
            << QRect() << QPoint(500, 500) << QSize(1200, 900) << QPoint(0, 20);
    }
    void repeatWindowPlaces()
    {
        QFETCH(QRect, over);
        QFETCH(QPoint, corner);
        QFETCH(QSize, outer);
        QFETCH(QPoint, placed);
        const QRect screen(0, 20, 1000, 700);
        // An empty rectangle picks the rule that just keeps the corner on the screen; the others
        // test the place below a window.
        QCOMPARE(over.isEmpty() ? keptOnScreen(corner, outer, screen)
                                : belowWindow(over, outer, screen),
                 placed);
    }

    void countAndBarMoveTogether()
    {
        frmDelay *d = delay();
        d->txtDelay->setText(QStringLiteral("12"));
        // Bar and count add up to 9999: 12 gives 9987, and one step down on the bar makes 13. That
        // way the bar's upper end is the smaller value but the larger count.
        QCOMPARE(d->vscDelay->value(), 9987);
        d->vscDelay->triggerAction(QAbstractSlider::SliderSingleStepSub); // up: one more
        QCOMPARE(d->txtDelay->text(), QStringLiteral("13"));
        d->txtDelay->setText(QString());
        // An empty count stands for 0 on the bar. Setting 9999 again must leave the field empty
        // and not write a 0 into it.
        QCOMPARE(d->vscDelay->value(), 9999);
        d->vscDelay->setValue(9999); // the bar alone never makes the count 0
        QCOMPARE(d->txtDelay->text(), QString());
        d->vscDelay->setValue(0);
        QCOMPARE(d->txtDelay->text(), QStringLiteral("9999"));
    }

    void messageWindowSizeFollowsTheFont_data()
    {
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("text");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("ok");
        // The window is the text plus 79 across and 88 down: 360 + 79 = 439 and 63 + 88 = 151. OK
        // starts at (439 - 169) / 2 = 135, 27 below the text's height.
        QTest::newRow("9 points") << 9.0 << QSize(1280, 900) << QRect(52, 8, 360, 63)
                                  << QSize(439, 151) << QPoint(135, 90);
        // The text does not shrink below 128 x 30, which gives a window of 207 x 118 with room for
        // both buttons.
        QTest::newRow("tiny font: least size") << 2.0 << QSize(1280, 900) << QRect(52, 8, 128, 30)
                                               << QSize(207, 118) << QPoint(19, 57);
        // Here the screen sets the limit: the window gets 1280 - 20 = 1260 across and 900 - 64 =
        // 836 down, and the text what is left, 1181 x 748.
        QTest::newRow("huge font: screen size")
            << 256.0 << QSize(1280, 900) << QRect(52, 8, 1181, 748) << QSize(1260, 836)
            << QPoint(545, 775);
    }
    void messageWindowSizeFollowsTheFont()
    {
        QFETCH(double, fontSize);
        QFETCH(QSize, screen);
        QFETCH(QRect, text);
        QFETCH(QSize, window);
        QFETCH(QPoint, ok);
        const MessageLayout m = messageLayout(fontSize, screen);
        QCOMPARE(m.text, text);
        QCOMPARE(m.window, window);
        QCOMPARE(m.ok, ok);
        // Repeat stands 88 to the right of OK at the same height, whatever the font.
        QCOMPARE(m.repeat, ok + QPoint(88, 0));
    }
};

QTEST_MAIN(TestRinging)
#include "tst_ringing.moc"
