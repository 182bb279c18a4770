/*
 * Leads the ways the program can be ended from outside, or its event loop left, into
 * TrayController::endSession. Unix signals take a detour: the handler writes one byte into a
 * socket pair, and a notifier on the other end calls endSession from the event loop, where
 * ordinary Qt code may run. One shutdown can pass through several of these connections, so
 * endSession may be called more than once.
 */
#include "ui/commands/SessionEnd.h"

#include "ui/commands/TrayController.h"

#include <QGuiApplication>
#include <QSessionManager>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace qel {

#ifdef Q_OS_UNIX
namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end.
int signalPipe[2] = {-1, -1};
constexpr int EndSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onEndSignal(int)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = saved;
}

void setEndSignalHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : EndSignals)
        sigaction(sig, &action, nullptr);
}

} // namespace
#endif

void installSessionEndHandlers(TrayController &tray, QObject *context)
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(app, &QGuiApplication::commitDataRequest, context,
                         [&tray](QSessionManager &) { tray.endSession(); });
    // The event loop has already ended here, so nothing can be animated.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, context,
                     [&tray] { tray.endSession(false); });

#ifdef Q_OS_UNIX
    if (signalPipe[0] < 0) {
        // Non-blocking at both ends: a full buffer drops the byte instead of hanging the handler,
        // and the read loop below stops once the pair is empty.
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
            return;
        ::fcntl(signalPipe[0], F_SETFL, ::fcntl(signalPipe[0], F_GETFL) | O_NONBLOCK);
        ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
    }
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [&tray] {
        char bytes[16];
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        tray.endSession();
    });
    // The notifier goes with context, so from then on the signals get their default action back.
    QObject::connect(context, &QObject::destroyed, [] { setEndSignalHandler(SIG_DFL); });
    setEndSignalHandler(onEndSignal);
#endif
}

} // namespace qel
