/*
 * Carries one command-line request to the running Qel as a D-Bus method call and turns the reply
 * into an exit code. The action is first mapped to a method name and its arguments, so unreadable
 * input or an unsupported action ends the request before the bus or a new process is touched. The
 * service name is then derived from the program directory; if nobody owns it, a detached copy of
 * this executable is started and the bus is polled until the name appears. The call is repeated
 * only while a program started here reports that it is busy.
 */
#include "app/RemoteClient.h"

#include "app/RemoteControl.h"
#include "app/Startup.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdio>

namespace qel {

namespace {

// How long a started program may take until it answers (its first start may load a large
// NotePad).
constexpr int StartTimeoutMs = 30000;
// Applies to each attempt, not to the whole retry loop, so a request can last longer than this.
constexpr int CallTimeoutMs = 60000;

void say(FILE *to, const QString &text)
{
    std::fputs(qPrintable(QStringLiteral("Qel: ") + text + QLatin1Char('\n')), to);
    std::fflush(to);
}

// Polls every 100 ms, so at most about 300 times in 30000 ms. The name is tested before the
// deadline, so it is looked up at least once even when the timer has already expired.
bool waitForName(QDBusConnection &bus, const QString &service, QDeadlineTimer deadline)
{
    while (!bus.interface()->isServiceRegistered(service)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

} // namespace

int runRemoteRequest(const CommandLine &request)
{
    QString method;
    QVariantList arguments;
    switch (request.action) {
    case CommandLine::Action::Append: {
        QString text = request.text;
        if (request.textFromStdin) {
            QFile in;
            if (!in.open(stdin, QIODevice::ReadOnly)) {
                say(stderr, QCoreApplication::translate("RemoteClient",
                                                        "the standard input cannot be read."));
                return 1;
            }
            // readAll() returns at the end of the input, so the request waits until the writing
            // side closes. A final line break is kept as part of the text.
            text = QString::fromUtf8(in.readAll());
        }
        method = QStringLiteral("Append");
        arguments = {request.sheet, text};
        break;
    }
    case CommandLine::Action::AddAlarm:
        method = QStringLiteral("AddAlarm");
        // The pattern must stay the one that RemoteControl::AddAlarm parses. The two empty strings
        // fill its showSheet and program parameters: no sheet and no program.
        arguments = {request.when.toString(QStringLiteral("yyyy-MM-dd HH:mm")), request.text,
                     QString(), QString()};
        break;
    case CommandLine::Action::Show:
        method = QStringLiteral("Show");
        break;
    case CommandLine::Action::Quit:
        method = QStringLiteral("Quit");
        break;
    default:
        return 2;
    }

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) {
        say(stderr,
            QCoreApplication::translate("RemoteClient", "no session bus to reach Qel through: ") +
                bus.lastError().message());
        return 1;
    }
    const QString directory = findProgramDirectory();
    const QString service = remoteServiceName(directory);
    bool started = false;
    if (!bus.interface()->isServiceRegistered(service)) {
        if (request.action == CommandLine::Action::Quit) {
            say(stdout, QCoreApplication::translate(
                            "RemoteClient", "no Qel runs on \"%1\": there is nothing to quit.")
                            .arg(QDir::toNativeSeparators(directory)));
            return 0;
        }
        // The request's own switches are not passed on; the call below delivers the request once
        // the name is registered.
        const QStringList startArguments = request.toolkitArguments + QStringList{QStringLiteral("/M")};
        // Apart from this request's own channels, which a pipe may hold that closes when the
        // request ends.
        QProcess program;
        program.setProgram(QCoreApplication::applicationFilePath());
        program.setArguments(startArguments);
        program.setStandardInputFile(QProcess::nullDevice());
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        if (!program.startDetached()) {
            say(stderr, QCoreApplication::translate("RemoteClient", "Qel cannot be started."));
            return 1;
        }
        started = true;
        if (!waitForName(bus, service, QDeadlineTimer(StartTimeoutMs))) {
            say(stderr,
                QCoreApplication::translate(
                    "RemoteClient", "the Qel started on \"%1\" does not answer (is it waiting "
                                    "for an answer in a window?).")
                    .arg(QDir::toNativeSeparators(directory)));
            return 1;
        }
    }

    QDBusMessage call = QDBusMessage::createMethodCall(service, RemotePath, RemoteInterface, method);
    call.setArguments(arguments);
    // A program just started is busy until its window has been shown once.
    const QDeadlineTimer deadline(started ? StartTimeoutMs : 0);
    QDBusMessage reply;
    // For a program that was already running the deadline is 0 ms, so the first reply is final and
    // a busy program is reported at once. Repeating is harmless because the methods called here
    // send BusyError before they change anything.
    for (;;) {
        reply = bus.call(call, QDBus::Block, CallTimeoutMs);
        if (reply.type() != QDBusMessage::ErrorMessage || reply.errorName() != BusyError ||
            deadline.hasExpired())
            break;
        QThread::msleep(200);
    }
    if (reply.type() == QDBusMessage::ErrorMessage) {
        QString text = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
        if (reply.errorName() == NeedsAnswerError)
            text += QCoreApplication::translate(
                "RemoteClient", "\n(Qel would ask this in its window, so nothing was done.)");
        say(stderr, text);
        return 1;
    }
    // Append returns a notice about characters it left out; the other methods called here return
    // nothing. A notice does not change the exit code.
    if (!reply.arguments().isEmpty()) {
        const QString notice = reply.arguments().constFirst().toString();
        if (!notice.isEmpty())
            say(stderr, notice);
    }
    return 0;
}

} // namespace qel
