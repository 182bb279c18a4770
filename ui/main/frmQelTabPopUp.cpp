/*
 * Works out the tab pop-up's captions, ticks and enabled items from the NotePad and supplies the
 * commands behind the items that switch its settings. Both halves meet in the NotePad that w.np()
 * gives: a command changes a field there and sets UnsavedChanges, and does not touch the ticks,
 * since the next showTabPopUpState reads the field afresh. That function therefore has to run
 * before the menu opens.
 */
#include "ui/main/frmQelTabPopUp.h"

#include "ui/main/frmQel.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace qel {

// The sheet settings shown are those of CurrentSheet, so a press on another tab needs that sheet
// made current before this is called.
QMenu *showTabPopUpState(frmQel &w)
{
    const NotePad &n = w.np();
    const Sheet &s = n.Sheets[n.CurrentSheet];
    // With MaxSheets sheets adding is off, and with one sheet left removing is off, so this menu
    // keeps the NotePad between 1 and MaxSheets sheets.
    w.setEnabledIfProvided(w.action(Cmd::mnuAddItem), n.NumberOfSheets < MaxSheets);
    w.setEnabledIfProvided(w.action(Cmd::mnuRemoveItem), n.NumberOfSheets > 1);
    w.setEnabledIfProvided(w.action(Cmd::mnuRenameTabItem), true);
    w.Arrange();
    // The two close items work as a pair of choices: the one in force is ticked and disabled, the
    // other can be clicked. With CloseHides true, item 0 is ticked and gray and item 1 is open.
    w.action(Cmd::mnuCloseItem, 0)->setChecked(n.CloseHides);
    w.setEnabledIfProvided(w.action(Cmd::mnuCloseItem, 0), !n.CloseHides);
    w.action(Cmd::mnuCloseItem, 1)->setChecked(!n.CloseHides);
    w.setEnabledIfProvided(w.action(Cmd::mnuCloseItem, 1), n.CloseHides);
    w.action(Cmd::mnuConfirmItem)->setChecked(n.ConfirmQuit);
    w.setEnabledIfProvided(w.action(Cmd::mnuConfirmItem), true);
    // StartingTab counts from 1 and CurrentSheet from 0: the third sheet (CurrentSheet 2) is
    // ticked when StartingTab is 3. A StartingTab of 0 matches no sheet.
    w.action(Cmd::mnuStartingItem)->setChecked(n.StartingTab == n.CurrentSheet + 1);
    w.setEnabledIfProvided(w.action(Cmd::mnuStartingItem), true);
    // The number goes in after the translation, so that the text looked up stays the same whatever
    // the value is.
    w.action(Cmd::mnuProgramSettingsItem, 0)
        ->setText(
            QCoreApplication::translate("qel::frmQel", "Set System Tray Icon R&ebuinding (%1')...")
                .arg(shortNumber(n.RebuildTrayIcon)));
    w.action(Cmd::mnuProgramSettingsItem, 1)
        ->setText(QCoreApplication::translate("qel::frmQel", "Set Number of Bac&kups (%1)...")
                      .arg(shortNumber(n.NumberOfBackups)));
    // Taken from mnuTopItem and not from the NotePad, so that item has to be up to date before
    // this runs.
    w.action(Cmd::mnuOnTopItem)->setChecked(w.action(Cmd::mnuTopItem)->isChecked());
    w.setEnabledIfProvided(w.action(Cmd::mnuOnTopItem), w.action(Cmd::mnuTopItem)->isEnabled());
    w.mnuSeparatore4011->setVisible(false);
    w.action(Cmd::mnuCancel1Item)->setVisible(false);
    w.action(Cmd::mnuHScrollBarItem)->setChecked(s.ScrollBarX == 1);
    w.setEnabledIfProvided(w.action(Cmd::mnuHScrollBarItem), true);
    w.action(Cmd::mnuNotePadPropertiesItem, 0)
        ->setText(QCoreApplication::translate("qel::frmQel", "Set Bac&k Color (%1)...")
                      .arg(Colore(s.BackColor)));
    w.action(Cmd::mnuNotePadPropertiesItem, 1)
        ->setText(QCoreApplication::translate("qel::frmQel", "Set &Font (%1)...")
                      .arg(s.FontName + QLatin1Char(' ') + shortNumber(s.FontSize) +
                           effectsLetters(s.Effects)));
    w.action(Cmd::mnuNotePadPropertiesItem, 2)
        ->setText(QCoreApplication::translate("qel::frmQel", "Set Fon&t Color (%1)...")
                      .arg(Colore(s.FontColor)));
    w.action(Cmd::mnuNotePadPropertiesItem, 3)
        ->setText(QCoreApplication::translate("qel::frmQel", "Set Ta&bs Font (%1)...")
                      .arg(n.TabsFontName + QLatin1Char(' ') + shortNumber(n.TabsFontSize) +
                           effectsLetters(n.TabsFontEffects)));
    // The loop follows itemCount, so a further item of either command is enabled here without a
    // change, but its caption has to be set above.
    for (const Cmd c : {Cmd::mnuNotePadPropertiesItem, Cmd::mnuProgramSettingsItem})
        for (int i = 0; i < itemCount(c); ++i)
            w.setEnabledIfProvided(w.action(c, i), true);
    w.action(Cmd::mnuCasesItem)->setChecked(s.SortCases);
    w.setEnabledIfProvided(w.action(Cmd::mnuCasesItem), true);
    // Tab is the number of the clipboard-history sheet, counted from 1, and 0 while there is none;
    // without one the history's own settings are disabled.
    const bool history = n.Tab != 0;
    w.action(Cmd::mnuCBHistoryItem)->setChecked(n.Tab == n.CurrentSheet + 1);
    w.setEnabledIfProvided(w.action(Cmd::mnuCBHistoryItem), true);
    w.action(Cmd::mnuClipBoardHistoryItem, 0)->setChecked(!n.Separator.isEmpty());
    w.setEnabledIfProvided(w.action(Cmd::mnuClipBoardHistoryItem, 0), history);
    w.action(Cmd::mnuClipBoardHistoryItem, 1)
        ->setText(QCoreApplication::translate("qel::frmQel", "Set Ma&x Length (%1)...")
                      .arg(limitText(n.MaxLength)));
    w.setEnabledIfProvided(w.action(Cmd::mnuClipBoardHistoryItem, 1), history);
    w.action(Cmd::mnuSoundItem)->setChecked(n.Sound);
    w.setEnabledIfProvided(w.action(Cmd::mnuSoundItem), history);
    w.action(Cmd::mnuClearItem)->setChecked(n.Clear);
    w.setEnabledIfProvided(w.action(Cmd::mnuClearItem), history);
    w.action(Cmd::mnuBottomItem)->setChecked(n.Bottom);
    w.setEnabledIfProvided(w.action(Cmd::mnuBottomItem), history);
    w.setEnabledIfProvided(w.action(Cmd::mnuCancel2Item), true);
    return w.mnuPopUp;
}

// The commands call w.np() when they run and keep no reference to the NotePad. They do hold w by
// reference, so they must not outlive the window.
void provideSettingToggles(frmQel &w)
{
    w.provideCommand(w.action(Cmd::mnuCloseItem, 0), [&w] {
        w.np().CloseHides = !w.np().CloseHides;
        w.np().UnsavedChanges = true;
    });
    // Item 1 runs a copy of item 0's command, which must be provided first. One flip serves both
    // because the pop-up leaves just the choice not in force enabled: with CloseHides true, item 1
    // is clicked and the flip makes it false.
    w.commands_[w.action(Cmd::mnuCloseItem, 1)] = w.commands_[w.action(Cmd::mnuCloseItem, 0)];
    // The copy above went around provideCommand, so the item is entered among the provided ones by
    // hand.
    w.provided_.insert(w.action(Cmd::mnuCloseItem, 1));
    w.provideCommand(Cmd::mnuConfirmItem, [&w] {
        w.np().ConfirmQuit = !w.np().ConfirmQuit;
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(Cmd::mnuStartingItem, [&w] {
        w.np().StartingTab =
            w.action(Cmd::mnuStartingItem)->isChecked() ? 0 : qint16(w.np().CurrentSheet + 1);
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(Cmd::mnuCasesItem, [&w] {
        Sheet &s = w.np().Sheets[w.np().CurrentSheet];
        s.SortCases = !s.SortCases;
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(Cmd::mnuCBHistoryItem, [&w] {
        // One sheet at a time holds the history. On sheet index 4, a Tab of 5 means this sheet and
        // becomes 0; a Tab of 2 becomes 5, which moves the history here.
        w.np().Tab = w.np().Tab == w.np().CurrentSheet + 1 ? 0 : qint16(w.np().CurrentSheet + 1);
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(Cmd::mnuSoundItem, [&w] {
        w.np().Sound = !w.np().Sound;
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(Cmd::mnuClearItem, [&w] {
        w.np().Clear = !w.np().Clear;
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(Cmd::mnuBottomItem, [&w] {
        w.np().Bottom = !w.np().Bottom;
        w.np().UnsavedChanges = true;
    });
}

} // namespace qel
