// The theme sounds' way out when the desktop has no sound server: the caller is told, so that it
// rings the X bell instead, and is told at once.
#include "platform/qt/ThemeSound.h"

#include <QElapsedTimer>
#include <QtTest>

class TestThemeSound : public QObject {
    Q_OBJECT
private slots:
    void withoutASoundServerNothingPlays_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::newRow("the alarm") << QByteArray("alarm-clock-elapsed");
        QTest::newRow("the bell") << QByteArray("bell");
    }
    void withoutASoundServerNothingPlays()
    {
        QFETCH(QByteArray, event);
        qputenv("PULSE_SERVER", "unix:/nonexistent/qel-test/native");
        // Twice: a failed connection is tried afresh at the next sound.
        QVERIFY(!qel::playThemeSound(event.constData(), "test"));
        QVERIFY(!qel::playThemeSound(event.constData(), "test"));
    }
};

QTEST_GUILESS_MAIN(TestThemeSound)
#include "tst_themesound.moc"
