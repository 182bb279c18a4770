// The main window's editor boxes and its menus: every menu key runs its command or, with the
// command disabled, nothing; the box's context menu holds the Edit menu's commands.
#include "tests/ui/MainWindowFixture.h"
#include "ui/main/EditorCommands.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

using namespace qel;

namespace {

const QString Text = QStringLiteral("abc\r\ndef");

} // namespace

class TestEditorKeys : public QObject, MainWindowFixture {
    Q_OBJECT

    // The box of sheet `index`: the first sheet wraps its lines, the second does not.
    EditorBox *showBox(int index)
    {
        w->tabQel->bar()->setCurrentIndex(index);
        EditorBox *box = w->currentBox();
        [&] { QCOMPARE(box, w->txtQel[size_t(index)]); }();
        box->setFocus();
        return box;
    }
    void set(EditorBox *box, int start, int length)
    {
        box->setText(Text);
        QVERIFY(box->setSelection(start, length));
    }

private slots:
    void init()
    {
        startServices();
        Session &s = newSession();
        QFile f(home->path() + QStringLiteral("/Work.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        NotePad &np = s.notepad;
        np.NumberOfSheets = 3;
        for (int i = 0; i < 3; ++i) {
            np.Sheets[i].Caption = QStringLiteral("Tab %1").arg(i + 1);
            np.Sheets[i].Text = Text;
            np.Sheets[i].ScrollBarX = qint16(i % 2); // the second sheet does not wrap
        }
        makeMainWindow();
        showMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    void cleanup() { endSession(); }

    void menuKeysWinOverTheBox_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::newRow("box with word wrap") << 0;
        QTest::newRow("box without word wrap") << 1;
    }
    void menuKeysWinOverTheBox()
    {
        QFETCH(int, sheet);
        EditorBox *box = showBox(sheet);
        const QList<QAction *> commands = menuKeyCommands(*w);
        QVERIFY(commands.size() >= 45);
        for (QAction *a : {w->action(Cmd::mnuNewItem), w->action(Cmd::mnuRestoreItem),
                           w->action(Cmd::mnuKillItem), w->action(Cmd::mnuAlarmItem),
                           w->action(Cmd::mnuUndoItem), w->action(Cmd::mnuDeleteItem),
                           w->action(Cmd::mnuLoad9Item)})
            QVERIFY(commands.contains(a));
        for (QAction *a : commands) {
            w->provideCommand(a, [] {}); // what the command does is not this test's matter
            a->setVisible(true);
            QSignalSpy runs(a, &QAction::triggered);
            for (const QKeySequence &key : a->shortcuts()) {
                const QKeyCombination k = key[0];
                const QByteArray what = (a->text() + u' ' + key.toString()).toUtf8();
                // Enabled: the command runs, the text stays as it was.
                set(box, 1, 2);
                a->setEnabled(true);
                QTest::keyClick(box, k.key(), k.keyboardModifiers());
                QVERIFY2(runs.size() == 1, what);
                QVERIFY2(box->text() == Text, what);
                // Disabled: nothing at all, with a selection or with the caret alone. Del alone
                // still deletes the character after the caret.
                // The modifier keys come first and the selection's commands follow the box on
                // every key: the command is kept off after them.
                const auto off =
                    connect(box, &EditorBox::userInput, this, [a] { a->setEnabled(false); });
                for (const int length : {2, 0}) {
                    set(box, 1, length);
                    a->setEnabled(false);
                    QTest::keyClick(box, k.key(), k.keyboardModifiers());
                    QVERIFY2(runs.size() == 1, what);
                    const bool del = key == QKeySequence(Qt::Key_Delete) && length == 0;
                    QVERIFY2(box->text() == (del ? QStringLiteral("ac\r\ndef") : Text), what);
                    QVERIFY2(box->selStart() == 1, what);
                }
                disconnect(off);
                runs.clear();
            }
        }
    }

    // The sheet keys, from either box, go round the sheets; the box of the sheet shown has the
    // focus and no key reached a sheet's text.
    void sheetKeysGoRoundTheSheets_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("to");
        const int ctrl = Qt::ControlModifier, ctrlShift = ctrl | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Tab, wrapping to no wrap") << 0 << int(Qt::Key_Tab) << ctrl << 1;
        QTest::newRow("Ctrl+PgDn, no wrap to wrapping") << 1 << int(Qt::Key_PageDown) << ctrl << 2;
        QTest::newRow("Ctrl+Tab after the last") << 2 << int(Qt::Key_Tab) << ctrl << 0;
        QTest::newRow("Ctrl+PgDn after the last") << 2 << int(Qt::Key_PageDown) << ctrl << 0;
        QTest::newRow("Ctrl+Shift+Tab before the first")
            << 0 << int(Qt::Key_Tab) << ctrlShift << 2;
        QTest::newRow("Ctrl+Shift+Backtab (as X sends it)")
            << 1 << int(Qt::Key_Backtab) << ctrlShift << 0;
        QTest::newRow("Ctrl+PgUp, no wrap to wrapping") << 1 << int(Qt::Key_PageUp) << ctrl << 0;
        QTest::newRow("Ctrl+PgUp before the first") << 0 << int(Qt::Key_PageUp) << ctrl << 2;
    }
    void sheetKeysGoRoundTheSheets()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, to);
        EditorBox *box = showBox(from % 2 == 1 ? 1 : 0);
        if (from == 2) {
            w->tabQel->bar()->setCurrentIndex(2);
            box = w->currentBox();
            box->setFocus();
        }
        QCOMPARE(session().notepad.CurrentSheet, from);
        set(box, 1, 2);
        session().notepad.UnsavedChanges = false;
        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const NotePad &np = session().notepad;
        QCOMPARE(np.CurrentSheet, to);
        QCOMPARE(w->tabQel->bar()->currentIndex(), to);
        EditorBox *shown = w->currentBox();
        QCOMPARE(shown, w->txtQel[size_t(to % 2)]);
        QVERIFY(shown->isVisible());
        QVERIFY(!w->txtQel[size_t(1 - to % 2)]->isVisible() || to % 2 == from % 2);
        QCOMPARE(QApplication::focusWidget(), shown);
        // The sheet left keeps its text and selection; switching is no change to save.
        QCOMPARE(np.Sheets[from].Text, Text);
        QCOMPARE(np.Sheets[from].SelStart, 1);
        QCOMPARE(np.Sheets[from].SelLength, 2);
        QCOMPARE(shown->text(), Text);
        QVERIFY(!np.UnsavedChanges);
        // Typing goes on in the sheet shown.
        QTest::keyClicks(shown, QStringLiteral("x"));
        QCOMPARE(shown->text().count(u'x'), 1);
    }

    // With one sheet the keys do nothing, and Tab alone still types a tab.
    void sheetKeysWithOneSheet()
    {
        session().notepad.NumberOfSheets = 1;
        w->showTabs();
        EditorBox *box = showBox(0);
        set(box, 0, 0);
        for (int k : {int(Qt::Key_Tab), int(Qt::Key_PageDown), int(Qt::Key_PageUp)})
            QTest::keyClick(box, Qt::Key(k), Qt::ControlModifier);
        QCOMPARE(session().notepad.CurrentSheet, 0);
        QCOMPARE(box->text(), Text);
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(box->text(), QStringLiteral("\t") + Text);
    }

    // Keys that no menu uses keep the box's own meaning.
    void otherKeysStillEdit()
    {
        EditorBox *box = showBox(0);
        set(box, 1, 0);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("bc\r\ndef"));
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("bc\r\n"));
        QTest::keyClicks(box, QStringLiteral("xy"));
        QCOMPARE(box->text(), QStringLiteral("bc\r\nxy"));
    }

    void contextMenuHoldsTheEditCommands_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::newRow("box with word wrap") << 0;
        QTest::newRow("box without word wrap") << 1;
    }
    void contextMenuHoldsTheEditCommands()
    {
        QFETCH(int, sheet);
        EditorBox *box = showBox(sheet);
        set(box, 1, 2);
        QStringList seen;
        QList<bool> enabled;
        QTimer::singleShot(0, this, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions()) {
                seen << (a->isSeparator() ? QStringLiteral("-")
                                          : a->text() + u'\t' + a->shortcut().toString());
                enabled << a->isEnabled();
            }
            // Select All, from the menu.
            menu->actions().last()->trigger();
            menu->close();
        });
        const QPoint at = box->viewport()->rect().center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
        QApplication::sendEvent(box->viewport(), &e);
        QCOMPARE(seen, (QStringList{u"&Undo the Last Action\tCtrl+Z"_qs, u"-"_qs,
                                    u"Cut the Selected Te&xt\tCtrl+X"_qs,
                                    u"&Copy the Selected Text\tCtrl+C"_qs,
                                    u"&Paste the Copied Text\tCtrl+V"_qs,
                                    u"&Delete the Selected Text\tDel"_qs, u"-"_qs,
                                    u"Se&lect All the Text of the Current Sheet\tCtrl+L"_qs}));
        // The selection's commands follow the box; nothing was typed, so Undo is off.
        QCOMPARE(enabled[0], false);
        QCOMPARE(enabled[2], true);
        QCOMPARE(enabled[7], true);
        QCOMPARE(box->selStart(), 0);
        QCOMPARE(box->selLength(), Text.size());
        QCOMPARE(box->text(), Text);
    }
};

QTEST_MAIN(TestEditorKeys)
#include "tst_editorkeys.moc"
