#include "ui/commands/TabCommands.h"

#include "texttools/FindReplace.h"

#include "notepad/NotePad.h"
#include "notepad/Session.h"
#include "platform/Services.h"
#include "scheduler/AlarmEntry.h"
#include "scheduler/SheetRules.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/windows/RenameTab.h"

#include "platform/LateText.h"
#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

#include <functional>
#include <utility>

namespace qel {

QString renameTitle(int sheet)
{
    return QCoreApplication::translate("TabCommands", "Qel - Rename the %1 Tab")
        .arg(tabOrdinal(sheet + 1));
}

namespace {

const QString CrLf = QStringLiteral("\r\n");
const LateText RemoveTitle{"TabCommands",
                           QT_TRANSLATE_NOOP("TabCommands", "Qel - Remove the Selected Tab")};

// Owned by the main widget, and so lives as long as it does; the session, services and search
// state are held by reference and must outlast it.
class TabCommands : public QObject {
public:
    TabCommands(MainView &main, Session &session, Services &services, SearchState &search)
        : QObject(main.widget()), main_(main), session_(session), services_(services),
          search_(search)
    {
    }

    void add();
    void remove();
    void rename();
    void shift(int direction);

private:
    void showTabs();
    void switchToCurrent();
    NotePad &np() const { return session_.notepad; }

    MainView &main_;
    Session &session_;
    Services &services_;
    SearchState &search_;
};

// Tab count and captions from the model, the current sheet's tab selected; the strip's own change
// signal stays quiet so that the sheet switch runs once, when the model is complete.
void TabCommands::showTabs()
{
    const NotePad &n = np();
    QTabBar *bar = main_.tabBar();
    const QSignalBlocker block(bar);
    main_.showTabCaptions(n.NumberOfSheets);
    bar->setCurrentIndex(n.CurrentSheet);
}

// Brings the window in line with a model whose sheets have changed. The change must be complete,
// and the old text stored, before this call, because the box is refilled here.
void TabCommands::switchToCurrent()
{
    showTabs();
    main_.showCurrentSheetText();
    main_.tabQel_Click();
    // The box holds another text now; nothing of the last edit is left to undo.
    main_.action(Cmd::mnuUndoItem)->setEnabled(false);
    np().UnsavedChanges = true;
    // A running Find Next cycle remembers its first match by sheet number, which may have moved.
    search_.SearchRestart = true;
}

void TabCommands::add()
{
    // Renumbering under a ringing alarm or an open window would move sheets it still refers to.
    if (main_.isBusy() || np().NumberOfSheets >= MaxSheets)
        return;
    main_.storeCurrentSheet();
    if (addSheet(np()))
        switchToCurrent();
}

void TabCommands::remove()
{
    if (main_.isBusy() || np().NumberOfSheets <= 1)
        return;
    main_.storeCurrentSheet();
    const QString warning = removeWarning(np());
    if (!warning.isEmpty()) {
        const BusyScope busy(main_);
        const MsgAnswer answer = services_.dialogs->message(
            warning + CrLf + CrLf +
                QCoreApplication::translate("TabCommands", "Do You Want to Continue?"),
            RemoveTitle, MsgIcon::Question, MsgButtons::YesNo, 1);
        if (answer != MsgAnswer::Yes)
            return;
    }
    if (removeSheet(np())) {
        switchToCurrent();
        emit session_.events.textsChanged();
    }
}

void TabCommands::rename()
{
    if (main_.isBusy())
        return;
    const BusyScope busy(main_);
    NotePad &n = np();
    const int sheet = n.CurrentSheet;
    const std::optional<QString> caption =
        askTabCaption(services_, session_, renameTitle(sheet), n.Sheets[sheet].Caption,
                      main_.currentBox()->mapToGlobal(QPoint(2, 2)));
    if (!caption)
        return;
    // The sheet may have changed under the input box; the answer belongs to the one asked about.
    if (sheet >= n.NumberOfSheets)
        return;
    n.Sheets[sheet].Caption = *caption;
    showTabs();
    n.UnsavedChanges = true;
}

// The tool button is held down during the move, whether a menu or the button started it. At the
// end of the row it only beeps, and the focus returns to the text either way.
void TabCommands::shift(int direction)
{
    if (main_.isBusy())
        return;
    QPushButton *button = main_.toolButton(direction < 0 ? cmdSX : cmdDX);
    button->setDown(true);
    main_.storeCurrentSheet();
    main_.setBusy(true);
    if (Sposta(np(), direction))
        switchToCurrent();
    else
        services_.sound->beep();
    button->setDown(false);
    main_.setBusy(false);
    main_.Arrange();
    main_.currentBox()->setFocus();
}

} // namespace

void installTabCommands(MainView &main, Session &session, Services &services, SearchState &search)
{
    auto *tabs = new TabCommands(main, session, services, search);
    main.provideCommand(Cmd::mnuAddItem, [tabs] { tabs->add(); });
    main.provideCommand(Cmd::mnuRemoveItem, [tabs] { tabs->remove(); });
    main.provideCommand(Cmd::mnuRenameTabItem, [tabs] { tabs->rename(); });
    main.provideCommand(Cmd::mnuSXItem, [tabs] { tabs->shift(-1); });
    main.provideCommand(Cmd::mnuDXItem, [tabs] { tabs->shift(+1); });
    // These two trigger the other menu items rather than call shift, so they do nothing while
    // those items are disabled.
    main.provideCommand(Cmd::mnuPSXItem, [&main] { main.action(Cmd::mnuSXItem)->trigger(); });
    main.provideCommand(Cmd::mnuPDXItem, [&main] { main.action(Cmd::mnuDXItem)->trigger(); });
    main.Arrange();
}

} // namespace qel
