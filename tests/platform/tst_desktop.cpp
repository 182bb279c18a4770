// The choice of the platform plugin on a Wayland session, and the clipboard that watches the
// compositor's clipboard for the history.
#include "platform/Desktop.h"
#include "platform/fake/Fakes.h"
#include "platform/qt/WaylandClipboard.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qel;

namespace {

// A stand-in for wl-paste: a script that writes what the real one would and ends as it would.
QString writeScript(const QTemporaryDir &dir, const QByteArray &body)
{
    // The name is fixed, so a second script written into the same folder replaces the first.
    const QString path = dir.filePath(QStringLiteral("wl-paste"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write("#!/bin/sh\n" + body + "\n");
    // Closed before anyone runs it: this writes out the buffered bytes, and Linux refuses to
    // execute a file that is still open for writing.
    f.close();
    // A newly created file has no execute permission, and without it the script could not be
    // started by its path.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void platformChoice_data()
    {
        QTest::addColumn<QByteArray>("qpa");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QStringList>("args");
        // An empty value means that no plugin is forced and Qt's own choice stands.
        QTest::addColumn<QByteArray>("chosen");
        const QStringList none;
        QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray("x11")
                                     << QByteArray(":0") << none << QByteArray();
        QTest::newRow("Wayland with XWayland") << QByteArray() << QByteArray("wayland-0")
                                               << QByteArray("wayland") << QByteArray(":0") << none
                                               << QByteArray("xcb");
        // The session type alone is enough, without a Wayland display name, and its case does not
        // matter.
        QTest::newRow("session type only") << QByteArray() << QByteArray() << QByteArray("Wayland")
                                           << QByteArray(":1") << none << QByteArray("xcb");
        // The xcb plugin needs an X display to connect to, so with none it must not be chosen.
        QTest::newRow("no XWayland") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                     << QByteArray() << none << QByteArray();
        QTest::newRow("user's environment") << QByteArray("wayland") << QByteArray("wayland-0")
                                            << QByteArray() << QByteArray(":0") << none
                                            << QByteArray();
        // The option is found behind another argument, not just in first place.
        QTest::newRow("user's argument")
            << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray(":0")
            << QStringList{QStringLiteral("/M"), QStringLiteral("-platform"),
                           QStringLiteral("wayland")}
            << QByteArray();
        QTest::newRow("switches only") << QByteArray() << QByteArray("wayland-0") << QByteArray()
                                       << QByteArray(":0") << QStringList{QStringLiteral("/OPEN:W")}
                                       << QByteArray("xcb");
    }
    void platformChoice()
    {
        QFETCH(QByteArray, qpa);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, session);
        QFETCH(QByteArray, display);
        QFETCH(QStringList, args);
        QFETCH(QByteArray, chosen);
        QCOMPARE(chooseQpaPlatform(qpa, wayland, session, display, args), chosen);
    }

    // Texts arrive cut anywhere; each ends at its NUL and becomes CR LF on our side.
    void watcherTextsInPieces()
    {
        // Stands for the clipboard that the watching one wraps: it answers reads until a watched
        // text is complete, and it takes the writes.
        fake::FakeClipboard focused;
        focused.content = QStringLiteral("focused");
        WaylandClipboard c(focused);
        QSignalSpy changed(&c, &WaylandClipboard::changed);
        QCOMPARE(c.text(), QStringLiteral("focused")); // nothing watched yet
        // The line feed does not end a text, only a NUL does, so this piece is held back and
        // neither the text nor the signal count moves.
        c.takeWatcherOutput("one\ntw");
        QCOMPARE(c.text(), QStringLiteral("focused"));
        QCOMPARE(changed.count(), 0);
        // The lengths are given because a QByteArray made from a plain literal would stop at the
        // first NUL. The ten bytes are NUL, "caf", two for é, CR, LF, "x" and NUL. They complete
        // "one\ntwo" and a second text in one call: the last one wins, changed is emitted once,
        // and a CR LF already there is not doubled.
        c.takeWatcherOutput(QByteArray("o", 1) + QByteArray("\0caf\xc3\xa9\r\nx\0", 10));
        QCOMPARE(c.text(), QStringLiteral("caf\u00e9\r\nx"));
        QCOMPARE(changed.count(), 1);
        QVERIFY(c.readsWhileHidden());
        c.setText(QStringLiteral("mine"));
        QCOMPARE(focused.content, QStringLiteral("mine")); // writing goes through Qt
    }

    // The real watcher process: texts through a script, and a compositor without data-control.
    void watcherProcess()
    {
        QTemporaryDir dir;
        fake::FakeClipboard focused;
        {
            WaylandClipboard c(focused);
            QSignalSpy changed(&c, &WaylandClipboard::changed);
            // The doubled backslash leaves \000 for the shell's printf, which writes the NUL. The
            // sleep keeps the process alive, as a watcher would be, so the clipboard is destroyed
            // while it still runs.
            c.start(writeScript(dir, "printf 'first\\000second\\000'; sleep 30"));
            QTRY_COMPARE(c.text(), QStringLiteral("second"));
            QVERIFY(c.readsWhileHidden());
        } // ends the watcher without waiting for it
        WaylandClipboard refused(focused);
        // Set up before start, so that a failure reported at once is counted too.
        QSignalSpy unavailable(&refused, &WaylandClipboard::becameUnavailable);
        refused.start(writeScript(
            dir, "echo 'Watch mode requires a compositor that supports wlroots data-control "
                 "protocol' >&2; exit 1"));
        QTRY_COMPARE(unavailable.count(), 1);
        QVERIFY(!refused.readsWhileHidden());
        // Set after the watcher has failed, so the read below shows that the text comes from the
        // wrapped clipboard as it is now, not from a copy taken earlier.
        focused.content = QStringLiteral("while focused");
        QCOMPARE(refused.text(), QStringLiteral("while focused"));

        WaylandClipboard missing(focused);
        QSignalSpy gone(&missing, &WaylandClipboard::becameUnavailable);
        // A program that cannot be started has no exit code; QProcess reports it as an error and
        // never as finished. It must still lead to the same signal as the failing script above.
        missing.start(dir.filePath(QStringLiteral("no-such-program")));
        QTRY_COMPARE(gone.count(), 1);
        QVERIFY(!missing.readsWhileHidden());
    }
};

// QProcess and the QTRY checks need an event loop but no display, so a core application is enough.
QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
