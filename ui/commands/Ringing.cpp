#include "ui/commands/Ringing.h"

#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/windows/frmDelay.h"
#include "ui/windows/frmMessaggio.h"

#include "notepad/Session.h"
#include "platform/Services.h"
#include "scheduler/AlarmEntry.h"
#include "scheduler/AlarmPrograms.h"
#include "scheduler/PeriodicTick.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>

#include <algorithm>

namespace qel {

namespace {

void warn(const Services &services, const QString &text)
{
    services.dialogs->message(text, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
}

// Centred on the screen, kept on it.
void placeOnScreen(QWidget *form)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = form->frameGeometry().size();
    const int x = std::max(area.left(), area.left() + (area.width() - outer.width()) / 2);
    const int y = std::max(area.top(), area.top() + (area.height() - outer.height()) / 2);
    form->move(x, y);
}

} // namespace

Ringing::Ringing(MainView &main, Session &session, Services &services)
    : QObject(main.widget()), main_(main), session_(session), services_(services),
      delay_(new frmDelay(services)), messaggio_(new frmMessaggio(*delay_, main.widget()))
{
    // The repeat window stands over the message window and goes with it.
    delay_->setParent(messaggio_, delay_->windowFlags());
}

void Ringing::bringMainToFront()
{
    if (!main_.windowFlags().MainWindowShown && main_.hooks().systemTray) {
        main_.hooks().systemTray(); // back from the tray
        return;
    }
    QWidget *w = main_.widget();
    if (w->isMinimized())
        w->showNormal();
    else
        w->show();
    w->raise();
    w->activateWindow();
}

void Ringing::startFile(const QString &file)
{
    const FileCommand command = splitFileCommand(file);
    // A relative name means a file beside the NotePads when there is one; otherwise a bare
    // name is a program on the search path, as the shell's "open" finds it.
    QString program = command.program;
    if (!program.isEmpty() && QFileInfo(program).isRelative()) {
        const QString local = QDir(session_.ProgramDirectory).filePath(program);
        if (QFileInfo::exists(local)) {
            program = local;
        } else if (!program.contains(QLatin1Char('/'))) {
            const QString found = QStandardPaths::findExecutable(program);
            if (!found.isEmpty())
                program = found;
        }
    }
    QString error;
    if (!services_.shell || !services_.shell->open(program, command.parameters, &error))
        warn(services_, CanNotStartFileText.text() + command.program);
}

bool Ringing::mayStart(const QString &file) const
{
    return session_.allowances.isAllowed(session_.currentNotePadPath(), file);
}

void Ringing::tellNotStarted(const AlarmEntry &e, RingMessage &message, const QString &note) const
{
    AlarmEntry withoutFile = e;
    withoutFile.setFile(QString());
    const QString shown = ringMessage(withoutFile, session_.notepad).text;
    message.text = shown.isEmpty() ? note : shown + QStringLiteral("\r\n\r\n") + note;
}

void Ringing::showSheet(int sheet)
{
    QTabBar *bar = main_.tabBar();
    if (bar->currentIndex() == sheet - 1)
        main_.tabQel_Click();
    else
        bar->setCurrentIndex(sheet - 1); // runs the sheet switch
}

std::optional<AlarmEntry> Ringing::showMessage(const AlarmEntry &e, const RingMessage &message)
{
    const NotePad &np = session_.notepad;
    messaggio_->setMessageText(message.text);
    delay_->setWindowTitle(tr("Qel Alarm! - Repeat %1").arg(message.summary));
    messaggio_->cmdRepeat->setEnabled(np.AlarmLists[DelayedList].size() < DelayedRepeatLimit);
    messaggio_->setWindowTitle(e.isDelayed() ? RepeatedAlarmCaption : AlarmCaption);
    messaggio_->applyAppearance(np.AlarmAppearance);
    placeOnScreen(messaggio_);
    announce();
    messaggio_->exec();
    withdrawNotice();

    const int unit = delay_->unit();
    if (unit <= 0)
        return std::nullopt;
    std::optional<AlarmEntry> copy =
        delayedCopy(services_, e, services_.clock->now(), delay_->count(), unit);
    if (!copy)
        delay_->setUnit(0);
    return copy;
}

void Ringing::announce()
{
    if (!services_.notices)
        return;
    // What the window says: its caption and its text.
    const QString body =
        messaggio_->messageText().replace(QLatin1String("\r\n"), QLatin1String("\n")).trimmed();
    services_.notices->show({messaggio_->windowTitle(), body}, messaggio_,
                            [this] { bringMessageForward(); });
}

void Ringing::withdrawNotice()
{
    if (services_.notices)
        services_.notices->withdraw();
}

void Ringing::bringMessageForward()
{
    messaggio_->bringForward();
}

void Ringing::Suona(QString &entry, int list)
{
    Q_UNUSED(list); // a delayed copy is told by its text, and looked up in its list below
    // Busy for the whole ringing. The main window's activation ends any busy state, and it is
    // activated while the alarm rings (brought to the front, focus back from the message
    // window); it would let a nested tick sweep and ring again. So it waits meanwhile.
    const bool wasBusy = main_.isBusy();
    WindowFlags &flags = main_.windowFlags();
    const bool wasSuppressed = flags.SuppressActivation;
    const BusyScope busy(main_);
    const QScopedValueRollback<bool> suppressed(flags.SuppressActivation, true);

    NotePad &np = session_.notepad;
    const QString rung = entry;
    AlarmEntry e(entry);
    const bool delayed = e.isDelayed();
    if (!delayed) {
        ringUpkeep(services_, e);
        entry = e.text();
    }

    QString notStarted; // why its program was not started
    if (!e.file().isEmpty() && !mayStart(e.file()))
        notStarted = notStartedText(e.file());
    else if (!e.file().isEmpty())
        startFile(e.file());
    // Pending events (the started program's window, painting) run once.
    QCoreApplication::processEvents();

    // The sheet is brought on screen before the message window opens over it.
    if (e.sheetNumber() > 0)
        bringMainToFront();
    RingMessage message;
    if (!e.showsNothing()) {
        message = ringMessage(e, np);
        if (!notStarted.isEmpty())
            tellNotStarted(e, message, notStarted);
        if (message.sheet > 0)
            showSheet(message.sheet);
    } else if (!notStarted.isEmpty()) {
        warn(services_, notStarted); // no message window to say it in
    }

    // No repeat unless asked for.
    delay_->setUnit(0);
    if (services_.sound)
        services_.sound->alarm();

    std::optional<AlarmEntry> copy;
    if (!e.showsNothing())
        copy = showMessage(e, message);
    AlarmList delayedList(np.AlarmLists[DelayedList]);
    updateDelayedList(delayedList, rung, delayed, copy);

    // The counter and the lists changed.
    np.UnsavedChanges = true;

    // The activation held back while the alarm rang runs now, when the main window has the focus
    // back: its menus follow what changed meanwhile.
    flags.SuppressActivation = wasSuppressed;
    if (!wasBusy && !wasSuppressed && main_.widget()->isActiveWindow())
        main_.Activate();
}

} // namespace qel
