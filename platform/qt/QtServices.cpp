#include "platform/qt/QtServices.h"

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
