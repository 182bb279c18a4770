#include "ui/commands/NotePadCommands.h"

#include "notepad/FileLayer.h"
#include "notepad/NotePadFile.h"
#include "notepad/NotePadName.h"
#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/Services.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/windows/frmFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

namespace qel {

namespace {

const QString Quote = QStringLiteral("\"");
const QString CrLf = QStringLiteral("\r\n");
const QString SavingCaption = QStringLiteral("Saving Current NotePad...");
// Counted in UTF-16 units of the typed answer, before ".ini" is added, so a file name can reach
// 68.
constexpr int MaxNameLength = 64;

void warn(const Services &services, const QString &text)
{
    services.dialogs->message(text, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
}

class NotePadCommands : public QObject {
public:
    NotePadCommands(MainView &main, Session &session, Services &services,
                    std::function<void()> writeBootFile)
        : QObject(main.widget()), main_(main), session_(session), services_(services),
          writeBootFile_(std::move(writeBootFile))
    {
    }

    void openListed(int i);
    void openNamed(const QString &name, QAction *item);
    void createNew();
    void createNamed(const QString &name);
    void saveAs();
    void browse(int use);

private:
    // The browser window, built at its first use.
    frmFiles &files()
    {
        if (!files_)
            files_ = new frmFiles(session_, services_, main_.widget());
        return *files_;
    }
    bool openFromBrowser(const QString &name);
    bool restoreFromBrowser(const QString &name);
    bool deleteFromBrowser(const QString &name);
    void loadFailed(LoadOutcome outcome, const QString &name, const QString &plainText);
    void carryAllowances(const QString &from);
    std::optional<QString> askName(const QString &title, const QString &prompt);
    void curtainDown();
    void finish();
    void bootFile()
    {
        if (writeBootFile_)
            writeBootFile_();
    }
    // A save that failed while the NotePad still holds changes: leaving it would lose them.
    bool changesAtRisk() const
    {
        const Session &s = session_;
        return !s.LastSaveOK && s.notepad.UnsavedChanges;
    }

    MainView &main_;
    Session &session_;
    Services &services_;
    std::function<void()> writeBootFile_;
    frmFiles *files_ = nullptr;
};

// The switch in browse() treats DeleteUse as its default case.
enum BrowserUse { OpenUse, RestoreUse, DeleteUse };

std::optional<QString> NotePadCommands::askName(const QString &title, const QString &prompt)
{
    const Session &ses = session_;
    const QPoint corner = main_.currentBox()->mapToGlobal(QPoint(2, 2));
    const std::optional<QString> answer = services_.dialogs->input(
        prompt, title, QString(), corner.x() * ses.TwipsPerPixelX, corner.y() * ses.TwipsPerPixelY);
    if (!answer)
        return std::nullopt;
    return notePadFileFromAnswer(session_, services_, *answer);
}

// Caption and progress are reset before the curtain moves, so it never comes down with those of an
// earlier operation. Each use needs a later rollCurtainUp(), directly or through finish().
void NotePadCommands::curtainDown()
{
    main_.setCurtainCaption(SavingCaption);
    main_.setProgressValue(0);
    main_.rollCurtainDown();
}

// The common ending of commands that set the busy flag and lowered the curtain. The window is
// brought up to date while still busy and covered.
void NotePadCommands::finish()
{
    main_.Activate();
    main_.Resize();
    main_.setBusy(false);
    main_.rollCurtainUp();
}

void NotePadCommands::openListed(int i)
{
    QAction *item = main_.action(Cmd::mnuLoadItem, i);
    if (!item->isEnabled() || main_.isBusy())
        return;
    // The list is read at the time of the click and can be shorter than the eight menu items,
    // hence the bounds test.
    const QStringList names = main_.flsINI();
    if (i >= names.size())
        return;
    openNamed(names[i], item);
}

// Opens a NotePad of the directory as a listed one is opened; item is its menu item, if any.
void NotePadCommands::openNamed(const QString &name, QAction *item)
{
    // Tested again here because the function returned by installNotePadCommands comes in without
    // passing through openListed.
    if (main_.isBusy())
        return;
    Session &ses = session_;
    auto enable = [item](bool on) {
        if (item)
            item->setEnabled(on);
    };

    main_.setBusy(true);
    curtainDown();
    enable(false);
    // The sheet on screen goes into the model before the save; otherwise its latest text would be
    // missing from what is written.
    main_.storeCurrentSheet();
    main_.saveNotePad();
    if (changesAtRisk()) {
        // The save has told why; the NotePad stays open with its changes.
        enable(true);
        finish();
        return;
    }

    const LoadOutcome loaded = main_.loadNotePad(ses.ProgramDirectory + QLatin1Char('/') + name);
    // The name changes only after a successful load, so a failure leaves the session pointing at
    // the NotePad still open. The menu item is not enabled again here on success, unlike on the
    // two failing paths.
    if (loaded == LoadOutcome::Loaded) {
        ses.CurrentNotePadFile = name;
        bootFile();
        main_.INIShow();
    } else if (loaded != LoadOutcome::Ended) {
        main_.widget()->show();
        loadFailed(loaded, name,
                   QStringLiteral("The Selected NotePad Is CORRUPTED.") + CrLf + CrLf +
                       QStringLiteral("Press <OK> to Open the Previous One."));
        // The loader left the open NotePad untouched, so it is not read again: reading it again
        // would only ask for its password once more, and a cancel there would replace it.
        enable(true);
        main_.INIShow();
        main_.currentBox()->setFocus();
    } else {
        // Leaves without finish(), so the busy flag stays set and further commands are turned
        // away.
        return; // the program is ending
    }
    finish();
}

void NotePadCommands::loadFailed(LoadOutcome outcome, const QString &name, const QString &plainText)
{
    const Session &ses = session_;
    // The prompt's outcome alone misses a wrong password; the file's title line tells it.
    bool encrypted = outcome == LoadOutcome::Cancelled;
    if (!encrypted) {
        // The file the load refused may be a pipe: opened without waiting, as the loader does.
        std::unique_ptr<QFile> f;
        QString error;
        if (FileLayer().open(ses.ProgramDirectory + QLatin1Char('/') + name, 64LL * 1024 * 1024, f,
                             error) == FileLayer::ReadOutcome::Read)
            encrypted = readNotePad(f->read(64 * 1024), [] { return std::nullopt; }).encrypted;
    }
    warn(services_, encrypted
                        ? QStringLiteral("The PassWord Is INCORRECT Or The Selected NotePad Is "
                                         "CORRUPTED.") +
                              CrLf + CrLf + QStringLiteral("Press <OK> to Open the Previous One.")
                        : plainText);
}

// The programs the NotePad was allowed to start hold under its new name too; whatever the file
// it replaced was allowed no longer does.
void NotePadCommands::carryAllowances(const QString &from)
{
    ProgramAllowances &allowances = session_.allowances;
    const QString to = session_.currentNotePadPath();
    if (ProgramAllowances::notePadKey(from) == ProgramAllowances::notePadKey(to))
        return;
    QString error;
    if (!allowances.forget(to, &error) || !allowances.carry(from, to, &error))
        warn(services_, error);
}

void NotePadCommands::browse(int use)
{
    if (main_.isBusy())
        return;
    Session &ses = session_;
    NotePad &np = ses.notepad;
    main_.setBusy(true);
    WindowPos *pos = nullptr;
    const QString list = QStringLiteral("Show the &List of NotePad");
    const QString file = QStringLiteral("Show the &Selected NotePad");
    const QString ini = QStringLiteral("*.ini");
    switch (use) {
    case OpenUse:
        pos = &np.OpenPos;
        files().prepare(QStringLiteral("Qel - Open a NotePad"), QStringLiteral("&Open"), list, file,
                        ini);
        files().action = [this](const QString &n) { return openFromBrowser(n); };
        break;
    case RestoreUse:
        main_.storeCurrentSheet();
        if (np.UnsavedChanges)
            main_.saveNotePad();
        if (changesAtRisk()) {
            // A restore would drop changes that are nowhere on disk; the save has told why.
            main_.setBusy(false);
            return;
        }
        pos = &np.RestorePos;
        files().prepare(QStringLiteral("Qel - Restore a Backup File"), QStringLiteral("&Restore"),
                        QStringLiteral("Show the &List of Backups"),
                        QStringLiteral("Show the &Selected Backup"),
                        backupFilesPattern(ses.CurrentNotePadFile));
        files().action = [this](const QString &n) { return restoreFromBrowser(n); };
        break;
    default:
        pos = &np.DeletePos;
        files().prepare(QStringLiteral("Qel - Delete a NotePad"), QStringLiteral("&Delete"), list,
                        file, ini);
        files().action = [this](const QString &n) { return deleteFromBrowser(n); };
        break;
    }
    if (pos->Left != 0 || pos->Top != 0)
        files().move(int(pos->Left / ses.TwipsPerPixelX), int(pos->Top / ses.TwipsPerPixelY));
    files().exec();
    // The model may be another NotePad by now: the place goes into the one now open.
    NotePad &now = ses.notepad;
    WindowPos &place = use == OpenUse      ? now.OpenPos
                       : use == RestoreUse ? now.RestorePos
                                           : now.DeletePos;
    place.Left = double(files().x() * ses.TwipsPerPixelX);
    place.Top = double(files().y() * ses.TwipsPerPixelY);
    if (use != DeleteUse)
        main_.Activate();
    main_.Resize();
    main_.setBusy(false);
}

bool NotePadCommands::openFromBrowser(const QString &name)
{
    Session &ses = session_;
    files().accept();
    // It is open already; reading it again could only end the program on a cancelled password.
    if (name.compare(ses.CurrentNotePadFile, Qt::CaseInsensitive) == 0)
        return false;
    main_.storeCurrentSheet();
    curtainDown();
    main_.saveNotePad();
    if (!changesAtRisk()) {
        const LoadOutcome loaded =
            main_.loadNotePad(ses.ProgramDirectory + QLatin1Char('/') + name);
        if (loaded == LoadOutcome::Loaded) {
            ses.CurrentNotePadFile = name;
            bootFile();
        } else if (loaded != LoadOutcome::Ended) {
            loadFailed(loaded, name, QStringLiteral("The Selected NotePad Is CORRUPTED."));
        }
    }
    main_.rollCurtainUp();
    return false;
}

bool NotePadCommands::restoreFromBrowser(const QString &name)
{
    if (services_.dialogs->message(
            QStringLiteral("The Selected Backup File Will OVERWRITE the Current NotePad.") + CrLf +
                CrLf + QStringLiteral("Do You Want to Continue?"),
            WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1) != MsgAnswer::Yes)
        return false;
    Session &ses = session_;
    files().accept();
    main_.setCurtainCaption(QStringLiteral("Restoring NotePad..."));
    main_.setProgressValue(0);
    main_.rollCurtainDown();
    const QString path = ses.ProgramDirectory + QLatin1Char('/') + name;
    // The backup's own place in the rotation is an older one: taking it over would make the
    // next saves overwrite backups newer than the restored one.
    const qint16 lastBackup = ses.notepad.LastBackup;
    const LoadOutcome loaded = main_.loadNotePad(path);
    if (loaded == LoadOutcome::Loaded) {
        // Written under the current name by the next save.
        ses.notepad.UnsavedChanges = true;
        ses.notepad.LastBackup = lastBackup;
    } else if (loaded != LoadOutcome::Ended) {
        loadFailed(loaded, name,
                   QStringLiteral("The Selected Backup File Is CORRUPTED.") + CrLf + CrLf +
                       QStringLiteral("Press <OK> to Open the Previous NotePad."));
    }
    main_.rollCurtainUp();
    return false;
}

bool NotePadCommands::deleteFromBrowser(const QString &name)
{
    Session &ses = session_;
    if (name.compare(ses.CurrentNotePadFile, Qt::CaseInsensitive) == 0) {
        warn(services_, QStringLiteral("You Can NOT Delete the Current NotePad."));
        return false;
    }
    if (services_.dialogs->message(
            QStringLiteral("The Selected NotePad (and Its Backup Files) Will Be Definitively "
                           "DELETED.") +
                CrLf + CrLf + QStringLiteral("Do You Want to Continue?"),
            WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1) != MsgAnswer::Yes)
        return false;
    QDir dir(ses.ProgramDirectory);
    // What it was allowed to start goes with it: a later file of that name starts nothing.
    ses.allowances.forget(dir.filePath(name));
    dir.remove(name);
    // Only its own: "beta.ini" has no say over the backups of "Beta.ini".
    const QStringList backups =
        dir.entryList({backupFilesPattern(name)}, QDir::Files | QDir::CaseSensitive);
    for (const QString &b : backups)
        dir.remove(b);
    main_.Resize(); // the NotePad buttons and menu items
    return true;
}

void NotePadCommands::createNew()
{
    if (main_.isBusy())
        return;
    // The prompt runs before the busy flag is set, so createNamed tests the flag again.
    const std::optional<QString> name =
        askName(QStringLiteral("Qel - Create a New NotePad"),
                QStringLiteral("Insert the Name of the New NotePad (Max 64 Chars):"));
    if (name)
        createNamed(*name);
}

// A new NotePad of defaults under the file name name, unless a NotePad of that name is there.
void NotePadCommands::createNamed(const QString &name)
{
    if (main_.isBusy())
        return;
    Session &ses = session_;
    main_.setBusy(true);
    curtainDown();
    // True here means that the user chose to keep an existing file; the command then goes straight
    // to finish() with the open NotePad unchanged.
    if (!Esiste(session_, services_, name)) {
        main_.storeCurrentSheet();
        main_.saveNotePad();
        if (!changesAtRisk()) {
            ses.CurrentNotePadFile = name;
            main_.setCaption(MainWindowCaption(ses, ses.currentNotePadPath()));
            // The box still shows the previous NotePad's text. The flag marks this, so that the
            // text is not taken for the new one's while the defaults are put in place.
            main_.windowFlags().SheetDisplayPending = true;
            ApplyDefaultSettings(ses, services_, true);
            // By default the window's right edge stands one pixel beyond the screen's.
            if (const QScreen *screen = main_.widget()->screen())
                ses.notepad.QelPos.Left =
                    double(screen->geometry().right() + 1 - 552 + 1) * ses.TwipsPerPixelX;
            if (main_.hooks().findTextsClear)
                main_.hooks().findTextsClear();
            // The new NotePad must not inherit the password or seed of the one just left, so both
            // are cleared before its first save.
            ses.notepad.NotePadPassword.clear();
            ses.PasswordSeed = 0;
            main_.refreshFromModel();
            main_.Activate();
            main_.Resize();
            // This second save creates the new file; the one above wrote the NotePad being left.
            // The boot file comes after it.
            main_.saveNotePad();
            bootFile();
        }
    }
    finish();
}

void NotePadCommands::saveAs()
{
    if (main_.isBusy())
        return;
    const std::optional<QString> name =
        askName(QStringLiteral("Qel - Save Current NotePad As"),
                QStringLiteral("Insert the New Name for This NotePad (Max 64 Chars):"));
    if (!name || main_.isBusy() || Esiste(session_, services_, *name))
        return;
    Session &ses = session_;
    main_.setBusy(true);
    main_.storeCurrentSheet();
    const QString previous = ses.CurrentNotePadFile;
    ses.CurrentNotePadFile = *name;
    curtainDown();
    main_.saveNotePad();
    if (ses.LastSaveOK) {
        bootFile();
        carryAllowances(ses.ProgramDirectory + QLatin1Char('/') + previous);
    } else {
        ses.CurrentNotePadFile = previous; // nothing was written under the new name
    }
    main_.setCaption(MainWindowCaption(ses, ses.currentNotePadPath()));
    finish();
}

} // namespace

std::optional<QString> notePadFileFromAnswer(const Session &session, const Services &services,
                                             const QString &answer)
{
    QString name = answer;
    if (name.isEmpty())
        return std::nullopt;
    if (name.size() > MaxNameLength) {
        if (services.sound)
            services.sound->beep();
        name.truncate(MaxNameLength);
        // Half of a character beyond the basic plane (an emoji) names no file.
        if (name.back().isHighSurrogate())
            name.chop(1);
    }
    if (!isNotePadName(name)) {
        warn(services, QStringLiteral("The Name ") + Quote + name + Quote +
                           QStringLiteral(" Can NOT Be Used for a NotePad.") + CrLf + CrLf +
                           QStringLiteral("NotePads Are Kept Only in the Directory ") + Quote +
                           QDir::toNativeSeparators(session.ProgramDirectory) + Quote +
                           QStringLiteral(
                               ": Type a Name without a Path, without a Leading Dot and without ") +
                           QStringLiteral("Any of the Characters / \\ : * ? \" < > |."));
        return std::nullopt;
    }
    if (!name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        name += QStringLiteral(".ini");
    // NotePads differ in more than case (the buttons and the current-NotePad test ignore it): a
    // name that differs from a listed file only in case means that file.
    const QStringList listed =
        QDir(session.ProgramDirectory).entryList({QStringLiteral("*")}, QDir::Files | QDir::Hidden);
    for (const QString &entry : listed)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return name;
}

bool Esiste(const Session &session, const Services &services, const QString &fileName)
{
    const QFileInfo info(session.ProgramDirectory + QLatin1Char('/') + fileName);
    if (!info.exists() || info.size() <= 0)
        return false;
    return services.dialogs->message(QStringLiteral("The NotePad ") + Quote + fileName + Quote +
                                         QStringLiteral(" Already Exists.") + CrLf + CrLf +
                                         QStringLiteral("Do You Want to OVERWRITE It?"),
                                     WarningTitle, MsgIcon::Question, MsgButtons::YesNo,
                                     1) != MsgAnswer::Yes;
}

std::function<void(const QString &)> installNotePadCommands(MainView &main, Session &session,
                                                            Services &services,
                                                            std::function<void()> writeBootFile)
{
    // The lambdas below and the returned function keep this bare pointer, so none of them may run
    // after the main window's widget is gone.
    auto *commands = new NotePadCommands(main, session, services, std::move(writeBootFile));
    // Each lambda takes its own copy of i, which picks both the menu item and the entry of the
    // NotePad list.
    for (int i = 0; i < 8; ++i)
        main.provideCommand(
            Cmd::mnuLoadItem, [commands, i] { commands->openListed(i); }, i);
    main.provideCommand(Cmd::mnuNewItem, [commands] { commands->createNew(); });
    main.provideCommand(Cmd::mnuSaveAsItem, [commands] { commands->saveAs(); });
    main.provideCommand(Cmd::mnuLoad9Item, [commands] { commands->browse(OpenUse); });
    main.provideCommand(Cmd::mnuRestoreItem, [commands] { commands->browse(RestoreUse); });
    main.provideCommand(Cmd::mnuKillItem, [commands] { commands->browse(DeleteUse); });
    main.action(Cmd::mnuNewItem)->setEnabled(true);
    main.action(Cmd::mnuSaveAsItem)->setEnabled(true);
    // A NotePad button hands its focus on to the tab strip, as the toolbar's buttons do.
    for (int i = 0; i < 8; ++i)
        if (QPushButton *b = main.notePadButton(i))
            b->setFocusProxy(main.tabBar());
    // The returned function opens a NotePad by file name from outside the menus. The session is
    // captured by reference and must outlive it. A name equal to the current one, ignoring case,
    // does nothing, so the open NotePad isn't read again.
    return [commands, &session](const QString &file) {
        if (file.compare(session.CurrentNotePadFile, Qt::CaseInsensitive) == 0)
            return;
        // As at a first start, a NotePad that is not there yet is made.
        if (QFileInfo::exists(QDir(session.ProgramDirectory).filePath(file)))
            commands->openNamed(file, nullptr);
        else
            commands->createNamed(file);
    };
}

} // namespace qel
