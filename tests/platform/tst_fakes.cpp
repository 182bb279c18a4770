/*
 * Checks the test doubles that other tests can lean on: dialogs that hand out queued answers and
 * record their questions, and a locale that can be pinned to fixed formats.
 */
#include "platform/Locale.h"
#include "platform/fake/Fakes.h"

#include <QtTest>

using namespace qel;

class TestFakes : public QObject {
    Q_OBJECT
private slots:
    void servicesAnswerAsScripted()
    {
        {
            fake::FakeServices fakes;
            // The calls go through the general interface, which shows that the fake dialogs are
            // wired into it.
            Services &services = fakes;
            fakes.dialogs.answers.enqueue(MsgAnswer::Yes);
            QCOMPARE(services.dialogs->message("a", WarningTitle, MsgIcon::Question,
                                               MsgButtons::YesNo, 1),
                     MsgAnswer::Yes);
            // With nothing scripted a question is declined, the safe answer.
            QCOMPARE(services.dialogs->message("b", WarningTitle, MsgIcon::Question,
                                               MsgButtons::YesNo, 1),
                     MsgAnswer::No);
            // Both questions are recorded, the unscripted one too.
            QCOMPARE(fakes.dialogs.messages.size(), 2);
            QCOMPARE(fakes.dialogs.messages[0].defaultButton, 1);
        }
    }
    void pinnedLocaleFormats()
    {
        Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Locale::groupSeparator(), QStringLiteral(","));
        QCOMPARE(Locale::toUpper(QStringLiteral("àbc")), QStringLiteral("ÀBC"));
        // A second pin replaces the first without an unpin between them.
        Locale::pin(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(Locale::decimalSeparator(), QStringLiteral(","));
        // The pin is held by the class, not by an object, so it would outlast this test.
        Locale::unpin();
    }
};

QTEST_MAIN(TestFakes)
#include "tst_fakes.moc"
