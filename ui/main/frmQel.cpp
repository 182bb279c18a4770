#include "ui/main/frmQel.h"

#include "notepad/ConflictCopies.h"

#include "ui/main/Curtain.h"
#include "ui/main/ScreenReader.h"
#include "ui/main/ToolBarButton.h"
#include "ui/main/frmQelActions.h"
#include "ui/main/frmQelTabPopUp.h"

#include "texttools/FindReplace.h"

#include "platform/Locale.h"
#include "platform/Services.h"
#include "ui/main/AlwaysOnTop.h"
#include "ui/main/EditorCommands.h"

#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyleOption>
#include <QStylePainter>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace qel {

void resourcesLinked();

namespace {

const QString Quote = QStringLiteral("\"");
// "&x" draws as x, "&&" as "&".
const QRegularExpression Mnemonic(QStringLiteral("&(.)"));

// A picture of the tool bar's set, read once: the buttons are laid out again at every resize.
QIcon toolBarPicture(int pic)
{
    static auto *pictures = new QHash<int, QIcon>; // to the program's end
    auto it = pictures->constFind(pic);
    if (it == pictures->constEnd())
        it = pictures->insert(pic, QIcon(QStringLiteral(":/icons/%1.png").arg(pic)));
    return *it;
}

} // namespace

// ---- frmQel -----------------------------------------------------------------------------------

frmQel::frmQel(const StorageContext &store, SearchState &search, QWidget *parent)
    : QMainWindow(parent), session_(store.session), services_(store.services), files_(store.files),
      search_(search)
{
    resourcesLinked();
    installFontSubstitutes();
    installToolBarAccessibility();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(toolBarPicture(1));
    setWindowTitle(QStringLiteral("Qel"));
    surface = new QWidget(this);
    surface->setMinimumSize(500, 149);
    surface->installEventFilter(this);
    setCentralWidget(surface);
    buildMenus();
    buildTabsAndBoxes();
    buildSheetKeys();
    for (EditorBox *box : txtQel)
        installEditorCommands(*this, *box, {nextSheet_, previousSheet_});
    buildToolBar();
    buildCurtain();
    setPointer(Pointer::StartUp);
    flags_.SheetDisplayPending = true;
    resize(552, 401);
}

MainView *createMainWindow(const StorageContext &store, SearchState &search)
{
    return new frmQel(store, search);
}

frmQel::~frmQel()
{
    // The boxes go after this part of the window; their focus and text signals must not reach it.
    for (EditorBox *box : txtQel)
        if (box)
            box->disconnect(this);
    if (tabQel) {
        tabQel->bar()->disconnect(this);
        tabQel->bar()->removeEventFilter(this);
    }
    if (surface)
        surface->removeEventFilter(this);
}

// An action entered here can be enabled by setEnabledIfProvided and setToolEnabled; for one that
// was not, both keep it disabled whatever state is asked for. Providing an action again replaces
// its command.
void frmQel::provideCommand(QAction *action, std::function<void()> run)
{
    provided_.insert(action);
    commands_[action] = std::move(run);
}

// The change flag serves as the result: a NotePad still marked as changed after the save counts as
// not saved. The callers here store the shown sheet first, since the typed text may be in the box
// alone.
bool frmQel::saveNotePad()
{
    SaveNotePad(store(), *this);
    return !np().UnsavedChanges;
}

QAction *frmQel::action(Cmd cmd, int index) const
{
    if (int(cmd) < 0 || int(cmd) > int(LastCmd))
        return nullptr;
    // A numbered command has nothing past its last item; the others answer every index.
    const int count = itemCount(cmd);
    if (count == 1)
        index = 0;
    else if (index < 0 || index >= count)
        return nullptr;
    return actions_[size_t(firstAction(cmd) + index)];
}

void frmQel::setEnabledIfProvided(QAction *a, bool on)
{
    if (a)
        a->setEnabled(on && provided_.contains(a));
}

void frmQel::buildMenus()
{
    buildMainActions(*this);
    connectMainActions(*this);
}

void frmQel::buildTabsAndBoxes()
{
    tabQel = new TabStrip(surface);
    tabQel->bar()->setAccessibleName(tr("Sheets"));
    tabQel->bar()->installEventFilter(this);
    connect(tabQel->bar(), &QTabBar::currentChanged, this, &frmQel::onTabChanged);
    for (int i = 0; i < 2; ++i) {
        EditorBox *box = new EditorBox(i == 0, services_, surface);
        box->setFont(drawnFont(fontOf(QStringLiteral("Courier New"), 9, {})));
        box->hide();
        txtQel[i] = box;
        box->setNotePad(&session_);
        connect(box, &QPlainTextEdit::textChanged, this, [this, box] {
            if (box == currentBox() && !switching_)
                onEditorChange();
        });
        connect(box, &QPlainTextEdit::selectionChanged, this, [this, box] {
            if (box == currentBox() && !switching_)
                Movesi();
        });
        connect(box, &EditorBox::userInput, this, [this] {
            search_.SearchRestart = true;
            Movesi();
        });
        connect(box, &EditorBox::focusLost, this, [this, box] {
            if (box != currentBox() || switching_)
                return;
            Sheet &s = np().Sheets[np().CurrentSheet];
            s.SelStart = box->selStart();
            s.SelLength = box->selLength();
        });
    }
}

void frmQel::buildToolBar()
{
    buildToolBars(*this);
}

// A button is enabled by the action named in its row of toolBarRows, so it stays off when that
// action has no command, even if the state would allow it.
void frmQel::setToolEnabled(ToolButton b, bool on)
{
    toolButtons[b]->setEnabled(on && provided_.contains(action(toolBarRows()[size_t(b)].cmd)));
}

void frmQel::buildCurtain()
{
    curtain_ = new Curtain(surface, this);
    fraMenu = curtain_->fraMenu;
    lblLoading = curtain_->lblLoading;
    prbLoading = curtain_->prbLoading;
    tmrFader = curtain_->tmrFader;
    fraMenu->installEventFilter(this);
}

int frmQel::curtainHeight() const
{
    return curtain_->height();
}

void frmQel::setCurtainCaption(const QString &text)
{
    curtain_->setCaption(text);
}

void frmQel::setProgressMaximum(qint64 maximum)
{
    curtain_->setMaximum(maximum);
}

void frmQel::setProgressValue(qint64 value)
{
    curtain_->setValue(value);
}

void frmQel::showProgress()
{
    curtain_->showBar();
}

void frmQel::processEvents()
{
    // Painting and timers only: the user's input waits until the NotePad is in place.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmQel::workStarted()
{
    // The start-up pointer is kept: work begun before the first activation must not replace it
    // with the busy one.
    if (pointer_ == Pointer::Default)
        setPointer(Pointer::Busy);
}

void frmQel::loadStarting()
{
    // From here on the box may still show the old NotePad's text. The mark makes the next
    // activation replace it with the new sheet.
    flags_.SheetDisplayPending = true;
    if (hooks_.findWindowClose)
        hooks_.findWindowClose();
}

void frmQel::loadFinished()
{
    flags_.SkipNextActivation = false;
    flags_.SuppressActivation = false;
    if (hooks_.notePadLoaded)
        hooks_.notePadLoaded();
}

LoadOutcome frmQel::loadNotePad(const QString &path)
{
    LoadOutcome outcome;
    {
        // Its questions and its password prompt included: a session that ends meanwhile writes
        // nothing.
        const LoadUnderWay loading(session_);
        outcome = LoadNotePad(store(), path, *this);
    }
    // Any other outcome left the NotePad in memory as it was (or ends the program).
    if (outcome == LoadOutcome::Loaded)
        session_.NotePadInMemory = true;
    return outcome;
}

QTabBar *frmQel::tabBar() const
{
    return tabQel->bar();
}

void frmQel::syncEditorToModel()
{
    storeCurrentSheet();
    storeWindowPosition();
}

void frmQel::backupMade()
{
    setEnabledIfProvided(action(Cmd::mnuRestoreItem), true);
}

void frmQel::refreshRestoreItem()
{
    const QDir dir(session_.ProgramDirectory);
    setEnabledIfProvided(action(Cmd::mnuRestoreItem),
                         !dir.entryList({backupFilesPattern(session_.CurrentNotePadFile)},
                                        QDir::Files | QDir::CaseSensitive)
                              .isEmpty());
}

void frmQel::endProgram()
{
    // The hook has to do its work first, because std::exit ends the process without destroying
    // objects still on the stack.
    if (hooks_.endProgramHook)
        hooks_.endProgramHook();
    std::exit(0);
}

void frmQel::rollCurtainDown()
{
    curtain_->rollDown();
}

void frmQel::coverWithCurtain()
{
    curtain_->cover();
}

void frmQel::rollCurtainUp()
{
    curtain_->rollUp();
}

void frmQel::setPointer(Pointer p)
{
    pointer_ = p;
    switch (p) {
    case Pointer::Default: unsetCursor(); break;
    case Pointer::StartUp: setCursor(Qt::BusyCursor); break;
    case Pointer::Busy: setCursor(Qt::WaitCursor); break;
    }
}

bool frmQel::isBusy() const
{
    return !action(Cmd::mnuHideItem)->isEnabled();
}

void frmQel::setBusy(bool busy)
{
    action(Cmd::mnuHideItem)->setEnabled(!busy);
    toolButtons[cmdHide]->setEnabled(!busy);
}

void frmQel::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

EditorBox *frmQel::currentBox() const
{
    // A ScrollBarX of 1 picks box 1, and other values pick box 0. The answer changes as soon as
    // CurrentSheet or that sheet's ScrollBarX does, so the text of the box in use must be stored
    // or copied around such a change.
    const int x = np().Sheets[np().CurrentSheet].ScrollBarX;
    return txtQel[x == 1 ? 1 : 0];
}

void frmQel::storeCurrentSheet()
{
    // Until the next activation the box still shows a sheet of the NotePad before (or nothing, at
    // start-up): its text is not this sheet's.
    if (flags_.SheetDisplayPending)
        return;
    Sheet &s = np().Sheets[np().CurrentSheet];
    const EditorBox *box = currentBox();
    s.Text = box->text();
    s.SelStart = box->selStart();
    s.SelLength = box->selLength();
}

void frmQel::storeWindowPosition()
{
    const QRect outer = outerGeometry();
    // The model keeps places and sizes in twips: an outer width of 800 pixels at 15 twips per
    // pixel is stored as 12000. The product is formed in double, so large values cannot overflow
    // an int.
    const int tx = session_.TwipsPerPixelX, ty = session_.TwipsPerPixelY;
    MainWindowPos &p = np().QelPos;
    // Where the compositor places windows itself, the place it reports is not the window's: the
    // NotePad keeps its own, so it still opens there on a desktop that honours it.
    if (services_.desktop.placesWindows) {
        p.Left = double(outer.x()) * tx;
        p.Top = double(outer.y()) * ty;
    }
    p.Width = double(outer.width()) * tx;
    p.Height = double(outer.height()) * ty;
}

// The widget's own frame geometry stays the inner one until the window has been moved once when
// it was first shown from the tray (a start with /M): asking the window for its frame every time
// keeps each save from taking the inner area for the outer one and the window from creeping.
QRect frmQel::outerGeometry() const
{
    // A widget has no window handle until its native window is created; before that, frameGeometry
    // is the best figure there is.
    const QWindow *w = windowHandle();
    return w ? geometry().marginsAdded(w->frameMargins()) : frameGeometry();
}

void frmQel::applyWindowPosition()
{
    const MainWindowPos &p = np().QelPos;
    const int tx = std::max(1, session_.TwipsPerPixelX), ty = std::max(1, session_.TwipsPerPixelY);
    // A NotePad without a usable size leaves the window's size and place as they are.
    if (p.Width <= 0 || p.Height <= 0)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    // Before the window is shown the frame may not be known yet. The value used is remembered so
    // that the first activation can compare it with the real frame and apply the position again if
    // they differ.
    assumedFrame_ = frame;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->virtualGeometry() : QRect(0, 0, 1920, 1080);
    QSize client(twipsToPixels(p.Width, tx) - frame.width(),
                 twipsToPixels(p.Height, ty) - frame.height());
    // The order matters: the desktop's size is applied last and so wins over the minimum size when
    // both cannot be met.
    client = client.expandedTo(minimumSizeHint()).boundedTo(desk.size());
    resize(client);
    // A place saved on a screen that is gone would leave the window out of reach.
    const int left = std::clamp(twipsToPixels(p.Left, tx), desk.left(),
                                std::max(desk.left(), desk.right() - 100));
    // On a desktop 1080 high that starts at 0, a top of 2000 becomes 979. The inner max keeps the
    // upper bound from falling below the lower one on a very low desktop, which std::clamp does
    // not allow.
    const int top =
        std::clamp(twipsToPixels(p.Top, ty), desk.top(), std::max(desk.top(), desk.bottom() - 100));
    move(left, top);
}

void frmQel::showCurrentSheetText()
{
    const Sheet &s = np().Sheets[np().CurrentSheet];
    EditorBox *box = currentBox();
    // The former value is put back instead of false, so a call made during a switch does not end
    // that switch early.
    const bool was = switching_;
    switching_ = true;
    box->setText(s.Text);
    box->setSelection(s.SelStart, s.SelLength);
    switching_ = was;
}

void frmQel::tabQel_Click()
{
    NotePad &n = np();
    const bool unsaved = n.UnsavedChanges;
    const int selected = std::clamp(tabQel->bar()->currentIndex(), 0, n.NumberOfSheets - 1);
    const bool changed = selected != n.CurrentSheet;
    if (changed)
        action(Cmd::mnuUndoItem)->setEnabled(false);
    switching_ = true;
    storeCurrentSheet();
    n.CurrentSheet = selected;
    const Sheet &s = n.Sheets[selected];
    EditorBox *box = currentBox();
    // Emptied first and shown before the text comes, so a long text is laid out once, in its
    // final font and size.
    box->setText(QString());
    applySheetLook(box, s, true);
    box->show();
    box->setText(s.Text);
    box->setSelection(s.SelStart, s.SelLength);
    txtQel[1 - (s.ScrollBarX == 1 ? 1 : 0)]->hide();
    switching_ = false;
    search_.SearchRestart = true; // a text shown is a change of the editor text to Find Next
    nameSheetsForScreenReaders();
    Arrange();
    Movesi();
    n.UnsavedChanges = unsaved;
    if (changed)
        action(Cmd::mnuUndoItem)->setEnabled(false);
}

void frmQel::onTabChanged(int)
{
    // A left press on the tabs holds the switch back until the release, when tabMouse runs it.
    // Changes by keyboard or by code, with settingTabs_ off, go through at once.
    if (settingTabs_ || TabPressPending)
        return;
    if (tabQel->bar()->currentIndex() >= 0)
        tabQel_Click();
}

void frmQel::buildSheetKeys()
{
    nextSheet_ = new QAction(tr("Next Sheet"), this);
    nextSheet_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Tab),
                              QKeySequence(Qt::CTRL | Qt::Key_PageDown)});
    // X delivers Shift+Tab as Backtab: both forms are the key.
    previousSheet_ = new QAction(tr("Previous Sheet"), this);
    previousSheet_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                  QKeySequence(Qt::CTRL | Qt::Key_PageUp)});
    for (QAction *a : {nextSheet_, previousSheet_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(nextSheet_, &QAction::triggered, this, [this] { stepSheet(1); });
    connect(previousSheet_, &QAction::triggered, this, [this] { stepSheet(-1); });
    tabQel->bar()->setToolTip(
        tr(" Next Sheet: Ctrl+Tab or Ctrl+PgDn. Previous Sheet: Ctrl+Shift+Tab or "
           "Ctrl+PgUp. "));
}

void frmQel::stepSheet(int by)
{
    const int count = std::clamp<int>(np().NumberOfSheets, 1, MaxSheets);
    QTabBar *bar = tabQel->bar();
    // Not while a command is at work, a NotePad is being loaded, or a tab press is pending.
    if (isBusy() || count < 2 || TabPressPending || settingTabs_ || !bar->isEnabled() ||
        !currentBox()->isEnabled())
        return;
    const bool inBox = std::find(txtQel.begin(), txtQel.end(), focusWidget()) != txtQel.end();
    bar->setCurrentIndex(((np().CurrentSheet + by) % count + count) % count);
    if (inBox && currentBox()->isVisible())
        currentBox()->setFocus();
}

void frmQel::nameSheetsForScreenReaders()
{
    const NotePad &n = np();
    QTabBar *bar = tabQel->bar();
    for (int i = 0; i < bar->count() && i < MaxSheets; ++i)
        bar->setAccessibleTabName(i, sheetAccessibleName(i, n.Sheets[i].Caption));
    const int cur = std::clamp<int>(n.CurrentSheet, 0, MaxSheets - 1);
    const QString name = sheetAccessibleName(cur, n.Sheets[cur].Caption);
    for (EditorBox *box : txtQel)
        if (box->accessibleName() != name)
            box->setAccessibleName(name);
}

void frmQel::Arrange()
{
    const int cur = np().CurrentSheet, count = np().NumberOfSheets;
    setToolEnabled(cmdSX, cur > 0);
    setEnabledIfProvided(action(Cmd::mnuSXItem), cur > 0);
    setEnabledIfProvided(action(Cmd::mnuPSXItem), cur > 0);
    setToolEnabled(cmdDX, cur < count - 1);
    setEnabledIfProvided(action(Cmd::mnuDXItem), cur < count - 1);
    setEnabledIfProvided(action(Cmd::mnuPDXItem), cur < count - 1);
}

void frmQel::setSelectionCommands(bool on)
{
    for (QAction *a :
         {action(Cmd::mnuJustifyItem), action(Cmd::mnuCaseItem), action(Cmd::mnuSortItem),
          action(Cmd::mnuTrosItem), action(Cmd::mnuCutItem), action(Cmd::mnuCopyItem),
          action(Cmd::mnuDeleteItem), action(Cmd::mnuSommaItem)})
        setEnabledIfProvided(a, on);
    setToolEnabled(cmdSort, on);
    setToolEnabled(cmdTros, on);
}

void frmQel::Movesi()
{
    const EditorBox *box = currentBox();
    const int length = box->textLength();
    const int sel = box->selLength();
    setEnabledIfProvided(action(Cmd::mnuSelectItem), length > 0 && sel != length);
    setSelectionCommands(sel > 0);
}

bool frmQel::anySheetHasText() const
{
    // The sheet shown counts by its box, whose text is stored only at the next switch or save:
    // after a modal box the user just typed into would otherwise lose Find and Print.
    const int shown = flags_.SheetDisplayPending ? -1 : np().CurrentSheet;
    // While a display is pending, shown is -1 and matches no sheet, so the stored texts alone
    // decide and the old text left in the box is not counted.
    for (int i = 0; i < np().NumberOfSheets; ++i)
        if (i == shown ? currentBox()->textLength() > 0 : !np().Sheets[i].Text.isEmpty())
            return true;
    return false;
}

void frmQel::setFindAvailable(bool on)
{
    findAvailable_ = on;
    setToolEnabled(cmdFind, on);
    setEnabledIfProvided(action(Cmd::mnuFindItem), on);
    setEnabledIfProvided(action(Cmd::mnuPrintItem), on);
}

void frmQel::updateFindAvailable()
{
    const bool any = anySheetHasText();
    setFindAvailable(any);
    if (!any && hooks_.findWindowClose)
        hooks_.findWindowClose();
}

void frmQel::onEditorChange()
{
    EditorBox *box = currentBox();
    // Once both are set there is nothing left to learn from comparing the texts.
    if (!np().UnsavedChanges || !action(Cmd::mnuUndoItem)->isEnabled()) {
        if (box->text() != np().Sheets[np().CurrentSheet].Text) {
            np().UnsavedChanges = true;
            setEnabledIfProvided(action(Cmd::mnuUndoItem), true);
        }
    }
    search_.SearchRestart = true;
    const bool empty = box->textLength() == 0;
    if (findAvailable_ && empty) {
        bool other = false;
        for (int i = 0; i < np().NumberOfSheets && !other; ++i)
            other = i != np().CurrentSheet && !np().Sheets[i].Text.isEmpty();
        setFindAvailable(other);
        if (!other && hooks_.findWindowClose)
            hooks_.findWindowClose();
    } else if (!findAvailable_ && !empty) {
        setFindAvailable(true);
    }
    Movesi();
}

void frmQel::mnuSaveItem_Click()
{
    if (!np().UnsavedChanges &&
        services_.dialogs->message(
            tr("There Are NO Changes from the Last (Auto)Saving.\r\n\r\nDo You Want "
               "to Save the NotePad Anyway?"),
            WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1) != MsgAnswer::Yes)
        return;
    storeCurrentSheet();
    saveNotePad();
}

void frmQel::mnuHScrollBarItem_Click()
{
    Sheet &s = np().Sheets[np().CurrentSheet];
    EditorBox *from = currentBox();
    // Turns 1 into 0 and any other value into 1, after which currentBox names the other box; that
    // is why the old one is fetched beforehand.
    s.ScrollBarX = 1 - (s.ScrollBarX == 1 ? 1 : 0);
    np().UnsavedChanges = true;
    EditorBox *to = currentBox();
    switching_ = true;
    // The other box must hold the text before tabQel_Click, whose first step stores the current
    // box into the sheet. Without this copy, whatever the hidden box last held would overwrite the
    // sheet.
    to->setText(from->text());
    to->setSelection(from->selStart(), from->selLength());
    switching_ = false;
    const bool unsaved = np().UnsavedChanges;
    tabQel_Click();
    np().UnsavedChanges = unsaved;
    to->setFocus();
}

// ---- the tab strip's pop-up -------------------------------------------------------------------

QMenu *frmQel::buildTabPopUp()
{
    return showTabPopUpState(*this);
}

void frmQel::showToolBarMenu(const QPoint &globalPos)
{
    mnuPopUp2->popup(globalPos);
}

// ---- showing the model ------------------------------------------------------------------------

void frmQel::applyTabsFont()
{
    const NotePad &n = np();
    tabQel->bar()->setFont(drawnFont(
        fontOf(n.TabsFontName.isEmpty() ? QStringLiteral("Times New Roman") : n.TabsFontName,
               n.TabsFontSize, n.TabsFontEffects)));
}

void frmQel::showTabCaptions(int count)
{
    const NotePad &n = np();
    QTabBar *bar = tabQel->bar();
    while (bar->count() > count)
        bar->removeTab(bar->count() - 1);
    for (int i = 0; i < count; ++i) {
        QString caption = n.Sheets[i].Caption;
        caption.replace(QLatin1Char('&'), QLatin1String("&&")); // a lone '&' would be a shortcut
        if (i < bar->count())
            bar->setTabText(i, caption);
        else
            bar->addTab(caption);
    }
    nameSheetsForScreenReaders();
}

void frmQel::showTabs()
{
    applyTabsFont();
    const QScopedValueRollback<bool> quiet(settingTabs_, true);
    // A sheet count of 0 still gives one tab, and a count above MaxSheets is cut to it.
    showTabCaptions(std::clamp<int>(np().NumberOfSheets, 1, MaxSheets));
    tabQel->bar()->setCurrentIndex(np().CurrentSheet);
}

void frmQel::refreshFromModel()
{
    const NotePad &n = np();
    action(Cmd::mnu2PictureItem)->setChecked(n.ToolBarPictures);
    action(Cmd::mnu2TextItem)->setChecked(n.ToolBarTexts);
    action(Cmd::mnu2BottomItem)->setChecked(n.ToolBarAtBottom);
    action(Cmd::mnu2BottomItem)->setEnabled(n.ToolBarPictures || n.ToolBarTexts);
    action(Cmd::mnu2INIItem)->setChecked(n.ShowNotePads);
    action(Cmd::mnu2INIBottomItem)->setChecked(n.NotePadsAtBottom);
    action(Cmd::mnu2INIBottomItem)->setEnabled(n.ShowNotePads);
    action(Cmd::mnuTopItem)->setChecked(n.AlwaysOnTop);
    // Every NotePad shown anew (loaded, created, restored, reset) brings its own setting.
    applyAlwaysOnTop(n.AlwaysOnTop);

    applyTabsFont();
    settingTabs_ = true;
    showTabCaptions(std::clamp<int>(n.NumberOfSheets, 1, MaxSheets));
    settingTabs_ = false;
    applyWindowPosition();
    Resize();
}

QStringList frmQel::flsINI() const
{
    // A sync tool's conflict copy is merged into its NotePad, never opened as one.
    return notePadFilesIn(session_.ProgramDirectory);
}

int frmQel::BottoniINI()
{
    const int k = int(flsINI().size());
    if (k < 9) {
        action(Cmd::mnuLoad9Item)->setVisible(false);
        ManyNotePadsWarned = false;
        return k;
    }
    if (np().ShowNotePads && !ManyNotePadsWarned) {
        ManyNotePadsWarned = true;
        const QString text =
            tr("There Are %1 NotePads in the Current Directory (%2).\r\n\r\nQel Will Show in "
               "the ToolBar Only the First 8 of Them.")
                .arg(QString::number(k),
                     Quote + QDir::toNativeSeparators(session_.ProgramDirectory) + Quote);
        const auto warn = [this, text] {
            services_.dialogs->message(text, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
        };
        // A modal box must not open in the middle of the window's own layout.
        if (inResize_)
            QTimer::singleShot(0, this, warn);
        else
            warn();
    }
    action(Cmd::mnuLoad9Item)->setVisible(true);
    setEnabledIfProvided(action(Cmd::mnuLoad9Item), true);
    return 8;
}

void frmQel::INIShow()
{
    const QStringList names = flsINI();
    const bool S = np().ShowNotePads;
    // NotePad files added or removed from outside change how many buttons the row holds, and
    // with it their widths: the window is laid out again, which comes back here (and shows the
    // warning about a ninth file over the new row).
    const int buttons = S ? std::min<int>(int(names.size()), 8) : 0;
    if (!inResize_ && surface && tabQel && buttons != notePadButtonsLaidOut_) {
        Resize();
        return;
    }
    const int n = BottoniINI();
    for (int i = 0; i < 8; ++i) {
        if (i >= n) {
            optINI[i]->hide();
            action(Cmd::mnuLoadItem, i)->setVisible(false);
            continue;
        }
        optINI[i]->setVisible(S);
        action(Cmd::mnuLoadItem, i)->setVisible(true);
        const bool current =
            names[i].compare(session_.CurrentNotePadFile, Qt::CaseInsensitive) == 0;
        setEnabledIfProvided(action(Cmd::mnuLoadItem, i), !current);
        optINI[i]->setChecked(current);
    }
    mnuSeparatore000->setVisible(action(Cmd::mnuLoadItem, 0)->isVisible());
    setEnabledIfProvided(action(Cmd::mnuKillItem), action(Cmd::mnuLoadItem, 1)->isVisible());
    for (int i = 0; i < n; ++i) {
        const QFontMetrics fm(optINI[i]->font());
        optINI[i]->setText(
            notePadButtonCaption(i, names[i], optINI[i]->width(), [&fm](const QString &c) {
                return fm.horizontalAdvance(QString(c).replace(Mnemonic, QStringLiteral("\\1")));
            }));
        optINI[i]->setToolTip(notePadToolTip(names[i]));
        action(Cmd::mnuLoadItem, i)->setText(notePadMenuCaption(i, names[i]));
    }
}

void frmQel::Resize()
{
    if (!surface || !tabQel)
        return;
    const QScopedValueRollback<bool> inResize(inResize_, true);
    const NotePad &n = np();
    LayoutInput in;
    in.pictures = n.ToolBarPictures;
    in.texts = n.ToolBarTexts;
    in.toolbarBottom = n.ToolBarAtBottom;
    in.showNotePads = n.ShowNotePads;
    in.notePadsBottom = n.NotePadsAtBottom;
    in.innerWidth = surface->width();
    in.innerHeight = surface->height();
    in.tabHeight = tabQel->tabHeight();
    // The frame and the menu bar above the surface: when the desktop makes the window smaller
    // than its limits, the surface keeps its least size and cannot tell them.
    in.frame = frameGeometry().size() - size() + QSize(surface->x(), surface->y());
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    in.screen = screen ? screen->virtualSize() : QSize(1920, 1080);
    in.notePadButtons = n.ShowNotePads ? BottoniINI() : 0;
    notePadButtonsLaidOut_ = in.notePadButtons;
    const LayoutResult r = computeLayout(in);

    flags_.MinTrackSize = r.MinTrackSize;
    flags_.MaxTrackSize = r.MaxTrackSize;
    if (isWindow())
        applyTrackSizes(this, r.MinTrackSize, r.MaxTrackSize);
    curtain_->place(r.curtainWidth);

    tabQel->setGeometry(r.tabQel);
    const int left = int(roundHalfEven(105.0 / std::max(1, session_.TwipsPerPixelX)));
    for (EditorBox *box : txtQel) {
        box->setGeometry(left, r.editor.top(), r.editor.width(), r.editor.height());
        box->raise();
    }
    Bottoni(r.unit);
    for (int i = 0; i < ToolButtonCount; ++i) {
        toolButtons[i]->setVisible(r.toolbarVisible);
        if (r.toolbarVisible)
            toolButtons[i]->setGeometry(r.buttons[i]);
    }
    for (int i = 0; i < 8; ++i)
        if (i < r.notePadButtons.size())
            optINI[i]->setGeometry(r.notePadButtons[i]);
    INIShow();
    curtain_->raiseIfShown();
}

void frmQel::Bottoni(int)
{
    const NotePad &n = np();
    const bool P = n.ToolBarPictures, T = n.ToolBarTexts;
    const bool active = alarmsActive(n);
    action(Cmd::mnuAlarmItem)->setChecked(active);
    for (int i = 0; i < ToolButtonCount; ++i) {
        const ToolBarRow &row = toolBarRows()[size_t(i)];
        // The alarm button's picture shows whether alarms are active.
        const int pic = i == cmdAlarm ? (active ? 4 : 3) : row.picture;
        toolButtons[i]->setIcon(P ? toolBarPicture(pic) : QIcon());
        toolButtons[i]->setText(T ? tr(row.caption) : QString());
        // "&Find..." and "&File", "&Hide" and "&Help": two owners would make the key do
        // nothing but move the focus. The menu keeps it, as on every desktop; the command keeps
        // its own shortcut (Ctrl+F, Ctrl+H).
        const QKeySequence key = toolButtons[i]->shortcut();
        for (const QAction *title : menuBar()->actions())
            if (!key.isEmpty() && QKeySequence::mnemonic(title->text()) == key)
                toolButtons[i]->setShortcut(QKeySequence());
    }
}

// ---- events -----------------------------------------------------------------------------------

void frmQel::Load(bool helpOnlyStart, bool startHidden)
{
    mnuPopUp->menuAction()->setVisible(false);
    TabPressPending = false;
    // Only noted here: the first activation that runs to its end acts on it, once the sheet has
    // been put in place.
    startHidden_ = startHidden;
    if (!helpOnlyStart) {
        session_.SavingEnabled = true;
        flags_.MainWindowShown = true;
    }
    // The clean-up of leftover "~*.tmp" files is left out: the files there may be other
    // programs' own, and saving never leaves such files behind.
}

void frmQel::Activate()
{
    if (flags_.SuppressActivation)
        return;
    if (flags_.SkipNextActivation) {
        flags_.SkipNextActivation = false;
        return;
    }
    if (flags_.SheetDisplayPending) {
        showCurrentSheetText();
        if (tabQel->bar()->currentIndex() != np().CurrentSheet) {
            settingTabs_ = true;
            tabQel->bar()->setCurrentIndex(np().CurrentSheet);
            settingTabs_ = false;
        }
        tabQel_Click();
        flags_.SheetDisplayPending = false;
    }
    setFindAvailable(anySheetHasText());
    if (!firstActivationDone_ && frameGeometry().size() - geometry().size() != assumedFrame_)
        applyWindowPosition(); // the window's frame is known only now
    setEnabledIfProvided(action(Cmd::mnuPasteItem),
                         services_.clipboard && !services_.clipboard->text().isEmpty());
    Movesi();
    const bool active = alarmsActive(np());
    action(Cmd::mnuAlarmItem)->setChecked(active);
    if (np().ToolBarPictures)
        toolButtons[cmdAlarm]->setIcon(toolBarPicture(active ? 4 : 3));
    else
        toolButtons[cmdAlarm]->setIcon(QIcon());
    refreshRestoreItem();
    if (hooks_.refreshTrayTip)
        hooks_.refreshTrayTip();
    INIShow();
    Arrange();
    setBusy(false);
    // Only the first activation hides for "/M"; the start-up pointer is not a safe marker, as
    // the save of a freshly created NotePad already restores the default one.
    if (!firstActivationDone_ && startHidden_) {
        if (hooks_.systemTray)
            hooks_.systemTray();
    }
    setPointer(Pointer::Default);
    currentBox()->setFocus();
    firstActivationDone_ = true;
    emit activated();
}

void frmQel::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Activate();
    // The hook runs only on the way out of the minimized state: the old state must have the flag
    // and the new one must not, so maximizing a normal window does not call it.
    if (e->type() == QEvent::WindowStateChange && hooks_.windowRestored &&
        (static_cast<QWindowStateChangeEvent *>(e)->oldState() & Qt::WindowMinimized) &&
        !(windowState() & Qt::WindowMinimized))
        hooks_.windowRestored();
}

void frmQel::closeEvent(QCloseEvent *e)
{
    if (hooks_.closeHandler) {
        // A handler takes over the whole close: nothing is stored or saved here, and accepting the
        // event is left to it.
        hooks_.closeHandler(e);
        return;
    }
    // Until the tray and the full quit sequence exist, closing saves and ends.
    storeCurrentSheet();
    saveNotePad();
    e->accept();
}

void frmQel::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
}

void frmQel::tabMouse(QEvent *e)
{
    auto *me = static_cast<QMouseEvent *>(e);
    if (e->type() == QEvent::MouseButtonPress) {
        tabQel->bar()->setFocus();
        if (me->button() == Qt::LeftButton) {
            // Until the release, Activate returns at once and onTabChanged leaves the switch to
            // this method. The current box is disabled meanwhile, so it cannot take the focus
            // while the button is down.
            flags_.SuppressActivation = true;
            TabPressPending = true;
            currentBox()->setEnabled(false);
        } else if (me->button() == Qt::RightButton) {
            // The pop-up belongs to the tab under the pointer once that tab is shown.
            const int at = tabQel->bar()->tabAt(me->position().toPoint());
            // With no left press pending, setCurrentIndex switches the sheet at once through
            // onTabChanged, so the pop-up is built for the sheet that was pointed at.
            if (at >= 0 && at != np().CurrentSheet) {
                tabQel->bar()->setCurrentIndex(at);
            }
            buildTabPopUp()->popup(me->globalPosition().toPoint());
        }
        return;
    }
    // Release
    if (me->button() == Qt::LeftButton)
        currentBox()->setEnabled(true);
    // The box disabled by the press has been enabled just above, while currentBox still names it.
    // If the new tab uses the other box the switch runs here, and the pending mark is cleared
    // first so the block below does not run it again.
    if (flags_.SuppressActivation) {
        flags_.SuppressActivation = false;
        const int sel = tabQel->bar()->currentIndex();
        if (sel >= 0 && np().Sheets[sel].ScrollBarX != np().Sheets[np().CurrentSheet].ScrollBarX) {
            TabPressPending = false;
            tabQel_Click();
        }
    }
    if (TabPressPending) {
        TabPressPending = false;
        // Handles tabs that share a box. A press and release on the tab already shown changes
        // nothing.
        if (tabQel->bar()->currentIndex() != np().CurrentSheet)
            tabQel_Click();
    }
}

bool frmQel::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == surface) {
        if (e->type() == QEvent::Resize)
            Resize();
        else if (e->type() == QEvent::MouseButtonPress) {
            auto *me = static_cast<QMouseEvent *>(e);
            // Spans from the first button's top left corner to the last one's bottom right, so
            // gaps and disabled buttons count as toolbar too.
            const QRect strip(toolButtons[cmdSort]->geometry().topLeft(),
                              toolButtons[cmdExit]->geometry().bottomRight());
            if (me->button() == Qt::RightButton && toolButtons[cmdSort]->isVisible() &&
                strip.contains(me->position().toPoint())) {
                showToolBarMenu(me->globalPosition().toPoint());
                return true;
            }
        }
        return false;
    }
    if (watched == tabQel->bar()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        // The event still goes on to the bar afterwards. On a press the flags are therefore set
        // before the bar changes its tab and sends currentChanged.
        case QEvent::MouseButtonRelease: tabMouse(e); break;
        case QEvent::FocusIn:
            // The timer lets the bar finish taking the focus before the box gets it. The box is
            // tested when the timer fires, as a press on the tabs may have disabled it.
            if (session_.JustLoaded)
                QTimer::singleShot(0, this, [this] {
                    if (currentBox()->isVisible() && currentBox()->isEnabled())
                        currentBox()->setFocus();
                });
            break;
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, e);
}

} // namespace qel
