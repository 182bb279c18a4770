/*
 * Adds, removes, renames and shifts the sheets of a NotePad. The free functions work on the model
 * alone; TabCommands puts them behind the menu commands, refusing while the window is busy. Add,
 * remove and shift first store the edit box in its sheet, then change the model, and
 * switchToCurrent shows the result. CurrentSheet and the Sheets array count from 0, but Tab,
 * StartingTab and the alarms' sheet numbers count from 1, with 0 for no sheet, so a change of
 * order must renumber those as well.
 */
#include "ui/commands/TabCommands.h"

#include "texttools/FindReplace.h"

#include "notepad/NotePad.h"
#include "notepad/Session.h"
#include "notepad/Win1252.h"
#include "platform/Services.h"
#include "scheduler/AlarmEntry.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"

#include <QAction>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

#include <functional>
#include <utility>

namespace qel {

namespace {

constexpr int MaxCaption = 64;
const QString CrLf = QStringLiteral("\r\n");

// Counts over all the alarm lists, the delayed copies included; sheet counts from 1.
int alarmsShowing(const NotePad &n, int sheet)
{
    int count = 0;
    for (const AlarmLines &list : n.AlarmLists)
        for (const QString &line : list)
            if (AlarmEntry(line).sheetNumber() == sheet)
                ++count;
    return count;
}

} // namespace

// Puts an empty sheet in the place of the current one, which moves right with those after it;
// CurrentSheet stays and so now means the new sheet. With CurrentSheet 2 of 5 sheets, numbers 3 to
// 5 become 4 to 6 and Sheets[2] is blank. Returns false, with nothing changed, when the NotePad is
// full.
bool AddSheet(NotePad &n)
{
    const int count = n.NumberOfSheets;
    if (count >= MaxSheets)
        return false;
    const int first = n.CurrentSheet + 1; // the first number that moves right
    // A stale number past the last possible sheet is left as it is rather than made 65.
    const auto up = [first](int k) { return k >= first && k < MaxSheets ? k + 1 : k; };
    n.Tab = qint16(up(n.Tab));
    n.StartingTab = qint16(up(n.StartingTab));
    renumberAlarmSheets(n.AlarmLists, up);
    // Runs from the end down, so that each sheet is copied before its place is overwritten.
    for (int k = count; k > n.CurrentSheet; --k)
        n.Sheets[k] = n.Sheets[k - 1];
    Sheet &s = n.Sheets[n.CurrentSheet];
    s.Caption = QStringLiteral("-");
    s.Text.clear();
    s.SelStart = 0;
    s.SelLength = 0;
    n.NumberOfSheets = qint16(count + 1);
    n.UnsavedChanges = true;
    return true;
}

// Lists what removing the current sheet would lose or change, one line each; empty when there is
// nothing to ask about. It reads the model's text, so the edit box must have been stored before.
QString RemoveWarning(const NotePad &n)
{
    const int sheet = n.CurrentSheet + 1;
    QStringList lines;
    if (!n.Sheets[n.CurrentSheet].Text.isEmpty())
        lines << QStringLiteral("The Selected Tab Is NOT Empty.");
    if (n.Tab == sheet)
        lines << QStringLiteral("The ClipBoard History Will Be Disabled.");
    if (n.StartingTab == sheet)
        lines << QStringLiteral("The Starting Tab Will Be Reset.");
    if (const int alarms = alarmsShowing(n, sheet); alarms > 0)
        lines << (alarms == 1 ? QStringLiteral("The Alarm")
                              : QString::number(alarms) + QStringLiteral(" Alarms")) +
                     QStringLiteral(" Associated with the Selected Tab Will Be Changed.");
    return lines.join(CrLf);
}

// Takes out the current sheet and closes the gap; the last remaining sheet can't be removed. The
// sheet that followed becomes current, or the one before when the last was removed.
bool RemoveSheet(NotePad &n)
{
    const int count = n.NumberOfSheets;
    if (count <= 1)
        return false;
    const int gone = n.CurrentSheet + 1;
    // With sheet 3 gone, 3 becomes 0 (none), 5 becomes 4, and 2 stays.
    const auto down = [gone](int k) { return k == gone ? 0 : k > gone ? k - 1 : k; };
    n.Tab = qint16(down(n.Tab));
    n.StartingTab = qint16(down(n.StartingTab));
    for (AlarmLines &list : n.AlarmLists) {
        // Not done with renumberAlarmSheets, because an alarm of the removed sheet has to turn
        // into one that shows a message. The others keep a two-digit number at column 47: with
        // sheet 3 gone, 5 is written as "04". The callback returns true only for a line it has
        // rewritten.
        list.editEach([gone](QString &line) {
            AlarmEntry e(line);
            const int k = e.sheetNumber();
            if (k == gone)
                e.setShowMessage();
            else if (k > gone)
                e.setCols(47, QStringLiteral("%1").arg(k - 1, 2, 10, QLatin1Char('0')));
            else
                return false;
            line = e.text();
            return true;
        });
    }
    for (int j = n.CurrentSheet; j < count - 1; ++j)
        n.Sheets[j] = n.Sheets[j + 1];
    n.NumberOfSheets = qint16(count - 1);
    if (n.CurrentSheet == n.NumberOfSheets)
        --n.CurrentSheet;
    n.UnsavedChanges = true;
    return true;
}

// Exchanges the current sheet with its left (-1) or right (+1) neighbour and keeps it current.
// Returns false at either end of the row, or for another direction, with nothing changed.
bool Sposta(NotePad &n, int direction)
{
    const int cur = n.CurrentSheet;
    if (!((direction == -1 && cur > 0) || (direction == 1 && cur < n.NumberOfSheets - 1)))
        return false;
    // Both count from 1: with CurrentSheet 2 and direction -1, m is 3 and o is 2, so references to
    // 3 and 2 change places and CurrentSheet becomes 1.
    const int m = cur + 1, o = m + direction;
    std::swap(n.Sheets[m - 1], n.Sheets[o - 1]);
    const auto exchange = [m, o](int k) { return k == m ? o : k == o ? m : k; };
    renumberAlarmSheets(n.AlarmLists, exchange);
    n.StartingTab = qint16(exchange(n.StartingTab));
    n.Tab = qint16(exchange(n.Tab));
    n.CurrentSheet = o - 1;
    // The moved sheet comes back with the caret at the start of its text.
    n.Sheets[o - 1].SelStart = 0;
    n.Sheets[o - 1].SelLength = 0;
    n.UnsavedChanges = true;
    return true;
}

QString RenameTitle(int sheet)
{
    return QStringLiteral("Qel - Rename the ") + OrdinalText(sheet + 1) + QStringLiteral(" Tab");
}

// Makes a typed answer into a caption, or nothing when no character is left. Both out parameters
// may be null; otherwise they are set even when nothing is returned. Blanks are not trimmed, so a
// caption of blanks alone is accepted.
std::optional<QString> RenameCaption(const QString &answer, bool *tooLong, QString *leftOut)
{
    QString caption = answer;
    // A caption is one line of the NotePad file; a pasted line break would split it there.
    caption.replace(CrLf, QStringLiteral(" "));
    // The pairs are already gone, so these catch single breaks; in the other order "A\r\nB" would
    // get two blanks instead of one.
    caption.replace(QLatin1Char('\r'), QLatin1Char(' '));
    caption.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // What the file cannot hold stays out now, as in a sheet, rather than turning into '?' at
    // the next save.
    const QString bad = cp1252::unstorable(caption);
    if (leftOut)
        *leftOut = bad;
    if (!bad.isEmpty())
        caption = cp1252::storablePart(caption);
    // Measured after the unstorable characters are out, so they don't use up the 64: an answer of
    // 70 with 6 of them is not cut.
    const bool cut = caption.size() > MaxCaption;
    if (cut)
        caption.truncate(MaxCaption);
    if (tooLong)
        *tooLong = cut;
    if (caption.isEmpty())
        return std::nullopt;
    return caption;
}

namespace {

const QString RemoveTitle = QStringLiteral("Qel - Remove the Selected Tab");
const QString RenamePrompt = QStringLiteral("Insert New Caption (Max 64 Chars):");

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
    if (AddSheet(np()))
        switchToCurrent();
}

void TabCommands::remove()
{
    if (main_.isBusy() || np().NumberOfSheets <= 1)
        return;
    main_.storeCurrentSheet();
    const QString warning = RemoveWarning(np());
    if (!warning.isEmpty()) {
        // Busy only while the question is open; the block ends before the sheets change.
        const BusyScope busy(main_);
        const MsgAnswer answer = services_.dialogs->message(
            warning + CrLf + CrLf + QStringLiteral("Do You Want to Continue?"), RemoveTitle,
            MsgIcon::Question, MsgButtons::YesNo, 1);
        if (answer != MsgAnswer::Yes)
            return;
    }
    if (RemoveSheet(np())) {
        switchToCurrent();
        emit session_.events.textsChanged();
    }
}

void TabCommands::rename()
{
    if (main_.isBusy())
        return;
    // Stays busy to the end of the method, the notice about left-out characters included.
    const BusyScope busy(main_);
    NotePad &n = np();
    const int sheet = n.CurrentSheet;
    // The input box opens near the top left of the text; the screen pixels are turned into twips
    // for it.
    const QPoint corner = main_.currentBox()->mapToGlobal(QPoint(2, 2));
    const Session &ses = session_;
    const std::optional<QString> answer =
        services_.dialogs->input(RenamePrompt, RenameTitle(sheet), n.Sheets[sheet].Caption,
                                 corner.x() * ses.TwipsPerPixelX, corner.y() * ses.TwipsPerPixelY);
    if (!answer)
        return;
    bool tooLong = false;
    QString leftOut;
    const std::optional<QString> caption = RenameCaption(*answer, &tooLong, &leftOut);
    if (tooLong)
        services_.sound->beep();
    if (!leftOut.isEmpty())
        services_.dialogs->message(EditorBox::leftOutNotice(leftOut), WarningTitle,
                                   MsgIcon::Exclamation);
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
