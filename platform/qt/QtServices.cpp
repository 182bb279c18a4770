#include "platform/qt/QtServices.h"
#include "platform/qt/WaylandClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QUrl>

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

} // namespace

MsgAnswer QtDialogs::message(const QString &text, const QString &title, MsgIcon icon,
                             MsgButtons buttons, int defaultButton)
{
    QMessageBox box(QApplication::activeWindow());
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
    QInputDialog dlg(QApplication::activeWindow());
    dlg.setWindowTitle(title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(initial);
    if (leftTwips >= 0 && topTwips >= 0) {
        const double dpi = QGuiApplication::primaryScreen()
                               ? QGuiApplication::primaryScreen()->logicalDotsPerInch()
                               : 96.0;
        dlg.move(int(leftTwips * dpi / 1440.0), int(topTwips * dpi / 1440.0));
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

void QtSound::beep()
{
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
            *error = QStringLiteral("The program could not be started");
        return false;
    }
    if (!arguments.isEmpty() || !info.exists()) {
        if (error)
            *error = QStringLiteral("The system cannot find the file");
        if (!info.exists())
            return false;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
        return true;
    if (error)
        *error = QStringLiteral("No application is associated with this file");
    return false;
}

void installQtServices(Services &s)
{
    static SystemClock clock;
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
    s.clock = &clock;
    s.dialogs = &dialogs;
    s.clipboard = clipboard;
    // A native Wayland session leaves window places and stacking to the compositor.
    s.desktop.placesWindows = !wayland;
    s.desktop.keepsOnTop = !wayland;
    s.sound = &sound;
    s.shell = &shell;
}

} // namespace qel
