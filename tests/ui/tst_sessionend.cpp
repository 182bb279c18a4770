// The end of the desktop session (a logout, SIGTERM) while a load, one of its questions or its
// password prompt is up: nothing is written, so every file stays byte for byte as it was. After a
// load that failed and left the NotePad before it whole, that one is what is written.
#include "notepad/Cipher.h"
#include "notepad/NotePadFile.h"
#include "platform/fake/FakeTray.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/commands/NotePadCommands.h"
#include "ui/commands/TrayController.h"
#include "ui/windows/frmPassWord.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

#include <map>

using namespace qel;

namespace {

// The program's end, which leaves everything where it stands: in the program std::exit.
struct ProgramEnded {};

// The main window as the tray and the session's end see it, as start-up wires it.
class WindowHost final : public MainWindowHost {
public:
    explicit WindowHost(frmQel &w) : w_(w) {}
    int saves = 0;
    bool hideEnabled() const override { return !w_.isBusy(); }
    void setHideEnabled(bool e) override { w_.setBusy(!e); }
    QString windowCaption() const override { return w_.windowTitle(); }
    void hideWindow() override {}
    void minimizeWindow() override {}
    void showWindow() override {}
    void focusEditor() override {}
    bool findChecked() const override { return false; }
    void setFindWindowVisible(bool) override {}
    void storeEditorText() override { w_.storeCurrentSheet(); }
    bool saveNotePad() override
    {
        ++saves;
        return w_.saveNotePad();
    }
    void rollCurtainDown(const QString &) override {}
    void rollCurtainUp() override {}
    void setExitChecked(bool) override {}
    void closeWindow() override {}
    void closeHelpViewer() override {}
    void endProgram() override { throw ProgramEnded{}; }

private:
    frmQel &w_;
};

// Ends the session at the first message whose text holds `at`, as a SIGTERM arriving while that
// message box is up does.
class EndingDialogs final : public Dialogs {
public:
    fake::FakeDialogs inner;
    QString at;
    std::function<void()> end;
    MsgAnswer message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                      int defaultButton) override
    {
        if (!at.isEmpty() && text.contains(at) && end) {
            at.clear();
            end();
        }
        return inner.message(text, title, icon, buttons, defaultButton);
    }
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &initial, int left, int top) override
    {
        return inner.input(prompt, title, initial, left, top);
    }
};

// The password prompt of a load, answering `answer`, or ending the session when asked to.
class EndingPrompt final : public PasswordPrompt {
public:
    std::optional<QString> answer;
    bool endHere = false;
    std::function<void()> end;
    std::optional<QString> askPassword(const QString &) override
    {
        if (endHere && end)
            end();
        return answer;
    }
};

NotePad notePadWith(const QString &text, const QString &password = {})
{
    NotePad np;
    np.NumberOfSheets = 1;
    np.Sheets[0].Caption = QStringLiteral("Tab 1");
    np.Sheets[0].Text = text;
    np.Sheets[0].FontName = QStringLiteral("Courier New");
    np.Sheets[0].FontSize = 9;
    np.NumberOfBackups = 3;
    np.NotePadPassword = password;
    return np;
}

using Files = std::map<QString, QByteArray>;

enum class Start { StartUp, Open, Restore };

} // namespace

Q_DECLARE_METATYPE(Start)

class TestSessionEnd : public QObject, MainWindowFixture {
    Q_OBJECT

    EndingDialogs dialogs;
    EndingPrompt prompt;
    fake::FakeTray tray;
    std::unique_ptr<WindowHost> host;
    std::unique_ptr<TrayController> controller;
    std::function<void(const QString &)> openNotePad;
    Files atEnd; // every file as it was when the session ended
    std::function<void()> bootWriter;

    QString file(const QString &name) const { return home->path() + QLatin1Char('/') + name; }
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    QByteArray notePadBytes(const NotePad &np)
    {
        return writeNotePad(np, PasswordSeed(np.NotePadPassword), home->path());
    }
    Files everyFile() const
    {
        Files all;
        const QDir dir(home->path());
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            QFile f(dir.filePath(name));
            all[name] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
        }
        return all;
    }
    // Runs a step that the session's end interrupts; whether the program ended in it.
    static bool endsTheProgram(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const ProgramEnded &) {
            return true;
        }
        return false;
    }

private slots:
    void init()
    {
        startServices();
        rt->services.dialogs = &dialogs;
        rt->services.passwordPrompt = &prompt;
        dialogs.inner = fake::FakeDialogs();
        dialogs.at.clear();
        prompt.answer.reset();
        prompt.endHere = false;
        newSession(QStringLiteral("Alpha.ini"));
        makeMainWindow();
        host = std::make_unique<WindowHost>(*w);
        controller =
            std::make_unique<TrayController>(*host, tray, session(), services(), w->windowFlags());
        dialogs.end = prompt.end = [this] {
            atEnd = everyFile();
            controller->endSession();
        };
        bootWriter = nullptr;
        openNotePad = installNotePadCommands(*w, session(), services(), [this] {
            if (bootWriter)
                bootWriter();
        });
    }
    void cleanup()
    {
        controller.reset();
        host.reset();
        endSession();
    }

    // Each row ends the session at one question (or the password prompt) of a load.
    void endDuringALoadWritesNothing_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QByteArray>("content"); // of the NotePad loaded
        QTest::addColumn<QString>("password");   // given at its prompt
        QTest::addColumn<QList<int>>("answers"); // to the questions before the one ended at
        QTest::addColumn<QString>("at");         // the question, or empty for the prompt

        const QByteArray corrupted = "[Qel NotePad]\r\nthis is no NotePad\r\n";
        const QString wrong = QStringLiteral("not the password");
        const QString deleteQuestion = QStringLiteral("Is CORRUPTED. Do You Want to DELETE It?");
        QTest::newRow("start-up: corrupted, delete it?")
            << Start::StartUp << corrupted << QString() << QList<int>() << deleteQuestion;
        QTest::newRow("start-up: corrupted, really delete it?")
            << Start::StartUp << corrupted << QString() << QList<int>{int(MsgAnswer::Yes)}
            << QStringLiteral("Do You REALLY Want to Delete the Current NotePad?");
        QTest::newRow("start-up: unreadable")
            << Start::StartUp << QByteArray("huge") << QString() << QList<int>()
            << QStringLiteral("Qel Can NOT Read the Current NotePad");
        QTest::newRow("start-up: password prompt")
            << Start::StartUp << QByteArray("encrypted") << QString() << QList<int>() << QString();
        QTest::newRow("start-up: wrong password")
            << Start::StartUp << QByteArray("encrypted") << wrong << QList<int>()
            << QStringLiteral("The PassWord Is INCORRECT Or The Current NotePad");
        QTest::newRow("start-up: a sheet too long to save")
            << Start::StartUp << QByteArray("long") << QString() << QList<int>()
            << QStringLiteral("Longer Than 65,534 Characters");
        QTest::newRow("open: password prompt")
            << Start::Open << QByteArray("encrypted") << QString() << QList<int>() << QString();
        QTest::newRow("open: a sheet too long to save")
            << Start::Open << QByteArray("long") << QString() << QList<int>()
            << QStringLiteral("Longer Than 65,534 Characters");
        QTest::newRow("restore: password prompt of the backup")
            << Start::Restore << QByteArray("encrypted") << QString() << QList<int>{} << QString();
    }
    void endDuringALoadWritesNothing()
    {
        QFETCH(Start, start);
        QFETCH(QByteArray, content);
        QFETCH(QString, password);
        QFETCH(QList<int>, answers);
        QFETCH(QString, at);

        QByteArray bytes = content;
        if (content == "encrypted")
            bytes =
                notePadBytes(notePadWith(QStringLiteral("secret"), QStringLiteral("right one")));
        else if (content == "huge") // larger than any NotePad may be
            bytes = QByteArray(65 * 1024 * 1024, 'x');
        else if (content == "long")
            bytes = notePadBytes(notePadWith(QString(MaxSheetText, QLatin1Char('x'))))
                        .replace("xxxxx", "xxxxxxxxxx");
        const QString loaded = start == Start::StartUp ? QStringLiteral("Alpha.ini")
                               : start == Start::Open  ? QStringLiteral("Beta.ini")
                                                       : QStringLiteral("Alpha.ini.Backup-01.log");
        writeFile(loaded, bytes);
        if (start != Start::StartUp) {
            // A NotePad is open, with a change the session's end would save.
            writeFile(QStringLiteral("Alpha.ini"), notePadBytes(notePadWith("alpha")));
            session().notepad = notePadWith(QStringLiteral("alpha"));
            session().NotePadInMemory = true;
            showMainWindow();
            session().notepad.UnsavedChanges = false;
        }
        for (int a : answers)
            dialogs.inner.answers.enqueue(MsgAnswer(a));
        if (!password.isEmpty())
            prompt.answer = password;
        dialogs.at = at;
        prompt.endHere = at.isEmpty();
        QVERIFY(endsTheProgram([&] {
            if (start == Start::StartUp) {
                w->Load();
                w->loadNotePad(file(loaded));
            } else if (start == Start::Open) {
                openNotePad(loaded);
            } else {
                w->loadNotePad(file(loaded));
            }
        }));
        QCOMPARE(host->saves, 0);
        QCOMPARE(session().LoadsUnderWay, 0);
        QVERIFY(!atEnd.empty());
        QVERIFY(everyFile() == atEnd);
        QCOMPARE(atEnd.at(loaded), bytes);
    }

    // A load that failed left the NotePad before it whole: the session's end may save that one,
    // never the failed file.
    void endAfterAFailedOpenSavesTheNotePadBefore()
    {
        writeFile(QStringLiteral("Alpha.ini"), notePadBytes(notePadWith("alpha")));
        const QByteArray beta = "[Qel NotePad]\r\nthis is no NotePad\r\n";
        writeFile(QStringLiteral("Beta.ini"), beta);
        session().notepad = notePadWith(QStringLiteral("alpha"));
        session().NotePadInMemory = true;
        showMainWindow();
        dialogs.at = QStringLiteral("The Selected NotePad Is CORRUPTED.");
        QVERIFY(endsTheProgram([&] { openNotePad(QStringLiteral("Beta.ini")); }));
        QCOMPARE(host->saves, 1);
        QCOMPARE(everyFile().at(QStringLiteral("Beta.ini")), beta);
        QFile f(file(QStringLiteral("Alpha.ini")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const ReadResult r = readNotePad(f.readAll(), [] { return std::nullopt; });
        QVERIFY(r.ok);
        QCOMPARE(r.notepad.Sheets[0].Text, QStringLiteral("alpha"));
    }

    // A NotePad just opened, whose sheet the window has not shown yet: the box still holds the
    // sheet of the NotePad before, which must not go into the new one.
    void endAfterAnOpenBeforeItsSheetIsShown()
    {
        writeFile(QStringLiteral("Alpha.ini"), notePadBytes(notePadWith("alpha")));
        writeFile(QStringLiteral("Beta.ini"), notePadBytes(notePadWith("beta")));
        session().notepad = notePadWith(QStringLiteral("alpha"));
        session().NotePadInMemory = true;
        showMainWindow();
        QCOMPARE(w->currentBox()->text(), QStringLiteral("alpha"));
        bootWriter = [this] {
            services().dialogs->message(QStringLiteral("The File \"Qel.boot\" Can NOT Be Saved"),
                                        WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
        };
        dialogs.at = QStringLiteral("Qel.boot");
        QVERIFY(endsTheProgram([&] { openNotePad(QStringLiteral("Beta.ini")); }));
        QCOMPARE(host->saves, 1);
        for (const QString &name : {QStringLiteral("Alpha"), QStringLiteral("Beta")}) {
            QFile f(file(name + QLatin1String(".ini")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const ReadResult r = readNotePad(f.readAll(), [] { return std::nullopt; });
            QVERIFY(r.ok);
            QCOMPARE(r.notepad.Sheets[0].Text, name.toLower());
        }
    }

    // Before the first load there is nothing to write: the read-me's warning at start-up.
    void endBeforeTheFirstLoadWritesNothing()
    {
        writeFile(QStringLiteral("Alpha.ini"), notePadBytes(notePadWith("alpha")));
        const Files before = everyFile();
        w->Load();
        QVERIFY(endsTheProgram([&] { controller->endSession(); }));
        QCOMPARE(host->saves, 0);
        QVERIFY(everyFile() == before);
    }

    // The real password window: while it asks for a load's password (the loader's, or the
    // reload of a file another program changed), the session's end writes nothing.
    void passwordWindowIsPartOfTheLoad()
    {
        session().NotePadInMemory = true;
        frmPassWord window(session(), services());
        bool mayWrite = true;
        whenShown(&window, [&] { mayWrite = session().mayWriteUnattended(); });
        QVERIFY(!window.askPassword(PasswordRequiredCaption(session(), file("Beta.ini"))));
        QVERIFY(!mayWrite);
        QVERIFY(session().mayWriteUnattended());
    }
};

QTEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
