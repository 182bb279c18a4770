#include "ui/main/frmQel.h"

#include "texttools/FindReplace.h"

#include "platform/Locale.h"
#include "platform/Services.h"
#include "ui/commands/AlwaysOnTop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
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

namespace qel {

void resourcesLinked();

namespace {

const QString Quote = QStringLiteral("\"");
// "&x" draws as x, "&&" as "&".
const QRegularExpression Mnemonic(QStringLiteral("&(.)"));

// A toolbar button: picture above caption, runs its command on the left press (the release then
// does nothing), and offers the toolbar menu on the right press.
class ToolBarButton : public QPushButton {
public:
    std::function<void()> command;
    std::function<void(const QPoint &)> rightPress;
    bool leftPressRuns = true;

    using QPushButton::QPushButton;

protected:
    void changeEvent(QEvent *e) override
    {
        // A disabled button lets the press through to the window, which still offers the
        // toolbar menu over the toolbar's strip.
        if (e->type() == QEvent::EnabledChange)
            setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
        QPushButton::changeEvent(e);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() == Qt::RightButton) {
            if (rightPress)
                rightPress(e->globalPosition().toPoint());
            return;
        }
        if (e->button() == Qt::LeftButton && leftPressRuns && isEnabled()) {
            if (isCheckable())
                setChecked(true);
            if (command)
                command();
            return;
        }
        QPushButton::mousePressEvent(e);
    }
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QIcon pic = opt.icon;
        const QString caption = opt.text;
        opt.icon = QIcon();
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        const QRect r = rect().adjusted(2, 2, -2, -2);
        const int iconSize = caption.isEmpty() ? std::min(r.height(), 20) : 16;
        int y = r.top();
        if (!pic.isNull()) {
            const int top = caption.isEmpty() ? r.top() + (r.height() - iconSize) / 2 : r.top();
            pic.paint(&p, QRect(r.left() + (r.width() - iconSize) / 2, top, iconSize, iconSize),
                      Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
            y = top + iconSize;
        }
        if (!caption.isEmpty()) {
            const QRect textRect(r.left(), pic.isNull() ? r.top() : y, r.width(),
                                 pic.isNull() ? r.height() : r.bottom() - y + 1);
            style()->drawItemText(&p, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                                  isEnabled(), caption, QPalette::ButtonText);
        }
    }
};

QAction *addItem(QMenu *menu, const QString &caption, const QKeySequence &key = {},
                 bool checkable = false)
{
    QAction *a = menu->addAction(caption);
    if (!key.isEmpty())
        a->setShortcut(key);
    a->setCheckable(checkable);
    a->setEnabled(false);
    return a;
}

QFont fontOf(const QString &name, double size, const FontEffects &e)
{
    QFont f(name.isEmpty() ? QStringLiteral("Courier New") : name);
    f.setPointSizeF(size > 0 ? size : 9);
    f.setBold(e.Bold);
    f.setItalic(e.Italic);
    f.setStrikeOut(e.Strikethrough);
    f.setUnderline(e.Underline);
    return f;
}

} // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                QStringLiteral("Serif")});
    for (const char *sans : {"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Verdana"})
        QFont::insertSubstitutions(QString::fromLatin1(sans),
                                   {QStringLiteral("Liberation Sans"),
                                    QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
}

QColor toQColor(qint32 colour, const QPalette &pal)
{
    if (colour >= 0 && colour <= 0xFFFFFF)
        return QColor(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
    using R = QPalette::ColorRole;
    // System colour indices in the desktop's palette terms.
    static const R roles[] = {R::Button,
                              R::Window,
                              R::Highlight,
                              R::Dark,
                              R::Window,
                              R::Base,
                              R::WindowText,
                              R::WindowText,
                              R::Text,
                              R::HighlightedText,
                              R::Light,
                              R::Mid,
                              R::Dark,
                              R::Highlight,
                              R::HighlightedText,
                              R::Button,
                              R::Dark,
                              R::PlaceholderText,
                              R::ButtonText,
                              R::Mid,
                              R::Light,
                              R::Shadow,
                              R::Midlight,
                              R::ToolTipText,
                              R::ToolTipBase};
    const int index = colour & 255;
    if (index < int(std::size(roles)))
        return pal.color(QPalette::Active, roles[index]);
    return pal.color(QPalette::Active, R::Base);
}

// ---- TabStrip ---------------------------------------------------------------------------------

TabStrip::TabStrip(QWidget *parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    bar_->setDrawBase(false);
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->setElideMode(Qt::ElideNone);
}

int TabStrip::tabHeight() const
{
    return bar_->count() > 0 ? bar_->tabRect(0).height() : bar_->sizeHint().height();
}

void TabStrip::resizeEvent(QResizeEvent *)
{
    bar_->setGeometry(2, 0, std::max(0, width() - 4),
                      std::max(tabHeight(), bar_->sizeHint().height()));
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    opt.rect = QRect(0, tabHeight() - 1, width(), height() - tabHeight() + 1);
    opt.shape = QTabBar::RoundedNorth;
    opt.tabBarRect = bar_->geometry();
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

// ---- frmQel -----------------------------------------------------------------------------------

frmQel::frmQel(const StorageContext &store, SearchState &search, QWidget *parent)
    : QMainWindow(parent), session_(store.session), services_(store.services), files_(store.files),
      search_(search)
{
    resourcesLinked();
    installFontSubstitutes();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/1.png")));
    setWindowTitle(QStringLiteral("Qel"));
    surface = new QWidget(this);
    surface->setMinimumSize(500, 149);
    surface->installEventFilter(this);
    setCentralWidget(surface);
    buildMenus();
    buildTabsAndBoxes();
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

void frmQel::provideCommand(QAction *action, std::function<void()> run)
{
    provided_.insert(action);
    commands_[action] = std::move(run);
}

bool frmQel::saveNotePad()
{
    SaveNotePad(store(), *this);
    return !np().UnsavedChanges;
}

QAction *frmQel::action(Cmd cmd, int index) const
{
    auto at = [index](const auto &items) -> QAction * {
        return index >= 0 && size_t(index) < items.size() ? items[size_t(index)] : nullptr;
    };
    switch (cmd) {
    case Cmd::mnuLoadItem: return at(mnuLoadItem);
    case Cmd::mnuLoad9Item: return mnuLoad9Item;
    case Cmd::mnuNewItem: return mnuNewItem;
    case Cmd::mnuSaveAsItem: return mnuSaveAsItem;
    case Cmd::mnuRestoreItem: return mnuRestoreItem;
    case Cmd::mnuKillItem: return mnuKillItem;
    case Cmd::mnuPassWordItem: return mnuPassWordItem;
    case Cmd::mnuCancel0Item: return mnuCancel0Item;
    case Cmd::mnuSaveItem: return mnuSaveItem;
    case Cmd::mnuStatItem: return mnuStatItem;
    case Cmd::mnuPrintItem: return mnuPrintItem;
    case Cmd::mnuTopItem: return mnuTopItem;
    case Cmd::mnuHideItem: return mnuHideItem;
    case Cmd::mnuExitItem: return mnuExitItem;
    case Cmd::mnuUndoItem: return mnuUndoItem;
    case Cmd::mnuCutItem: return mnuCutItem;
    case Cmd::mnuCopyItem: return mnuCopyItem;
    case Cmd::mnuPasteItem: return mnuPasteItem;
    case Cmd::mnuDeleteItem: return mnuDeleteItem;
    case Cmd::mnuSelectItem: return mnuSelectItem;
    case Cmd::mnuSortItem: return mnuSortItem;
    case Cmd::mnuTrosItem: return mnuTrosItem;
    case Cmd::mnuJustifyItem: return mnuJustifyItem;
    case Cmd::mnuCaseItem: return mnuCaseItem;
    case Cmd::mnuFindItem: return mnuFindItem;
    case Cmd::mnuNextItem: return mnuNextItem;
    case Cmd::mnuOptionsItem: return mnuOptionsItem;
    case Cmd::mnuSXItem: return mnuSXItem;
    case Cmd::mnuDXItem: return mnuDXItem;
    case Cmd::mnuAlarmItem: return mnuAlarmItem;
    case Cmd::mnuDateItem: return mnuDateItem;
    case Cmd::mnuDateRevItem: return mnuDateRevItem;
    case Cmd::mnuTimeItem: return mnuTimeItem;
    case Cmd::mnuSommaItem: return mnuSommaItem;
    case Cmd::mnuHelpItem: return at(mnuHelpItem);
    case Cmd::mnuAboutItem: return mnuAboutItem;
    case Cmd::mnu2PictureItem: return mnu2PictureItem;
    case Cmd::mnu2TextItem: return mnu2TextItem;
    case Cmd::mnu2BottomItem: return mnu2BottomItem;
    case Cmd::mnu2INIItem: return mnu2INIItem;
    case Cmd::mnu2INIBottomItem: return mnu2INIBottomItem;
    case Cmd::mnuCancel1Item: return mnuCancel1Item;
    case Cmd::mnuAddItem: return mnuAddItem;
    case Cmd::mnuRemoveItem: return mnuRemoveItem;
    case Cmd::mnuRenameTabItem: return mnuRenameTabItem;
    case Cmd::mnuPSXItem: return mnuPSXItem;
    case Cmd::mnuPDXItem: return mnuPDXItem;
    case Cmd::mnuConfirmItem: return mnuConfirmItem;
    case Cmd::mnuStartingItem: return mnuStartingItem;
    case Cmd::mnuOnTopItem: return mnuOnTopItem;
    case Cmd::mnuHScrollBarItem: return mnuHScrollBarItem;
    case Cmd::mnuCasesItem: return mnuCasesItem;
    case Cmd::mnuCBHistoryItem: return mnuCBHistoryItem;
    case Cmd::mnuSoundItem: return mnuSoundItem;
    case Cmd::mnuClearItem: return mnuClearItem;
    case Cmd::mnuBottomItem: return mnuBottomItem;
    case Cmd::mnuCancel2Item: return mnuCancel2Item;
    case Cmd::mnuCloseItem: return at(mnuCloseItem);
    case Cmd::mnuProgramSettingsItem: return at(mnuProgramSettingsItem);
    case Cmd::mnuNotePadPropertiesItem: return at(mnuNotePadPropertiesItem);
    case Cmd::mnuClipBoardHistoryItem: return at(mnuClipBoardHistoryItem);
    }
    return nullptr;
}

void frmQel::setEnabledIfProvided(QAction *a, bool on)
{
    if (a)
        a->setEnabled(on && provided_.contains(a));
}

void frmQel::buildMenus()
{
    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral(" &File "));
    // Others (a save, the tick) change the flag; the check mark follows it.
    connect(mnuFile, &QMenu::aboutToShow, this,
            [this] { mnuSaveItem->setChecked(np().UnsavedChanges); });
    mnuNotePads = mnuFile->addMenu(QStringLiteral("&NotePads Management"));
    for (int i = 0; i < 8; ++i) {
        mnuLoadItem[i] = addItem(mnuNotePads, QStringLiteral("&%1)").arg(i + 1),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key(Qt::Key_F1 + i)));
        mnuLoadItem[i]->setVisible(false);
    }
    mnuLoad9Item = addItem(mnuNotePads, QStringLiteral("&9) Open a NotePad NOT Listed Above..."),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    mnuLoad9Item->setVisible(false);
    mnuSeparatore000 = mnuNotePads->addSeparator();
    mnuSeparatore000->setVisible(false);
    mnuNewItem = addItem(mnuNotePads, QStringLiteral("Create a &New NotePad..."),
                         QKeySequence(Qt::CTRL | Qt::Key_Insert));
    mnuSaveAsItem = addItem(mnuNotePads, QStringLiteral("Sav&e Current NotePad As..."),
                            QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuRestoreItem = addItem(mnuNotePads, QStringLiteral("Restore a Bac&kup File..."),
                             QKeySequence(Qt::CTRL | Qt::Key_K));
    mnuNotePads->addSeparator();
    mnuKillItem = addItem(mnuNotePads, QStringLiteral("&Delete a NotePad..."),
                          QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    mnuNotePads->addSeparator();
    mnuPassWordItem =
        addItem(mnuNotePads, QStringLiteral("Set &PassWord for the Current NotePad..."),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    QAction *sepCancel0 = mnuNotePads->addSeparator();
    mnuCancel0Item = addItem(mnuNotePads, QStringLiteral("&Cancel"));
    mnuCancel0Item->setEnabled(true);
    sepCancel0->setVisible(false);
    mnuCancel0Item->setVisible(false);
    connect(mnuNotePads, &QMenu::aboutToHide, this, [this, sepCancel0] {
        // Shown only while the submenu pops up over a NotePad button.
        QTimer::singleShot(0, this, [this, sepCancel0] {
            sepCancel0->setVisible(false);
            mnuCancel0Item->setVisible(false);
        });
    });
    mnuSaveItem = addItem(mnuFile, QStringLiteral("&Save Changes NOW"),
                          QKeySequence(Qt::CTRL | Qt::Key_S), true);
    mnuFile->addSeparator();
    mnuStatItem = addItem(mnuFile, QStringLiteral("Show Current NotePad Stat&istics..."),
                          QKeySequence(Qt::CTRL | Qt::Key_I));
    mnuPrintItem = addItem(mnuFile, QStringLiteral("&Print the Contents of the Sheets..."),
                           QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFile->addSeparator();
    mnuTopItem = addItem(mnuFile, QStringLiteral("Alwa&ys on Top"),
                         QKeySequence(Qt::CTRL | Qt::Key_Y), true);
    mnuHideItem = addItem(mnuFile, QStringLiteral("&Hide Qel into the System Tray"),
                          QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuExitItem = addItem(mnuFile, QStringLiteral("&Quit \"Qel by Brenhold\""),
                          QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuEdit = bar->addMenu(QStringLiteral(" &Edit "));
    mnuUndoItem = addItem(mnuEdit, QStringLiteral("&Undo the Last Action"),
                          QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuEdit->addSeparator();
    mnuCutItem = addItem(mnuEdit, QStringLiteral("Cut the Selected Te&xt"),
                         QKeySequence(Qt::CTRL | Qt::Key_X));
    mnuCopyItem = addItem(mnuEdit, QStringLiteral("&Copy the Selected Text"),
                          QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPasteItem = addItem(mnuEdit, QStringLiteral("&Paste the Copied Text"),
                           QKeySequence(Qt::CTRL | Qt::Key_V));
    mnuDeleteItem =
        addItem(mnuEdit, QStringLiteral("&Delete the Selected Text"), QKeySequence(Qt::Key_Delete));
    mnuSelectItem = addItem(mnuEdit, QStringLiteral("Se&lect All the Text of the Current Sheet"),
                            QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuEdit->addSeparator();
    mnuSortItem = addItem(mnuEdit, QStringLiteral("S&ort Selected Lines by Alphabetical Order"),
                          QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuTrosItem =
        addItem(mnuEdit, QStringLiteral("So&rt Selected Lines by Reverse Alphabetical Order"),
                QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuEdit->addSeparator();
    mnuJustifyItem = addItem(mnuEdit, QStringLiteral("&Justify the Selected Text..."),
                             QKeySequence(Qt::CTRL | Qt::Key_J));
    mnuCaseItem = addItem(mnuEdit, QStringLiteral("S&witch Case of the Selected Text"),
                          QKeySequence(Qt::CTRL | Qt::Key_W));
    mnuEdit->addSeparator();
    mnuFindItem = addItem(mnuEdit, QStringLiteral("&Find && Replace a Text in the Sheets..."),
                          QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuNextItem =
        addItem(mnuEdit, QStringLiteral("Find &Next Occurrence"), QKeySequence(Qt::Key_F3));

    mnuTools = bar->addMenu(QStringLiteral(" &Tools "));
    mnuOptionsItem =
        addItem(mnuTools, QStringLiteral("Customize Optio&ns of the Current NotePad..."),
                QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuSXItem = addItem(mnuTools, QStringLiteral("Shift the Selected Ta&b to the Left"),
                        QKeySequence(Qt::CTRL | Qt::Key_B));
    mnuDXItem = addItem(mnuTools, QStringLiteral("Shift the Selected Tab to the Ri&ght"),
                        QKeySequence(Qt::CTRL | Qt::Key_G));
    mnuAlarmItem = addItem(mnuTools, QStringLiteral("&Alarm/Scheduler Settings..."),
                           QKeySequence(Qt::CTRL | Qt::Key_A), true);
    mnuTools->addSeparator();
    mnuDateItem = addItem(mnuTools, QStringLiteral("Insert Current &Date"),
                          QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuDateRevItem = addItem(mnuTools, QStringLiteral("Insert Current Date (&Upset)"),
                             QKeySequence(Qt::CTRL | Qt::Key_U));
    mnuTimeItem = addItem(mnuTools, QStringLiteral("Insert Current &Time"),
                          QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuTools->addSeparator();
    mnuSommaItem = addItem(mnuTools, QStringLiteral("Su&m Up the Numbers in the Selected Columns"),
                           QKeySequence(Qt::CTRL | Qt::Key_M));

    mnuHelp = bar->addMenu(QStringLiteral(" &Help "));
    const QString helpCaptions[4] = {
        QStringLiteral("&Qel Help Topics..."), QStringLiteral("&Search for Help on..."),
        QStringLiteral("&Using Qel Help..."), QStringLiteral("&What's New...")};
    const QKeySequence helpKeys[4] = {
        QKeySequence(Qt::Key_F1), QKeySequence(Qt::SHIFT | Qt::Key_F1),
        QKeySequence(Qt::SHIFT | Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_F1)};
    for (int i = 0; i < 4; ++i)
        mnuHelpItem[i] = addItem(mnuHelp, helpCaptions[i], helpKeys[i]);
    mnuHelp->addSeparator();
    mnuAboutItem =
        addItem(mnuHelp, QStringLiteral("&Informations About Qel..."), QKeySequence(Qt::Key_F2));

    // The toolbar settings, also a submenu of the tab strip's pop-up.
    mnuPopUp2 = new QMenu(QStringLiteral("&ToolBars Properties"), this);
    mnu2PictureItem = addItem(mnuPopUp2, QStringLiteral("Show Button Pict&ure"), {}, true);
    mnu2TextItem = addItem(mnuPopUp2, QStringLiteral("Show Button Te&xt"), {}, true);
    mnu2BottomItem = addItem(
        mnuPopUp2, QStringLiteral("Put the Main ToolBar at the Bottom of the &Window"), {}, true);
    mnu2INIItem = addItem(mnuPopUp2, QStringLiteral("&Show Available NotePads"), {}, true);
    mnu2INIBottomItem = addItem(
        mnuPopUp2, QStringLiteral("Put Ava&ilable NotePads at the Bottom of the Window"), {}, true);
    mnuSeparatore4011 = mnuPopUp2->addSeparator();
    mnuCancel1Item = addItem(mnuPopUp2, QStringLiteral("&Cancel"));
    for (QAction *a :
         {mnu2PictureItem, mnu2TextItem, mnu2BottomItem, mnu2INIItem, mnu2INIBottomItem})
        provideCommand(a, [this, a] { toggleToolBarSetting(a); });
    provideCommand(mnuCancel1Item, [] {});
    mnu2PictureItem->setEnabled(true);
    mnu2TextItem->setEnabled(true);
    mnu2INIItem->setEnabled(true);
    mnuCancel1Item->setEnabled(true);

    // The tab strip's pop-up, hidden from the bar.
    mnuPopUp = new QMenu(QStringLiteral(" PopUp "), this);
    mnuAddItem = addItem(mnuPopUp, QStringLiteral("&Add a Tab"));
    mnuRemoveItem = addItem(mnuPopUp, QStringLiteral("Remo&ve the Selected Tab"));
    mnuRenameTabItem = addItem(mnuPopUp, QStringLiteral("Rena&me the Selected Tab..."));
    mnuPSXItem = addItem(mnuPopUp, QStringLiteral("Shift the Selected Tab to the &Left"));
    mnuPDXItem = addItem(mnuPopUp, QStringLiteral("Shift the Selected Tab to the &Right"));
    mnuPopUp->addSeparator();
    QMenu *program = mnuPopUp->addMenu(QStringLiteral("&Program Settings"));
    mnuCloseItem[0] =
        addItem(program, QStringLiteral("Windows Close Buttons Perform \"Hi&de Qel\""), {}, true);
    mnuCloseItem[1] =
        addItem(program, QStringLiteral("Windows Close Buttons Perform \"&Quit Qel\""), {}, true);
    mnuConfirmItem = addItem(program, QStringLiteral("Con&firm \"Quit Qel\""), {}, true);
    program->addSeparator();
    mnuStartingItem =
        addItem(program, QStringLiteral("Start Qel with the Selected Ta&b"), {}, true);
    program->addSeparator();
    mnuProgramSettingsItem[0] = addItem(program, QString());
    mnuProgramSettingsItem[1] = addItem(program, QString());
    program->addSeparator();
    mnuOnTopItem = addItem(program, QStringLiteral("Alwa&ys On Top"), {}, true);
    if (!services_.desktop.keepsOnTop) {
        const QString ignored =
            QStringLiteral("This Desktop Decides Itself Which Windows Stay on Top: It Ignores "
                           "\"Always on Top\".");
        for (QAction *a : {mnuTopItem, mnuOnTopItem}) {
            a->setToolTip(ignored);
            a->setStatusTip(ignored);
        }
        mnuFile->setToolTipsVisible(true);
        program->setToolTipsVisible(true);
    }
    mnuPopUp->addMenu(mnuPopUp2);
    mnuPopUp->addSeparator();
    QMenu *props = mnuPopUp->addMenu(QStringLiteral("&NotePad Properties"));
    mnuHScrollBarItem = addItem(
        props, QStringLiteral("Horizontal ScrollBar (Unlimited Lines, NO &WordWrap)"), {}, true);
    props->addSeparator();
    for (int i = 0; i < 4; ++i)
        mnuNotePadPropertiesItem[i] = addItem(props, QString());
    props->addSeparator();
    mnuCasesItem =
        addItem(props, QStringLiteral("&Distinguish Upper and Lower Case while Sorting"), {}, true);
    QMenu *history = mnuPopUp->addMenu(QStringLiteral("ClipBoard &History"));
    mnuCBHistoryItem =
        addItem(history, QStringLiteral("Store ClipBoard History in the Selected &Tab"), {}, true);
    history->addSeparator();
    mnuClipBoardHistoryItem[0] =
        addItem(history, QStringLiteral("Set &Entries Separator..."), {}, true);
    mnuClipBoardHistoryItem[1] = addItem(history, QString());
    mnuSoundItem = addItem(history, QStringLiteral("Soun&d When an Entry Is Added"), {}, true);
    mnuClearItem =
        addItem(history, QStringLiteral("Clear ClipBoard History on Start&up"), {}, true);
    mnuBottomItem =
        addItem(history, QStringLiteral("Add Ne&w Entries at the Bottom of the History"), {}, true);
    mnuPopUp->addSeparator();
    mnuCancel2Item = addItem(mnuPopUp, QStringLiteral("&Cancel"));
    mnuPopUp->setDefaultAction(mnuRenameTabItem);
    connect(mnuPopUp, &QMenu::aboutToHide, this, [this] {
        mnuSeparatore4011->setVisible(true);
        mnuCancel1Item->setVisible(true);
    });

    // The commands of this window.
    provideCommand(mnuSaveItem, [this] { mnuSaveItem_Click(); });
    provideCommand(mnuExitItem, [this] {
        if (hooks_.quitCommand)
            hooks_.quitCommand();
        else
            close();
    });
    provideCommand(mnuHideItem, [this] {
        if (hooks_.systemTray)
            hooks_.systemTray();
        else
            showMinimized();
    });
    provideCommand(mnuUndoItem, [this] { mnuUndoItem_Click(); });
    provideCommand(mnuCutItem, [this] { mnuCutItem_Click(); });
    provideCommand(mnuCopyItem, [this] { mnuCopyItem_Click(); });
    provideCommand(mnuPasteItem, [this] { mnuPasteItem_Click(); });
    provideCommand(mnuDeleteItem, [this] { mnuDeleteItem_Click(); });
    provideCommand(mnuSelectItem, [this] { mnuSelectItem_Click(); });
    provideCommand(mnuCaseItem, [this] { mnuCaseItem_Click(); });
    provideCommand(mnuDateItem, [this] { mnuDateItem_Click(); });
    provideCommand(mnuDateRevItem, [this] { mnuDateRevItem_Click(); });
    provideCommand(mnuTimeItem, [this] { mnuTimeItem_Click(); });
    provideCommand(mnuHScrollBarItem, [this] { mnuHScrollBarItem_Click(); });
    provideCommand(mnuCloseItem[0], [this] {
        np().CloseHides = !np().CloseHides;
        setUnsavedChanges(true);
    });
    commands_[mnuCloseItem[1]] = commands_[mnuCloseItem[0]];
    provided_.insert(mnuCloseItem[1]);
    provideCommand(mnuConfirmItem, [this] {
        np().ConfirmQuit = !np().ConfirmQuit;
        setUnsavedChanges(true);
    });
    provideCommand(mnuStartingItem, [this] {
        np().StartingTab = mnuStartingItem->isChecked() ? 0 : qint16(np().CurrentSheet + 1);
        setUnsavedChanges(true);
    });
    provideCommand(mnuCasesItem, [this] {
        Sheet &s = np().Sheets[np().CurrentSheet];
        s.SortCases = !s.SortCases;
        setUnsavedChanges(true);
    });
    provideCommand(mnuCBHistoryItem, [this] {
        np().Tab = np().Tab == np().CurrentSheet + 1 ? 0 : qint16(np().CurrentSheet + 1);
        setUnsavedChanges(true);
    });
    provideCommand(mnuSoundItem, [this] {
        np().Sound = !np().Sound;
        setUnsavedChanges(true);
    });
    provideCommand(mnuClearItem, [this] {
        np().Clear = !np().Clear;
        setUnsavedChanges(true);
    });
    provideCommand(mnuBottomItem, [this] {
        np().Bottom = !np().Bottom;
        setUnsavedChanges(true);
    });
    provideCommand(mnuCancel2Item, [] {});
    provideCommand(mnuOnTopItem, [this] {
        if (mnuTopItem->isEnabled())
            mnuTopItem->trigger();
    });

    // One dispatcher: a checkable item's own toggle is undone, the model decides the check marks.
    const auto all = findChildren<QAction *>();
    for (QAction *a : all) {
        connect(a, &QAction::triggered, this, [this, a] {
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            const auto it = commands_.constFind(a);
            if (it != commands_.constEnd() && *it)
                (*it)();
            if (a == mnuSaveItem)
                a->setChecked(np().UnsavedChanges);
        });
    }
    for (QAction *a : {mnuDateItem, mnuDateRevItem, mnuTimeItem, mnuExitItem, mnuSaveItem})
        a->setEnabled(true);
}

void frmQel::buildTabsAndBoxes()
{
    tabQel = new TabStrip(surface);
    tabQel->bar()->installEventFilter(this);
    connect(tabQel->bar(), &QTabBar::currentChanged, this, &frmQel::onTabChanged);
    for (int i = 0; i < 2; ++i) {
        EditorBox *box = new EditorBox(i == 0, services_, surface);
        box->setFont(fontOf(QStringLiteral("Courier New"), 9, {}));
        box->hide();
        txtQel[i] = box;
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
    struct Def {
        const char *caption;
        const char *tip;
        int picture;
        bool check;
    };
    static const Def defs[ToolButtonCount] = {
        {"S&ort", " Sort Selected Lines by Alphabetical Order ", 7, false},
        {"t&roS", " Sort Selected Lines by Reverse Alphabetical Order ", 8, false},
        {"&Find...", " Find & Replace a Text in the Sheets ", 9, true},
        {"Optio&ns...", " Customize Options of the Current NotePad ", 10, true},
        {"&<--", " Shift the Selected Tab to the Left ", 11, false},
        {"--&>", " Shift the Selected Tab to the Right ", 12, false},
        {"&Alarm...", " Alarm/Scheduler Settings ", 3, true},
        {"Help&...", " Qel Help Topics ", 13, false},
        {"&Hide", " Hide Qel into the System Tray ", 14, false},
        {"&Quit...", " Quit \"Qel by Brenhold\" ", 15, true},
    };
    QAction *const actions[ToolButtonCount] = {
        mnuSortItem, mnuTrosItem,  mnuFindItem,    mnuOptionsItem, mnuSXItem,
        mnuDXItem,   mnuAlarmItem, mnuHelpItem[0], mnuHideItem,    mnuExitItem};
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPointSizeF(8.25);
    for (int i = 0; i < ToolButtonCount; ++i) {
        auto *b = new ToolBarButton(QString::fromLatin1(defs[i].caption), surface);
        b->setToolTip(QString::fromLatin1(defs[i].tip));
        b->setCheckable(defs[i].check);
        b->setFont(small);
        b->setFocusPolicy(Qt::TabFocus);
        QAction *a = actions[i];
        b->command = [this, a, b] {
            if (a->isEnabled())
                a->trigger();
            if (b->isCheckable())
                b->setChecked(false);
            if (EditorBox *box = currentBox())
                box->setFocus();
        };
        connect(b, &QPushButton::clicked, this, [b] {
            if (b->command)
                b->command();
        });
        b->rightPress = [this](const QPoint &p) { showToolBarMenu(p); };
        b->setEnabled(false);
        toolButtons[i] = b;
    }
    setToolEnabled(cmdOptions, true);
    setToolEnabled(cmdAlarm, true);
    setToolEnabled(cmdHelp, true);
    setToolEnabled(cmdExit, true);

    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(surface);
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(8.25);
        b->setFont(f);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::TabFocus);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (mnuLoadItem[i]->isEnabled())
                mnuLoadItem[i]->trigger();
            INIShow();
        });
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, [this, b](const QPoint &p) {
            const auto list = mnuNotePads->actions();
            for (QAction *a : list)
                if (a == mnuCancel0Item || (list.indexOf(a) == list.indexOf(mnuCancel0Item) - 1))
                    a->setVisible(true);
            mnuNotePads->popup(b->mapToGlobal(p));
        });
        optINI[i] = b;
    }
}

void frmQel::setToolEnabled(ToolButton b, bool on)
{
    QAction *const actions[ToolButtonCount] = {
        mnuSortItem, mnuTrosItem,  mnuFindItem,    mnuOptionsItem, mnuSXItem,
        mnuDXItem,   mnuAlarmItem, mnuHelpItem[0], mnuHideItem,    mnuExitItem};
    toolButtons[b]->setEnabled(on && provided_.contains(actions[b]));
}

void frmQel::buildCurtain()
{
    fraMenu = new QFrame(surface);
    fraMenu->setFrameShape(QFrame::StyledPanel);
    fraMenu->setAutoFillBackground(true);
    lblLoading = new QLabel(QStringLiteral("Loading NotePad..."), fraMenu);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(15.75);
    f.setBold(true);
    lblLoading->setFont(f);
    lblLoading->setAlignment(Qt::AlignCenter);
    prbLoading = new QProgressBar(fraMenu);
    prbLoading->setTextVisible(false);
    prbLoading->setRange(0, 1);
    tmrFader = new QTimer(this);
    tmrFader->setInterval(25);
    connect(tmrFader, &QTimer::timeout, this, [this] {
        const int step = std::max(1, frameGeometry().height() / 8);
        fraMenu->resize(fraMenu->width(), fraMenu->height() + step);
        fraMenu->show();
        fraMenu->raise();
        fraMenu->repaint();
        if (fraMenu->height() > frameGeometry().height())
            tmrFader->stop();
    });
    fraMenu->setGeometry(-4, 0, width() + 8, curtainRest_);
    fraMenu->hide();
    fraMenu->installEventFilter(this);
}

int frmQel::curtainHeight() const
{
    return fraMenu->height();
}

void frmQel::setCurtainCaption(const QString &text)
{
    lblLoading->setText(text);
}

void frmQel::setProgressMaximum(qint64 maximum)
{
    // The bar counts in int; long files are scaled down together with their position.
    progressMaximum_ = std::max<qint64>(1, maximum);
    progressShift_ = 0;
    while ((progressMaximum_ >> progressShift_) > std::numeric_limits<int>::max())
        ++progressShift_;
    prbLoading->setMaximum(int(progressMaximum_ >> progressShift_));
}

void frmQel::setProgressValue(qint64 value)
{
    prbLoading->setValue(int(std::clamp<qint64>(value, 0, progressMaximum_) >> progressShift_));
}

void frmQel::showProgress()
{
    prbLoading->show();
}

void frmQel::processEvents()
{
    // Painting and timers only: the user's input waits until the NotePad is in place.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmQel::workStarted()
{
    if (pointer_ == Pointer::Default)
        setPointer(Pointer::Busy);
}

void frmQel::loadStarting()
{
    flags_.SheetDisplayPending = true;
    if (hooks_.findWindowClose)
        hooks_.findWindowClose();
}

void frmQel::loadFinished()
{
    flags_.SkipNextActivation = false;
    flags_.SuppressActivation = false;
}

LoadOutcome frmQel::loadNotePad(const QString &path)
{
    return LoadNotePad(store(), path, *this);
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
    setEnabledIfProvided(mnuRestoreItem, true);
}

void frmQel::endProgram()
{
    if (hooks_.endProgramHook)
        hooks_.endProgramHook();
    std::exit(0);
}

void frmQel::rollCurtainDown()
{
    fraMenu->resize(fraMenu->width(), curtainRest_);
    if (!isVisible())
        return coverWithCurtain();
    QEventLoop loop;
    connect(tmrFader, &QTimer::timeout, &loop, [this, &loop] {
        if (!tmrFader->isActive())
            loop.quit();
    });
    tmrFader->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void frmQel::coverWithCurtain()
{
    fraMenu->setGeometry(-4, 0, surface->width() + 8,
                         std::max(surface->height(), frameGeometry().height()) + 1);
    fraMenu->show();
    fraMenu->raise();
}

void frmQel::rollCurtainUp()
{
    tmrFader->stop();
    fraMenu->resize(fraMenu->width(), curtainRest_);
    fraMenu->hide();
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
    return !mnuHideItem->isEnabled();
}

void frmQel::setBusy(bool busy)
{
    mnuHideItem->setEnabled(!busy);
    toolButtons[cmdHide]->setEnabled(!busy);
}

void frmQel::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void frmQel::setUnsavedChanges(bool on)
{
    np().UnsavedChanges = on;
    mnuSaveItem->setChecked(on);
}

EditorBox *frmQel::currentBox() const
{
    const int x = np().Sheets[np().CurrentSheet].ScrollBarX;
    return txtQel[x == 1 ? 1 : 0];
}

void frmQel::storeCurrentSheet()
{
    Sheet &s = np().Sheets[np().CurrentSheet];
    const EditorBox *box = currentBox();
    s.Text = box->text();
    s.SelStart = box->selStart();
    s.SelLength = box->selLength();
}

void frmQel::storeWindowPosition()
{
    const QRect outer = frameGeometry();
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

void frmQel::applyWindowPosition()
{
    const MainWindowPos &p = np().QelPos;
    const int tx = std::max(1, session_.TwipsPerPixelX), ty = std::max(1, session_.TwipsPerPixelY);
    if (p.Width <= 0 || p.Height <= 0)
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    assumedFrame_ = frame;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->virtualGeometry() : QRect(0, 0, 1920, 1080);
    QSize client(int(roundHalfEven(p.Width / tx)) - frame.width(),
                 int(roundHalfEven(p.Height / ty)) - frame.height());
    client = client.expandedTo(minimumSizeHint()).boundedTo(desk.size());
    resize(client);
    // A place saved on a screen that is gone would leave the window out of reach.
    const int left = std::clamp(int(roundHalfEven(p.Left / tx)), desk.left(),
                                std::max(desk.left(), desk.right() - 100));
    const int top = std::clamp(int(roundHalfEven(p.Top / ty)), desk.top(),
                               std::max(desk.top(), desk.bottom() - 100));
    move(left, top);
}

void frmQel::showCurrentSheetText()
{
    const Sheet &s = np().Sheets[np().CurrentSheet];
    EditorBox *box = currentBox();
    const bool was = switching_;
    switching_ = true;
    box->setText(s.Text);
    box->setSelection(s.SelStart, s.SelLength);
    switching_ = was;
}

void frmQel::applySheetLook(EditorBox *box, const Sheet &s)
{
    QPalette pal = box->palette();
    const QPalette desktop = QApplication::palette();
    pal.setColor(QPalette::Base, toQColor(s.BackColor, desktop));
    pal.setColor(QPalette::Text, toQColor(s.FontColor, desktop));
    box->setPalette(pal);
    box->setFont(fontOf(s.FontName, s.FontSize, s.Effects));
}

void frmQel::tabQel_Click()
{
    NotePad &n = np();
    const bool unsaved = n.UnsavedChanges;
    const int selected = std::clamp(tabQel->bar()->currentIndex(), 0, n.NumberOfSheets - 1);
    const bool changed = selected != n.CurrentSheet;
    if (changed)
        mnuUndoItem->setEnabled(false);
    switching_ = true;
    storeCurrentSheet();
    n.CurrentSheet = selected;
    const Sheet &s = n.Sheets[selected];
    EditorBox *box = currentBox();
    // Emptied first and shown before the text comes, so a long text is laid out once, in its
    // final font and size.
    box->setText(QString());
    applySheetLook(box, s);
    box->show();
    box->setText(s.Text);
    box->setSelection(s.SelStart, s.SelLength);
    txtQel[1 - (s.ScrollBarX == 1 ? 1 : 0)]->hide();
    switching_ = false;
    Arrange();
    Movesi();
    setUnsavedChanges(unsaved);
    if (changed)
        mnuUndoItem->setEnabled(false);
}

void frmQel::onTabChanged(int)
{
    if (settingTabs_ || TabPressPending)
        return;
    if (tabQel->bar()->currentIndex() >= 0)
        tabQel_Click();
}

void frmQel::Arrange()
{
    const int cur = np().CurrentSheet, count = np().NumberOfSheets;
    setToolEnabled(cmdSX, cur > 0);
    setEnabledIfProvided(mnuSXItem, cur > 0);
    setEnabledIfProvided(mnuPSXItem, cur > 0);
    setToolEnabled(cmdDX, cur < count - 1);
    setEnabledIfProvided(mnuDXItem, cur < count - 1);
    setEnabledIfProvided(mnuPDXItem, cur < count - 1);
}

void frmQel::setSelectionCommands(bool on)
{
    for (QAction *a : {mnuJustifyItem, mnuCaseItem, mnuSortItem, mnuTrosItem, mnuCutItem,
                       mnuCopyItem, mnuDeleteItem, mnuSommaItem})
        setEnabledIfProvided(a, on);
    setToolEnabled(cmdSort, on);
    setToolEnabled(cmdTros, on);
}

void frmQel::Movesi()
{
    const EditorBox *box = currentBox();
    const int length = box->textLength();
    const int sel = box->selLength();
    setEnabledIfProvided(mnuSelectItem, length > 0 && sel != length);
    setSelectionCommands(sel > 0);
}

bool frmQel::anySheetHasText() const
{
    for (int i = 0; i < np().NumberOfSheets; ++i)
        if (!np().Sheets[i].Text.isEmpty())
            return true;
    return false;
}

void frmQel::setFindAvailable(bool on)
{
    findAvailable_ = on;
    setToolEnabled(cmdFind, on);
    setEnabledIfProvided(mnuFindItem, on);
    setEnabledIfProvided(mnuPrintItem, on);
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
    if (!np().UnsavedChanges || !mnuUndoItem->isEnabled()) {
        if (box->text() != np().Sheets[np().CurrentSheet].Text) {
            setUnsavedChanges(true);
            setEnabledIfProvided(mnuUndoItem, true);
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

// ---- editing commands ---------------------------------------------------------------------------

void frmQel::mnuUndoItem_Click()
{
    EditorBox *box = currentBox();
    box->setFocus();
    box->undo();
}

void frmQel::mnuCopyItem_Click()
{
    EditorBox *box = currentBox();
    box->setFocus();
    if (box->selLength() > 0 && services_.clipboard)
        services_.clipboard->setText(box->selectedText());
    setEnabledIfProvided(mnuPasteItem, true);
}

void frmQel::mnuCutItem_Click()
{
    EditorBox *box = currentBox();
    box->setFocus();
    if (box->selLength() > 0) {
        if (services_.clipboard)
            services_.clipboard->setText(box->selectedText());
        box->replaceSelection(QString());
    }
    setEnabledIfProvided(mnuPasteItem, true);
}

void frmQel::mnuPasteItem_Click()
{
    EditorBox *box = currentBox();
    box->setFocus();
    if (services_.clipboard)
        box->replaceSelection(services_.clipboard->text());
}

void frmQel::mnuDeleteItem_Click()
{
    EditorBox *box = currentBox();
    box->setFocus();
    if (box->selLength() > 0)
        box->replaceSelection(QString());
}

void frmQel::mnuSelectItem_Click()
{
    EditorBox *box = currentBox();
    setSelectionCommands(true);
    mnuSelectItem->setEnabled(false);
    box->setSelection(0, box->textLength());
    box->setFocus();
}

void frmQel::mnuCaseItem_Click()
{
    EditorBox *box = currentBox();
    const int start = box->selStart(), length = box->selLength();
    box->replaceSelection(switchCase(box->selectedText(), CaseCycle));
    box->setSelection(start, std::min(length, box->textLength() - start));
    CaseCycle = (CaseCycle + 1) % 3;
}

QString frmQel::dateSeparator()
{
    const QString format = Locale::current().dateFormat(QLocale::ShortFormat);
    for (const QChar ch : format)
        if (!ch.isLetter() && ch != QLatin1Char('\''))
            return QString(ch);
    return QStringLiteral("/");
}

namespace {

void insertAndSelect(EditorBox *box, const QString &text)
{
    const int start = box->selStart();
    const int inserted = box->replaceSelection(text);
    box->setSelection(start, inserted);
}

QDateTime now(const Services &services)
{
    return services.clock ? services.clock->now() : QDateTime::currentDateTime();
}

} // namespace

void frmQel::mnuDateItem_Click()
{
    insertAndSelect(currentBox(), Locale::shortDate(now(services_).date()));
    mnuUndoItem->setEnabled(false);
}

void frmQel::mnuDateRevItem_Click()
{
    const QDate d = now(services_).date();
    const QString sep = dateSeparator();
    insertAndSelect(currentBox(), QStringLiteral("%1%2%3%4%5")
                                      .arg(d.year(), 4, 10, QLatin1Char('0'))
                                      .arg(sep)
                                      .arg(d.month(), 2, 10, QLatin1Char('0'))
                                      .arg(sep)
                                      .arg(d.day(), 2, 10, QLatin1Char('0')));
    mnuUndoItem->setEnabled(false);
}

void frmQel::mnuTimeItem_Click()
{
    // The user's time format, always with seconds.
    QString format = Locale::current().timeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1Char('s'))) {
        const qsizetype m = format.lastIndexOf(QLatin1String("mm"));
        if (m >= 0) {
            const QString sep = m > 0 ? QString(format[m - 1]) : QStringLiteral(":");
            format.insert(m + 2, sep + QStringLiteral("ss"));
        }
    }
    insertAndSelect(currentBox(), Locale::current().toString(now(services_).time(), format));
    mnuUndoItem->setEnabled(false);
}

void frmQel::mnuSaveItem_Click()
{
    mnuSaveItem->setChecked(np().UnsavedChanges);
    if (!np().UnsavedChanges &&
        services_.dialogs->message(
            QStringLiteral("There Are NO Changes from the Last (Auto)Saving.\r\n\r\nDo You Want "
                           "to Save the NotePad Anyway?"),
            WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1) != MsgAnswer::Yes)
        return;
    storeCurrentSheet();
    saveNotePad();
    mnuSaveItem->setChecked(np().UnsavedChanges);
}

void frmQel::mnuHScrollBarItem_Click()
{
    Sheet &s = np().Sheets[np().CurrentSheet];
    EditorBox *from = currentBox();
    s.ScrollBarX = 1 - (s.ScrollBarX == 1 ? 1 : 0);
    setUnsavedChanges(true);
    EditorBox *to = currentBox();
    switching_ = true;
    to->setText(from->text());
    to->setSelection(from->selStart(), from->selLength());
    switching_ = false;
    const bool unsaved = np().UnsavedChanges;
    tabQel_Click();
    setUnsavedChanges(unsaved);
    to->setFocus();
}

// ---- the tab strip's pop-up -------------------------------------------------------------------

QMenu *frmQel::buildTabPopUp()
{
    const NotePad &n = np();
    const Sheet &s = n.Sheets[n.CurrentSheet];
    setEnabledIfProvided(mnuAddItem, n.NumberOfSheets < MaxSheets);
    setEnabledIfProvided(mnuRemoveItem, n.NumberOfSheets > 1);
    setEnabledIfProvided(mnuRenameTabItem, true);
    Arrange();
    mnuCloseItem[0]->setChecked(n.CloseHides);
    setEnabledIfProvided(mnuCloseItem[0], !n.CloseHides);
    mnuCloseItem[1]->setChecked(!n.CloseHides);
    setEnabledIfProvided(mnuCloseItem[1], n.CloseHides);
    mnuConfirmItem->setChecked(n.ConfirmQuit);
    setEnabledIfProvided(mnuConfirmItem, true);
    mnuStartingItem->setChecked(n.StartingTab == n.CurrentSheet + 1);
    setEnabledIfProvided(mnuStartingItem, true);
    mnuProgramSettingsItem[0]->setText(QStringLiteral("Set System Tray Icon R&ebuinding (") +
                                       shortNumber(n.RebuildTrayIcon) + QStringLiteral("')..."));
    mnuProgramSettingsItem[1]->setText(QStringLiteral("Set Number of Bac&kups (") +
                                       shortNumber(n.NumberOfBackups) + QStringLiteral(")..."));
    mnuOnTopItem->setChecked(mnuTopItem->isChecked());
    setEnabledIfProvided(mnuOnTopItem, mnuTopItem->isEnabled());
    mnuSeparatore4011->setVisible(false);
    mnuCancel1Item->setVisible(false);
    mnuHScrollBarItem->setChecked(s.ScrollBarX == 1);
    setEnabledIfProvided(mnuHScrollBarItem, true);
    mnuNotePadPropertiesItem[0]->setText(QStringLiteral("Set Bac&k Color (") + Colore(s.BackColor) +
                                         QStringLiteral(")..."));
    mnuNotePadPropertiesItem[1]->setText(QStringLiteral("Set &Font (") + s.FontName +
                                         QLatin1Char(' ') + shortNumber(s.FontSize) +
                                         effectsLetters(s.Effects) + QStringLiteral(")..."));
    mnuNotePadPropertiesItem[2]->setText(QStringLiteral("Set Fon&t Color (") + Colore(s.FontColor) +
                                         QStringLiteral(")..."));
    mnuNotePadPropertiesItem[3]->setText(
        QStringLiteral("Set Ta&bs Font (") + n.TabsFontName + QLatin1Char(' ') +
        shortNumber(n.TabsFontSize) + effectsLetters(n.TabsFontEffects) + QStringLiteral(")..."));
    for (QAction *a : mnuNotePadPropertiesItem)
        setEnabledIfProvided(a, true);
    for (QAction *a : mnuProgramSettingsItem)
        setEnabledIfProvided(a, true);
    mnuCasesItem->setChecked(s.SortCases);
    setEnabledIfProvided(mnuCasesItem, true);
    const bool history = n.Tab != 0;
    mnuCBHistoryItem->setChecked(n.Tab == n.CurrentSheet + 1);
    setEnabledIfProvided(mnuCBHistoryItem, true);
    mnuClipBoardHistoryItem[0]->setChecked(!n.Separator.isEmpty());
    setEnabledIfProvided(mnuClipBoardHistoryItem[0], history);
    mnuClipBoardHistoryItem[1]->setText(QStringLiteral("Set Ma&x Length (") +
                                        limitText(n.MaxLength) + QStringLiteral(")..."));
    setEnabledIfProvided(mnuClipBoardHistoryItem[1], history);
    mnuSoundItem->setChecked(n.Sound);
    setEnabledIfProvided(mnuSoundItem, history);
    mnuClearItem->setChecked(n.Clear);
    setEnabledIfProvided(mnuClearItem, history);
    mnuBottomItem->setChecked(n.Bottom);
    setEnabledIfProvided(mnuBottomItem, history);
    setEnabledIfProvided(mnuCancel2Item, true);
    return mnuPopUp;
}

void frmQel::showToolBarMenu(const QPoint &globalPos)
{
    mnuPopUp2->popup(globalPos);
}

void frmQel::toggleToolBarSetting(QAction *item)
{
    NotePad &n = np();
    if (item == mnu2PictureItem)
        n.ToolBarPictures = !n.ToolBarPictures;
    else if (item == mnu2TextItem)
        n.ToolBarTexts = !n.ToolBarTexts;
    else if (item == mnu2BottomItem)
        n.ToolBarAtBottom = !n.ToolBarAtBottom;
    else if (item == mnu2INIItem)
        n.ShowNotePads = !n.ShowNotePads;
    else if (item == mnu2INIBottomItem)
        n.NotePadsAtBottom = !n.NotePadsAtBottom;
    refreshFromModel();
    if (item == mnu2INIItem && n.ShowNotePads)
        BottoniINI();
    setUnsavedChanges(true);
    Resize();
}

// ---- showing the model ------------------------------------------------------------------------

void frmQel::applyTabsFont()
{
    const NotePad &n = np();
    tabQel->bar()->setFont(
        fontOf(n.TabsFontName.isEmpty() ? QStringLiteral("Times New Roman") : n.TabsFontName,
               n.TabsFontSize, n.TabsFontEffects));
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
}

void frmQel::refreshFromModel()
{
    const NotePad &n = np();
    mnu2PictureItem->setChecked(n.ToolBarPictures);
    mnu2TextItem->setChecked(n.ToolBarTexts);
    mnu2BottomItem->setChecked(n.ToolBarAtBottom);
    mnu2BottomItem->setEnabled(n.ToolBarPictures || n.ToolBarTexts);
    mnu2INIItem->setChecked(n.ShowNotePads);
    mnu2INIBottomItem->setChecked(n.NotePadsAtBottom);
    mnu2INIBottomItem->setEnabled(n.ShowNotePads);
    mnuTopItem->setChecked(n.AlwaysOnTop);
    mnuSaveItem->setChecked(n.UnsavedChanges);

    applyTabsFont();
    settingTabs_ = true;
    showTabCaptions(std::clamp<int>(n.NumberOfSheets, 1, MaxSheets));
    settingTabs_ = false;
    applyWindowPosition();
    Resize();
}

QStringList frmQel::flsINI() const
{
    QDir dir(session_.ProgramDirectory);
    return dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

int frmQel::BottoniINI()
{
    const int k = int(flsINI().size());
    if (k < 9) {
        mnuLoad9Item->setVisible(false);
        ManyNotePadsWarned = false;
        return k;
    }
    if (np().ShowNotePads && !ManyNotePadsWarned) {
        ManyNotePadsWarned = true;
        const QString text =
            QStringLiteral("There Are %1 NotePads in the Current Directory (").arg(k) + Quote +
            QDir::toNativeSeparators(session_.ProgramDirectory) + Quote +
            QStringLiteral(").\r\n\r\nQel Will Show in the ToolBar Only the First 8 of Them.");
        const auto warn = [this, text] {
            services_.dialogs->message(text, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
        };
        // A modal box must not open in the middle of the window's own layout.
        if (inResize_)
            QTimer::singleShot(0, this, warn);
        else
            warn();
    }
    mnuLoad9Item->setVisible(true);
    setEnabledIfProvided(mnuLoad9Item, true);
    return 8;
}

void frmQel::INIShow()
{
    const QStringList names = flsINI();
    const int n = BottoniINI();
    const bool S = np().ShowNotePads;
    for (int i = 0; i < 8; ++i) {
        if (i >= n) {
            optINI[i]->hide();
            mnuLoadItem[i]->setVisible(false);
            continue;
        }
        optINI[i]->setVisible(S);
        mnuLoadItem[i]->setVisible(true);
        const bool current =
            names[i].compare(session_.CurrentNotePadFile, Qt::CaseInsensitive) == 0;
        setEnabledIfProvided(mnuLoadItem[i], !current);
        optINI[i]->setChecked(current);
    }
    mnuSeparatore000->setVisible(mnuLoadItem[0]->isVisible());
    setEnabledIfProvided(mnuKillItem, mnuLoadItem[1]->isVisible());
    for (int i = 0; i < n; ++i) {
        const QFontMetrics fm(optINI[i]->font());
        optINI[i]->setText(
            notePadButtonCaption(i, names[i], optINI[i]->width(), [&fm](const QString &c) {
                return fm.horizontalAdvance(QString(c).replace(Mnemonic, QStringLiteral("\\1")));
            }));
        optINI[i]->setToolTip(notePadToolTip(names[i]));
        mnuLoadItem[i]->setText(notePadMenuCaption(i, names[i]));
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
    in.frame = frameGeometry().size() - surface->size();
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    in.screen = screen ? screen->virtualSize() : QSize(1920, 1080);
    in.notePadButtons = n.ShowNotePads ? BottoniINI() : 0;
    const LayoutResult r = computeLayout(in);

    flags_.MinTrackSize = r.MinTrackSize;
    flags_.MaxTrackSize = r.MaxTrackSize;
    if (isWindow())
        applyTrackSizes(this, r.MinTrackSize, r.MaxTrackSize);
    if (fraMenu->height() == curtainRest_)
        fraMenu->setGeometry(-4, 0, r.curtainWidth, curtainRest_);
    else
        fraMenu->setGeometry(-4, 0, r.curtainWidth, fraMenu->height());
    lblLoading->setGeometry(0, std::max(0, surface->height() / 2 - 50), r.curtainWidth, 40);
    prbLoading->setGeometry(40, std::max(0, surface->height() / 2),
                            std::max(0, r.curtainWidth - 80), 16);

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
    if (fraMenu->isVisible())
        fraMenu->raise();
}

void frmQel::Bottoni(int)
{
    const NotePad &n = np();
    const bool P = n.ToolBarPictures, T = n.ToolBarTexts;
    static const int pictures[ToolButtonCount] = {7, 8, 9, 10, 11, 12, 3, 13, 14, 15};
    static const char *captions[ToolButtonCount] = {"S&ort", "t&roS",   "&Find...",  "Optio&ns...",
                                                    "&<--",  "--&>",    "&Alarm...", "Help&...",
                                                    "&Hide", "&Quit..."};
    const bool active = alarmsActive(n);
    mnuAlarmItem->setChecked(active);
    for (int i = 0; i < ToolButtonCount; ++i) {
        int pic = pictures[i];
        if (i == cmdAlarm)
            pic = active ? 4 : 3;
        toolButtons[i]->setIcon(P ? QIcon(QStringLiteral(":/icons/%1.png").arg(pic)) : QIcon());
        toolButtons[i]->setText(T ? QString::fromLatin1(captions[i]) : QString());
    }
}

// ---- events -----------------------------------------------------------------------------------

void frmQel::Load(bool helpOnlyStart, bool startHidden)
{
    mnuPopUp->menuAction()->setVisible(false);
    TabPressPending = false;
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
    Session &ses = session_;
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
    setEnabledIfProvided(mnuPasteItem,
                         services_.clipboard && !services_.clipboard->text().isEmpty());
    Movesi();
    const bool active = alarmsActive(np());
    mnuAlarmItem->setChecked(active);
    if (np().ToolBarPictures)
        toolButtons[cmdAlarm]->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(active ? 4 : 3)));
    else
        toolButtons[cmdAlarm]->setIcon(QIcon());
    const QDir dir(ses.ProgramDirectory);
    setEnabledIfProvided(
        mnuRestoreItem,
        !dir.entryList({ses.CurrentNotePadFile + QStringLiteral(".Backup-??.log")}, QDir::Files)
             .isEmpty());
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
    if (e->type() == QEvent::WindowStateChange && hooks_.windowRestored &&
        (static_cast<QWindowStateChangeEvent *>(e)->oldState() & Qt::WindowMinimized) &&
        !(windowState() & Qt::WindowMinimized))
        hooks_.windowRestored();
}

void frmQel::closeEvent(QCloseEvent *e)
{
    if (hooks_.closeHandler) {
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
            flags_.SuppressActivation = true;
            TabPressPending = true;
            currentBox()->setEnabled(false);
        } else if (me->button() == Qt::RightButton) {
            // The pop-up belongs to the tab under the pointer once that tab is shown.
            const int at = tabQel->bar()->tabAt(me->position().toPoint());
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
        case QEvent::MouseButtonRelease: tabMouse(e); break;
        case QEvent::FocusIn:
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
