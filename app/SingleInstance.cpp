#include "app/SingleInstance.h"

#include "platform/Services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace qel {

namespace {

constexpr int HandOverMs = 10000;
constexpr qint64 MaxLine = 64 * 1024;

const QString Quote = QStringLiteral("\"");
const QString CrLf = QStringLiteral("\r\n");

// The claim in force. The program ends through exit() from deep inside its windows, which runs no
// destructor of theirs: the lock file is removed on the way out instead of being left for the
// next start to find stale.
SingleInstance *held = nullptr;

void releaseHeld()
{
    if (held)
        held->release();
}

QString native(const QString &path)
{
    return Quote + QDir::toNativeSeparators(path) + Quote;
}

void tell(const Services &services, const QString &text)
{
    if (services.dialogs)
        services.dialogs->message(text, WarningTitle, MsgIcon::Exclamation);
}

QString canonicalDirectory(const QString &directory)
{
    QString dir = QDir(directory).canonicalPath();
    return dir.isEmpty() ? QDir(directory).absolutePath() : dir;
}

#ifdef Q_OS_UNIX
// A directory for this user's own files: a directory (not a link to one), the user's, and nobody
// else may write into it.
bool trustworthy(const QString &path, QString *why)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(st.st_mode))
        *why = QCoreApplication::translate("qel::SingleInstance", "It Is Not a Directory");
    else if (st.st_uid != ::geteuid())
        *why = QCoreApplication::translate("qel::SingleInstance", "It Belongs to Another User");
    else if (st.st_mode & (S_IWGRP | S_IWOTH))
        *why = QCoreApplication::translate("qel::SingleInstance", "Other Users May Write into It");
    else
        return true;
    return false;
}

// The socket's path must fit into the address of a local socket, with its ending zero.
bool socketFits(const QString &directory)
{
    const QString longest = directory + QStringLiteral("/Qel-") + QString(20, QLatin1Char('0'));
    return QFile::encodeName(longest).size() < qsizetype(sizeof(sockaddr_un::sun_path));
}

// The user the program at the other end of a connected local socket runs as.
bool peerIsThisUser(qintptr descriptor)
{
#ifdef SO_PEERCRED
    struct ucred cred {};
    socklen_t size = sizeof cred;
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
        return false;
    return cred.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(descriptor), &uid, &gid) != 0)
        return false;
    return uid == ::geteuid();
#endif
}
#endif

enum class HandOver { Delivered, NoAnswer, OtherUser };

// Sends the command line and waits for the running program to take it; nothing is sent to a
// program of another user.
HandOver handOver(const QString &socket, const QString &commandLine, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        QLocalSocket peer;
        peer.connectToServer(socket);
        if (peer.waitForConnected(500)) {
#ifdef Q_OS_UNIX
            if (!peerIsThisUser(peer.socketDescriptor())) {
                peer.abort();
                return HandOver::OtherUser;
            }
#endif
            peer.write(commandLine.toUtf8() + '\n');
            if (peer.waitForBytesWritten(2000) &&
                peer.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime()))))
                return HandOver::Delivered;
            return HandOver::NoAnswer;
        }
        // The running program may still be starting up.
        QThread::msleep(100);
    }
    return HandOver::NoAnswer;
}

// The socket of earlier versions, in the temporary folder.
QString legacySocket(const QString &directory)
{
    QString user;
#ifdef Q_OS_UNIX
    user = QString::number(::getuid());
#else
    user = qEnvironmentVariable("USERNAME");
#endif
    const QByteArray hash = QCryptographicHash::hash(
                                (user + QLatin1Char('\n') + canonicalDirectory(directory)).toUtf8(),
                                QCryptographicHash::Sha1)
                                .toHex()
                                .left(20);
    return QStringLiteral("Qel-") + user + QLatin1Char('-') + QString::fromLatin1(hash);
}

// What a lock file says about the program that left it.
enum class Holder { None, Running, Gone, Unknown };

Holder judge(const QString &lockFile)
{
    if (!QFileInfo::exists(lockFile) && !QFileInfo(lockFile).isSymLink())
        return Holder::None;
    QLockFile reader(lockFile);
    qint64 pid = 0;
    QString host, app;
    if (!reader.getLockInfo(&pid, &host, &app) || pid <= 0)
        return Holder::Unknown; // unreadable, or not a lock
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return Holder::Unknown; // another computer's
#ifdef Q_OS_UNIX
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return Holder::Gone;
    // A number that another program has taken since: the running program is not the lock's.
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (!exe.isEmpty() && !app.isEmpty() && QFileInfo(exe).fileName() != QFileInfo(app).fileName())
        return Holder::Gone;
#endif
    return Holder::Running;
}

QString notAnswering(const QString &directory, const QString &lockFile)
{
    return QCoreApplication::translate("qel::SingleInstance",
                                       "Qel Is Already Running on the NotePads of the Directory "
                                       "%1, but It Does Not Answer.\r\n\r\nThis Start of Qel Ends, "
                                       "so that the Two Do Not Save over Each Other.\r\n\r\n(The "
                                       "Lock File Is %2.)")
        .arg(native(directory), native(lockFile));
}

QString otherUser(const QString &directory)
{
    return QCoreApplication::translate("qel::SingleInstance",
                                       "The Program That Answers for the NotePads of the Directory "
                                       "%1 Belongs to Another User: Qel Told It Nothing.\r\n\r\n"
                                       "This Start of Qel Ends.")
        .arg(native(directory));
}

// A lock that says nothing certain: the user may take it over, since no program answers.
bool offerTakeOver(const Services &services, const QString &directory, const QString &lockFile)
{
    if (!services.dialogs)
        return false;
    return services.dialogs->message(
               QCoreApplication::translate(
                   "qel::SingleInstance",
                   "The NotePads of the Directory %1 Are Locked by the File %2, but Qel Can NOT "
                   "Tell Whether the Program That Locked Them Still Runs (It Can NOT Read the "
                   "File, or It Was Left by Another Computer), and No Qel Answers on This One.")
                       .arg(native(directory), native(lockFile)) +
                   CrLf + CrLf +
                   QCoreApplication::translate("qel::SingleInstance",
                                               "Take the Lock Over and Go on? Answer <Yes> Only if "
                                               "No Other Qel Uses These NotePads."),
               WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1) == MsgAnswer::Yes;
}

} // namespace

QString SingleInstance::runtimeDirectory(QString *why)
{
    QString reason;
#ifdef Q_OS_UNIX
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString dir = QDir(runtime).absolutePath();
        if (trustworthy(dir, &reason) && socketFits(dir))
            return dir;
        if (reason.isEmpty())
            reason = QCoreApplication::translate("qel::SingleInstance",
                                                 "Its Path Is Too Long for a Socket");
        reason = native(dir) + QStringLiteral(": ") + reason + CrLf;
    }
    // Qel's own, made owner-only; one that is already there must be as trustworthy.
    const QString own =
        QDir(QDir::tempPath()).absoluteFilePath(QStringLiteral("Qel-%1").arg(::geteuid()));
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    QString ownReason;
    if (trustworthy(own, &ownReason) && socketFits(own))
        return own;
    if (ownReason.isEmpty())
        ownReason =
            QCoreApplication::translate("qel::SingleInstance", "Its Path Is Too Long for a Socket");
    reason += native(own) + QStringLiteral(": ") + ownReason;
#else
    const QString own = QDir::tempPath();
    if (QFileInfo(own).isDir())
        return own;
    reason = native(own);
#endif
    if (why)
        *why = reason;
    return {};
}

QString SingleInstance::serverName(const QString &directory)
{
    const QByteArray hash =
        QCryptographicHash::hash(canonicalDirectory(directory).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(20);
    return QStringLiteral("Qel-") + QString::fromLatin1(hash);
}

QString SingleInstance::socketPath(const QString &directory)
{
    const QString runtime = runtimeDirectory();
    return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + serverName(directory);
}

QString SingleInstance::lockFileName(const QString &directory)
{
    const QString socket = socketPath(directory);
    return socket.isEmpty() ? QString() : socket + QStringLiteral(".lock");
}

QString SingleInstance::legacyLockFileName(const QString &directory)
{
    return QDir(directory).filePath(QStringLiteral("Qel.lock"));
}

QString SingleInstance::elided(const QString &text, int maxChars)
{
    if (text.size() <= maxChars)
        return text;
    const int half = (maxChars - 1) / 2;
    return text.left(half) + QChar(0x2026) + text.right(maxChars - 1 - half);
}

SingleInstance::SingleInstance(const QString &lockFile) : lock_(lockFile)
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
    QString why;
    if (runtimeDirectory(&why).isEmpty()) {
        tell(services, QCoreApplication::translate("qel::SingleInstance",
                                                   "Qel Can NOT Find a Directory of This User's "
                                                   "Own for the Lock and the Socket of Its "
                                                   "NotePads:") +
                           CrLf + CrLf + why + CrLf + CrLf +
                           QCoreApplication::translate("qel::SingleInstance",
                                                       "Set XDG_RUNTIME_DIR to Such a Directory. "
                                                       "This Start of Qel Ends."));
        return nullptr;
    }
    const QString lockFile = lockFileName(directory);
    const QString socket = socketPath(directory);
    std::unique_ptr<SingleInstance> me(new SingleInstance(lockFile));
    if (!me->lock_.tryLock(0)) {
        if (me->lock_.error() != QLockFile::LockFailedError) {
            tell(services, QCoreApplication::translate(
                               "qel::SingleInstance",
                               "Qel Can NOT Write the Lock File %1.\r\n\r\nThis Start of Qel Ends.")
                               .arg(native(lockFile)));
            return nullptr;
        }
        switch (handOver(socket, commandLine, HandOverMs)) {
        case HandOver::Delivered: return nullptr;
        case HandOver::OtherUser: tell(services, otherUser(directory)); return nullptr;
        case HandOver::NoAnswer: break;
        }
        if (judge(lockFile) == Holder::Running) {
            tell(services, notAnswering(directory, lockFile));
            return nullptr;
        }
        if (!offerTakeOver(services, directory, lockFile))
            return nullptr;
        me->lock_.removeStaleLockFile();
        if (!me->lock_.tryLock(0)) {
            tell(services, notAnswering(directory, lockFile));
            return nullptr;
        }
    }
    QFile::setPermissions(lockFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The lock of an earlier version, beside the NotePads: honoured while its program runs, so
    // that an old and a new version never work on one directory together.
    const QString legacy = legacyLockFileName(directory);
    switch (judge(legacy)) {
    case Holder::None: break;
    case Holder::Gone: QFile::remove(legacy); break;
    case Holder::Running:
        switch (handOver(legacySocket(directory), commandLine, HandOverMs)) {
        case HandOver::Delivered: break;
        case HandOver::OtherUser: tell(services, otherUser(directory)); break;
        case HandOver::NoAnswer: tell(services, notAnswering(directory, legacy)); break;
        }
        me->release();
        return nullptr;
    case Holder::Unknown:
        if (!offerTakeOver(services, directory, legacy)) {
            me->release();
            return nullptr;
        }
        QFile::remove(legacy); // where it cannot be removed, the next start asks again
        break;
    }

    me->listen(directory);
    static const bool registered = std::atexit(releaseHeld) == 0;
    (void)registered;
    held = me.get();
    return me;
}

void SingleInstance::listen(const QString &directory)
{
    const QString name = socketPath(directory);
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
#ifdef Q_OS_UNIX
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
#endif
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MaxLine)
                    socket->abort();
                return;
            }
            QByteArray line = socket->readLine(MaxLine);
            line.chop(1);
            socket->write("OK\n");
            socket->flush();
            socket->disconnectFromServer();
            // Taken up from the event loop: opening a NotePad may ask questions.
            QMetaObject::invokeMethod(
                this, [this, line] { take(line); }, Qt::QueuedConnection);
        });
    }
}

void SingleInstance::take(const QByteArray &line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString commandLine = utf8.decode(line);
    if (utf8.hasError()) {
        warn(QCoreApplication::translate("qel::SingleInstance",
                                         "Qel Can NOT Carry out the Command Line of a Later "
                                         "Start:\r\n\r\nIt Is Not Valid UTF-8 Text, So Its "
                                         "NotePad Name Can NOT Be Read."));
        return;
    }
    // One that came while a warning was shown is still carried out, but warns no more.
    pending_.append({commandLine, warning_});
    runPending();
}

void SingleInstance::runPending()
{
    const bool blocked = running_ || QApplication::activeModalWidget() || (busy && busy());
    if (blocked) {
        // Tried again once the modal window is gone; the timer runs only while one waits.
        if (!retry_) {
            retry_ = new QTimer(this);
            retry_->setInterval(200);
            connect(retry_, &QTimer::timeout, this, &SingleInstance::runPending);
        }
        retry_->start();
        return;
    }
    if (retry_)
        retry_->stop();
    running_ = true;
    while (!pending_.isEmpty()) {
        const Pending next = pending_.takeFirst();
        quiet_ = next.quiet;
        if (onRequest)
            onRequest(next.commandLine);
        quiet_ = false;
        if (!pending_.isEmpty() && (QApplication::activeModalWidget() || (busy && busy())))
            break;
    }
    running_ = false;
    if (!pending_.isEmpty())
        runPending();
}

void SingleInstance::warn(const QString &text)
{
    if (warning_ || quiet_)
        return;
    warning_ = true;
    if (onWarning)
        onWarning(text);
    warning_ = false;
}

} // namespace qel
