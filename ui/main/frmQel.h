// The main window: menus, the main toolbar, the NotePad buttons, the sheet tabs with their two
// editor boxes, and the curtain that covers the window while a NotePad loads or saves.
#pragma once

#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "ui/main/Appearance.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/main/MainWindowLogic.h"
#include "ui/main/TabStrip.h"
#include "ui/main/WindowFlags.h"
#include "ui/main/frmQelActions.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTimer;

namespace qel {
class Curtain;
}

namespace qel {

struct SearchState;

// frmQel: the main window.
class frmQel : public QMainWindow, public StorageView, public MainView {
    Q_OBJECT
public:
    // The window keeps references to the state it shows and saves; their owner outlives it.
    frmQel(const StorageContext &store, SearchState &search, QWidget *parent = nullptr);
    ~frmQel() override;

    // The Load handler: run once by start-up, before the first NotePad is loaded. A help-only
    // start ("/?", "/H") enables no saving; a hidden start ("/M") goes to the tray at the first
    // activation.
    void Load(bool helpOnlyStart = false, bool startHidden = false) override;

    // Shows the open NotePad: tab captions and font, toolbar settings, check marks. Sheets are put
    // into the editor box by the next activation (SheetDisplayPending).
    void refreshFromModel() override; // also MainView's
    void refreshRestoreItem() override;
    void setCaption(const QString &caption) override;

    // What loading and saving show on this window.
    void setProgressCaption(const QString &text) override { setCurtainCaption(text); }
    void setProgressMaximum(qint64 maximum) override;
    void setProgressValue(qint64 value) override; // StorageView's and MainView's
    void showProgress() override;
    void processEvents() override;
    void workStarted() override;
    void workEnded() override { setPointer(Pointer::Default); }
    void loadStarting() override;
    void loadFinished() override;
    void clearFindTexts() override
    {
        if (hooks_.findTextsClear)
            hooks_.findTextsClear();
    }
    void showCurrentSheet() override { showCurrentSheetText(); }
    void setNotePadCaption(const QString &caption) override { setCaption(caption); }
    void syncEditorToModel() override;
    void backupMade() override;
    void saved() override { Resize(); }
    void endProgram() override;

    // The sheet switch (Click handler of tabQel).
    void tabQel_Click() override;
    // The sheet arrows, on where the current sheet can move.
    void Arrange() override;
    // Movesi, "it moves": the selection commands follow the caret.
    void Movesi() override;
    // The commands that work on a selection, on or off.
    void setSelectionCommands(bool on) override;
    // Bottoni, "buttons": the toolbar's pictures and captions.
    void Bottoni(int unit);
    // How many NotePad ("INI" file) buttons there are room for.
    int BottoniINI();
    // INIShow, "INI show": the NotePad buttons and their menu items shown.
    void INIShow() override;
    // The resize handling; runs on every resize and after layout settings change.
    void Resize() override;

    // The visible editor box and its text in and out.
    EditorBox *currentBox() const override;
    void storeCurrentSheet() override; // box text and selection into the current sheet
    void storeWindowPosition();  // the window's place and outer size, in twips, into the model
    void applyWindowPosition();  // and back, kept on the desktop
    QRect outerGeometry() const; // the frame as the window knows it now
    void showCurrentSheetText() override; // current sheet's Text and Selection into its box

    // Find and Print follow whether any sheet has text (on the model's textsChanged).
    void updateFindAvailable();

    // The curtain.
    void setCurtainCaption(const QString &text) override;
    void rollCurtainDown() override; // animates it over the window, returns when it covers it
    void rollCurtainUp() override;   // back to its rest height
    void coverWithCurtain();         // the loader's direct cover, without animation
    int curtainHeight() const;

    // Mouse pointers: start-up's arrow and hourglass, the hourglass, the default.
    void setPointer(Pointer p) override;
    Pointer pointer() const override { return pointer_; }

    // The busy state: the Hide command disabled.
    bool isBusy() const override;
    void setBusy(bool busy) override;
    // The first count sheets' captions on the tab strip, which keeps no more tabs than that.
    void showTabCaptions(int count) override;
    void showTabs() override;

    WindowFlags &windowFlags() override { return flags_; }
    MainWindowHooks &hooks() override { return hooks_; }
    LoadOutcome loadNotePad(const QString &path) override;
    QTabBar *tabBar() const override;
    QPushButton *toolButton(ToolButton b) const override { return toolButtons[size_t(b)]; }
    EditorBox *box(int i) const override { return txtQel[size_t(i)]; }
    QPushButton *notePadButton(int i) const override { return optINI[size_t(i)]; }

    // Commands whose windows come later stay disabled until someone provides them.
    void provideCommand(QAction *action, std::function<void()> run);
    void provideCommand(Cmd cmd, std::function<void()> run, int index = 0) override
    {
        provideCommand(action(cmd, index), std::move(run));
    }
    QAction *action(Cmd cmd, int index = 0) const override;
    QWidget *widget() override { return this; }
    bool saveNotePad() override;

    // Controls other windows and tests reach.
    TabStrip *tabQel = nullptr;
    std::array<EditorBox *, 2> txtQel{};
    std::array<QPushButton *, ToolButtonCount> toolButtons{};
    std::array<QPushButton *, 8> optINI{};
    QFrame *fraMenu = nullptr;
    QLabel *lblLoading = nullptr;
    QProgressBar *prbLoading = nullptr;
    QTimer *tmrFader = nullptr;
    QWidget *surface = nullptr;

    QMenu *mnuFile = nullptr, *mnuNotePads = nullptr, *mnuEdit = nullptr, *mnuTools = nullptr,
          *mnuHelp = nullptr, *mnuPopUp = nullptr, *mnuPopUp2 = nullptr;
    // The separators the window shows and hides: the one below the NotePads' items, the one above
    // the toolbar settings' Cancel.
    QAction *mnuSeparatore000 = nullptr, *mnuSeparatore4011 = nullptr;
    QMenu *buildTabPopUp();

    // Run-time flags of the window.
    bool TabPressPending = false;
    bool ManyNotePadsWarned = false;

    // The window's own commands (the editing commands are in ui/commands/EditCommands).
    void mnuSaveItem_Click();
    void mnuHScrollBarItem_Click();

    // The activation handling (also run by tests).
    void Activate() override;
    void whenActivated(QObject *context, std::function<void()> run) override
    {
        connect(this, &frmQel::activated, context, std::move(run));
    }

    // The NotePad files of the program directory, as the hidden file list shows them.
    QStringList flsINI() const override;

signals:
    void activated(); // after each activation handling that ran to its end

protected:
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    NotePad &np() const { return session_.notepad; }
    StorageContext store() const { return {session_, services_, files_}; }

    void buildMenus();
    void buildToolBar();
    void buildTabsAndBoxes();
    void buildCurtain();
    void onEditorChange();
    void setFindAvailable(bool on); // cmdFind, mnuFindItem, mnuPrintItem
    void setEnabledIfProvided(QAction *a, bool on);
    void setToolEnabled(ToolButton b, bool on);
    void applyTabsFont();
    void showToolBarMenu(const QPoint &globalPos);
    bool anySheetHasText() const;
    void tabMouse(QEvent *e);
    void onTabChanged(int index);
    // The sheet keys: Ctrl+Tab and Ctrl+PgDn show the next sheet, Ctrl+Shift+Tab and Ctrl+PgUp
    // the previous one, the first after the last and the last before the first.
    void buildSheetKeys();
    void stepSheet(int by);
    // The tabs and the editor boxes named for screen readers after the sheets they show.
    void nameSheetsForScreenReaders();

    Session &session_;
    Services &services_;
    FileLayer &files_;
    SearchState &search_;
    WindowFlags flags_;
    MainWindowHooks hooks_;
    Pointer pointer_ = Pointer::StartUp;
    bool switching_ = false;   // inside the sheet switch: the boxes' change handling waits
    bool settingTabs_ = false; // filling the tab strip
    bool firstActivationDone_ = false;
    bool startHidden_ = false;
    QSet<QAction *> provided_;
    QHash<QAction *, std::function<void()>> commands_;
    bool findAvailable_ = false; // some sheet has text
    bool inResize_ = false;
    int notePadButtonsLaidOut_ = -1; // the NotePad buttons the last layout placed
    QSize assumedFrame_;
    Curtain *curtain_ = nullptr;
    QAction *sepCancel0_ = nullptr; // the separator above mnuCancel0Item
    QAction *nextSheet_ = nullptr, *previousSheet_ = nullptr; // the sheet keys
    // Every item of the menus, in the order of the commands (firstAction).
    std::array<QAction *, ActionCount> actions_{};

    friend void buildMainActions(frmQel &w);
    friend void buildToolBars(frmQel &w);
    friend void connectMainActions(frmQel &w);
    friend void toggleToolBarSetting(frmQel &w, QAction *item);
    friend QMenu *showTabPopUpState(frmQel &w);
    friend void provideSettingToggles(frmQel &w);
};

} // namespace qel
