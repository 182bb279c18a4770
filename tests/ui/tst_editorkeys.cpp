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
        np.NumberOfSheets = 2;
        for (int i = 0; i < 2; ++i) {
            np.Sheets[i].Caption = QStringLiteral("Tab %1").arg(i + 1);
            np.Sheets[i].Text = Text;
            np.Sheets[i].ScrollBarX = qint16(i);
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
