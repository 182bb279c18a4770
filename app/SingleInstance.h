// One program per NotePads' directory: a lock file tells a second start that a program already
// runs there, and a local socket carries the second start's command line to it. Both belong to
// this machine and this user, so they live in the user's runtime directory, never beside the
// NotePads (a directory that may be synced between computers).
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace qel {

struct Services;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Takes the directory for this process. When another program holds it, the command line is
    // handed to that one and nothing is returned: this start then ends (told through services
    // when the running one does not answer, belongs to another user, or when no trustworthy
    // runtime directory can be had).
    static std::unique_ptr<SingleInstance>
    claim(const QString &directory, const QString &commandLine, const Services &services);
    ~SingleInstance() override;
    // Gives the directory up: the lock file goes and a later start runs by itself.
    void release();

    // The command line of a later start on the same directory. Called from the event loop, never
    // while a modal window is open or `busy` says so: such a request waits until it may run.
    std::function<void(const QString &commandLine)> onRequest;
    std::function<bool()> busy;
    // One warning at a time about a request that cannot be carried out: none for the requests that
    // came while it was shown. The text is kept within the screen's width.
    void warn(const QString &text);
    std::function<void(const QString &text)> onWarning;

    // The directory for the lock and the socket: $XDG_RUNTIME_DIR, else Qel's own under the
    // temporary folder, each used only when it is this user's and nobody else may write into it.
    // Empty, with the reason in *why, when neither can be had.
    static QString runtimeDirectory(QString *why = nullptr);
    // The name of the lock and the socket for a directory, after its canonical path.
    static QString serverName(const QString &directory);
    static QString socketPath(const QString &directory);
    static QString lockFileName(const QString &directory);
    // Where earlier versions kept the lock: in the NotePads' directory.
    static QString legacyLockFileName(const QString &directory);
    // A name as long as this at most fits into a message box on any screen.
    static QString elided(const QString &text, int maxChars = 60);

private:
    explicit SingleInstance(const QString &lockFile);
    void listen(const QString &directory);
    void accept();
    void take(const QByteArray &line);
    void runPending();

    QLockFile lock_;
    QLocalServer *server_ = nullptr;
    struct Pending {
        QString commandLine;
        bool quiet = false; // came while a warning was shown
    };
    QList<Pending> pending_;
    QTimer *retry_ = nullptr;
    bool warning_ = false;
    bool quiet_ = false;
    bool running_ = false; // a request is being carried out
};

} // namespace qel
