/*
 * Lets other processes show, hide, change and quit the running program through slots exported on
 * the session bus. A caller cannot answer a box, so questions are turned into error replies: some
 * are foreseen and refused in advance, others are caught by NoBoxes, which replaces the program's
 * dialogs for the length of a call. Methods that change the NotePad or the program's state refuse
 * first while the main window is busy. Append leaves its change unsaved in memory, whereas
 * AddAlarm saves the NotePad. Quit delays its reply, which is sent either by programEnding() or by
 * Quit itself when the program stays.
 */
#include "app/RemoteControl.h"

#include "app/Startup.h"
#include "notepad/NotePadName.h"
#include "notepad/Session.h"
#include "notepad/Win1252.h"
#include "platform/DataFolders.h"
#include "platform/Dialogs.h"
#include "platform/PasswordPrompt.h"
#include "platform/Services.h"
#include "scheduler/AlarmEditing.h"
#include "scheduler/FileFormChoice.h"
#include "scheduler/MinuteStamp.h"
#include "ui/commands/TrayController.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QLocale>
#include <QWidget>

#include <optional>

namespace qel {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// canonicalPath() resolves symbolic links, so different paths to one folder compare equal. It
// returns an empty string for a folder that does not exist, hence the fallback to the absolute
// path.
QString canonical(const QString &directory)
{
    const QString c = QDir(directory).canonicalPath();
    return c.isEmpty() ? QDir(directory).absolutePath() : c;
}

// Stands in for the boxes while a call runs: messages are kept, and the first question is kept
// and answered as Cancel (or No, or Abort, whichever the box offers), which leaves things as
// they were.
class AnswerlessDialogs final : public Dialogs {
public:
    MsgAnswer message(const QString &text, const QString &, MsgIcon icon, MsgButtons buttons,
                      int) override
    {
        // Only a plain OK box with a warning or stop icon counts as an error; other OK boxes are
        // dropped, since they neither ask nor report a failure.
        switch (buttons) {
        case MsgButtons::Ok:
            if (icon == MsgIcon::Exclamation || icon == MsgIcon::Stop)
                errors.append(text);
            return MsgAnswer::Ok;
        case MsgButtons::YesNo:
            ask(text);
            return MsgAnswer::No;
        case MsgButtons::AbortRetryIgnore:
            ask(text);
            return MsgAnswer::Abort;
        default:
            ask(text);
            return MsgAnswer::Cancel;
        }
    }
    std::optional<QString> input(const QString &prompt, const QString &, const QString &, int,
                                 int) override
    {
        ask(prompt);
        return std::nullopt;
    }
    // Keeps only the first question, because later ones may merely follow from its Cancel. An
    // empty question means that nothing was asked, which is what OpenNotePad and Quit test.
    void ask(const QString &text)
    {
        if (question.isEmpty())
            question = text;
    }
    QStringList errors;
    QString question;
};

// Behaves like a cancelled password box and records the request as a question, so the caller
// learns that an answer is needed.
class AnswerlessPassword final : public PasswordPrompt {
public:
    explicit AnswerlessPassword(AnswerlessDialogs &d) : d_(d) {}
    std::optional<QString> askPassword(const QString &caption) override
    {
        d_.ask(QStringLiteral("The NotePad Is Protected by a Password: ") + caption);
        return std::nullopt;
    }

private:
    AnswerlessDialogs &d_;
};

// The boxes of the program replaced for the length of a call.
class NoBoxes {
public:
    // The old pointers are saved in the initializer list, before the body overwrites them, and the
    // destructor puts them back on every way out of the call. The Services object must outlive
    // this one.
    explicit NoBoxes(Services &s)
        : services_(s), dialogs_(s.dialogs), password_(s.passwordPrompt), prompt_(boxes)
    {
        s.dialogs = &boxes;
        s.passwordPrompt = &prompt_;
    }
    ~NoBoxes()
    {
        services_.dialogs = dialogs_;
        services_.passwordPrompt = password_;
    }
    NoBoxes(const NoBoxes &) = delete;
    NoBoxes &operator=(const NoBoxes &) = delete;
    // Declared before prompt_, which holds a reference to it, so it is constructed earlier and
    // destroyed later.
    AnswerlessDialogs boxes;

private:
    Services &services_;
    Dialogs *dialogs_;
    PasswordPrompt *password_;
    AnswerlessPassword prompt_;
};

} // namespace

// Client and server both call this and must get the same name for the same folder. The user data
// directory has the plain interface name; any other folder gets a suffix, so programs on different
// folders can run side by side.
QString remoteServiceName(const QString &directory)
{
    const QString dir = canonical(directory);
    if (dir == canonical(userDataDirectory()))
        return RemoteInterface;
    // 16 hex digits keep 64 bits of the hash. The \"d\" put before them below is needed because an
    // element of a D-Bus name must not begin with a digit, as a hex hash may.
    const QByteArray hash =
        QCryptographicHash::hash(dir.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return RemoteInterface + QStringLiteral(".d") + QString::fromLatin1(hash);
}

// Gives the text CR LF line ends and makes it start on a new line. Appending \"y\" to \"x\" yields
// \"\\r\\ny\"; to \"x\\r\\n\" or to an empty sheet it yields just \"y\".
QString appendedPiece(const QString &existing, const QString &text)
{
    QString t = text;
    // CR LF must be reduced first, or the next step would make two breaks of it. \"a\\r\\nb\\rc\"
    // becomes \"a\\nb\\rc\", then \"a\\nb\\nc\", and finally \"a\\r\\nb\\r\\nc\".
    t.replace(CrLf, QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), CrLf);
    if (!existing.isEmpty() && !existing.endsWith(CrLf))
        t.prepend(CrLf);
    return t;
}

RemoteControl::RemoteControl(MainView &main, Session &session, Services &services,
                             TrayController &controller,
                             std::function<void(const QString &)> openNotePad, QObject *parent)
    : QObject(parent), main_(main), session_(session), services_(services),
      controller_(controller), openNotePad_(std::move(openNotePad))
{
}

// service_ is set only after a successful registration, so an instance that never got the name
// does not try to release it.
RemoteControl::~RemoteControl()
{
    if (!service_.isEmpty())
        QDBusConnection::sessionBus().unregisterService(service_);
}

bool RemoteControl::registerOnSessionBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false; // no session bus: nothing to offer, and nothing to say about it
    // The object is registered before the name, because a waiting client calls as soon as the name
    // appears. If the name is taken, the object is withdrawn again. Public slots added to this
    // class become callable from the bus.
    if (!bus.registerObject(RemotePath, this, QDBusConnection::ExportAllSlots)) {
        qWarning("Qel: the object %s cannot be registered on the session bus.",
                 qPrintable(RemotePath));
        return false;
    }
    const QString name = remoteServiceName(session_.ProgramDirectory);
    if (!bus.registerService(name)) {
        qWarning("Qel: the name %s is taken on the session bus: %s", qPrintable(name),
                 qPrintable(bus.lastError().message()));
        bus.unregisterObject(RemotePath);
        return false;
    }
    service_ = name;
    return true;
}

// Returns true once the error reply has been sent; the caller must then return at once, and
// whatever value its slot returns is not sent.
bool RemoteControl::refuseWhenBusy()
{
    if (!main_.isBusy())
        return false;
    sendErrorReply(BusyError, QStringLiteral("Qel Is Busy: Finish What Its Open Window Asks First."));
    return true;
}

// Returns a zero-based index, or -1 with *error set; error must not be null. Numbers count from 1:
// with 5 sheets \"3\" gives 2, while \"0\" and \"6\" are refused. Empty text means the current
// sheet.
int RemoteControl::sheetIndex(const QString &sheet, QString *error) const
{
    const NotePad &np = session_.notepad;
    const QString s = sheet.trimmed();
    if (s.isEmpty())
        return np.CurrentSheet;
    bool number = false;
    const int n = s.toInt(&number);
    if (number) {
        if (n >= 1 && n <= np.NumberOfSheets)
            return n - 1;
        *error = QStringLiteral("There Is No Sheet %1: the NotePad Has %2 Sheets.")
                     .arg(s)
                     .arg(np.NumberOfSheets);
        return -1;
    }
    // Reached only by text that is not a number, so a sheet captioned \"7\" cannot be addressed by
    // its caption. The comparison is case-sensitive and the first match wins.
    for (int i = 0; i < np.NumberOfSheets; ++i)
        if (np.Sheets[size_t(i)].Caption == s)
            return i;
    *error = QStringLiteral("There Is No Sheet Captioned \"%1\".").arg(s);
    return -1;
}

void RemoteControl::Show()
{
    // Show and Hide both go through SystemTray(), so the window's state must be checked first.
    // Show does not refuse a busy program: it skips this step and only raises the window.
    if (!main_.windowFlags().MainWindowShown && !main_.isBusy())
        controller_.SystemTray();
    QWidget *w = main_.widget();
    w->showNormal();
    w->raise();
    w->activateWindow();
}

void RemoteControl::Hide()
{
    if (refuseWhenBusy())
        return;
    if (!main_.windowFlags().MainWindowShown)
        return;
    NoBoxes nb(services_);
    controller_.SystemTray();
    if (!nb.boxes.errors.isEmpty())
        sendErrorReply(FailedError, nb.boxes.errors.join(QStringLiteral("\n\n")));
}

void RemoteControl::OpenNotePad(const QString &name)
{
    if (refuseWhenBusy())
        return;
    // Building the command-line switch lets its parser apply the same rules to the name. A name
    // with a slash is refused even if the parser accepts it.
    const OpenSwitch open =
        parseOpenSwitch(QStringLiteral("/OPEN:") + name, session_.ProgramDirectory);
    if (open.refused || name.contains(QLatin1Char('/'))) {
        sendErrorReply(InvalidArgsError,
                       QStringLiteral("Qel Can NOT Open the NotePad \"") + name +
                           QStringLiteral("\":") + CrLf + CrLf +
                           QStringLiteral("NotePads Are Opened Only from the Directory \"") +
                           QDir::toNativeSeparators(session_.ProgramDirectory) +
                           QStringLiteral("\", by Name, without a Path."));
        return;
    }
    NoBoxes nb(services_);
    openNotePad_(open.file);
    // A question takes precedence over errors, since an error may only be the result of its being
    // answered with Cancel.
    if (!nb.boxes.question.isEmpty())
        sendErrorReply(NeedsAnswerError, nb.boxes.question);
    else if (!nb.boxes.errors.isEmpty())
        sendErrorReply(FailedError, nb.boxes.errors.join(QStringLiteral("\n\n")));
}

// Refuses only when both hold: the text has characters that cp1252::unstorable reports, and the
// form question is still due for this session. Callers must ask before they change anything.
bool RemoteControl::refuseForForm(const QString &text)
{
    const QString beyond = cp1252::unstorable(text);
    if (beyond.isEmpty() || !formQuestionDue(session_))
        return false;
    sendErrorReply(NeedsAnswerError, unicodeQuestion(beyond));
    return true;
}

QString RemoteControl::Append(const QString &sheet, const QString &text)
{
    if (refuseWhenBusy())
        return {};
    QString error;
    const int index = sheetIndex(sheet, &error);
    if (index < 0) {
        sendErrorReply(InvalidArgsError, error);
        return {};
    }
    // Where typing the text would ask which form the NotePad should have, the call asks nothing
    // and changes nothing: the user answers in the window.
    if (refuseForForm(text))
        return {};
    NotePad &np = session_.notepad;
    // While this flag is set, the box is neither stored nor refreshed, and only the sheet's text
    // in memory changes.
    const bool pending = main_.windowFlags().SheetDisplayPending;
    const bool current = index == np.CurrentSheet;
    // Text typed in the box must reach the sheet first, or setText() below would replace it with
    // the older text plus the addition.
    if (current && !pending)
        main_.storeCurrentSheet();
    Sheet &target = np.Sheets[size_t(index)];

    // As a paste: what a NotePad file cannot hold stays out, and the rest must fit whole.
    QString bad;
    const QString piece = appendedPiece(target.Text, keptPart(session_, text, &bad));
    // The piece is counted with its added line break. With the limit of 65534, a sheet of 65530
    // characters without a final break and the text \"abc\" give 65530 + 5 - 65534 = 1 too many,
    // and nothing is appended.
    const qsizetype over = target.Text.size() + piece.size() - MaxSheetText;
    if (over > 0) {
        sendErrorReply(TooLongError,
                       QStringLiteral("A Sheet Can Hold at Most 65534 Characters: the Text Is ") +
                           QLocale().toString(qlonglong(over)) +
                           (over == 1 ? QStringLiteral(" Character") : QStringLiteral(" Characters")) +
                           QStringLiteral(" Too Long for Sheet %1.").arg(index + 1));
        return {};
    }
    // Nothing to add, so the NotePad is not marked as changed; characters left out are still
    // reported.
    if (piece.isEmpty())
        return bad.isEmpty() ? QString() : EditorBox::leftOutNotice(bad);
    target.Text += piece;
    np.UnsavedChanges = true;
    if (current && !pending) {
        // Through the box's own change handling, as the clipboard history does; the caret and
        // the selection stay where they were.
        EditorBox *box = main_.currentBox();
        // The text only grows at its end, so the saved offsets still point to the same characters
        // afterwards.
        const int start = box->selStart();
        const int length = box->selLength();
        box->setText(target.Text);
        box->setSelection(start, length);
        main_.action(Cmd::mnuUndoItem)->setEnabled(false);
    }
    return bad.isEmpty() ? QString() : EditorBox::leftOutNotice(bad);
}

void RemoteControl::AddAlarm(const QString &when, const QString &message,
                             const QString &showSheet, const QString &program)
{
    if (refuseWhenBusy())
        return;
    // simplified() trims the text and reduces inner runs of spaces to one, so extra blanks are
    // accepted; a time with seconds is not.
    const QDateTime at =
        QDateTime::fromString(when.simplified(), QStringLiteral("yyyy-MM-dd HH:mm"));
    if (!at.isValid()) {
        sendErrorReply(InvalidArgsError,
                       QStringLiteral("The Date and Time Must Read \"YYYY-MM-DD HH:MM\", not \"") +
                           when + QStringLiteral("\"."));
        return;
    }
    int show = -1;
    // The empty case must be kept from sheetIndex(), which would take it for the current sheet.
    if (!showSheet.trimmed().isEmpty()) {
        QString error;
        show = sheetIndex(showSheet, &error);
        if (show < 0) {
            sendErrorReply(InvalidArgsError, error);
            return;
        }
    }
    if (!program.trimmed().isEmpty()) {
        // A program that an alarm starts is allowed by the user himself, in the window.
        sendErrorReply(NeedsAnswerError,
                       QStringLiteral("Qel Starts a Program Only When You Allow It: Set This "
                                      "Alarm in the Alarm/Scheduler Window to Start \"") +
                           program + QStringLiteral("\"."));
        return;
    }
    if (refuseForForm(message))
        return;
    NotePad &np = session_.notepad;
    main_.storeCurrentSheet();
    AlarmEditor editor;
    editor.shown = ScheduledList;
    NotePad trial = np; // the window's activation refreshes the entries; only OK keeps that
    editor.begin(trial);
    if (!editor.add(at)) {
        sendErrorReply(FailedError, FullListMessage);
        return;
    }
    editor.setMessage(keptPart(session_, message));
    // Without a sheet the value is 1; otherwise it is the zero-based index plus 2, so sheet \"3\"
    // has index 2 and gives 4.
    editor.setShow(show < 0 ? 1 : show + 2);
    const Present present = Present::of(services_.clock ? services_.clock->now()
                                                        : QDateTime::currentDateTime());
    // A refusal up to this point leaves the alarms of the real NotePad untouched, because the
    // editor works on the copy.
    const ValidationResult r = editor.validate(present);
    if (!r.ok()) {
        sendErrorReply(FailedError, r.message);
        return;
    }
    editor.commit(trial);
    // Only the two alarm members are taken over from the copy; the rest of the NotePad stays as it
    // is.
    np.AlarmLists = trial.AlarmLists;
    np.AlarmAppearance = trial.AlarmAppearance;
    np.UnsavedChanges = true;
    NoBoxes nb(services_);
    if (!main_.saveNotePad())
        sendErrorReply(FailedError, nb.boxes.errors.join(QStringLiteral("\n\n")));
}

// The caption at position i belongs to the sheet that sheetIndex() accepts as number i + 1. It
// only reads, so it also answers while the program is busy.
QStringList RemoteControl::ListSheets()
{
    QStringList captions;
    const NotePad &np = session_.notepad;
    for (int i = 0; i < np.NumberOfSheets; ++i)
        captions.append(np.Sheets[size_t(i)].Caption);
    return captions;
}

void RemoteControl::Quit()
{
    if (refuseWhenBusy())
        return;
    // Refused in advance, as the confirmation would need the user's answer.
    if (session_.notepad.ConfirmQuit) {
        sendErrorReply(NeedsAnswerError, QStringLiteral("Quit \"%1\"?").arg(QuitCaption));
        return;
    }
    // The answer goes out just before the program ends (programEnding), or below when it stays.
    setDelayedReply(true);
    // The message is available from the D-Bus context only while this slot runs, so a copy is kept
    // for programEnding().
    quitCall_ = message();
    quitPending_ = true;
    NoBoxes nb(services_);
    // May lead to programEnding(), which sends the success reply and clears quitPending_. If the
    // flag is still set afterwards, the program stays and the reasons are sent below.
    controller_.quitCommand();
    if (!quitPending_)
        return;
    // Cleared so that a later end of the program does not answer the same call a second time.
    quitPending_ = false;
    if (!nb.boxes.question.isEmpty())
        connection().send(quitCall_.createErrorReply(
            NeedsAnswerError, (nb.boxes.errors + QStringList{nb.boxes.question})
                                  .join(QStringLiteral("\n\n"))));
    else
        connection().send(quitCall_.createErrorReply(
            FailedError, nb.boxes.errors.isEmpty() ? QStringLiteral("Qel Did NOT Quit.")
                                                   : nb.boxes.errors.join(QStringLiteral("\n\n"))));
}

// Does nothing unless a Quit call still waits for its reply, so it can also be called when the
// program ends for another reason.
void RemoteControl::programEnding()
{
    if (!quitPending_)
        return;
    quitPending_ = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.send(quitCall_.createReply());
    // A call to the bus after the answer returns once the bus has the answer, which is sent in
    // order before it: the program may end then.
    if (bus.interface())
        bus.interface()->isServiceRegistered(RemoteInterface);
}

} // namespace qel
