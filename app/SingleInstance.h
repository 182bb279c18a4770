// One program per NotePads' directory: a lock file in the directory tells a second start that a
// program already runs there, and a local socket carries the second start's command line to it.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace qel {

struct Services;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Takes the directory for this process. When another program holds it, the command line is
    // handed to that one and nothing is returned: this start then ends (told through services
    // when the running one does not answer). A directory that cannot
    // hold a lock (not writable) is not guarded; its saves report the problem themselves.
    static std::unique_ptr<SingleInstance>
    claim(const QString &directory, const QString &commandLine, const Services &services);
    ~SingleInstance() override;
    // Gives the directory up: the lock file goes and a later start runs by itself.
    void release();

    // The command line of a later start on the same directory.
    std::function<void(const QString &commandLine)> onRequest;

    // The name of the socket for a directory (one per user and directory).
    static QString serverName(const QString &directory);
    static QString lockFileName(const QString &directory);

private:
    explicit SingleInstance(const QString &directory);
    void listen(const QString &directory);
    void accept();

    QLockFile lock_;
    QLocalServer *server_ = nullptr;
};

} // namespace qel
