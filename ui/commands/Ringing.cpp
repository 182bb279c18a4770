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
#include "scheduler/Schedule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>

#include <algorithm>

namespace qel {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The delayed copies that Repeat may still add; the list's last cell stays free.
constexpr int DelayedRepeatLimit = 2000;
constexpr int SummaryMax = 64;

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

FileCommand splitFileCommand(const QString &file)
{
    // A quoted program may hold blanks; only a quote after at least one character closes it.
    if (file.startsWith(QLatin1Char('"'))) {
        const qsizetype close = file.indexOf(QLatin1Char('"'), 1);
        if (close > 1)
            return {file.mid(1, close - 1), file.mid(close + 1).trimmed()};
    }
    const qsizetype blank = file.indexOf(QLatin1Char(' '));
    if (blank > 0)
        return {file.left(blank), file.mid(blank + 1).trimmed()};
    return {file, QString()};
}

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

// A program that the user allowed this NotePad to start (a NotePad can come from elsewhere).
bool Ringing::mayStart(const QString &file) const
{
    return session_.allowances.isAllowed(session_.currentNotePadPath(), file);
}

// The message window says which program it did not start, why, and how to allow it.
void Ringing::tellNotStarted(const QString &note)
{
    if (note.isEmpty())
        return;
    const QString shown = messaggio_->messageText();
    messaggio_->setMessageText(shown.isEmpty() ? note : shown + CrLf + CrLf + note);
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
    main_.setBusy(true);
    flags.SuppressActivation = true;
    struct EndBusy {
        MainView &w;
        WindowFlags &f;
        bool busy, suppressed;
        ~EndBusy()
        {
            f.SuppressActivation = suppressed;
            w.setBusy(busy);
        }
    } endBusy{main_, flags, wasBusy, wasSuppressed};

    NotePad &np = session_.notepad;
    const QString rung = entry;
    AlarmEntry e(entry);
    const bool delayed = e.isDelayed();

    // The entry's own upkeep.
    if (!delayed) {
        // Counted on up to 999,999, the most the column holds; then it stays there.
        e.setCounter(e.counter() + 1);
        if (e.offAfterRing())
            e.setCols(1, u"OFF    ");
        const QChar unit = e.repeatUnit();
        if (unit.isDigit() && unit.digitValue() > 0)
            Prossimo(services_, e);
        entry = e.text();
    }

    // Its file.
    QString summary;
    QString notStarted; // why a program was not started
    const QString file = e.file();
    const FileCommand command = splitFileCommand(file);
    if (!file.isEmpty()) {
        summary = QStringLiteral("*");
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
        if (!mayStart(file))
            notStarted = notStartedText(file);
        else if (!services_.shell || !services_.shell->open(program, command.parameters, &error))
            warn(services_, CanNotStartFileText + command.program);
    }

    // Pending events (the started program's window, painting) run once.
    QCoreApplication::processEvents();

    // What the message window shows; a sheet is brought on screen.
    const int sheet = e.sheetNumber();
    if (sheet > 0)
        bringMainToFront();
    if (e.showsNothing()) {
        // the text box is not touched
    } else if (sheet > 0) {
        if (sheet <= np.NumberOfSheets) {
            const QString caption = np.Sheets[sheet - 1].Caption;
            summary += QLatin1Char('(') + caption + QLatin1Char(')');
            messaggio_->setMessageText(CrLf + QStringLiteral("Show Tab: ") + caption);
            QTabBar *bar = main_.tabBar();
            if (bar->currentIndex() == sheet - 1)
                main_.tabQel_Click();
            else
                bar->setCurrentIndex(sheet - 1); // runs the sheet switch
        } else {
            summary += QStringLiteral("[Qel Warning!]");
            messaggio_->setMessageText(QStringLiteral("Qel Warning!") + CrLf +
                                       QStringLiteral("The Alarm/Scheduler Should Show a Tab (N.") +
                                       QString::number(sheet) +
                                       QStringLiteral(") that Does NOT Exist Any Longer."));
        }
    } else {
        // A message; also the "Message" a removed sheet leaves behind, which shows the message.
        QString m = e.message();
        summary += QLatin1Char('[') + m + QLatin1Char(']');
        if (!m.isEmpty() && m.size() < 72)
            m = CrLf + m; // a short message stands on the second line
        messaggio_->setMessageText(m);
    }

    if (e.showsNothing() && !notStarted.isEmpty())
        warn(services_, notStarted); // no message window to say it in

    // No repeat unless asked for.
    delay_->setUnit(0);
    if (services_.sound)
        services_.sound->alarm();

    // The message window, and the delayed copy that Repeat asks for.
    std::optional<AlarmEntry> copy;
    if (!e.showsNothing()) {
        if (!notStarted.isEmpty()) {
            tellNotStarted(notStarted);
        } else if (!file.isEmpty()) {
            const QString shown = messaggio_->messageText();
            if (!shown.isEmpty())
                messaggio_->setMessageText(shown + CrLf + QStringLiteral("Start: ") +
                                           file.trimmed());
            else
                messaggio_->setMessageText(QStringLiteral("Start:") + CrLf +
                                           command.program.trimmed() + CrLf + command.parameters);
        }
        if (summary.size() > SummaryMax)
            summary = summary.left(SummaryMax - 3) + QStringLiteral("...");
        delay_->setWindowTitle(QStringLiteral("Qel Alarm! - Repeat ") + summary);
        messaggio_->cmdRepeat->setEnabled(np.AlarmLists[DelayedList].size() < DelayedRepeatLimit);
        messaggio_->setWindowTitle(delayed ? RepeatedAlarmCaption : AlarmCaption);
        messaggio_->applyAppearance(np.AlarmAppearance);
        placeOnScreen(messaggio_);
        announce();
        messaggio_->exec();
        withdrawNotice();

        const int unit = delay_->unit();
        if (unit > 0) {
            const QDateTime now = services_.clock->now();
            AlarmEntry d(AlarmEntry::datePart(now) + e.text().mid(45));
            d.setCols(
                77, QStringLiteral("%1%2").arg(delay_->count(), 4, 10, QLatin1Char('0')).arg(unit));
            const AlarmEntry unmoved = d;
            Prossimo(services_, d, Present::of(now));
            if (d != unmoved) {
                d.setCols(77, u"0000N");
                d.setCols(60, u"       ");
                d.setCols(1, u"Delayed");
                copy = d;
            } else {
                delay_->setUnit(0);
            }
        }
    }

    // The delayed list.
    AlarmList delayedList(np.AlarmLists[DelayedList]);
    if (delayed) {
        const int i = delayedList.lastIndexOf(rung);
        if (i > 0 && !copy)
            delayedList.remove(i);
        else if (i > 0)
            delayedList.setEntry(i, copy->text());
        else if (copy)
            delayedList.append(copy->text()); // the copy it stood for has gone: keep the request
    } else if (copy) {
        delayedList.append(copy->text());
    }

    // The counter and the lists changed.
    np.UnsavedChanges = true;

    // The activation held back while the alarm rang runs now, when the main window has the focus
    // back: its menus follow what changed meanwhile.
    flags.SuppressActivation = wasSuppressed;
    if (!wasBusy && !wasSuppressed && main_.widget()->isActiveWindow())
        main_.Activate();
}

} // namespace qel
