// What a screen reader finds in the main window and in the Find, Options and Alarm/Scheduler
// windows: every control named and in its right role; the sheets' tabs and editor boxes named
// after the sheets, kept current on a sheet switch and a rename.
#include "tests/ui/MainWindowFixture.h"
#include "platform/fake/FakePickers.h"
#include "ui/commands/TabCommands.h"
#include "ui/main/ToolBarButton.h"
#include "ui/main/frmQelActions.h"
#include "ui/windows/frmAlarm.h"
#include "ui/windows/frmOpzioni.h"
#include "ui/windows/frmTrova.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>

using namespace qel;

namespace {

// Builds a fresh main window over fake services for each test and reads it through Qt's
// accessibility interfaces, the way a screen reader does. init() fills the session with three
// sheets first, then makes the main window, installs the Options, Find and Alarm windows and the
// tab commands, and shows it last. Tests then act through tabs, commands or buttons and compare
// the names and roles found afterwards. For whole windows, a recursive walk collects the nameless
// controls into a list that has to stay empty.
QAccessibleInterface *face(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// The controls a user reaches: each needs a name to be read out.
bool isControl(QAccessible::Role r)
{
    // Other roles, such as plain panes and labels, are only walked through: a missing name there
    // is not reported.
    switch (r) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// Every visible control under the interface that has no name, as "role class objectName".
void unnamed(QAccessibleInterface *i, QStringList &out, int depth = 0)
{
    // Ends this branch of the walk: no interface, more than 30 levels below the start, or hidden.
    // A hidden parent takes its children out with it.
    if (!i || depth > 30 || i->state().invisible)
        return;
    // A name made of blanks counts as missing.
    if (isControl(i->role()) && i->text(QAccessible::Name).trimmed().isEmpty()) {
        // Some interfaces stand for an item, such as a tab, and have no QObject of their own; so o
        // can be null below.
        QObject *o = i->object();
        // The labels close by tell which control it is.
        QString near;
        if (auto *wd = qobject_cast<QWidget *>(o); wd && wd->parentWidget()) {
            const auto labels =
                wd->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
            // Both geometries are relative to the same parent, so their centres can be compared. A
            // label 100 pixels to the left and 20 up is 120 away and is listed; 100 and 60 make
            // 160, too far.
            for (QLabel *l : labels)
                if (l->isVisible() &&
                    (l->geometry().center() - wd->geometry().center()).manhattanLength() < 150)
                    near += l->text() + u'|';
        }
        // The last three texts go into one arg() call, so that a "%1" inside a label is not taken
        // for a place to fill.
        out << QStringLiteral("%1 %2 %3 near %4")
                   .arg(int(i->role()))
                   .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QString(),
                        o ? o->objectName() : QString(), near);
    }
    // The entries of a list or a drop-down are its items, named by their own texts.
    if (i->role() == QAccessible::List || i->role() == QAccessible::ComboBox)
        return;
    // A tab bar is itself a control, yet its children are still visited, so each tab needs a name
    // too.
    for (int c = 0; c < i->childCount(); ++c)
        unnamed(i->child(c), out, depth + 1);
}

} // namespace

// QObject has to stay the first base, as moc requires; the fixture is a private base that brings
// the window, the session and the fakes.
class TestAccessibility : public QObject, MainWindowFixture {
    Q_OBJECT

    fake::FakePickers pickers;
    // Set by init() and cleared in cleanup() before the session ends, so no test meets a window of
    // the one before.
    frmOpzioni *options = nullptr;
    frmAlarm *alarm = nullptr;

    NotePad &np() { return session().notepad; }
    // Names in tab order. Qt's tab bar also reports its scroll buttons as children; without the
    // role test they would be counted as sheets.
    QStringList tabNames()
    {
        QStringList names;
        QAccessibleInterface *bar = face(w->tabQel->bar());
        for (int c = 0; c < bar->childCount(); ++c) {
            QAccessibleInterface *tab = bar->child(c);
            if (tab->role() == QAccessible::PageTab)
                names << tab->text(QAccessible::Name);
        }
        return names;
    }
    // Asks for the current box on each call, since a sheet switch can bring another box on screen.
    QString boxName() { return face(w->currentBox())->text(QAccessible::Name); }

private slots:
    void init()
    {
        startServices();
        Session &s = newSession();
        // At 1440 twips to the inch, 15 to the pixel means 96 pixels to the inch.
        s.TwipsPerPixelX = s.TwipsPerPixelY = 15;
        QFile f(home->path() + QStringLiteral("/Work.ini"));
        // Opening for writing is enough to create the file; it stays empty.
        QVERIFY(f.open(QIODevice::WriteOnly));
        np().NumberOfSheets = 3;
        const QStringList captions = {u"Work"_qs, u"-"_qs, u"Shopping"_qs};
        for (int i = 0; i < 3; ++i) {
            np().Sheets[i].Caption = captions[i];
            np().Sheets[i].Text = QStringLiteral("text %1").arg(i + 1);
            // Gives 0, 1, 0: the middle sheet gets a box of its own kind, and the first and third
            // share the other.
            np().Sheets[i].ScrollBarX = qint16(i % 2);
        }
        makeMainWindow();
        options = installOptionsWindow(*w, session(), services(), pickers, u"demo\r\n"_qs);
        installFindWindow(*w, session(), services(), rt->search);
        alarm = installAlarmWindow(*w, session(), services());
        installTabCommands(*w, session(), services(), rt->search);
        showMainWindow();
    }
    void cleanup()
    {
        options = nullptr;
        alarm = nullptr;
        endSession();
    }

    void sheetsAreNamedByNumberAndCaption()
    {
        // Sheets are counted from 1, and a caption of "-" is read as no caption: the number stands
        // alone.
        QCOMPARE(tabNames(), (QStringList{u"Sheet 1: Work"_qs, u"Sheet 2"_qs,
                                          u"Sheet 3: Shopping"_qs}));
        QCOMPARE(face(w->currentBox())->role(), QAccessible::EditableText);
        QCOMPARE(boxName(), u"Sheet 1: Work"_qs);
        // A switch, to the box without word wrap and back to the other one.
        w->tabQel->bar()->setCurrentIndex(1);
        QCOMPARE(w->currentBox(), w->txtQel[1]);
        QCOMPARE(boxName(), u"Sheet 2"_qs);
        // The third sheet uses the box that showed the first, so a name given only once would
        // still say "Sheet 1: Work".
        w->tabQel->bar()->setCurrentIndex(2);
        QCOMPARE(boxName(), u"Sheet 3: Shopping"_qs);
        // A rename through the command.
        fakes->dialogs.inputs.enqueue(u"Groceries & more"_qs);
        w->buildTabPopUp(); // the pop-up's items, as its opening sets them
        // The command asks for the caption while it runs, so the answer had to be queued before
        // this.
        w->action(Cmd::mnuRenameTabItem)->trigger();
        QCOMPARE(np().Sheets[2].Caption, u"Groceries & more"_qs);
        // Tab texts use "&" to mark an access key; the spoken name must still hold the caption's
        // own "&".
        QCOMPARE(tabNames().value(2), u"Sheet 3: Groceries & more"_qs);
        QCOMPARE(boxName(), u"Sheet 3: Groceries & more"_qs);
        // A tab added: named too.
        w->buildTabPopUp();
        w->action(Cmd::mnuAddItem)->trigger();
        QCOMPARE(tabNames().size(), 4);
        // CurrentSheet counts from 0 and the name from 1: index 3 is "Sheet 4". The new sheet has
        // no caption yet.
        QCOMPARE(tabNames().value(np().CurrentSheet),
                 QStringLiteral("Sheet %1").arg(np().CurrentSheet + 1));
    }

    void toolBarButtonsArePushButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stays");
        // One index serves both toolBarRows() and toolButtons, so the two must keep the same
        // order.
        for (int i = 0; i < ToolButtonCount; ++i) {
            const ToolBarRow &row = toolBarRows()[size_t(i)];
            QString name = QString::fromLatin1(row.caption);
            name.remove(u'&');
            QTest::newRow(row.caption) << i << name << row.stays;
        }
    }
    void toolBarButtonsArePushButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, name);
        QFETCH(bool, stays);
        QPushButton *b = w->toolButtons[size_t(button)];
        QAccessibleInterface *i = face(b);
        // Stops here on null, as the lines below use the interface unchecked.
        QVERIFY(i);
        QCOMPARE(i->role(), QAccessible::Button);
        QCOMPARE(i->text(QAccessible::Name), name);
        QCOMPARE(i->text(QAccessible::Description),
                 QString::fromUtf8(toolBarRows()[size_t(button)].toolTip).trimmed());
        // The state's fields are single bits; the cast gives QCOMPARE two values of one type.
        QCOMPARE(bool(i->state().checkable), stays);
        QVERIFY(!i->state().checked);
        if (stays) {
            const QSignalBlocker quiet(b); // down as while its window is up, without opening it
            b->setChecked(true);
            QVERIFY(i->state().checked);
            QVERIFY(i->state().pressed);
            // The blocker lives to the end of this block, so coming up again is silent too.
            b->setChecked(false);
        }
        QAccessibleActionInterface *act = i->actionInterface();
        QVERIFY(act);
        // Press is offered exactly while the button is enabled, also for the buttons that stay
        // down.
        QCOMPARE(act->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 b->isEnabled());
    }

    // The press of a reader runs the button's command as a click does.
    void pressingTheAboutButtonRunsItsCommand()
    {
        int runs = 0;
        w->provideCommand(Cmd::mnuHelpItem, [&runs] { ++runs; });
        w->action(Cmd::mnuHelpItem)->setEnabled(true);
        QPushButton *b = w->toolButtons[size_t(cmdHelp)];
        // A disabled button offers no press, and the count would stay at 0.
        b->setEnabled(true);
        face(b)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(runs, 1);
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        // One row for each window, so a nameless control in one does not hide the result of the
        // others.
        for (const char *name : {"main", "find", "options", "alarm"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyControlIsNamed()
    {
        QFETCH(QString, window);
        QStringList missing;
        if (window == u"main") {
            unnamed(face(w.get()), missing);
        } else if (window == u"find") {
            // The Find window is still up when trigger() returns, so it can be walked afterwards.
            w->action(Cmd::mnuFindItem)->trigger();
            auto *t = w->findChild<frmTrova *>();
            QVERIFY(t && t->isVisible());
            unnamed(face(t), missing);
        } else {
            // The casts give both branches one type, which the conditional operator needs.
            QDialog *d = window == u"options" ? static_cast<QDialog *>(options)
                                               : static_cast<QDialog *>(alarm);
            // The walk runs inside the callback, which must be set before the trigger and done
            // when that returns. Without this flag a window that never opened would pass, its list
            // being empty.
            bool seen = false;
            whenShown(d, [&] {
                unnamed(face(d), missing);
                seen = true;
            });
            w->action(window == u"options" ? Cmd::mnuOptionsItem : Cmd::mnuAlarmItem)->trigger();
            QVERIFY(seen);
        }
        // A failure prints every nameless control found, one to a line.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
