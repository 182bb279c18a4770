/*
 * Drives the password window through both of its modes: asking for a NotePad's password, and
 * setting, changing or removing one. A test queues its steps with whenShown and then makes the
 * blocking call, askPassword or setPassWord; the steps type and click inside the modal loop, and
 * the results are compared once the call has returned. The session, the counting host and the fake
 * dialogs carry the outcome from the window to the checks. The simpler tests use a save that
 * writes nothing, while the last two save real files in a temporary directory, read them back and
 * follow what happens to the earlier backups.
 */
#include "notepad/Cipher.h"
#include "notepad/FileLayer.h"
#include "notepad/NotePadFile.h"
#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/fake/Fakes.h"
#include "platform/qt/WindowWidth.h"
#include "ui/commands/BackupProtection.h"
#include "ui/main/MainWindowHost.h"
#include "ui/windows/frmPassWord.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace qel;

namespace {

// The parts of the main window the password command uses; the save is the real one when set.
class Host final : public MainWindowHost {
public:
    // setPassWord looks at this flag on entry and returns at once if it is false. While the window
    // is open in set mode it is false, and it is true again afterwards, whether the change was
    // accepted or cancelled.
    bool hideOn = true;
    bool hideOnDuringWindow = true;
    int stores = 0, saves = 0;
    // By default a save succeeds without writing a file, so tests of the window alone need no
    // disk.
    std::function<bool()> save = [] { return true; };

    bool hideEnabled() const override { return hideOn; }
    void setHideEnabled(bool e) override { hideOn = e; }
    QString windowCaption() const override { return {}; }
    void hideWindow() override {}
    void minimizeWindow() override {}
    void showWindow() override {}
    void focusEditor() override {}
    bool findChecked() const override { return false; }
    void setFindWindowVisible(bool) override {}
    void storeEditorText() override { ++stores; }
    bool saveNotePad() override
    {
        // Counted before the call, so a save that reports failure is counted too.
        ++saves;
        return save();
    }
    void rollCurtainDown(const QString &) override {}
    void rollCurtainUp() override {}
    void setExitChecked(bool) override {}
    void closeWindow() override {}
    void closeHelpViewer() override {}
    void endProgram() override {}
};

// Counts requests to end the program: a load that fails for want of the right password must make
// one, a successful load none.
class View final : public StorageView {
public:
    int ends = 0;
    void endProgram() override { ++ends; }
};

// Runs steps once the window's modal loop runs, then cancels the window if it is still open.
void whenShown(frmPassWord &w, std::function<void()> steps, bool *leftOpen = nullptr)
{
    // The timer is queued before the blocking call and fires once an event loop runs, which is the
    // window's own modal loop. The steps are moved into the lambda because whenShown has returned
    // by then, so whatever they capture by reference must live until the blocking call ends. With
    // the window as context object, the timer dies with it.
    QTimer::singleShot(0, &w, [&w, steps = std::move(steps), leftOpen] {
        QVERIFY(w.isVisible());
        steps();
        // Read before the cancel below, so true means that the steps themselves did not close the
        // window, as when OK was refused.
        if (leftOpen)
            *leftOpen = w.isVisible();
        // A check that fails inside the steps returns from the steps alone, so this still runs and
        // the modal loop ends instead of hanging the test.
        if (w.isVisible())
            w.cmdCancel->click();
    });
}

// Enters text as key events rather than with setText, so the box's length limit and its undo
// history take part as they do for a user.
void type(QLineEdit *box, const QString &text)
{
    // Empty text sends no event and leaves the box as it is. Rows without an old password rely on
    // this, since that box is disabled when no password is set.
    if (text.isEmpty())
        return;
    // One character beyond ASCII sends the whole text as a single key event: "café€" arrives in
    // one piece, while "abcde" arrives as five clicks.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c < u'\x80'; });
    if (ascii)
        QTest::keyClicks(box, text);
    else // as a keyboard layout sends letters that have no key code of their own
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
}

// The same title that loading Work.ini gives the window, as the load test further down checks.
const QString Required = PassWordRequiredPrefix + QStringLiteral("\"Work\"");

// Set mode through the window, with the real save and the question about the earlier backups as
// start-up wires them; the number of saves.
int setThroughTheWindow(Session &s, fake::FakeServices &fakes, FileLayer &files, View &view,
                        const QString &oldPassword, const QString &fresh)
{
    frmPassWord w(s, fakes);
    // The old password has to be handed over because the session already holds the new one at this
    // point. The offer comes after the save, so the backup which that save makes is covered by the
    // user's answer as well.
    w.passWordChanged = [&](const QString &old) { offerToProtectBackups(s, fakes, old); };
    Host host;
    host.save = [&] { return SaveNotePad({s, fakes, files}, view); };
    // The parent is declared before its child so that the child is destroyed first and detaches
    // itself. In the other order the parent would try to delete a widget that lives on the stack.
    QWidget main;
    QWidget editor(&main);
    whenShown(w, [&] {
        type(w.txtPassWord, oldPassword);
        type(w.txtNewPassWord, fresh);
        type(w.txtReNewPassWord, fresh);
        w.cmdOK->click();
    });
    // Blocks until the queued steps have closed the window, so the number of saves is final when
    // it is returned.
    w.setPassWord(host, &main, &editor);
    return host.saves;
}

} // namespace

// Qt Test runs the private slots as tests and takes the rows for each from the slot of the same
// name ending in _data. setMode stays outside the slots so that it is not run as a test by itself.
class TestPassWord : public QObject {
    Q_OBJECT
    // The set mode's checks over the rows of the test, on a NotePad of the form.
    void setMode(FileForm form)
    {
        // QFETCH reads the current row of whichever test function is running, so two tests can
        // share this body. Both tables must therefore declare these six columns with the same
        // names and types.
        QFETCH(QString, current);
        QFETCH(QString, old);
        QFETCH(QString, fresh);
        QFETCH(QString, again);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        fake::FakeServices fakes;
        Session s;
        s.notepad.NotePadPassword = current;
        s.notepad.Form = form;
        s.PasswordSeed = PasswordSeed(current, form);
        frmPassWord w(s, fakes);
        Host host;
        // Copied at the moment of the save, which shows that the new password is in place before
        // the file is written. A look at the session afterwards could not tell the order.
        QString passwordAtSave;
        host.save = [&] {
            passwordAtSave = s.notepad.NotePadPassword;
            return true;
        };
        QWidget main;
        QWidget editor(&main);
        bool leftOpen = false;
        QString focused;
        whenShown(
            w,
            [&] {
                type(w.txtPassWord, old);
                type(w.txtNewPassWord, fresh);
                type(w.txtReNewPassWord, again);
                w.cmdOK->click();
                // The window's focusWidget gives the child that last took the focus even if the
                // window is not the active one, so the check does not depend on the window system.
                // It has to be read here, before the cancel.
                if (QWidget *f = w.focusWidget())
                    focused = f->objectName();
            },
            &leftOpen);
        w.setPassWord(host, &main, &editor);

        const bool accepted = message.isEmpty();
        // An empty message marks a row whose change is accepted, so OK must have closed the
        // window; with a message the window must still be open.
        QCOMPARE(leftOpen, !accepted);
        QVERIFY(host.hideOn);
        if (accepted) {
            QVERIFY(fakes.dialogs.messages.isEmpty());
            QCOMPARE(s.notepad.NotePadPassword, fresh);
            QCOMPARE(passwordAtSave, fresh);
            QCOMPARE(host.saves, 1);
            // Once for the command and once before the save.
            QCOMPARE(host.stores, 2);
            // Without a password the seed is exactly 1, so the "remove" row expects that value;
            // otherwise it is computed from the new password in the NotePad's form.
            QCOMPARE(s.PasswordSeed, fresh.isEmpty() ? 1.0f : PasswordSeed(fresh, form));
        } else {
            // Exactly one message, so a refused OK stops at the first rule broken and does not go
            // on to report others.
            QCOMPARE(fakes.dialogs.messages.size(), 1);
            QCOMPARE(fakes.dialogs.lastText(), message);
            QCOMPARE(fakes.dialogs.messages[0].title, WarningTitle);
            QCOMPARE(fakes.dialogs.messages[0].icon, MsgIcon::Exclamation);
            QCOMPARE(focused, focus);
            // Then cancelled: nothing changed, nothing saved.
            QCOMPARE(s.notepad.NotePadPassword, current);
            QCOMPARE(host.saves, 0);
        }
        // Holds for accepted and cancelled windows alike: no password text stays behind in the
        // boxes.
        for (QLineEdit *box : {w.txtPassWord, w.txtNewPassWord, w.txtReNewPassWord})
            QVERIFY(box->text().isEmpty());
    }

private slots:
    void modes_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("buttonTop");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("oldEnabled");
        QTest::addColumn<QString>("focus");
        // At 15 twips per pixel: 1260 and 2955 twips; 2055 and 3750 less the tool frame.
        QTest::newRow("required") << true << QString() << "Enter &PassWord:" << 84 << 114 << true
                                  << "txtPassWord";
        // The heights work out as 2055 / 15 = 137 and 3750 / 15 = 250, each less 23 pixels of
        // frame, which gives 114 and 227. With no password set there is no old one to enter, so
        // that box is disabled and the focus starts in the new password's box.
        QTest::newRow("set, first password") << false << QString() << "Enter OLD &PassWord:" << 197
                                             << 227 << false << "txtNewPassWord";
        QTest::newRow("set, change")
            << false << "Secret1"
            << "Enter OLD &PassWord:" << 197 << 227 << true << "txtPassWord";
    }
    void modes()
    {
        QFETCH(bool, required);
        QFETCH(QString, current);
        QFETCH(QString, label);
        QFETCH(int, buttonTop);
        QFETCH(int, height);
        QFETCH(bool, oldEnabled);
        QFETCH(QString, focus);
        fake::FakeServices fakes;
        Session s;
        s.notepad.NotePadPassword = current;
        frmPassWord w(s, fakes);
        Host host;
        QWidget main;
        QWidget editor(&main);
        // These properties are checked while the window is open, because visibility and the host's
        // flag change again when it closes. The steps press no button, so whenShown cancels the
        // window.
        whenShown(w, [&] {
            QCOMPARE(w.requiredMode(), required);
            QCOMPARE(w.fraNewPassWord->isVisible(), !required);
            QCOMPARE(w.lblPassWord->text(), label);
            QCOMPARE(w.txtPassWord->isEnabled(), oldEnabled);
            QCOMPARE(w.lblPassWord->isEnabled(), oldEnabled);
            QCOMPARE(w.cmdOK->y(), buttonTop);
            QCOMPARE(w.cmdCancel->y(), buttonTop);
            QCOMPARE(w.height(), height);
            QVERIFY(w.focusWidget());
            QCOMPARE(w.focusWidget()->objectName(), focus);
            QVERIFY(w.cmdOK->isDefault());
            QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // Required mode is given no host, so this flag can change in set mode alone.
            if (!required)
                QVERIFY(!host.hideOn);
        });
        if (required) {
            // The window was cancelled, so no password comes back.
            QVERIFY(!w.askPassword(Required));
        } else {
            w.setPassWord(host, &main, &editor);
            QCOMPARE(w.windowTitle(), SetPassWordCaption);
            QVERIFY(host.hideOn);
        }
    }

    void boxesMaskLimitAndEmptyOnClose()
    {
        fake::FakeServices fakes;
        Session s;
        frmPassWord w(s, fakes);
        // Filled while the window is open, since closing it empties the boxes.
        QString shown, kept;
        whenShown(w, [&] {
            type(w.txtPassWord, QStringLiteral("abc"));
            shown = w.txtPassWord->displayText();
            // The box already holds "abc", so of these 300 characters 252 fit and the rest are
            // dropped, which makes 255.
            type(w.txtPassWord, QString(300, QLatin1Char('x')));
            kept = w.txtPassWord->text();
            QTest::keyClick(w.txtPassWord, Qt::Key_Escape);
        });
        QVERIFY(!w.askPassword(Required));
        QCOMPARE(shown, QStringLiteral("***"));
        QCOMPARE(kept.size(), 255);
        for (QLineEdit *box : {w.txtPassWord, w.txtNewPassWord, w.txtReNewPassWord}) {
            QVERIFY(box->text().isEmpty());
            // Empty text is not enough: with an undo step left, the cleared password could be
            // brought back.
            QVERIFY(!box->isUndoAvailable());
        }
    }

    void requiredModeAnswers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("answer"); // null: nothing returned
        QTest::newRow("password") << "Secret1" << true << "Secret1";
        QTest::newRow("short passwords are the loader's business") << "ab" << true << "ab";
        // OK on an empty box gives no value at all, the same as a cancel, and not an empty
        // password.
        QTest::newRow("empty box") << "" << true << QString();
        QTest::newRow("cancel") << "Secret1" << false << QString();
    }
    void requiredModeAnswers()
    {
        QFETCH(QString, typed);
        QFETCH(bool, ok);
        QFETCH(QString, answer);
        fake::FakeServices fakes;
        Session s;
        // A password and a seed set beforehand, so that the checks after the call would notice if
        // the window wrote to the session.
        s.notepad.NotePadPassword = QStringLiteral("other");
        s.PasswordSeed = -3.5f;
        frmPassWord w(s, fakes);
        whenShown(w, [&] {
            type(w.txtPassWord, typed);
            // The keys go to the text box and not to a button, so this also covers Return reaching
            // the default button and Escape closing the window.
            QTest::keyClick(w.txtPassWord, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        const std::optional<QString> got = w.askPassword(Required);
        // Comparing the text alone would not do, because a null and an empty QString compare
        // equal; has_value tells a missing answer from an empty one.
        QCOMPARE(got.has_value(), !answer.isNull());
        QCOMPARE(got.value_or(QString()), answer.isNull() ? QString() : answer);
        QVERIFY(fakes.dialogs.messages.isEmpty());
        // The loader sets the password of the NotePad it reads, not the window.
        QCOMPARE(s.notepad.NotePadPassword, QStringLiteral("other"));
        QCOMPARE(s.PasswordSeed, -3.5f);
        QVERIFY(w.txtPassWord->text().isEmpty());
    }

    // The title names the NotePad: the window is as wide as it needs to show it whole.
    void requiredModeShowsItsWholeTitle()
    {
        fake::FakeServices fakes;
        Session s;
        frmPassWord w(s, fakes);
        const QString title = PassWordRequiredPrefix + QStringLiteral("\"Household Accounts\"");
        int width = 0;
        whenShown(w, [&] {
            // Taken while the window is shown with this title, since the width is fitted to the
            // title passed to askPassword.
            width = w.width();
            QTest::keyClick(w.txtPassWord, Qt::Key_Escape);
        });
        w.askPassword(title);
        QVERIFY2(width >= titleWidth(title), QByteArray::number(width));
    }

    void requiredModeIsCentredAtAThird()
    {
        fake::FakeServices fakes;
        Session s;
        frmPassWord w(s, fakes);
        QPoint at;
        whenShown(w, [&] { at = w.frameGeometry().topLeft(); });
        w.askPassword(Required);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The top edge of the frame lies a third of the way down, in whole pixels: a screen 800
        // high that starts at 0 gives 266.
        QCOMPARE(at.y(), screen.top() + screen.height() / 3);
        // Before the first show the frame's width is not known yet.
        const int frame = w.frameGeometry().width() - w.width();
        // The middle of the frame may be off by the frame's total width, plus one pixel for
        // halving odd numbers. With 16 pixels of frame, 17 are allowed.
        QVERIFY(qAbs(at.x() + w.frameGeometry().width() / 2 - screen.center().x()) <= frame + 1);
    }

    void setModeOverTheEditorBox()
    {
        fake::FakeServices fakes;
        Session s;
        frmPassWord w(s, fakes);
        Host host;
        QWidget main;
        // Placed away from the screen's corner, and the editor away from the window's, so that
        // global and local coordinates differ and a mix-up would show.
        main.setGeometry(200, 150, 600, 400);
        QWidget editor(&main);
        editor.setGeometry(7, 60, 500, 300);
        main.show();
        // The main window must really be on the screen first, or the editor's global position
        // might still change.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QPoint at, editorAt;
        whenShown(w, [&] {
            // The corner of the frame is compared, not that of the area inside it. Both points are
            // read in the same step so that they belong to the same layout.
            at = w.frameGeometry().topLeft();
            editorAt = editor.mapToGlobal(QPoint());
        });
        w.setPassWord(host, &main, &editor);
        // The window's corner two pixels inside the editor box's corner.
        QCOMPARE(at, editorAt + QPoint(2, 2));
    }

    void setModeChecks_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("focus");   // after a refusal
        const QString oldWrong = QStringLiteral("The OLD PassWord is INCORRECT!");
        const QString newWrong = QStringLiteral("The NEW PassWord is INCORRECT!");
        // This row and the next fix the shortest new password: four characters are refused and
        // five accepted.
        QTest::newRow("first password of four") << ""
                                                << ""
                                                << "abcd"
                                                << "abcd" << newWrong << "txtNewPassWord";
        QTest::newRow("first password of five") << ""
                                                << ""
                                                << "abcde"
                                                << "abcde"
                                                << ""
                                                << "";
        // The two entries differ in the case of the last letter alone, so the comparison is
        // case-sensitive.
        QTest::newRow("re-entered differently") << ""
                                                << ""
                                                << "abcde"
                                                << "abcdE" << newWrong << "txtNewPassWord";
        QTest::newRow("not re-entered") << ""
                                        << ""
                                        << "abcde"
                                        << "" << newWrong << "txtNewPassWord";
        // The new password is valid in this row and the next, so the refusal comes from the old
        // one alone, and the focus goes back to the old password's box.
        QTest::newRow("change without the old one") << "Secret1"
                                                    << ""
                                                    << "newpass"
                                                    << "newpass" << oldWrong << "txtPassWord";
        QTest::newRow("old one in other case") << "Secret1"
                                               << "secret1"
                                               << "newpass"
                                               << "newpass" << oldWrong << "txtPassWord";
        QTest::newRow("change") << "Secret1"
                                << "Secret1"
                                << "newpass"
                                << "newpass"
                                << ""
                                << "";
        QTest::newRow("change to a short one") << "Secret1"
                                               << "Secret1"
                                               << "new"
                                               << "new" << newWrong << "txtNewPassWord";
        // An empty new password is no breach of the minimum of five: with the right old one it
        // removes the password, and the NotePad is saved without one.
        QTest::newRow("remove") << "Secret1"
                                << "Secret1"
                                << ""
                                << ""
                                << ""
                                << "";
        // The cipher keys on the code page's bytes.
        QTest::newRow("letters of the code page") << ""
                                                  << ""
                                                  << "café€"
                                                  << "café€"
                                                  << ""
                                                  << "";
        // Five letters, entered the same way twice, so length and re-entry are in order and the
        // refusal is due to the characters alone.
        QTest::newRow("letters beyond the code page") << ""
                                                      << ""
                                                      << "абвгд"
                                                      << "абвгд" << newWrong << "txtNewPassWord";
        QTest::newRow("an emoji") << ""
                                  << ""
                                  << "abcd😀"
                                  << "abcd😀" << newWrong << "txtNewPassWord";
        // As many characters as the box can hold, so whatever fits in the box is also short enough
        // to be accepted.
        QTest::newRow("longest") << ""
                                 << "" << QString(255, QLatin1Char('p'))
                                 << QString(255, QLatin1Char('p')) << ""
                                 << "";
    }
    void setModeChecks() { setMode(FileForm::Windows1252); }

    // In the Unicode form the password may hold any character; its seed is computed over its
    // UTF-8 bytes, and the rules on length and re-entry stay.
    void setModeTakesAnyCharacterInTheUnicodeForm_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("again");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString newWrong = QStringLiteral("The NEW PassWord is INCORRECT!");
        // The very text that the table for the code page refuses; the form of the NotePad makes
        // the difference.
        QTest::newRow("letters beyond the code page") << ""
                                                      << ""
                                                      << "абвгд"
                                                      << "абвгд"
                                                      << ""
                                                      << "";
        QTest::newRow("an emoji") << ""
                                  << ""
                                  << "abcd😀"
                                  << "abcd😀"
                                  << ""
                                  << "";
        // The old password has to match here as well, and the new one is exactly five characters
        // long.
        QTest::newRow("change from one beyond") << "Пароль1"
                                                << "Пароль1"
                                                << "日本語です"
                                                << "日本語です"
                                                << ""
                                                << "";
        // Three characters that take nine bytes in UTF-8. The refusal shows that the minimum of
        // five does not count bytes.
        QTest::newRow("short, counted in characters") << ""
                                                      << ""
                                                      << "日本語"
                                                      << "日本語" << newWrong << "txtNewPassWord";
        QTest::newRow("re-entered differently") << ""
                                                << ""
                                                << "абвгд"
                                                << "абвгД" << newWrong << "txtNewPassWord";
    }
    void setModeTakesAnyCharacterInTheUnicodeForm() { setMode(FileForm::Unicode); }

    void setModeCancelAndBusy()
    {
        fake::FakeServices fakes;
        Session s;
        // Both start at values that differ from what a change would leave, so the checks below can
        // see what a cancelled command does to them.
        s.notepad.UnsavedChanges = false;
        s.PasswordSeed = 0.0f;
        frmPassWord w(s, fakes);
        Host host;
        QWidget main;
        QWidget editor(&main);
        whenShown(w, [&] {
            type(w.txtNewPassWord, QStringLiteral("abcde"));
            type(w.txtReNewPassWord, QStringLiteral("abcde"));
            QTest::keyClick(w.txtReNewPassWord, Qt::Key_Escape);
        });
        w.setPassWord(host, &main, &editor);
        QCOMPARE(host.saves, 0);
        QVERIFY(s.notepad.NotePadPassword.isEmpty());
        QVERIFY(!s.notepad.UnsavedChanges);
        // The seed started at 0. Even a cancelled command leaves it at 1, the value that goes with
        // no password.
        QCOMPARE(s.PasswordSeed, 1.0f);

        // While another command runs the menu item does nothing.
        host.hideOn = false;
        // The cancelled command above has already stored the editor's text once.
        host.stores = 0;
        bool opened = false;
        // whenShown cannot serve here, because it fails the test when the window is not visible.
        // This timer just notes whether the window opened, and cancels it in that case so that the
        // call below could still return.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &w, [&] {
            opened = w.isVisible();
            w.cmdCancel->click();
        });
        guard.start(0);
        w.setPassWord(host, &main, &editor);
        QVERIFY(!w.isVisible());
        QCOMPARE(host.stores, 0);
        // With no modal loop, nothing has let the timer fire yet. It runs here and finds the
        // window closed.
        QCoreApplication::processEvents();
        QVERIFY(!opened);
    }

    void encryptedNotePadLoadsOnlyWithItsPassword_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("loads");
        QTest::newRow("its password") << "Secret1" << false << true;
        QTest::newRow("other case") << "secret1" << false << false;
        QTest::newRow("wrong") << "Wrong12" << false << false;
        QTest::newRow("cancelled") << "" << true << false;
    }
    void encryptedNotePadLoadsOnlyWithItsPassword()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(bool, loads);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        qputenv("QEL_HOME", home.path().toLocal8Bit());
        fake::FakeServices fakes;
        View view;
        const QString text = QStringLiteral("Bank: 1234\r\nDoor: 5678");

        Session s;
        s.ProgramDirectory = home.path();
        s.CurrentNotePadFile = QStringLiteral("Work.ini");
        ApplyDefaultSettings(s, fakes, true);
        s.notepad.Sheets[0].Text = text;
        FileLayer files;
        // The first save writes the NotePad in clear. The save made when the password is set then
        // turns that file into the one backup asked about below.
        QVERIFY(SaveNotePad({s, fakes, files}, view));

        // Set the password through the window; the NotePad is saved at once.
        QCOMPARE(setThroughTheWindow(s, fakes, files, view, {}, QStringLiteral("Secret1")), 1);
        // The one backup, in clear, was offered to be replaced; the answer left it.
        QCOMPARE(fakes.dialogs.messages.size(), 1);
        QCOMPARE(fakes.dialogs.messages[0].buttons, MsgButtons::YesNoCancel);
        // Emptied so that a failed load can be checked for exactly one message of its own.
        fakes.dialogs.messages.clear();
        QFile file(s.currentNotePadPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Kept to be searched for readable text, and to show later that a failed load does not
        // touch the file.
        const QByteArray bytes = file.readAll();
        file.close();
        const QList<QByteArray> lines = bytes.split('\n');
        // The split is at the line feed, so trimmed takes off a carriage return that would
        // otherwise hide the ending.
        const auto title = std::find_if(lines.begin(), lines.end(), [](const QByteArray &l) {
            return l.trimmed().endsWith("ENCRYPTED FILE!]");
        });
        QVERIFY(title != lines.end());
        QVERIFY(!bytes.contains("Bank: 1234"));
        QVERIFY(!bytes.contains("Secret1"));

        // Load it again in a fresh program, asking through the window.
        Session t;
        // The new session gets the directory and the file name but not the password, which has to
        // come through the window.
        t.ProgramDirectory = s.ProgramDirectory;
        t.CurrentNotePadFile = s.CurrentNotePadFile;
        frmPassWord prompt(t, fakes);
        fakes.password.answers.clear();
        // A copy, so the real window can take the place of the fake prompt here while messages
        // still reach the fake dialogs checked below.
        Services services = fakes;
        services.passwordPrompt = &prompt;
        whenShown(prompt, [&] {
            QVERIFY(prompt.requiredMode());
            QCOMPARE(prompt.windowTitle(), PassWordRequiredPrefix + QStringLiteral("\"Work\""));
            type(prompt.txtPassWord, typed);
            (cancel ? prompt.cmdCancel : prompt.cmdOK)->click();
        });
        // LoadNotePad opens the window itself on finding the file encrypted, and the steps queued
        // above answer it from within this call.
        const bool loaded =
            LoadNotePad({t, services, files}, t.currentNotePadPath(), view) == LoadOutcome::Loaded;
        QCOMPARE(loaded, loads);
        if (loads) {
            QCOMPARE(t.notepad.Sheets[0].Text, text);
            QCOMPARE(t.notepad.NotePadPassword, QStringLiteral("Secret1"));
            QCOMPARE(view.ends, 0);
        } else {
            // A wrong password and a cancel end alike: one fatal message and one request to end
            // the program.
            QCOMPARE(view.ends, 1);
            QCOMPARE(fakes.dialogs.messages.size(), 1);
            const fake::Message &m = fakes.dialogs.messages[0];
            QCOMPARE(m.title, FatalTitle);
            QCOMPARE(m.icon, MsgIcon::Stop);
            QVERIFY(m.text.startsWith(QStringLiteral("The PassWord Is INCORRECT Or The Current "
                                                     "NotePad (\"")));
            QVERIFY(m.text.endsWith(QStringLiteral("\") Is CORRUPTED.")));
            // The message must not show what was typed. In the cancelled row nothing was typed,
            // and since every string contains the empty one, the real password is looked for
            // instead.
            QVERIFY(!m.text.contains(typed.isEmpty() ? QStringLiteral("Secret1") : typed));
            // The file is left as it was.
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), bytes);
        }
        // The variable belongs to the whole process, while the directory it names is deleted when
        // this function ends.
        qunsetenv("QEL_HOME");
    }

    // Setting (or changing) the password: the earlier backups hold the NotePad in clear (or under
    // the old password); the user replaces them with copies under the new one, deletes them, or
    // leaves them, and nothing goes without that choice.
    void earlierBackupsFollowTheNewPassword_data()
    {
        QTest::addColumn<QString>("oldPassword");
        QTest::addColumn<QList<MsgAnswer>>("answers");
        QTest::addColumn<QString>("expect"); // "replaced", "deleted", "kept"
        using L = QList<MsgAnswer>;
        // The first answer settles all the backups that the old password opens: Yes replaces them,
        // No goes on to a second question that confirms their deletion, and Cancel leaves them.
        QTest::newRow("set, replaced") << "" << L{MsgAnswer::Yes} << "replaced";
        QTest::newRow("changed, replaced") << "Old-pw1" << L{MsgAnswer::Yes} << "replaced";
        QTest::newRow("deleted") << "" << L{MsgAnswer::No, MsgAnswer::Yes} << "deleted";
        QTest::newRow("deletion not confirmed") << "" << L{MsgAnswer::No, MsgAnswer::No} << "kept";
        QTest::newRow("left") << "" << L{MsgAnswer::Cancel} << "kept";
        // Yes replaces the backups that can be opened. The one under a different password cannot
        // be converted, so it gets a question of its own, and No leaves it.
        QTest::newRow("one under an older password, left")
            << "" << L{MsgAnswer::Yes, MsgAnswer::No} << "older kept";
        // After the first Yes, two more are needed before the backup that could not be opened is
        // deleted.
        QTest::newRow("one under an older password, deleted")
            << "" << L{MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes} << "older deleted";
    }
    void earlierBackupsFollowTheNewPassword()
    {
        QFETCH(QString, oldPassword);
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(QString, expect);
        QTemporaryDir home;
        qputenv("QEL_HOME", home.path().toLocal8Bit());
        fake::FakeServices fakes;
        View view;
        Session s;
        s.ProgramDirectory = home.path();
        s.CurrentNotePadFile = QStringLiteral("Work.ini");
        ApplyDefaultSettings(s, fakes, true);
        s.notepad.NotePadPassword = oldPassword;
        s.PasswordSeed = PasswordSeed(oldPassword);
        FileLayer files;
        // Three saves: two backups, each with a plain line of its own.
        for (int i = 0; i < 3; ++i) {
            s.notepad.Sheets[0].Text = QStringLiteral("plain line %1").arg(i);
            s.notepad.UnsavedChanges = true;
            QVERIFY(SaveNotePad({s, fakes, files}, view));
        }
        const bool older = expect.startsWith(QLatin1String("older"));
        const QString olderBackup = home.filePath(QStringLiteral("Work.ini.Backup-09.log"));
        QByteArray olderBytes;
        if (older) {
            // A copy of the NotePad, so the session keeps its own password. The bytes are written
            // straight to a backup's name, since a normal save would have replaced the current
            // file.
            NotePad np = s.notepad;
            np.NotePadPassword = QStringLiteral("Older-pw");
            olderBytes = writeNotePad(np, PasswordSeed(np.NotePadPassword), home.path());
            QFile f(olderBackup);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(olderBytes);
        }
        const QStringList pattern{QStringLiteral("Work.ini.Backup-*.log")};
        QCOMPARE(QDir(home.path()).entryList(pattern).size(), older ? 3 : 2);

        for (MsgAnswer a : answers)
            fakes.dialogs.answers.enqueue(a);
        QCOMPARE(setThroughTheWindow(s, fakes, files, view, oldPassword, QStringLiteral("Secret1")),
                 1);
        // With the answers used up, the user was asked at least as many questions as the row
        // lists; a question left out would leave an answer in the queue.
        QVERIFY(fakes.dialogs.answers.isEmpty());
        QVERIFY(!fakes.dialogs.messages.isEmpty());
        const fake::Message &asked = fakes.dialogs.messages.first();
        QCOMPARE(asked.buttons, MsgButtons::YesNoCancel);
        // The wording follows the state of the backups: readable by anyone if there was no
        // password before, otherwise under the old one.
        QVERIFY(asked.text.contains(oldPassword.isEmpty() ? QLatin1String("in Clear")
                                                          : QLatin1String("Old PassWord")));

        // Now three backups: the save under the new password made one more of the old file.
        QStringList now = QDir(home.path()).entryList(pattern);
        // Set aside because it is under another password and has its own checks at the end.
        if (older)
            now.removeAll(QStringLiteral("Work.ini.Backup-09.log"));
        // The backup made by the save under the new password is gone as well, so there is nothing
        // left to read.
        if (expect == QLatin1String("deleted")) {
            QCOMPARE(QDir(home.path()).entryList(pattern), QStringList());
            return;
        }
        QCOMPARE(now.size(), 3);
        for (const QString &name : now) {
            QFile f(home.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            // True for the two "older" rows too, because their first answer replaced the ordinary
            // backups.
            const bool replaced = expect != QLatin1String("kept");
            // Readable text is expected in one case alone: the backups were left and there was no
            // old password to encrypt them.
            QCOMPARE(bytes.contains("plain line"), !replaced && oldPassword.isEmpty());
            // The reader asks for a password through this function, so a copy still under the old
            // password would fail here.
            const ReadResult r =
                readNotePad(bytes, [] { return std::optional<QString>("Secret1"); });
            QVERIFY(r.ok); // in clear, or now under the new password
            // Replacing a backup changes its encryption, not its contents: the text of the earlier
            // save must come out again.
            if (replaced)
                QVERIFY(r.notepad.Sheets[0].Text.startsWith(QLatin1String("plain line")));
        }
        if (expect == QLatin1String("older kept")) {
            QFile f(olderBackup);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), olderBytes); // left byte for byte
            // The last message names the file that was left, so the user knows which backup is
            // still under another password.
            QVERIFY(fakes.dialogs.messages.last().text.contains(QLatin1String("Backup-09")));
        } else if (expect == QLatin1String("older deleted")) {
            QVERIFY(!QFile::exists(olderBackup));
        }
    }
};

// Supplies main with an application object, which widgets need before they can be created. The moc
// output is included after it because a class with Q_OBJECT that is defined in a source file needs
// its generated code in the same unit.
QTEST_MAIN(TestPassWord)
#include "tst_password.moc"
