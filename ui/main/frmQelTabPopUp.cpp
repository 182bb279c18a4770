/*
 * Keeps the pop-up and the NotePad in step, in two directions. One function reads the model and
 * writes captions, ticks and enabled states into the menu's items just before the menu is shown;
 * the other registers the commands that flip the model's settings and mark them unsaved. Those
 * commands set no tick themselves: the next pass of the first function works the ticks out again
 * from the model.
 */
#include "ui/main/frmQelTabPopUp.h"

#include "ui/main/frmQel.h"

#include <QAction>
#include <QMenu>

namespace qel {

QMenu *showTabPopUpState(frmQel &w)
{
    const NotePad &n = w.np();
    const Sheet &s = n.Sheets[n.CurrentSheet];
    // Adding ends at MaxSheets and removing at one sheet, so these commands cannot leave
    // CurrentSheet without a sheet to index.
    w.setEnabledIfProvided(w.mnuAddItem, n.NumberOfSheets < MaxSheets);
    w.setEnabledIfProvided(w.mnuRemoveItem, n.NumberOfSheets > 1);
    w.setEnabledIfProvided(w.mnuRenameTabItem, true);
    w.Arrange();
    // The two close items are opposite readings of one flag. The one in force is ticked and
    // grayed, so only the other can be chosen: with CloseHides true, item 0 is ticked and item 1
    // can be picked.
    w.mnuCloseItem[0]->setChecked(n.CloseHides);
    w.setEnabledIfProvided(w.mnuCloseItem[0], !n.CloseHides);
    w.mnuCloseItem[1]->setChecked(!n.CloseHides);
    w.setEnabledIfProvided(w.mnuCloseItem[1], n.CloseHides);
    w.mnuConfirmItem->setChecked(n.ConfirmQuit);
    w.setEnabledIfProvided(w.mnuConfirmItem, true);
    // StartingTab counts from 1 and CurrentSheet from 0: the sheet at index 2 is ticked when
    // StartingTab is 3, and 0 matches no sheet.
    w.mnuStartingItem->setChecked(n.StartingTab == n.CurrentSheet + 1);
    w.setEnabledIfProvided(w.mnuStartingItem, true);
    w.mnuProgramSettingsItem[0]->setText(QStringLiteral("Set System Tray Icon R&ebuinding (") +
                                         shortNumber(n.RebuildTrayIcon) + QStringLiteral("')..."));
    w.mnuProgramSettingsItem[1]->setText(QStringLiteral("Set Number of Bac&kups (") +
                                         shortNumber(n.NumberOfBackups) + QStringLiteral(")..."));
    w.mnuOnTopItem->setChecked(w.mnuTopItem->isChecked());
    w.setEnabledIfProvided(w.mnuOnTopItem, w.mnuTopItem->isEnabled());
    w.mnuSeparatore4011->setVisible(false);
    w.mnuCancel1Item->setVisible(false);
    w.mnuHScrollBarItem->setChecked(s.ScrollBarX == 1);
    w.setEnabledIfProvided(w.mnuHScrollBarItem, true);
    w.mnuNotePadPropertiesItem[0]->setText(QStringLiteral("Set Bac&k Color (") +
                                           Colore(s.BackColor) + QStringLiteral(")..."));
    w.mnuNotePadPropertiesItem[1]->setText(QStringLiteral("Set &Font (") + s.FontName +
                                           QLatin1Char(' ') + shortNumber(s.FontSize) +
                                           effectsLetters(s.Effects) + QStringLiteral(")..."));
    w.mnuNotePadPropertiesItem[2]->setText(QStringLiteral("Set Fon&t Color (") +
                                           Colore(s.FontColor) + QStringLiteral(")..."));
    w.mnuNotePadPropertiesItem[3]->setText(
        QStringLiteral("Set Ta&bs Font (") + n.TabsFontName + QLatin1Char(' ') +
        shortNumber(n.TabsFontSize) + effectsLetters(n.TabsFontEffects) + QStringLiteral(")..."));
    for (QAction *a : w.mnuNotePadPropertiesItem)
        w.setEnabledIfProvided(a, true);
    for (QAction *a : w.mnuProgramSettingsItem)
        w.setEnabledIfProvided(a, true);
    w.mnuCasesItem->setChecked(s.SortCases);
    w.setEnabledIfProvided(w.mnuCasesItem, true);
    // Tab is numbered like StartingTab. The history's own options are open on whatever sheet is
    // current as long as some sheet has the history; only the tick below depends on the current
    // one.
    const bool history = n.Tab != 0;
    w.mnuCBHistoryItem->setChecked(n.Tab == n.CurrentSheet + 1);
    w.setEnabledIfProvided(w.mnuCBHistoryItem, true);
    w.mnuClipBoardHistoryItem[0]->setChecked(!n.Separator.isEmpty());
    w.setEnabledIfProvided(w.mnuClipBoardHistoryItem[0], history);
    w.mnuClipBoardHistoryItem[1]->setText(QStringLiteral("Set Ma&x Length (") +
                                          limitText(n.MaxLength) + QStringLiteral(")..."));
    w.setEnabledIfProvided(w.mnuClipBoardHistoryItem[1], history);
    w.mnuSoundItem->setChecked(n.Sound);
    w.setEnabledIfProvided(w.mnuSoundItem, history);
    w.mnuClearItem->setChecked(n.Clear);
    w.setEnabledIfProvided(w.mnuClearItem, history);
    w.mnuBottomItem->setChecked(n.Bottom);
    w.setEnabledIfProvided(w.mnuBottomItem, history);
    w.setEnabledIfProvided(w.mnuCancel2Item, true);
    return w.mnuPopUp;
}

void provideSettingToggles(frmQel &w)
{
    w.provideCommand(w.mnuCloseItem[0], [&w] {
        w.np().CloseHides = !w.np().CloseHides;
        w.np().UnsavedChanges = true;
    });
    // Must follow the provideCommand above, whose entry it copies. One toggle serves both items
    // because only the item not in force can be chosen.
    w.commands_[w.mnuCloseItem[1]] = w.commands_[w.mnuCloseItem[0]];
    w.provided_.insert(w.mnuCloseItem[1]);
    w.provideCommand(w.mnuConfirmItem, [&w] {
        w.np().ConfirmQuit = !w.np().ConfirmQuit;
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(w.mnuStartingItem, [&w] {
        w.np().StartingTab = w.mnuStartingItem->isChecked() ? 0 : qint16(w.np().CurrentSheet + 1);
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(w.mnuCasesItem, [&w] {
        // Sorting belongs to the sheet, not to the whole NotePad, so the current sheet is looked
        // up when the command runs.
        Sheet &s = w.np().Sheets[w.np().CurrentSheet];
        s.SortCases = !s.SortCases;
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(w.mnuCBHistoryItem, [&w] {
        // Only one sheet can hold the history. With Tab 3 and CurrentSheet 4, Tab becomes 5 and
        // the history moves; chosen again there, it becomes 0 and the history is off.
        w.np().Tab = w.np().Tab == w.np().CurrentSheet + 1 ? 0 : qint16(w.np().CurrentSheet + 1);
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(w.mnuSoundItem, [&w] {
        w.np().Sound = !w.np().Sound;
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(w.mnuClearItem, [&w] {
        w.np().Clear = !w.np().Clear;
        w.np().UnsavedChanges = true;
    });
    w.provideCommand(w.mnuBottomItem, [&w] {
        w.np().Bottom = !w.np().Bottom;
        w.np().UnsavedChanges = true;
    });
}

} // namespace qel
