// What the main window's tests share: a fresh home, the fakes, a pinned locale and a new Session.
#pragma once

#include "platform/Locale.h"
#include "platform/fake/Fakes.h"
#include "ui/frmQel.h"

#include <QTemporaryDir>

#include <memory>

namespace qel {

// Inherit it next to QObject; call the steps from init() and endSession() from cleanup().
struct MainWindowFixture {
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<fake::FakeServices> fakes;
    std::unique_ptr<frmQel> w;

    // A new home for every file the test writes, the fake services and an English locale.
    void startServices()
    {
        home = std::make_unique<QTemporaryDir>();
        qputenv("QEL_HOME", home->path().toLocal8Bit());
        fakes = std::make_unique<fake::FakeServices>();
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
    // The window as start-up shows it: loaded, filled from the model, shown and activated.
    void showMainWindow()
    {
        w->Load();
        w->refreshFromModel();
        w->show();
        w->Activate();
    }
    // The window goes before the fakes it calls, and the home last.
    void endSession()
    {
        w.reset();
        fakes.reset();
        Locale::unpin();
        home.reset();
    }
};

} // namespace qel
