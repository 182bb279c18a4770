// What a ringing alarm tells the desktop besides its window, where the desktop lacks the parts:
// without a sound server the caller is told at once (and rings the X bell), without a session bus
// no notice is shown and nothing else changes. With the real parts: tests/e2e.
#include "platform/qt/QtNotices.h"
#include "platform/qt/ThemeSound.h"

#include <QtTest>

using namespace qel;

class TestAlarmSignals : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("PULSE_SERVER", "unix:/nonexistent/qel-test/native");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/qel-test/bus");
    }

    void withoutASoundServerNothingPlays_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::newRow("the alarm") << QByteArray("alarm-clock-elapsed");
        QTest::newRow("the bell") << QByteArray("bell");
    }
    void withoutASoundServerNothingPlays()
    {
        QFETCH(QByteArray, event);
        // Twice: a failed connection is tried afresh at the next sound.
        QVERIFY(!playThemeSound(event.constData(), "test"));
        QVERIFY(!playThemeSound(event.constData(), "test"));
    }

    void withoutABusNoNotice()
    {
        QtNotices notices;
        int picked = 0;
        notices.show({QStringLiteral("Qel Alarm!"), QStringLiteral("Time for tea")}, this,
                     [&] { ++picked; });
        QCoreApplication::processEvents();
        notices.withdraw();
        notices.withdraw();
        QCOMPARE(picked, 0);
    }

    // The notice's body is the service's markup: the text's own markup characters show as
    // typed.
    void bodyMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("markup");
        QTest::newRow("plain") << "Time for tea" << "Time for tea";
        QTest::newRow("tags and ampersands")
            << "<b>Tom & Jerry</b>" << "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;";
        QTest::newRow("an entity typed") << "&amp;" << "&amp;amp;";
        QTest::newRow("lines") << "Show Tab: a\nStart: b" << "Show Tab: a\nStart: b";
    }
    void bodyMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QString, markup);
        QCOMPARE(noticeMarkup(text), markup);
    }
};

QTEST_GUILESS_MAIN(TestAlarmSignals)
#include "tst_alarmsignals.moc"
