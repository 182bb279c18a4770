// The About window, its address tool tips, and the help commands with their topic viewer.
#include "tests/ui/MainWindowFixture.h"
#include "ui/windows/frmInfo.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace qel;

namespace {

// Section numbers stand both in the contents list and before the headings themselves, and the
// lines end in CRLF. Two tests rely on its layout: the first three characters are "Qel", and the
// words after "0. " are the ones highlighted on the first opening.
const QString ReadMe = QStringLiteral("Qel 4.10\r\n\r\n0. Table of Contents\t\r\n   1. Setup\r\n"
                                      "   A. Credits (Acknowledgements)\r\n\r\n1. Setup\r\n"
                                      "Copy the files.\r\n\r\nA. Acknowledgements\r\nThanks.\r\n");
// Holds one case of each kind the parser must cope with: a header, a comment, a topic numbered 1,
// a topic whose number is the letter x, and a last topic followed by blank lines. The x topic is
// dropped together with its "ignored" line, so that text must not end up in topic 1.
const QString HelpFile =
    QStringLiteral("QELHELP 1\r\n# a comment\r\n@topic 1 Qel Help Topics\r\nChoose a topic:\r\n"
                   "  700 What's new\r\n@topic x Broken\r\nignored\r\n@topic 700 What's new\r\n"
                   "Version 4.10.\r\n\r\n");

// Sends the event straight to the widget, so its handlers have run when this returns. The real
// pointer stays where it is, which keeps the test independent of the desktop.
void mouseMove(QWidget *w, QPoint at = QPoint(3, 3))
{
    QMouseEvent e(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// A test calls create() after init() has written the help file, then goes through the main
// window's actions as a user would. The read-me text and the warning flag are members because the
// window reads them through callbacks.
class TestFrmInfo : public QObject, MainWindowFixture {
    Q_OBJECT

    QString readMe = ReadMe;
    bool readMeIsWarning = false;
    int trayCalls = 0;

    // findChild() gives null when there is no such child, so create() has to come first.
    frmInfo *about() { return w->findChild<frmInfo *>(); }
    HelpViewer *viewer() { return w->findChild<HelpViewer *>(); }
    void create()
    {
        makeMainWindow();
        w->hooks().systemTray = [this] { ++trayCalls; };
        installAboutWindow(
            *w, session(), services(), [this] { return readMe; },
            [this] { return readMeIsWarning; });
        showMainWindow();
        QCoreApplication::processEvents();
    }
    // Opens the About window; `during` looks at it, then OK closes it.
    void openAbout(const std::function<void(frmInfo *)> &during)
    {
        bool ran = false;
        // Triggering the command does not return until the window closes, so the checks are queued
        // beforehand and run inside the window's own event loop. If the window never opens, ran
        // stays false and the test fails after the trigger.
        QTimer::singleShot(0, this, [&] {
            if (about()->isVisible()) {
                ran = true;
                // A failed check inside the callback returns from the callback alone. The click on
                // OK below still happens, so a failure cannot leave the test waiting in the modal
                // window.
                during(about());
                about()->cmdOK->click();
            }
        });
        w->action(Cmd::mnuAboutItem)->trigger();
        QVERIFY(ran);
        QVERIFY(!about()->isVisible());
        QVERIFY(!w->isBusy());
    }
    static QString selected(frmInfo *a) { return a->txtReadMe->textCursor().selectedText(); }

private slots:
    void init()
    {
        startServices();
        Session &s = newSession();
        // The file is flushed and closed when f goes out of scope at the end of init(), before the
        // test function runs.
        QFile f(home->path() + QStringLiteral("/Qel.hlp"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(HelpFile.toUtf8());
        NotePad &np = s.notepad;
        np.NumberOfSheets = 1;
        np.Sheets[0].Caption = QStringLiteral("Tab 1");
        np.Sheets[0].FontName = QStringLiteral("Courier New");
        np.Sheets[0].FontSize = 9;
        // QtTest uses one object for all test functions and data rows, so what one test changed
        // must be put back here.
        readMe = ReadMe;
        readMeIsWarning = false;
        trayCalls = 0;
    }
    void cleanup() { endSession(); }

    void helpFileTopics_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("lastText");
        QTest::newRow("topics") << HelpFile << QList<int>{1, 700}
                                << QStringLiteral("Version 4.10.");
        // There is a well-formed topic line but no "QELHELP 1" before it, so no topic at all is
        // expected.
        QTest::newRow("not a help file")
            << QStringLiteral("@topic 1 A\ntext") << QList<int>{} << QString();
        QTest::newRow("empty") << QString() << QList<int>{} << QString();
    }
    void helpFileTopics()
    {
        QFETCH(QString, content);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, lastText);
        const QList<HelpTopic> topics = parseHelpFile(content);
        QList<int> got;
        for (const HelpTopic &t : topics)
            got.append(t.number);
        QCOMPARE(got, numbers);
        // first() and last() may not be called on an empty list, which is the right result for two
        // of the rows.
        if (!topics.isEmpty()) {
            QCOMPARE(topics.first().title, QStringLiteral("Qel Help Topics"));
            // CRLF has become a single line feed, the two spaces before 700 are kept and the end
            // of the topic has no line break.
            QCOMPARE(topics.first().text, QStringLiteral("Choose a topic:\n  700 What's new"));
            QCOMPARE(topics.last().text, lastText);
        }
    }

    void aboutHighlightsContentsOnlyTheFirstTime()
    {
        create();
        QVERIFY(w->action(Cmd::mnuAboutItem)->isEnabled());
        openAbout([&](frmInfo *a) {
            QVERIFY(w->isBusy());
            QCOMPARE(a->windowTitle(), QStringLiteral("Qel - Informations About Qel"));
            QCOMPARE(a->lblVersion->text(),
                     QStringLiteral("Version 4.10 - For Linux"));
            QCOMPARE(selected(a), QStringLiteral("Table of Contents"));
            // Leaves "Qel", positions 0 to 3, selected. The next opening must find this selection
            // still there, which shows that the contents heading is not highlighted again.
            QTextCursor c = a->txtReadMe->textCursor();
            c.setPosition(0);
            c.setPosition(3, QTextCursor::KeepAnchor);
            a->txtReadMe->setTextCursor(c);
        });
        openAbout([&](frmInfo *a) { QCOMPARE(selected(a), QStringLiteral("Qel")); });
        w->setBusy(true);
        w->action(Cmd::mnuAboutItem)
            ->trigger(); // returns at once: nothing waits for a window to close
        QVERIFY(!about()->isVisible());
    }

    void aboutShowsStartUpWarning()
    {
        create();
        // Start-up puts its warning there only after the window's command is installed.
        readMe = QStringLiteral("\r\n Qel Warning! \r\nThe File \"ReadMe.txt\" is missing.");
        readMeIsWarning = true;
        openAbout([&](frmInfo *a) {
            // The selection is the whole second line, its outer spaces included, without the line
            // breaks around it.
            QCOMPARE(selected(a), QStringLiteral(" Qel Warning! "));
            // In bold, size 11, in place of the read-me.
            QVERIFY(a->txtReadMe->font().bold());
            QCOMPARE(a->txtReadMe->font().pointSizeF(), 11.0);
        });
    }

    void addressToolTips_data()
    {
        QTest::addColumn<bool>("url");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("home page")
            << true << QStringLiteral(" Click to Copy the URL of the HomePage. ")
            << QStringLiteral(" Good! Now You Can Paste the URL of \n  the HomePage in Your "
                              "WWW Browser. ");
        QTest::newRow("e-mail")
            << false << QStringLiteral(" Click to Copy the eMail Address. ")
            << QStringLiteral(" Good! Now You Can Paste the \n  Address in Your eMail Program. ");
    }
    void addressToolTips()
    {
        QFETCH(bool, url);
        QFETCH(QString, before);
        QFETCH(QString, after);
        create();
        openAbout([&](frmInfo *a) {
            QLabel *label = url ? a->lblURL : a->lblEMail;
            mouseMove(label);
            QVERIFY(a->lblToolTip->isVisible());
            QCOMPARE(a->lblToolTip->text(), before);
            QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
            QCOMPARE(fakes->clipboard.content, label->text());
            QCOMPARE(a->lblToolTip->text(), after);
            mouseMove(a->cmdOK);
            QVERIFY(!a->lblToolTip->isVisible());
            // The clipboard no longer holds the address when the pointer comes back, so the tip
            // must offer to copy again.
            fakes->clipboard.content = QStringLiteral("something else");
            mouseMove(label);
            QCOMPARE(a->lblToolTip->text(), before);
        });
    }

    void helpCommands_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("onTop");
        QTest::addColumn<QString>("shown");
        // The first number is the index of the help menu item: item 0 shows topic 1 and item 3
        // shows topic 700.
        QTest::newRow("contents") << 0 << false
                                  << QStringLiteral("Choose a topic:\n  700 What's new");
        QTest::newRow("what's new, on top") << 3 << true << QStringLiteral("Version 4.10.");
    }
    void helpCommands()
    {
        QFETCH(int, item);
        QFETCH(bool, onTop);
        QFETCH(QString, shown);
        create();
        w->action(Cmd::mnuTopItem)->setChecked(onTop);
        w->action(Cmd::mnuHelpItem, item)->trigger();
        QVERIFY(w->windowFlags().SkipNextActivation);
        QVERIFY(viewer()->isVisible());
        QCOMPARE(viewer()->txtTopic->toPlainText(), shown);
        // The system tray hook counts its calls: one is expected when the main window is on top,
        // none otherwise.
        QCOMPARE(trayCalls, onTop ? 1 : 0);
        // The search narrows the list to the topics that hold the word.
        viewer()->txtSearch->setText(QStringLiteral("version"));
        // The search ignores case: "version" matches "Version 4.10." in the second topic, while
        // topic 1 has no such word.
        QVERIFY(viewer()->lstTopics->item(0)->isHidden());
        QVERIFY(!viewer()->lstTopics->item(1)->isHidden());
        QVERIFY(w->toolButtons[cmdHelp]->isEnabled());
    }
};

QTEST_MAIN(TestFrmInfo)
#include "tst_frminfo.moc"
