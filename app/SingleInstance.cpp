#include "app/SingleInstance.h"

#include "platform/Services.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <cstdlib>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace qel {

namespace {

constexpr int HandOverMs = 10000;

// The claim in force. The program ends through exit() from deep inside its windows, which runs no
// destructor of theirs: the lock file is removed on the way out instead of being left for the
// next start to find stale.
SingleInstance *held = nullptr;

void releaseHeld()
{
    if (held)
        held->release();
}

// Sends the command line and waits for the running program to take it.
bool handOver(const QString &name, const QString &commandLine)
{
    const QDeadlineTimer deadline(HandOverMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(500)) {
            socket.write(commandLine.toUtf8() + '\n');
            if (socket.waitForBytesWritten(2000) &&
                socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                return true;
            return false;
        }
        // The running program may still be starting up.
        QThread::msleep(100);
    }
    return false;
}

} // namespace

QString SingleInstance::lockFileName(const QString &directory)
{
    return QDir(directory).filePath(QStringLiteral("Qel.lock"));
}

QString SingleInstance::serverName(const QString &directory)
{
    QString dir = QDir(directory).canonicalPath();
    if (dir.isEmpty())
        dir = QDir(directory).absolutePath();
    QString user;
#ifdef Q_OS_UNIX
    user = QString::number(::getuid());
#else
    user = qEnvironmentVariable("USERNAME");
#endif
    const QByteArray hash = QCryptographicHash::hash((user + QLatin1Char('\n') + dir).toUtf8(),
                                                     QCryptographicHash::Sha1)
                                .toHex()
                                .left(20);
    return QStringLiteral("Qel-") + user + QLatin1Char('-') + QString::fromLatin1(hash);
}

SingleInstance::SingleInstance(const QString &directory) : lock_(lockFileName(directory))
{
    // Held for as long as the program runs; only a lock whose program is gone is stale.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (held == this)
        held = nullptr;
    if (server_)
        server_->close();
}

void SingleInstance::release()
{
    if (server_)
        server_->close();
    lock_.unlock();
}

std::unique_ptr<SingleInstance> SingleInstance::claim(const QString &directory,
                                                      const QString &commandLine,
                                                      const Services &services)
{
    std::unique_ptr<SingleInstance> me(new SingleInstance(directory));
    if (me->lock_.tryLock(0)) {
        QFile::setPermissions(lockFileName(directory),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        me->listen(directory);
        static const bool registered = std::atexit(releaseHeld) == 0;
        (void)registered;
        held = me.get();
        return me;
    }
    if (me->lock_.error() != QLockFile::LockFailedError)
        return me;
    if (!handOver(serverName(directory), commandLine) && services.dialogs)
        services.dialogs->message(
            QStringLiteral("Qel Is Already Running on the NotePads of the Directory \"") +
                QDir::toNativeSeparators(directory) +
                QStringLiteral("\", but It Does Not Answer.\r\n\r\nThis Start of Qel Ends, so "
                               "that the Two Do Not Save over Each Other."),
            WarningTitle, MsgIcon::Exclamation);
    return nullptr;
}

void SingleInstance::listen(const QString &directory)
{
    const QString name = serverName(directory);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by a program that crashed; the lock says that it is gone.
    QLocalServer::removeServer(name);
    if (!server_->listen(name))
        return;
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 64 * 1024)
                    socket->abort();
                return;
            }
            const QString commandLine = QString::fromUtf8(socket->readLine(64 * 1024)).chopped(1);
            socket->write("OK\n");
            socket->flush();
            socket->disconnectFromServer();
            // Taken up from the event loop: opening a NotePad may ask questions.
            QMetaObject::invokeMethod(
                this,
                [this, commandLine] {
                    if (onRequest)
                        onRequest(commandLine);
                },
                Qt::QueuedConnection);
        });
    }
}

} // namespace qel
