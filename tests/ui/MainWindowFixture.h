// What the main window's tests share: a fresh home, the fakes, a pinned locale and the test's own
// owner of the run-time state with a new Session.
#pragma once

#include "app/Runtime.h"
#include "platform/Locale.h"
#include "platform/fake/Fakes.h"
#include "ui/commands/ClipboardHistory.h"
#include "ui/commands/EditCommands.h"
#include "ui/main/frmQel.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace qel {

// Runs steps once w is on screen (inside its modal loop); what is still open then is closed with
// OK (accept) or Cancel.
enum class LeaveWith { Cancel, Ok };
inline void whenShown(QDialog *w, std::function<void()> steps, LeaveWith leave = LeaveWith::Cancel)
{
    auto *poll = new QTimer(w);
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, w, [w, poll, steps, leave] {
        if (!w->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        steps();
        if (w->isVisible())
            leave == LeaveWith::Ok ? w->accept() : w->reject();
    });
    poll->start();
}

// Answers like the fake, and notes every input box's title, initial text and place; onInput looks
// at the main window while the box is up.
class ProbeDialogs final : public Dialogs {
public:
    fake::FakeDialogs inner;
    std::function<void()> onInput;
    QStringList titles;
    QStringList initials;
    QList<QPoint> places;

    MsgAnswer message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                      int defaultButton) override
    {
        return inner.message(text, title, icon, buttons, defaultButton);
    }
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &initial, int left, int top) override
    {
        titles.append(title);
        initials.append(initial);
        places.append(QPoint(left, top));
        if (onInput)
            onInput();
        return inner.input(prompt, title, initial, left, top);
    }
};

// The real file operations, counting the saves that reach them.
class CountingFiles final : public FileLayer {
public:
    int saves = 0;
    bool writeTemporary(const QString &dir, const QString &baseName, const QByteArray &bytes,
                        QString &tempPath, QString &error) override
    {
        ++saves;
        return FileLayer::writeTemporary(dir, baseName, bytes, tempPath, error);
    }
};

// Inherit it next to QObject; call the steps from init() and endSession() from cleanup().
struct MainWindowFixture {
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QTemporaryDir> config; // the user's configuration folder
    std::unique_ptr<fake::FakeServices> fakes;
    std::unique_ptr<Runtime> rt;
    CountingFiles files;
    std::unique_ptr<frmQel> w;

    Session &session() { return rt->session; }
    Services &services() { return rt->services; }
    StorageContext store() { return {rt->session, rt->services, files}; }

    // A new home for every file the test writes, the fake services and an English locale.
    void startServices()
    {
        home = std::make_unique<QTemporaryDir>();
        qputenv("QEL_HOME", home->path().toLocal8Bit());
        config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
        fakes = std::make_unique<fake::FakeServices>();
        rt = std::make_unique<Runtime>();
        rt->services = *fakes;
        files.saves = 0;
        Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // An empty Session whose NotePad file is `file` in the home.
    Session &newSession(const QString &file = QStringLiteral("Work.ini"))
    {
        Session &s = session();
        s = Session();
        s.ProgramDirectory = home->path();
        s.CurrentNotePadFile = file;
        return s;
    }
    // The main window over the test's state, with the editing commands that start-up installs.
    void makeMainWindow()
    {
        w = std::make_unique<frmQel>(store(), rt->search);
        installEditCommands(*w, session(), services());
        installClipboardLeftOutNotice(*w, session(), services());
    }
    // The window as start-up shows it: loaded, filled from the model, shown and activated.
    void showMainWindow()
    {
        w->Load();
        w->refreshFromModel();
        w->show();
        // The platform's own activation arrives later; on a busy machine it could otherwise come
        // in the middle of the test (inside a modal window) and end the busy state there.
        (void)QTest::qWaitForWindowActive(w.get(), 2000);
        w->Activate();
    }
    // The window goes before the fakes it calls, and the home last.
    void endSession()
    {
        w.reset();
        rt.reset();
        fakes.reset();
        Locale::unpin();
        home.reset();
        config.reset();
    }
};

} // namespace qel
