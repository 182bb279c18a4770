#include "ui/main/frmQelActions.h"

#include "ui/main/ToolBarButton.h"
#include "ui/main/frmQel.h"
#include "ui/main/frmQelTabPopUp.h"

#include "platform/Services.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace qel {

namespace {

// Where an item or a menu stands.
enum class In {
    // As the parent of a Menu row this also covers ToolBars and PopUp, which buildMainActions
    // creates as free-standing menus and does not put on the bar.
    Bar,
    File,
    NotePads,
    Edit,
    Tools,
    Help,
    // Appears in two Menu rows: the first creates the menu, the second hangs the same menu inside
    // the tab strip's pop-up.
    ToolBars,
    PopUp,
    // Program, Properties and History are submenus of PopUp. The window has no member for them, so
    // later code reaches them through one of their items.
    Program,
    Properties,
    History
};

// Selects the branch of buildMainActions that handles a row, and with it which fields of the row
// are read.
enum class Kind { Item, Separator, Menu };

// The state of a row that is neither hidden nor enabled: a visible item that starts greyed out
// until a command is provided for it.
constexpr int None = 0;
constexpr bool Check = true, Plain = false;
// Bits, so they can be combined: Hidden | Enabled is 3, an item that is out of sight but usable as
// soon as it is made visible.
constexpr int Hidden = 1, Enabled = 2;

// One line of the menu description. The fields after the first two have defaults because each kind
// needs only some of them.
struct Row {
    Kind kind;
    In in;
    // Read for Item rows only; separators and menus carry the default just to fill the field.
    Cmd cmd = Cmd::mnuCancel0Item;
    // Position within a numbered command, from 0; stays 0 for a command with a single item.
    int index = 0;
    // Null has a meaning: an Item row then gets a caption made from its index, and a Menu row that
    // repeats an existing menu needs none.
    const char *caption = nullptr;
    // The default value stands for "no shortcut"; buildMainActions compares against it.
    QKeyCombination key = {};
    bool checkable = false;
    int state = 0;     // Hidden, Enabled
    In menu = In::Bar; // the menu a Menu row creates
};

// The index comes last, so a row of a numbered command has to spell out the check and state
// arguments before it.
Row item(In in, Cmd cmd, const char *caption, QKeyCombination key = {}, bool check = Plain,
         int state = None, int index = 0)
{
    return {Kind::Item, in, cmd, index, caption, key, check, state};
}
// The command passed here is a filler that is not read for separators.
Row separator(In in, int state = None)
{
    return {Kind::Separator, in, Cmd::mnuCancel0Item, 0, nullptr, {}, false, state};
}
// The first argument is the menu it hangs in, the second the menu it opens; swapping them would
// compile, since both have the same type.
Row menu(In in, In menu, const char *caption)
{
    return {Kind::Menu, in, Cmd::mnuCancel0Item, 0, caption, {}, false, None, menu};
}

constexpr auto Ctrl = Qt::CTRL, Shift = Qt::SHIFT;

// The order of the rows is the order on screen, and it is also a build order: a menu's own row has
// to come before the first row placed in it, or buildMainActions would find a null menu there. The
// table is made once, on the first call.
const std::vector<Row> &rows()
{
    using C = Cmd;
    static const std::vector<Row> table = [] {
        std::vector<Row> t = {
            menu(In::Bar, In::File, " &File "),
            menu(In::File, In::NotePads, "&NotePads Management"),
        };
        // Index 0 gets Ctrl+Shift+F1 and index 7 gets Ctrl+Shift+F8, which leaves F9 for the "NOT
        // Listed Above" item that follows. The items start hidden and disabled, and their null
        // caption becomes "&1)" to "&8)".
        for (int i = 0; i < 8; ++i)
            t.push_back(item(In::NotePads, C::mnuLoadItem, nullptr,
                             Ctrl | Shift | Qt::Key(Qt::Key_F1 + i), Plain, Hidden, i));
        // Appended after the eight generated rows, so its first entries continue the NotePads
        // submenu. The two hidden separators in here are told apart later only by their order.
        const std::vector<Row> rest = {
            item(In::NotePads, C::mnuLoad9Item, "&9) Open a NotePad NOT Listed Above...",
                 Ctrl | Shift | Qt::Key_F9, Plain, Hidden),
            separator(In::NotePads, Hidden), // mnuSeparatore000
            item(In::NotePads, C::mnuNewItem, "Create a &New NotePad...", Ctrl | Qt::Key_Insert),
            item(In::NotePads, C::mnuSaveAsItem, "Sav&e Current NotePad As...", Ctrl | Qt::Key_E),
            item(In::NotePads, C::mnuRestoreItem, "Restore a Bac&kup File...", Ctrl | Qt::Key_K),
            separator(In::NotePads),
            item(In::NotePads, C::mnuKillItem, "&Delete a NotePad...", Shift | Qt::Key_Delete),
            separator(In::NotePads),
            item(In::NotePads, C::mnuPassWordItem, "Set &PassWord for the Current NotePad...",
                 Ctrl | Shift | Qt::Key_F12),
            // Shown only while the submenu pops up over a NotePad button.
            separator(In::NotePads, Hidden),
            item(In::NotePads, C::mnuCancel0Item, "&Cancel", {}, Plain, Hidden | Enabled),
            item(In::File, C::mnuSaveItem, "&Save Changes NOW", Ctrl | Qt::Key_S, Check, Enabled),
            separator(In::File),
            item(In::File, C::mnuStatItem, "Show Current NotePad Stat&istics...", Ctrl | Qt::Key_I),
            item(In::File, C::mnuPrintItem, "&Print the Contents of the Sheets...",
                 Ctrl | Qt::Key_P),
            separator(In::File),
            item(In::File, C::mnuTopItem, "Alwa&ys on Top", Ctrl | Qt::Key_Y, Check),
            item(In::File, C::mnuHideItem, "&Hide Qel into the System Tray", Ctrl | Qt::Key_H),
            item(In::File, C::mnuExitItem, "&Quit \"Qel by Brenhold\"", Ctrl | Qt::Key_Q, Plain,
                 Enabled),

            menu(In::Bar, In::Edit, " &Edit "),
            item(In::Edit, C::mnuUndoItem, "&Undo the Last Action", Ctrl | Qt::Key_Z),
            separator(In::Edit),
            item(In::Edit, C::mnuCutItem, "Cut the Selected Te&xt", Ctrl | Qt::Key_X),
            item(In::Edit, C::mnuCopyItem, "&Copy the Selected Text", Ctrl | Qt::Key_C),
            item(In::Edit, C::mnuPasteItem, "&Paste the Copied Text", Ctrl | Qt::Key_V),
            item(In::Edit, C::mnuDeleteItem, "&Delete the Selected Text",
                 QKeyCombination(Qt::Key_Delete)),
            item(In::Edit, C::mnuSelectItem, "Se&lect All the Text of the Current Sheet",
                 Ctrl | Qt::Key_L),
            separator(In::Edit),
            item(In::Edit, C::mnuSortItem, "S&ort Selected Lines by Alphabetical Order",
                 Ctrl | Qt::Key_O),
            item(In::Edit, C::mnuTrosItem, "So&rt Selected Lines by Reverse Alphabetical Order",
                 Ctrl | Qt::Key_R),
            separator(In::Edit),
            item(In::Edit, C::mnuJustifyItem, "&Justify the Selected Text...", Ctrl | Qt::Key_J),
            item(In::Edit, C::mnuCaseItem, "S&witch Case of the Selected Text", Ctrl | Qt::Key_W),
            separator(In::Edit),
            item(In::Edit, C::mnuFindItem, "&Find && Replace a Text in the Sheets...",
                 Ctrl | Qt::Key_F),
            item(In::Edit, C::mnuNextItem, "Find &Next Occurrence", QKeyCombination(Qt::Key_F3)),

            menu(In::Bar, In::Tools, " &Tools "),
            item(In::Tools, C::mnuOptionsItem, "Customize Optio&ns of the Current NotePad...",
                 Ctrl | Qt::Key_N),
            item(In::Tools, C::mnuSXItem, "Shift the Selected Ta&b to the Left", Ctrl | Qt::Key_B),
            item(In::Tools, C::mnuDXItem, "Shift the Selected Tab to the Ri&ght", Ctrl | Qt::Key_G),
            item(In::Tools, C::mnuAlarmItem, "&Alarm/Scheduler Settings...", Ctrl | Qt::Key_A,
                 Check),
            separator(In::Tools),
            item(In::Tools, C::mnuDateItem, "Insert Current &Date", Ctrl | Qt::Key_D, Plain,
                 Enabled),
            item(In::Tools, C::mnuDateRevItem, "Insert Current Date (&Upset)", Ctrl | Qt::Key_U,
                 Plain, Enabled),
            item(In::Tools, C::mnuTimeItem, "Insert Current &Time", Ctrl | Qt::Key_T, Plain,
                 Enabled),
            separator(In::Tools),
            item(In::Tools, C::mnuSommaItem, "Su&m Up the Numbers in the Selected Columns",
                 Ctrl | Qt::Key_M),

            menu(In::Bar, In::Help, " &Help "),
            item(In::Help, C::mnuHelpItem, "&Qel Help Topics...", QKeyCombination(Qt::Key_F1),
                 Plain, None, 0),
            item(In::Help, C::mnuHelpItem, "&Search for Help on...", Shift | Qt::Key_F1, Plain,
                 None, 1),
            item(In::Help, C::mnuHelpItem, "&Using Qel Help...", Shift | Qt::Key_F2, Plain, None,
                 2),
            item(In::Help, C::mnuHelpItem, "&What's New...", Ctrl | Qt::Key_F1, Plain, None, 3),
            separator(In::Help),
            item(In::Help, C::mnuAboutItem, "&Informations About Qel...",
                 QKeyCombination(Qt::Key_F2)),

            // The toolbar settings: the toolbar's right-press menu, also a submenu of the pop-up.
            menu(In::Bar, In::ToolBars, "&ToolBars Properties"),
            item(In::ToolBars, C::mnu2PictureItem, "Show Button Pict&ure", {}, Check, Enabled),
            item(In::ToolBars, C::mnu2TextItem, "Show Button Te&xt", {}, Check, Enabled),
            item(In::ToolBars, C::mnu2BottomItem,
                 "Put the Main ToolBar at the Bottom of the &Window", {}, Check),
            item(In::ToolBars, C::mnu2INIItem, "&Show Available NotePads", {}, Check, Enabled),
            item(In::ToolBars, C::mnu2INIBottomItem,
                 "Put Ava&ilable NotePads at the Bottom of the Window", {}, Check),
            separator(In::ToolBars), // mnuSeparatore4011
            item(In::ToolBars, C::mnuCancel1Item, "&Cancel", {}, Plain, Enabled),

            // The tab strip's pop-up.
            menu(In::Bar, In::PopUp, " PopUp "),
            item(In::PopUp, C::mnuAddItem, "&Add a Tab"),
            item(In::PopUp, C::mnuRemoveItem, "Remo&ve the Selected Tab"),
            item(In::PopUp, C::mnuRenameTabItem, "Rena&me the Selected Tab..."),
            item(In::PopUp, C::mnuPSXItem, "Shift the Selected Tab to the &Left"),
            item(In::PopUp, C::mnuPDXItem, "Shift the Selected Tab to the &Right"),
            separator(In::PopUp),
            menu(In::PopUp, In::Program, "&Program Settings"),
            item(In::Program, C::mnuCloseItem, "Windows Close Buttons Perform \"Hi&de Qel\"", {},
                 Check, None, 0),
            item(In::Program, C::mnuCloseItem, "Windows Close Buttons Perform \"&Quit Qel\"", {},
                 Check, None, 1),
            item(In::Program, C::mnuConfirmItem, "Con&firm \"Quit Qel\"", {}, Check),
            separator(In::Program),
            item(In::Program, C::mnuStartingItem, "Start Qel with the Selected Ta&b", {}, Check),
            separator(In::Program),
            item(In::Program, C::mnuProgramSettingsItem, "", {}, Plain, None, 0),
            item(In::Program, C::mnuProgramSettingsItem, "", {}, Plain, None, 1),
            separator(In::Program),
            item(In::Program, C::mnuOnTopItem, "Alwa&ys On Top", {}, Check),
            menu(In::PopUp, In::ToolBars, nullptr), // the toolbar settings again
            separator(In::PopUp),
            menu(In::PopUp, In::Properties, "&NotePad Properties"),
            item(In::Properties, C::mnuHScrollBarItem,
                 "Horizontal ScrollBar (Unlimited Lines, NO &WordWrap)", {}, Check),
            separator(In::Properties),
            item(In::Properties, C::mnuNotePadPropertiesItem, "", {}, Plain, None, 0),
            item(In::Properties, C::mnuNotePadPropertiesItem, "", {}, Plain, None, 1),
            item(In::Properties, C::mnuNotePadPropertiesItem, "", {}, Plain, None, 2),
            item(In::Properties, C::mnuNotePadPropertiesItem, "", {}, Plain, None, 3),
            separator(In::Properties),
            item(In::Properties, C::mnuCasesItem, "&Distinguish Upper and Lower Case while Sorting",
                 {}, Check),
            menu(In::PopUp, In::History, "ClipBoard &History"),
            item(In::History, C::mnuCBHistoryItem, "Store ClipBoard History in the Selected &Tab",
                 {}, Check),
            separator(In::History),
            item(In::History, C::mnuClipBoardHistoryItem, "Set &Entries Separator...", {}, Check,
                 None, 0),
            item(In::History, C::mnuClipBoardHistoryItem, "", {}, Plain, None, 1),
            item(In::History, C::mnuSoundItem, "Soun&d When an Entry Is Added", {}, Check),
            item(In::History, C::mnuClearItem, "Clear ClipBoard History on Start&up", {}, Check),
            item(In::History, C::mnuBottomItem, "Add Ne&w Entries at the Bottom of the History", {},
                 Check),
            separator(In::PopUp),
            item(In::PopUp, C::mnuCancel2Item, "&Cancel"),
        };
        t.insert(t.end(), rest.begin(), rest.end());
        return t;
    }();
    return table;
}

} // namespace

void toggleToolBarSetting(frmQel &w, QAction *item)
{
    NotePad &n = w.np();
    if (item == w.action(Cmd::mnu2PictureItem))
        n.ToolBarPictures = !n.ToolBarPictures;
    else if (item == w.action(Cmd::mnu2TextItem))
        n.ToolBarTexts = !n.ToolBarTexts;
    else if (item == w.action(Cmd::mnu2BottomItem))
        n.ToolBarAtBottom = !n.ToolBarAtBottom;
    else if (item == w.action(Cmd::mnu2INIItem))
        n.ShowNotePads = !n.ShowNotePads;
    else if (item == w.action(Cmd::mnu2INIBottomItem))
        n.NotePadsAtBottom = !n.NotePadsAtBottom;
    w.refreshFromModel();
    if (item == w.action(Cmd::mnu2INIItem) && n.ShowNotePads)
        w.BottoniINI();
    n.UnsavedChanges = true;
    w.Resize();
}

// Row i describes button i: buildToolBars stores it in toolButtons[i], which the window indexes by
// ToolButton. The rows therefore have to stay in the order of that enum.
const std::array<ToolBarRow, ToolButtonCount> &toolBarRows()
{
    // The last value of a row makes the button checkable, which keeps it pressed down while its
    // command runs.
    static const std::array<ToolBarRow, ToolButtonCount> rows = {{
        {Cmd::mnuSortItem, "S&ort", " Sort Selected Lines by Alphabetical Order ", 7, false},
        {Cmd::mnuTrosItem, "t&roS", " Sort Selected Lines by Reverse Alphabetical Order ", 8,
         false},
        {Cmd::mnuFindItem, "&Find...", " Find & Replace a Text in the Sheets ", 9, true},
        {Cmd::mnuOptionsItem, "Optio&ns...", " Customize Options of the Current NotePad ", 10,
         true},
        {Cmd::mnuSXItem, "&<--", " Shift the Selected Tab to the Left ", 11, false},
        {Cmd::mnuDXItem, "--&>", " Shift the Selected Tab to the Right ", 12, false},
        {Cmd::mnuAlarmItem, "&Alarm...", " Alarm/Scheduler Settings ", 3, true},
        {Cmd::mnuHelpItem, "Help&...", " Qel Help Topics ", 13, false},
        {Cmd::mnuHideItem, "&Hide", " Hide Qel into the System Tray ", 14, false},
        {Cmd::mnuExitItem, "&Quit...", " Quit \"Qel by Brenhold\" ", 15, true},
    }};
    return rows;
}

void connectMainActions(frmQel &w)
{
    // Whoever changes the flag (an edit, a save, the tick, a window's OK), the check mark follows.
    w.action(Cmd::mnuSaveItem)->setChecked(w.np().UnsavedChanges);
    QObject::connect(&w.session_.events, &NotePadEvents::unsavedChanged, w.action(Cmd::mnuSaveItem),
                     &QAction::setChecked);
    QObject::connect(&w.session_.events, &NotePadEvents::textsChanged, &w,
                     [&w] { w.updateFindAvailable(); });
    QObject::connect(w.mnuNotePads, &QMenu::aboutToHide, &w, [&w] {
        // Shown only while the submenu pops up over a NotePad button.
        QTimer::singleShot(0, &w, [&w] {
            w.sepCancel0_->setVisible(false);
            w.action(Cmd::mnuCancel0Item)->setVisible(false);
        });
    });
    for (QAction *a : {w.action(Cmd::mnu2PictureItem), w.action(Cmd::mnu2TextItem),
                       w.action(Cmd::mnu2BottomItem), w.action(Cmd::mnu2INIItem),
                       w.action(Cmd::mnu2INIBottomItem)})
        w.provideCommand(a, [&w, a] { toggleToolBarSetting(w, a); });
    w.provideCommand(Cmd::mnuCancel1Item, [] {});
    if (!w.services_.desktop.keepsOnTop) {
        const QString ignored =
            QStringLiteral("This Desktop Decides Itself Which Windows Stay on Top: It Ignores "
                           "\"Always on Top\".");
        for (QAction *a : {w.action(Cmd::mnuTopItem), w.action(Cmd::mnuOnTopItem)}) {
            a->setToolTip(ignored);
            a->setStatusTip(ignored);
        }
        w.mnuFile->setToolTipsVisible(true);
        if (auto *program = qobject_cast<QMenu *>(w.action(Cmd::mnuOnTopItem)->parent()))
            program->setToolTipsVisible(true);
    }
    w.mnuPopUp->setDefaultAction(w.action(Cmd::mnuRenameTabItem));
    QObject::connect(w.mnuPopUp, &QMenu::aboutToHide, &w, [&w] {
        w.mnuSeparatore4011->setVisible(true);
        w.action(Cmd::mnuCancel1Item)->setVisible(true);
    });

    // The commands of this window.
    w.provideCommand(Cmd::mnuSaveItem, [&w] { w.mnuSaveItem_Click(); });
    w.provideCommand(Cmd::mnuExitItem, [&w] {
        if (w.hooks_.quitCommand)
            w.hooks_.quitCommand();
        else
            w.close();
    });
    w.provideCommand(Cmd::mnuHideItem, [&w] {
        if (w.hooks_.systemTray)
            w.hooks_.systemTray();
        else
            w.showMinimized();
    });
    w.provideCommand(Cmd::mnuHScrollBarItem, [&w] { w.mnuHScrollBarItem_Click(); });
    provideSettingToggles(w);
    w.provideCommand(Cmd::mnuCancel2Item, [] {});
    w.provideCommand(Cmd::mnuOnTopItem, [&w] {
        if (w.action(Cmd::mnuTopItem)->isEnabled())
            w.action(Cmd::mnuTopItem)->trigger();
    });

    // One dispatcher: a checkable item's own toggle is undone, the model decides the check marks.
    const auto all = w.findChildren<QAction *>();
    for (QAction *a : all) {
        QObject::connect(a, &QAction::triggered, &w, [&w, a] {
            if (a->isCheckable())
                a->setChecked(!a->isChecked());
            const auto it = w.commands_.constFind(a);
            if (it != w.commands_.constEnd() && *it)
                (*it)();
        });
    }
}

void buildToolBars(frmQel &w)
{
    QFont small = drawnFont(QFont(QStringLiteral("MS Sans Serif")));
    small.setPointSizeF(8.25);
    for (int i = 0; i < ToolButtonCount; ++i) {
        const ToolBarRow &row = toolBarRows()[size_t(i)];
        auto *b = new ToolBarButton(QString::fromLatin1(row.caption), w.surface);
        b->setToolTip(QString::fromUtf8(row.toolTip));
        b->setCheckable(row.stays);
        b->setFont(small);
        b->setFocusPolicy(Qt::TabFocus);
        QAction *a = w.action(row.cmd);
        b->command = [&w, a, b] {
            if (a->isEnabled())
                a->trigger();
            if (b->isCheckable())
                b->setChecked(false);
            if (EditorBox *box = w.currentBox())
                box->setFocus();
        };
        QObject::connect(b, &QPushButton::clicked, &w, [b] {
            if (b->command)
                b->command();
        });
        b->rightPress = [&w](const QPoint &p) { w.showToolBarMenu(p); };
        b->setEnabled(false);
        w.toolButtons[size_t(i)] = b;
    }
    w.setToolEnabled(cmdOptions, true);
    w.setToolEnabled(cmdAlarm, true);
    w.setToolEnabled(cmdHelp, true);
    w.setToolEnabled(cmdExit, true);

    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(w.surface);
        QFont f = drawnFont(QFont(QStringLiteral("MS Sans Serif")));
        f.setPointSizeF(8.25);
        b->setFont(f);
        b->setCheckable(true);
        b->setFocusPolicy(Qt::TabFocus);
        b->hide();
        QObject::connect(b, &QPushButton::clicked, &w, [&w, i] {
            if (w.action(Cmd::mnuLoadItem, i)->isEnabled())
                w.action(Cmd::mnuLoadItem, i)->trigger();
            w.INIShow();
        });
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(b, &QWidget::customContextMenuRequested, &w, [&w, b](const QPoint &p) {
            const auto list = w.mnuNotePads->actions();
            for (QAction *a : list)
                if (a == w.action(Cmd::mnuCancel0Item) ||
                    (list.indexOf(a) == list.indexOf(w.action(Cmd::mnuCancel0Item)) - 1))
                    a->setVisible(true);
            w.mnuNotePads->popup(b->mapToGlobal(p));
        });
        w.optINI[size_t(i)] = b;
    }
}

void buildMainActions(frmQel &w)
{
    QMenuBar *bar = w.menuBar();
    std::map<In, QMenu *> menus;
    QAction *lastSeparator[2] = {nullptr, nullptr}; // the two hidden ones of NotePads
    int hiddenSeparators = 0;
    for (const Row &r : rows()) {
        switch (r.kind) {
        case Kind::Menu: {
            if (menus.count(r.menu)) { // an existing menu shown again inside another
                menus[r.in]->addMenu(menus[r.menu]);
                break;
            }
            const QString title = QString::fromUtf8(r.caption);
            QMenu *m = nullptr;
            if (r.in != In::Bar)
                m = menus[r.in]->addMenu(title);
            else if (r.menu == In::ToolBars || r.menu == In::PopUp)
                m = new QMenu(title, &w); // pop-ups, not on the bar
            else
                m = bar->addMenu(title);
            menus[r.menu] = m;
            break;
        }
        case Kind::Separator: {
            QAction *s = menus[r.in]->addSeparator();
            if (r.state & Hidden) {
                s->setVisible(false);
                if (hiddenSeparators < 2)
                    lastSeparator[hiddenSeparators++] = s;
            }
            if (r.in == In::ToolBars)
                w.mnuSeparatore4011 = s;
            break;
        }
        case Kind::Item: {
            const QString caption =
                r.caption ? QString::fromUtf8(r.caption) : QStringLiteral("&%1)").arg(r.index + 1);
            QAction *a = menus[r.in]->addAction(caption);
            if (r.key != QKeyCombination())
                a->setShortcut(QKeySequence(r.key));
            a->setCheckable(r.checkable);
            a->setEnabled(r.state & Enabled);
            if (r.state & Hidden)
                a->setVisible(false);
            w.actions_[size_t(firstAction(r.cmd) + r.index)] = a;
            break;
        }
        }
    }
    w.mnuFile = menus[In::File];
    w.mnuNotePads = menus[In::NotePads];
    w.mnuEdit = menus[In::Edit];
    w.mnuTools = menus[In::Tools];
    w.mnuHelp = menus[In::Help];
    w.mnuPopUp = menus[In::PopUp];
    w.mnuPopUp2 = menus[In::ToolBars];
    w.mnuSeparatore000 = lastSeparator[0];
    w.sepCancel0_ = lastSeparator[1];
}

} // namespace qel
