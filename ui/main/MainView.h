// What the commands and the secondary windows see of the main window: the current sheet and its
// editor box, the busy scope, the pointer, the curtain, the unsaved mark, the tab captions, the
// NotePad buttons and the commands of the menus. The main window implements it; nothing else needs
// the main window's own header.
#pragma once

#include "notepad/Storage.h"
#include "ui/main/MainWindowLogic.h"
#include "ui/main/WindowFlags.h"

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QCloseEvent;
class QObject;
class QPushButton;
class QTabBar;
class QWidget;

namespace qel {

class EditorBox;
struct SearchState;

// What the tray, the quit sequence and the find window provide to the main window; start-up sets
// them once. Unset: hiding is not offered and closing saves.
struct MainWindowHooks {
    std::function<void()> systemTray;  // hides into the tray, or comes back out of it
    std::function<void()> quitCommand; // the Exit command's quit sequence
    std::function<void(QCloseEvent *)> closeHandler;
    std::function<void()> refreshTrayTip; // each activation
    std::function<void()> windowRestored; // brought back from minimised by the user
    std::function<void()> endProgramHook; // tray icon removal before the program ends
    std::function<void()> findWindowClose;
    std::function<void()> findTextsClear; // a NotePad of defaults has no search
    std::function<void()> notePadLoaded;  // after every load (a file's, or a fresh NotePad)
};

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
    mnuKillItem, // delete a NotePad
    mnuPassWordItem,
    mnuCancel0Item, // the Cancel items close their menu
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
    mnuTrosItem, // "Tros": Sort backwards, descending
    mnuJustifyItem,
    mnuCaseItem,
    mnuFindItem,
    mnuNextItem,
    // Tools
    mnuOptionsItem,
    mnuSXItem, // SX, "sinistra": shift the sheet left
    mnuDXItem, // DX, "destra": shift the sheet right
    mnuAlarmItem,
    mnuDateItem,
    mnuDateRevItem,
    mnuTimeItem,
    mnuSommaItem, // "somma": the column summation
    // Help
    mnuHelpItem,
    mnuAboutItem,
    // The toolbar's right-press menu (mnu2: the second pop-up)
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
    mnuPSXItem, // the pop-up's shift left and right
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

    // Saves the NotePad now (SaveNotePad with this window as its view); true when it was saved.
    virtual bool saveNotePad() = 0;

    // Shows the model again: tab captions and font, toolbar settings, check marks.
    virtual void refreshFromModel() = 0;
    // "Restore a Backup File..." enabled while the current NotePad has a backup on the disk.
    virtual void refreshRestoreItem() = 0;
    // The first count sheets' captions on the tab strip, which keeps no more tabs than that.
    virtual void showTabCaptions(int count) = 0;
    // The tab strip from the model: its font, the captions of every sheet and the current
    // sheet's tab selected, without running the sheet switch.
    virtual void showTabs() = 0;
    // INIShow, "INI show": the NotePad ("INI" file) buttons and their menu items.
    virtual void INIShow() = 0;
    // The layout after a layout setting changed; the sheet arrows; the selection commands
    // (Movesi, "it moves": they follow the caret).
    virtual void Resize() = 0;
    virtual void Arrange() = 0;
    virtual void Movesi() = 0;
    // The commands that work on a selection (Cut, Copy, Sort, ...), on or off.
    virtual void setSelectionCommands(bool on) = 0;

    // The command of a menu item. provideCommand attaches what it runs; an item nobody provided
    // stays disabled whatever the model says.
    virtual QAction *action(Cmd cmd, int index = 0) const = 0;
    virtual void provideCommand(Cmd cmd, std::function<void()> run, int index = 0) = 0;

    // The Load handler, run once by start-up before the first NotePad is loaded: a help-only
    // start enables no saving, a hidden start goes to the tray at the first activation.
    virtual void Load(bool helpOnlyStart, bool startHidden) = 0;
    // The window's own flags: activation, the pending sheet display, shown or in the tray.
    virtual WindowFlags &windowFlags() = 0;
    virtual MainWindowHooks &hooks() = 0;
    // The activation handling, as the window runs it when it becomes active; run is called after
    // each activation handling that ran to its end, while context lives.
    virtual void Activate() = 0;
    virtual void whenActivated(QObject *context, std::function<void()> run) = 0;
    // The caption that names the open NotePad.
    virtual void setCaption(const QString &caption) = 0;
    // Loads path with this window showing the load; see LoadNotePad.
    virtual LoadOutcome loadNotePad(const QString &path) = 0;
    // The NotePad files of the program directory, as the hidden file list shows them.
    virtual QStringList flsINI() const = 0;

    // Controls the commands work with: the sheet tabs, a toolbar button, an editor box (0 with
    // word wrap, 1 without), a NotePad button (0..7).
    virtual QTabBar *tabBar() const = 0;
    virtual QPushButton *toolButton(ToolButton b) const = 0;
    virtual EditorBox *box(int i) const = 0;
    virtual QPushButton *notePadButton(int i) const = 0;
};

// The main window, made once by start-up over the state it shows and saves (which outlives it).
MainView *createMainWindow(const StorageContext &store, SearchState &search);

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
