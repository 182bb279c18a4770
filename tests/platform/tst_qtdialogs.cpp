// The desktop's message and input boxes: as wide as their titles, their lines unbroken, over the
// program's window.
#include "platform/qt/QtServices.h"
#include "platform/qt/WindowWidth.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace qel;

namespace {

// What was read from a box while it was open. The parent is kept only to be compared with the
// owner.
struct Seen {
    int width = 0;
    QString title;
    QWidget *parent = nullptr;
    QList<QPair<QString, int>> labels; // text, height
};

// Looks at the box once it is up, then closes it.
Seen lookAtTheBox()
{
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        seen.width = box->width();
        seen.title = box->windowTitle();
        seen.parent = box->parentWidget();
        // Empty or hidden labels are left out, as their heights say nothing about the text on
        // show.
        for (QLabel *l : box->findChildren<QLabel *>())
            if (!l->text().isEmpty() && l->isVisible())
                seen.labels.append({l->text(), l->height()});
        // The call that opened the box returns only when the box closes, so without this the test
        // would hang. The cast relies on both kinds of box being a QDialog.
        static_cast<QDialog *>(box)->reject();
    });
    return seen;
}

// The widest a title can be expected to make a box: the screen's usable width less 40 pixels.
int screenRoom()
{
    return QGuiApplication::primaryScreen()->availableGeometry().width() - 40;
}

} // namespace

class TestQtDialogs : public QObject {
    Q_OBJECT

    QtDialogs dialogs;
    QWidget owner;

private slots:
    void initTestCase()
    {
        owner.resize(600, 400);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // Registered once for all rows; each box must then report this window as its parent.
        setDialogOwner(&owner);
    }

    void boxesAreAsWideAsTheirTitlesAndLines_data()
    {
        QTest::addColumn<bool>("input");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("rename a tab")
            << true << u"Qel - Rename the 3rd Tab"_qs << u"Insert New Caption (Max 64 Chars):"_qs;
        QTest::newRow("remove a tab")
            << false << u"Qel - Remove the Selected Tab"_qs << u"Remove the Selected Tab?"_qs;
        // The title is far wider than the text, so a box sized by its text alone would fail here.
        QTest::newRow("long title, short text")
            << false << u"PassWord Required for the NotePad \"Household Accounts 2026\""_qs
            << u"OK"_qs;
        QTest::newRow("a long line stays whole")
            << false << u"Qel Warning!"_qs
            << u"There Are 12 NotePads in the Current Directory "
               u"(\"/home/someone/.local/share/Qel\").\n\n"
               u"Qel Will Show in the ToolBar Only the First 8 of Them."_qs;
    }
    void boxesAreAsWideAsTheirTitlesAndLines()
    {
        QFETCH(bool, input);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const Seen seen = lookAtTheBox();
        if (input)
            dialogs.input(text, title, QString(), -1, -1);
        else
            dialogs.message(text, title, MsgIcon::Exclamation, MsgButtons::Ok, 0);
        QCOMPARE(seen.title, title);
        // A title too wide for the screen asks only for the room there is: with 1240 pixels of
        // room, a title of 1300 needs a box of at least 1240.
        QVERIFY2(seen.width >= std::min(titleWidth(title), screenRoom()),
                 QByteArray::number(seen.width));
        QCOMPARE(seen.parent, &owner);
        // Without this flag a box that never showed the text would pass, since the loop would skip
        // all its labels.
        bool found = false;
        for (const auto &[label, height] : seen.labels) {
            if (label != text)
                continue;
            found = true;
            // One text line for each of its lines: nothing wrapped.
            const int lines = int(text.count(u'\n')) + 1;
            const int line = QFontMetrics(QApplication::font()).lineSpacing();
            // The spare line allows for padding but not for a wrap. The long row has two line
            // feeds, so three lines; at a spacing of 20 its label must stay below 80, which a
            // fourth line would reach.
            QVERIFY2(height < (lines + 1) * line, QByteArray::number(height));
        }
        QVERIFY(found);
    }
};

// Real widgets are shown, so this needs a full QApplication.
QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
