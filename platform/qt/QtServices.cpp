#include "platform/qt/QtServices.h"

#include "platform/qt/QtNotices.h"
#include "platform/qt/ThemeSound.h"
#include "platform/qt/WaylandClipboard.h"
#include "platform/qt/WindowWidth.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSocketNotifier>
#include <QUrl>

#include <cstdint>
#include <limits>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace qel {

namespace {

QString toPlatformBreaks(QString s)
{
#ifdef Q_OS_WIN
    return s;
#else
    return s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
}

QString toCrLf(QString s)
{
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QPointer<QWidget> &dialogOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

// A modal window of the program first, then the active one, then the owner. Just after another
// box closed, the desktop may not have given the activation back yet.
QWidget *dialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *owner = dialogOwner();
    return owner && owner->isVisible() ? owner : nullptr;
}

int screenWidth(const QWidget *w)
{
    const QScreen *screen = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 1024;
}

} // namespace

void setDialogOwner(QWidget *owner)
{
    dialogOwner() = owner;
}

MsgAnswer QtDialogs::message(const QString &text, const QString &title, MsgIcon icon,
                             MsgButtons buttons, int defaultButton)
{
    QMessageBox box(dialogParent());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    QList<QMessageBox::StandardButton> order;
    switch (buttons) {
    case MsgButtons::Ok: order = {QMessageBox::Ok}; break;
    case MsgButtons::OkCancel: order = {QMessageBox::Ok, QMessageBox::Cancel}; break;
    case MsgButtons::YesNo: order = {QMessageBox::Yes, QMessageBox::No}; break;
    case MsgButtons::YesNoCancel:
        order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        break;
    case MsgButtons::RetryCancel: order = {QMessageBox::Retry, QMessageBox::Cancel}; break;
    case MsgButtons::AbortRetryIgnore:
        order = {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
        break;
    }
    QMessageBox::StandardButtons set;
    for (auto b : order)
        set |= b;
    box.setStandardButtons(set);
    if (defaultButton >= 0 && defaultButton < order.size())
        box.setDefaultButton(order[defaultButton]);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // As wide as its title, with its lines unbroken: the box sizes itself to its layout, so a
    // strut across the layout holds the width.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const QMargins m = grid->contentsMargins();
        const int lines = longestLineWidth(QFontMetrics(box.font()), text) + m.left() + m.right() +
                          int(box.iconPixmap().deviceIndependentSize().width()) +
                          3 * std::max(6, grid->horizontalSpacing());
        const int width = std::min(std::max(titleWidth(title), lines), screenWidth(&box) - 40);
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    switch (box.exec()) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    default: break;
    }
    // Escape or the close button: the safe answer of the set.
    if (buttons == MsgButtons::YesNo)
        return MsgAnswer::No;
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return MsgAnswer::Cancel;
}

std::optional<QString> QtDialogs::input(const QString &prompt, const QString &title,
                                        const QString &initial, int leftTwips, int topTwips)
{
    QInputDialog dlg(dialogParent());
    dlg.setWindowTitle(title);
    dlg.setLabelText(prompt);
    (void)dlg.sizeHint(); // builds the dialog's layout
    fitTitle(dlg);
    dlg.setTextValue(initial);
    if (leftTwips >= 0 && topTwips >= 0) {
        const double dpi = QGuiApplication::primaryScreen()
                               ? QGuiApplication::primaryScreen()->logicalDotsPerInch()
                               : 96.0;
        QPoint corner(int(leftTwips * dpi / 1440.0), int(topTwips * dpi / 1440.0));
        // The point is for the box's outer corner.
        if (const QWidget *owner = dlg.parentWidget() ? dlg.parentWidget()->window() : nullptr) {
            const QMargins frame = frameStandIn(dlg, *owner);
            corner += QPoint(frame.left(), frame.top());
        }
        dlg.move(corner);
    }
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

QString QtClipboard::text() const
{
    return toCrLf(QGuiApplication::clipboard()->text());
}

void QtClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(toPlatformBreaks(text));
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

bool QtClipboard::notifiesChanges() const
{
    // X11 (through XFixes) and Windows tell of every change of the system clipboard; elsewhere
    // (a native Wayland session without focus, macOS) dataChanged misses other programs' copies.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("windows");
}

void QtClipboard::watchChanges(QObject *context, std::function<void()> changed)
{
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, context,
                     std::move(changed));
}

void QtClock::watchJumps(QObject *context, std::function<void()> jumped)
{
#ifdef Q_OS_LINUX
    // A timer set far ahead that the kernel cancels whenever the wall clock is set, and at a
    // resume from suspend; reading it then fails with ECANCELED.
    const int fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd < 0)
        return;
    auto arm = [fd] {
        itimerspec far{};
        far.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2;
        return ::timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) ==
               0;
    };
    if (!arm()) {
        ::close(fd);
        return;
    }
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd, arm, jumped] {
        std::uint64_t expirations;
        while (::read(fd, &expirations, sizeof expirations) > 0) {
        }
        arm();
        jumped();
    });
    QObject::connect(notifier, &QObject::destroyed, [fd] { ::close(fd); });
#else
    Q_UNUSED(context);
    Q_UNUSED(jumped);
#endif
}

void QtSound::beep()
{
    if (!playThemeSound("bell", "A key or command refused"))
        QApplication::beep();
}

void QtSound::alarm()
{
    if (!playThemeSound("alarm-clock-elapsed", "An alarm rings"))
        QApplication::beep();
}

bool QtShell::open(const QString &fileOrProgram, const QString &arguments, QString *error)
{
    // A program with arguments is started directly, never through a shell, so the arguments
    // cannot change what runs. Anything else goes to the desktop's own "open".
    const QFileInfo info(fileOrProgram);
    if (info.isExecutable() && !info.isDir()) {
        QStringList args = QProcess::splitCommand(arguments);
        if (QProcess::startDetached(fileOrProgram, args))
            return true;
        if (error)
            *error = QCoreApplication::translate("QtShell", "The program could not be started");
        return false;
    }
    if (!arguments.isEmpty() || !info.exists()) {
        if (error)
            *error = QCoreApplication::translate("QtShell", "The system cannot find the file");
        if (!info.exists())
            return false;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
        return true;
    if (error)
        *error =
            QCoreApplication::translate("QtShell", "No application is associated with this file");
    return false;
}

void installQtServices(Services &s)
{
    static QtClock clock;
    static QtDialogs dialogs;
    static QtClipboard qtClipboard;
    Clipboard *clipboard = &qtClipboard;
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (wayland) {
        // Owned by the application, so its watcher ends before the application does.
        auto *watched = new WaylandClipboard(qtClipboard, qApp);
        watched->start();
        clipboard = watched;
    }
    static QtSound sound;
    static QtShell shell;
    // Owned by the application, so that its bus connection ends before the application does.
    static QtNotices *notices = new QtNotices;
    notices->setParent(qApp);
    s.clock = &clock;
    s.dialogs = &dialogs;
    s.clipboard = clipboard;
    // A native Wayland session leaves window places and stacking to the compositor.
    s.desktop.placesWindows = !wayland;
    s.desktop.keepsOnTop = !wayland;
    s.sound = &sound;
    s.shell = &shell;
    s.notices = notices;
}

} // namespace qel
