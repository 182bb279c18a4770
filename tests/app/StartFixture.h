// What the start-up tests share: a fresh program directory (QEL_HOME), the fakes, the test's own
// owner of the run-time state, and the main window that startQel made, closed at the end without
// a question.
#pragma once

#include "app/Runtime.h"
#include "app/Startup.h"
#include "platform/fake/Fakes.h"
#include "ui/main/frmQel.h"

#include <QCloseEvent>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace qel {

struct StartFixture {
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<fake::FakeServices> fakes;
    std::unique_ptr<Runtime> rt;
    QPointer<frmQel> window;

    // init(): a new directory and new state for every test function.
    void freshStart()
    {
        home = std::make_unique<QTemporaryDir>();
        qputenv("QEL_HOME", home->path().toLocal8Bit());
        fakes = std::make_unique<fake::FakeServices>();
        rt = std::make_unique<Runtime>();
        rt->services = *fakes;
    }
    // cleanup(): the window before the state it refers to.
    void endStart()
    {
        if (window) {
            window->hooks().closeHandler = [](QCloseEvent *e) { e->accept(); };
            delete window.data();
        }
        rt.reset();
        fakes.reset();
        home.reset();
    }

    Session &session() { return rt->session; }
    frmQel *startQel(const QString &commandLine)
    {
        return dynamic_cast<frmQel *>(qel::startQel(*rt, commandLine));
    }

    QString file(const QString &name) const { return home->filePath(name); }
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The three companion files of the distribution, so that start-up warns of none.
    void withCompanionFiles()
    {
        for (const char *name : {"ReadMe.txt", "Qel.hlp", "FILE_ID.DIZ"})
            QVERIFY(QFile::copy(QStringLiteral(QEL_SOURCE_DIR "/resources/") + QLatin1String(name),
                                file(QLatin1String(name))));
    }
};

} // namespace qel
