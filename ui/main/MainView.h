// What the commands and the secondary windows see of the main window: the current sheet and its
// editor box, the busy scope, the pointer, the curtain, the unsaved mark, the tab captions, the
// NotePad buttons and the commands of the menus. The main window implements it; nothing else needs
// the main window's own header.
#pragma once

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace qel {

class EditorBox;

// Every command of the menus, the main toolbar and the tab pop-up, named after its menu item.
// The numbered ones take an index (mnuLoadItem 0..7, mnuHelpItem 0..3, mnuCloseItem 0..1,
// mnuProgramSettingsItem 0..1, mnuNotePadPropertiesItem 0..3, mnuClipBoardHistoryItem 0..1).
enum class Cmd {
    // File, and its NotePads Management submenu
    mnuLoadItem,
    mnuLoad9Item,
    mnuNewItem,
    mnuSaveAsItem,
    mnuRestoreItem,
    mnuKillItem,
    mnuPassWordItem,
    mnuCancel0Item,
    mnuSaveItem,
    mnuStatItem,
    mnuPrintItem,
    mnuTopItem,
    mnuHideItem,
    mnuExitItem,
    // Edit
    mnuUndoItem,
    mnuCutItem,
    mnuCopyItem,
    mnuPasteItem,
    mnuDeleteItem,
    mnuSelectItem,
    mnuSortItem,
    mnuTrosItem,
    mnuJustifyItem,
    mnuCaseItem,
    mnuFindItem,
    mnuNextItem,
    // Tools
    mnuOptionsItem,
    mnuSXItem,
    mnuDXItem,
    mnuAlarmItem,
    mnuDateItem,
    mnuDateRevItem,
    mnuTimeItem,
    mnuSommaItem,
    // Help
    mnuHelpItem,
    mnuAboutItem,
    // The toolbar's right-press menu
    mnu2PictureItem,
    mnu2TextItem,
    mnu2BottomItem,
    mnu2INIItem,
    mnu2INIBottomItem,
    mnuCancel1Item,
    // The tab pop-up
    mnuAddItem,
    mnuRemoveItem,
    mnuRenameTabItem,
    mnuPSXItem,
    mnuPDXItem,
    mnuConfirmItem,
    mnuStartingItem,
    mnuOnTopItem,
    mnuHScrollBarItem,
    mnuCasesItem,
    mnuCBHistoryItem,
    mnuSoundItem,
    mnuClearItem,
    mnuBottomItem,
    mnuCancel2Item,
    mnuCloseItem,
    mnuProgramSettingsItem,
    mnuNotePadPropertiesItem,
    mnuClipBoardHistoryItem,
};

class MainView {
public:
    virtual ~MainView() = default;

    // The window itself: the owner of dialogs and the reference that places them.
    virtual QWidget *widget() = 0;

    // The current sheet's box (one of two: with and without word wrap), and its text and
    // selection into the model and back.
    virtual EditorBox *currentBox() const = 0;
    virtual void storeCurrentSheet() = 0;
    virtual void showCurrentSheetText() = 0;
    // The sheet switch to the tab that the tab strip has selected.
    virtual void tabQel_Click() = 0;

    // Busy: the Hide command is disabled while a command or a secondary window runs.
    virtual bool isBusy() const = 0;
    virtual void setBusy(bool busy) = 0;

    // Mouse pointers: start-up's arrow and hourglass, the hourglass, the default.
    enum class Pointer { Default, StartUp, Busy };
    virtual void setPointer(Pointer p) = 0;
    virtual Pointer pointer() const = 0;

    // The curtain that covers the window while a NotePad loads or saves.
    virtual void setCurtainCaption(const QString &text) = 0;
    virtual void setProgressValue(qint64 value) = 0;
    virtual void rollCurtainDown() = 0;
    virtual void rollCurtainUp() = 0;

    // UnsavedChanges, mirrored by the check mark of "&Save Changes NOW".
    virtual void setUnsavedChanges(bool on) = 0;
    // Saves the NotePad now (SaveNotePad with this window as its view); true when it was saved.
    virtual bool saveNotePad() = 0;

    // Shows the model again: tab captions and font, toolbar settings, check marks.
    virtual void refreshFromModel() = 0;
    // The first count sheets' captions on the tab strip, which keeps no more tabs than that.
    virtual void showTabCaptions(int count) = 0;
    // The tab strip from the model: its font, the captions of every sheet and the current
    // sheet's tab selected, without running the sheet switch.
    virtual void showTabs() = 0;
    // The NotePad buttons and their menu items.
    virtual void INIShow() = 0;
    // The layout after a layout setting changed; the sheet arrows; the selection commands.
    virtual void Resize() = 0;
    virtual void Arrange() = 0;
    virtual void Movesi() = 0;
    // Find and Print follow whether any sheet has text.
    virtual void updateFindAvailable() = 0;

    // The command of a menu item. provideCommand attaches what it runs; an item nobody provided
    // stays disabled whatever the model says.
    virtual QAction *action(Cmd cmd, int index = 0) const = 0;
    virtual void provideCommand(Cmd cmd, std::function<void()> run, int index = 0) = 0;
};

// Keeps the main window busy while a command runs and gives back the state it found.
class BusyScope {
public:
    explicit BusyScope(MainView &main) : main_(main), was_(main.isBusy()) { main_.setBusy(true); }
    ~BusyScope() { main_.setBusy(was_); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    MainView &main_;
    bool was_;
};

} // namespace qel
