/*
 * Lets the user edit the NotePad's tabs, program settings and clipboard history in one modal
 * window that is built once and reused. Each run() has Opening() copy the session's NotePad into
 * working values (copy, WorkingTabsFont, workingForm) and into the widgets, and the page handlers
 * then change those instead of the session. cmdOK_Click() writes the working values back, redraws
 * the main window and saves, while Cancel leaves them to be replaced at the next opening. Page 2
 * shows shown_, a blend of the selected tabs that Aggiorna() works out again after each change.
 * While filling_ is set, the handlers of the list, the combos and the separator boxes do nothing,
 * so code that refills these widgets must hold it.
 */
#include "frmOpzioni.h"
#include "ElidedComboBox.h"

#include "notepad/Session.h"
#include "notepad/Storage.h"
#include "platform/Pickers.h"
#include "platform/Services.h"
#include "scheduler/AlarmEntry.h"
#include "scheduler/FileFormChoice.h"
#include "ui/main/Appearance.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/windows/RenameTab.h"
#include "ui/windows/WindowPlace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// Also the start of the titles given to the colour and font pickers, so a change here shows there
// too.
const QString Caption = QStringLiteral("Qel - Customize Options of the Current NotePad");
const QString CrLf = QStringLiteral("\r\n");
// Counted in UTF-16 units of the box's text, where a CR LF line break takes two.
constexpr int MaxSeparator = 2001;
// The largest length txtMax_Check() lets stand; a typed 99999 becomes 65534.
constexpr int MaxLengthLimit = 65534;

// A button that runs its command on the left press and hands the focus on, so that the release
// is not a second click; the keyboard still clicks it.
class PressButton : public QPushButton {
public:
    // May be empty; both places that run it test it first.
    std::function<void()> command;
    // Not owned, and it must live as long as the button. Null leaves the focus where the click put
    // it.
    QWidget *focusAfter = nullptr;
    using QPushButton::QPushButton;

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        // The base class never sees this press, so the button does not go down and the release
        // emits no clicked signal. Otherwise the connection made in pressButton() would run the
        // command a second time.
        if (e->button() == Qt::LeftButton && isEnabled()) {
            // The focus moves before the command runs, so whatever the widget losing it does at
            // that moment, such as txtMax_Check() for the length field, is over by then.
            if (focusAfter)
                focusAfter->setFocus();
            if (command)
                command();
            return;
        }
        QPushButton::mousePressEvent(e);
    }
};

PressButton *pressButton(const QString &caption, const QString &tip, QWidget *parent,
                         QWidget *focusAfter, std::function<void()> command)
{
    auto *b = new PressButton(caption, parent);
    b->setToolTip(tip);
    // A push button in a dialog is auto-default unless told otherwise, and Enter would then press
    // it while it has the focus.
    b->setAutoDefault(false);
    b->focusAfter = focusAfter;
    b->command = command;
    // Serves the keyboard, the caption's shortcut and click(); a left press with the mouse has
    // already been handled in mousePressEvent().
    QObject::connect(b, &QPushButton::clicked, b, [b] {
        if (b->focusAfter)
            b->focusAfter->setFocus();
        if (b->command)
            b->command();
    });
    return b;
}

// The RGB value the colour dialogs start from; a system colour as the desktop shows it.
qint32 rgbOf(Colour c)
{
    const QColor q = toQColor(c, QApplication::palette());
    // Red goes in the low byte and blue in the third: pure red gives 255, pure blue 255 << 16 =
    // 16711680.
    return qint32(q.red() | (q.green() << 8) | (q.blue() << 16));
}

// The caption for one entry of the rebuild list. Numbers below ten get two blanks in front: 5
// gives "  5 Minutes" and 45 gives "45 Minutes".
QString rebuildEntry(int minutes)
{
    switch (minutes) {
    case 0: return QStringLiteral("     [Never]");
    case 1: return QStringLiteral("     Minute");
    case 30: return QStringLiteral("     Half-Hour");
    case 60: return QStringLiteral("     Hour");
    default:
        return (minutes < 10 ? QStringLiteral("  ") : QString()) + QString::number(minutes) +
               QStringLiteral(" Minutes");
    }
}

// The number a typed maximum length stands for: leading blanks, an optional sign, digits, an
// optional decimal part and an optional exponent ("1e3" is a thousand); what follows is ignored
// and anything that is not a number reads as 0. An exponent too large for a double reads as
// infinity, which the range check then brings down.
double typedNumber(const QString &text)
{
    // Built once, at the first call. Group 1 leaves out the leading blanks and whatever follows
    // the number: "  12abc" captures "12", "-.5e1x" captures "-.5e1" and "abc" captures nothing.
    static const QRegularExpression number(
        QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][-+]?\\d+)?)"));
    const QString m = number.match(text).captured(1);
    if (m.isEmpty())
        return 0;
    bool ok = false;
    // The C locale reads a point as the decimal sign whatever the desktop's language is, as the
    // pattern above expects.
    const double v = QLocale::c().toDouble(m, &ok);
    return ok || std::isinf(v) ? v : 0;
}

} // namespace

// A click never leads to the partial state, which Aggiorna() alone sets to show that the selected
// tabs differ. From there a click goes to checked, so it turns the setting on for the whole
// selection.
void TriStateBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

// Builds the widgets but loads nothing from the NotePad; Opening() does that at each run, since
// the window outlives its closing.
frmOpzioni::frmOpzioni(MainView &main, Session &session, Services &services, Pickers &pickers,
                       const QString &demoText)
    : QDialog(main.widget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      main_(main), session_(session), services_(services), pickers_(pickers)
{
    setObjectName(QStringLiteral("frmOpzioni"));
    setWindowTitle(Caption);
    setModal(true);

    lstTabs = new QListWidget(this);
    lstTabs->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstTabs->setMinimumWidth(170);
    lstTabs->setAccessibleName(QStringLiteral("Tabs"));
    lstTabs->installEventFilter(this);
    cmdAdd = pressButton(QStringLiteral("&Add a Tab"), QStringLiteral(" Add a Tab to the List "),
                         this, lstTabs, [this] { cmdAdd_Click(); });
    cmdRemove = pressButton(QStringLiteral("Remo&ve Tab(s)"),
                            QStringLiteral(" Remove the Selected Tab(s) from the List "), this,
                            lstTabs, [this] { cmdRemove_Click(); });
    cmdRename = pressButton(QStringLiteral("Rena&me"), QStringLiteral(" Rename the Selected Tab "),
                            this, lstTabs, [this] { cmdRename_Click(); });
    cmdSX = pressButton(QStringLiteral("&<--"),
                        QStringLiteral(" Shift the Selected Tab to the Left (Up) "), this, lstTabs,
                        [this] { Shifta(-1); });
    cmdDX = pressButton(QStringLiteral("--&>"),
                        QStringLiteral(" Shift the Selected Tab to the Right (Down) "), this,
                        lstTabs, [this] { Shifta(+1); });
    cmdSelect = pressButton(QStringLiteral("&Select All"),
                            QStringLiteral(" Select All the Tabs in the List "), this, lstTabs,
                            [this] { cmdSelect_Click(); });
    cmdSX->setIcon(QIcon(QStringLiteral(":/icons/11.png")));
    cmdDX->setIcon(QIcon(QStringLiteral(":/icons/12.png")));
    // Selection and focused row can change one without the other, and Aggiorna() and
    // setButtonStates() depend on both, so both signals are connected. A click that changes both
    // runs the handler twice with the same result.
    connect(lstTabs, &QListWidget::itemSelectionChanged, this, [this] {
        if (!filling_)
            lstTabs_Click();
    });
    connect(lstTabs, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_)
            lstTabs_Click();
    });
    connect(lstTabs, &QListWidget::itemDoubleClicked, this, [this] { cmdRename_Click(); });

    tabOptions = new QTabBar(this);
    tabOptions->addTab(QStringLiteral("&Program Settings"));
    tabOptions->addTab(QStringLiteral("&NotePad Properties"));
    tabOptions->addTab(QStringLiteral("ClipBoard &History"));
    tabOptions->setExpanding(false);
    pages = new QStackedWidget(this);
    // The pages must be added in the order of the tabs above, because showPage() uses one index
    // for both. The sample boxes filled below exist only once buildNotePadPage() has run.
    buildProgramPage();
    buildNotePadPage();
    buildClipBoardPage();
    for (int i = 0; i < 3; ++i)
        txtEsempio[size_t(i)]->setPlainText(EditorBox::toWidgetText(demoText));
    // Connected after the pages exist: adding the first tab already makes it current and emits
    // this signal.
    connect(tabOptions, &QTabBar::currentChanged, this, [this](int i) { showPage(i); });

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdQuit = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdDefault = new QPushButton(QStringLiteral("&Restore Default Settings"), this);
    // The state to start from. eventFilter() hands the default to Rename while the list has the
    // focus, and takes it from OK while a separator box has it.
    cmdOK->setDefault(true);
    for (QPushButton *b : {cmdQuit, cmdDefault})
        b->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmOpzioni::cmdOK_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmOpzioni::cmdQuit_Click);
    connect(cmdDefault, &QPushButton::clicked, this, &frmOpzioni::cmdDefault_Click);

    auto *listButtons = new QGridLayout;
    listButtons->addWidget(cmdAdd, 0, 0);
    listButtons->addWidget(cmdRemove, 0, 1);
    listButtons->addWidget(cmdRename, 1, 0);
    listButtons->addWidget(cmdSelect, 1, 1);
    listButtons->addWidget(cmdSX, 2, 0);
    listButtons->addWidget(cmdDX, 2, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(lstTabs, 1);
    left->addLayout(listButtons);
    auto *right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(tabOptions);
    right->addWidget(pages, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(cmdDefault);
    bottom->addStretch();
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdQuit);
    auto *grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(bottom, 1, 0, 1, 2);
    // The window always takes the size its layout asks for, and the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

void frmOpzioni::buildProgramPage()
{
    // Made without a parent; pages->addWidget() at the end of the method takes ownership.
    fraProgram = new QFrame;
    fraProgram->setFrameShape(QFrame::StyledPanel);
    optCloseHide = new QRadioButton(QStringLiteral("Windows Close Buttons Perform \"Hi&de Qel\"."),
                                    fraProgram);
    optCloseExit = new QRadioButton(QStringLiteral("Windows Close Buttons Perform \"&Quit Qel\"."),
                                    fraProgram);
    chkConferma = new QCheckBox(QStringLiteral("Con&firm \"Quit Qel\"."), fraProgram);
    auto *lblStart = new QLabel(QStringLiteral("Start with the Ta&b N.:"), fraProgram);
    // The tab choices keep the window's width whatever the captions: a long one is cut in the
    // box and read whole in its list.
    cboStart = new ElidedComboBox(QStringLiteral("       [The Latest Tab]"), fraProgram);
    lblStart->setBuddy(cboStart);
    auto *lblRebuild = new QLabel(QStringLiteral("Rebuild System Tray Icon &Every:"), fraProgram);
    cboRebuild = new QComboBox(fraProgram);
    // The index of an entry is its number of minutes, so Opening() and cmdOK_Click() use the index
    // as the value. An entry added, dropped or moved here would change what is stored.
    for (int i = 0; i <= 60; ++i)
        cboRebuild->addItem(rebuildEntry(i));
    lblRebuild->setBuddy(cboRebuild);
    auto *lblBackup = new QLabel(QStringLiteral("Number of Bac&kups:"), fraProgram);
    vscBackup = new QScrollBar(Qt::Vertical, fraProgram);
    vscBackup->setRange(0, 100);
    // A scroll bar takes no keyboard focus by itself; the label's shortcut and start code 11 need
    // it to.
    vscBackup->setFocusPolicy(Qt::StrongFocus);
    vscBackup->setFixedHeight(36);
    txtBackup = new QLineEdit(fraProgram);
    txtBackup->setReadOnly(true);
    txtBackup->setFixedWidth(40);
    // The number is read-only, so a click on it gives the focus to the bar, where the arrow keys
    // change it.
    txtBackup->setFocusProxy(vscBackup);
    txtBackup->setAccessibleName(QStringLiteral("Number of Backups"));
    lblBackup->setBuddy(vscBackup);
    // A vertical bar has its minimum at the top, so the number is 100 minus the position and the
    // up arrow raises it. Position 97 shows "03".
    connect(vscBackup, &QScrollBar::valueChanged, this, [this](int v) {
        txtBackup->setText(QString::number(100 - v).rightJustified(2, QLatin1Char('0')));
    });
    chkOnTop = new QCheckBox(QStringLiteral("Alwa&ys on Top."), fraProgram);
    chkToolBarINI = new QCheckBox(QStringLiteral("Show Availab&le NotePads."), fraProgram);
    chkToolBarINIBottom = new QCheckBox(
        QStringLiteral("Put Available NotePads at the Bo&ttom of the Window."), fraProgram);
    chkToolBarPicture = new QCheckBox(QStringLiteral("Show Button Pict&ure."), fraProgram);
    chkToolBarText = new QCheckBox(QStringLiteral("Show Button Te&xt."), fraProgram);
    chkToolBarBottom = new QCheckBox(
        QStringLiteral("Put the Main ToolBar at the Bottom of the &Window."), fraProgram);
    for (QCheckBox *c : {chkToolBarINI, chkToolBarPicture, chkToolBarText})
        connect(c, &QCheckBox::toggled, this, [this] { dependentChecks(); });
    // In a frame of their own: the close buttons' pair is another choice.
    auto *fraForm = new QWidget(fraProgram);
    lblForm = new QLabel(tr("The NotePad File:"), fraForm);
    optFormCodePage = new QRadioButton(
        tr("Readable by Earlier Versions (Windows-1252: Western Lan&guages Only)."), fraForm);
    optFormUnicode = new QRadioButton(
        tr("Un&icode (Any Character; Earlier Versions Can NOT Read It)."), fraForm);
    auto *formLayout = new QVBoxLayout(fraForm);
    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->addWidget(lblForm);
    formLayout->addWidget(optFormCodePage);
    formLayout->addWidget(optFormUnicode);
    // The clicked signal, not toggled: showForm() moves the mark with setChecked(), which emits no
    // clicked, so putting a refused choice back does not enter formChosen() again.
    connect(optFormCodePage, &QRadioButton::clicked, this,
            [this] { formChosen(FileForm::Windows1252); });
    connect(optFormUnicode, &QRadioButton::clicked, this,
            [this] { formChosen(FileForm::Unicode); });

    auto *g = new QGridLayout(fraProgram);
    g->addWidget(optCloseHide, 0, 0, 1, 3);
    g->addWidget(optCloseExit, 1, 0, 1, 3);
    g->addWidget(chkConferma, 2, 0, 1, 3);
    g->addWidget(lblStart, 3, 0);
    g->addWidget(cboStart, 3, 1, 1, 2);
    g->addWidget(lblRebuild, 4, 0);
    g->addWidget(cboRebuild, 4, 1, 1, 2);
    g->addWidget(lblBackup, 5, 0);
    auto *backup = new QHBoxLayout;
    backup->addWidget(txtBackup);
    backup->addWidget(vscBackup);
    backup->addStretch();
    g->addLayout(backup, 5, 1, 1, 2);
    g->addWidget(chkOnTop, 6, 0, 1, 3);
    g->addWidget(chkToolBarINI, 7, 0, 1, 3);
    g->addWidget(chkToolBarINIBottom, 8, 0, 1, 3);
    g->addWidget(chkToolBarPicture, 9, 0, 1, 3);
    g->addWidget(chkToolBarText, 10, 0, 1, 3);
    g->addWidget(chkToolBarBottom, 11, 0, 1, 3);
    g->addWidget(fraForm, 12, 0, 1, 3);
    g->setRowStretch(13, 1);
    pages->addWidget(fraProgram);
}

void frmOpzioni::buildNotePadPage()
{
    fraNotePad = new QFrame;
    fraNotePad->setFrameShape(QFrame::StyledPanel);
    chkScrollBarX = new TriStateBox(
        QStringLiteral("Horizontal ScrollBar (Unlimited Lines, NO &WordWrap)."), fraNotePad);
    chkScrollBarX->setTristate(true);
    cmdBackColour = new QPushButton(QStringLiteral("Bac&kColor..."), fraNotePad);
    cmdFont = new QPushButton(QStringLiteral("&Font..."), fraNotePad);
    cmdFontColor = new QPushButton(QStringLiteral("Fon&tColor..."), fraNotePad);
    cmdTabsFont = new QPushButton(QStringLiteral("Ta&bs Font..."), fraNotePad);
    for (QPushButton *b : {cmdBackColour, cmdFont, cmdFontColor, cmdTabsFont})
        b->setAutoDefault(false);
    connect(cmdBackColour, &QPushButton::clicked, this, &frmOpzioni::cmdBackColour_Click);
    connect(cmdFont, &QPushButton::clicked, this, &frmOpzioni::cmdFont_Click);
    connect(cmdFontColor, &QPushButton::clicked, this, &frmOpzioni::cmdFontColor_Click);
    connect(cmdTabsFont, &QPushButton::clicked, this, &frmOpzioni::cmdTabsFont_Click);
    // One sample box for each state of the scroll bar setting, with the index Aggiorna() works out
    // as xs: 0 wraps its lines, 1 has the horizontal bar, and 2 has no bars and stands for a
    // selection whose tabs differ.
    for (int i = 0; i < 3; ++i) {
        auto *box = new QPlainTextEdit(fraNotePad);
        box->setReadOnly(true);
        box->setFixedSize(330, 150);
        box->setLineWrapMode(i == 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        box->setHorizontalScrollBarPolicy(i == 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(i == 2 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        box->setVisible(i == 0);
        txtEsempio[size_t(i)] = box;
    }
    chkSortCase = new TriStateBox(
        QStringLiteral("&Distinguish Upper and Lower Case while Sorting."), fraNotePad);
    chkSortCase->setTristate(true);
    // The clicked signal comes from the user alone; the setCheckState() calls in Aggiorna() do not
    // emit it, so the refresh does not start another change. With nothing selected no tab changes,
    // and Aggiorna() puts the partial mark back.
    connect(chkScrollBarX, &QCheckBox::clicked, this, [this] {
        const int x = chkScrollBarX->checkState() == Qt::Checked ? 1 : 0;
        applyToSelection([x](Sheet &s) { s.ScrollBarX = x; });
        Aggiorna();
    });
    connect(chkSortCase, &QCheckBox::clicked, this, [this] {
        const bool on = chkSortCase->checkState() == Qt::Checked;
        applyToSelection([on](Sheet &s) { s.SortCases = on; });
        Aggiorna();
    });

    auto *g = new QGridLayout(fraNotePad);
    g->addWidget(chkScrollBarX, 0, 0, 1, 4);
    g->addWidget(cmdBackColour, 1, 0);
    g->addWidget(cmdFont, 1, 1);
    g->addWidget(cmdFontColor, 1, 2);
    g->addWidget(cmdTabsFont, 1, 3);
    for (QPlainTextEdit *box : txtEsempio)
        g->addWidget(box, 2, 0, 1, 4, Qt::AlignCenter);
    g->addWidget(chkSortCase, 3, 0, 1, 4);
    g->setRowStretch(4, 1);
    pages->addWidget(fraNotePad);
}

void frmOpzioni::buildClipBoardPage()
{
    fraClipBoard = new QFrame;
    fraClipBoard->setFrameShape(QFrame::StyledPanel);
    auto *lblTab = new QLabel(QStringLiteral("Store in the &Tab:"), fraClipBoard);
    cboACBTab = new ElidedComboBox(QStringLiteral("       [The Latest Tab]"), fraClipBoard);
    lblTab->setBuddy(cboACBTab);
    connect(cboACBTab, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Clearing the combo reports -1, and refilling it reports indexes the user did not choose.
        // Neither may reach the working copy.
        if (filling_ || i < 0)
            return;
        copy.historyTab = i;
        historyChosen();
    });
    // cboStart belongs to the first page, so buildProgramPage() must have run before this.
    connect(cboStart, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!filling_ && i >= 0)
            copy.startingTab = i;
    });
    lblDivide = new QLabel(QStringLiteral("Separate &Entries with:"), fraClipBoard);
    // Two boxes for one separator, the index being the ScrollBarX value of the history's tab.
    // CBHFont() shows the one that matches and separatorEdited() keeps their texts equal.
    for (int i = 0; i < 2; ++i) {
        auto *box = new EditorBox(i == 0, services_, fraClipBoard);
        box->setFixedSize(330, 110);
        box->setVisible(i == 0);
        box->installEventFilter(this);
        connect(box, &QPlainTextEdit::textChanged, this, [this, i] { separatorEdited(i); });
        txtDivide[size_t(i)] = box;
    }
    lblDivide->setBuddy(txtDivide[0]);
    lblMax = new QLabel(QStringLiteral("Max &Length (in Strokes; 0 = NO Limits):"), fraClipBoard);
    txtMax = new QLineEdit(fraClipBoard);
    // Five characters hold the largest length, 65534, and short exponent forms such as "1e3".
    txtMax->setMaxLength(5);
    txtMax->setFixedWidth(60);
    txtMax->installEventFilter(this);
    lblMax->setBuddy(txtMax);
    chkSuona = new QCheckBox(QStringLiteral("Soun&d When an Entry Is Added."), fraClipBoard);
    chkClear = new QCheckBox(QStringLiteral("Clear ClipBoard History on Start&up."), fraClipBoard);
    chkBottom = new QCheckBox(QStringLiteral("Add Ne&w Entries at the Bottom of the History."),
                              fraClipBoard);

    auto *g = new QGridLayout(fraClipBoard);
    g->addWidget(lblTab, 0, 0);
    g->addWidget(cboACBTab, 0, 1);
    g->addWidget(lblDivide, 1, 0, 1, 2);
    for (EditorBox *box : txtDivide)
        g->addWidget(box, 2, 0, 1, 2, Qt::AlignCenter);
    g->addWidget(lblMax, 3, 0);
    g->addWidget(txtMax, 3, 1);
    g->addWidget(chkSuona, 4, 0, 1, 2);
    g->addWidget(chkClear, 5, 0, 1, 2);
    g->addWidget(chkBottom, 6, 0, 1, 2);
    g->setRowStretch(7, 1);
    pages->addWidget(fraClipBoard);
}

// ---- opening ----------------------------------------------------------------------------------

void frmOpzioni::run(int startCode)
{
    // A command that arrives while the main window is busy, this window being open included, is
    // dropped.
    if (main_.isBusy())
        return;
    // Must come before Opening() takes its copy of the NotePad, which OK later writes back over
    // the session's.
    main_.storeCurrentSheet();
    // The toolbar's Options button stays down while the window is up, however it was opened.
    QPushButton *button = main_.toolButton(cmdOptions);
    if (button)
        button->setChecked(true);
    {
        // The scope closes right after exec(), so releasing the button and the Resize() below
        // happen when the main window is no longer marked busy by it.
        const BusyScope busy(main_);
        Opening(startCode);
        placeWindow(session_, *this, session_.notepad.OptionsPos, *main_.widget());
        // The timer fires once exec() runs its event loop, so the picker opens over a window that
        // is already up. Codes of the other two pages fall to the default branch, as Opening() has
        // served them with the focus.
        if (startCode > 0)
            QTimer::singleShot(0, this, [this, startCode] {
                switch (startCode) {
                case 20: cmdBackColour_Click(); break;
                case 21: cmdFont_Click(); break;
                case 22: cmdFontColor_Click(); break;
                case 23: cmdTabsFont_Click(); break;
                default: break;
                }
            });
        exec();
    }
    if (button)
        button->setChecked(false);
    main_.Resize();
}

void frmOpzioni::Opening(int startCode)
{
    const NotePad &n = session_.notepad;
    // Without this, filling the separator boxes below would count as an edit and set
    // separatorTouched_, and OK would then replace the separator instead of leaving it as loaded.
    filling_ = true;
    separatorTouched_ = false;
    copy = OptionsTabList::of(n);
    WorkingTabsFont = {n.TabsFontName, n.TabsFontSize, n.TabsFontEffects};
    fillLists();

    (n.CloseHides ? optCloseHide : optCloseExit)->setChecked(true);
    chkConferma->setChecked(n.ConfirmQuit);
    // A value the list does not offer keeps its entry unchosen, and OK then keeps the value.
    cboRebuild->setCurrentIndex(n.RebuildTrayIcon <= 60 ? n.RebuildTrayIcon : -1);
    // The bar runs the other way round: 3 backups put it at position 97. Values outside 0 to 100
    // are brought to the nearer end.
    vscBackup->setValue(100 - std::clamp<int>(n.NumberOfBackups, 0, 100));
    // Set by hand because valueChanged is not emitted when the position stays the same. At the
    // first opening with 100 backups the bar is at 0 already, and OK would read the empty box as
    // no backups.
    txtBackup->setText(
        QString::number(100 - vscBackup->value()).rightJustified(2, QLatin1Char('0')));
    chkOnTop->setChecked(n.AlwaysOnTop);
    chkToolBarINI->setChecked(n.ShowNotePads);
    chkToolBarINIBottom->setChecked(n.NotePadsAtBottom);
    chkToolBarPicture->setChecked(n.ToolBarPictures);
    chkToolBarText->setChecked(n.ToolBarTexts);
    chkToolBarBottom->setChecked(n.ToolBarAtBottom);
    // Called directly, since toggled is not emitted for a box whose mark did not change.
    dependentChecks();
    workingForm = n.Form;
    showForm();

    txtMax->setText(QString::number(n.MaxLength));
    // Both boxes are set here, because separatorEdited() does not copy one to the other while
    // filling_ is on.
    txtDivide[0]->setText(n.Separator);
    txtDivide[1]->setText(n.Separator);
    chkBottom->setChecked(n.Bottom);
    chkSuona->setChecked(n.Sound);
    chkClear->setChecked(n.Clear);
    filling_ = false;
    historyChosen();
    setButtonStates();
    // The window keeps the page it was closed on, and the list's handler was muted during the
    // filling, so page 2 would still show the tabs of the last opening.
    if (page() == 1)
        Aggiorna();

    // Applies to the plain Options command; the codes below move the focus on when they name a
    // field.
    cmdQuit->setFocus();
    if (startCode <= 0)
        return;
    // The tens digit is the page counted from 1, the units digit an item on it: 22 gives 22 / 10 -
    // 1 = 1, the NotePad page, and 31 gives 2, the clipboard page.
    showPage(startCode / 10 - 1);
    switch (startCode) {
    case 10: cboRebuild->setFocus(); break;
    case 11: vscBackup->setFocus(); break;
    // isHidden() tells which box CBHFont() chose. isVisible() would be false for both, as the
    // window is not on the screen yet.
    case 30: (txtDivide[0]->isHidden() ? txtDivide[1] : txtDivide[0])->setFocus(); break;
    case 31: txtMax->setFocus(); break;
    default: break; // the dialogs of page 2 open once the window is up
    }
}

void frmOpzioni::fillLists()
{
    // The old value is put back at the end instead of false, so a caller that set filling_ itself
    // stays muted after this returns.
    const bool was = filling_;
    filling_ = true;
    lstTabs->clear();
    for (int i = 0; i < copy.count(); ++i)
        lstTabs->addItem(copy.entryText(i));
    if (copy.count() > 0) {
        // Callers that want another row choose it after this method, which falls back on the
        // working copy's current sheet each time.
        lstTabs->setCurrentRow(copy.WorkingCurrentSheet, QItemSelectionModel::ClearAndSelect);
    }
    fillCombos();
    filling_ = was;
}

void frmOpzioni::fillCombos()
{
    const bool was = filling_;
    filling_ = true;
    for (QComboBox *box : {cboACBTab, cboStart}) {
        box->clear();
        box->addItem(box == cboACBTab ? QStringLiteral("       [Disabled]")
                                      : QStringLiteral("       [The Latest Tab]"));
        for (int i = 0; i < copy.count(); ++i)
            box->addItem(copy.entryText(i));
    }
    // Entry 0 is the bracketed one, so the tab in row r stands at r + 1. historyTab and
    // startingTab count the same way, with 0 for no particular tab.
    cboACBTab->setCurrentIndex(copy.historyTab);
    cboStart->setCurrentIndex(copy.startingTab);
    filling_ = was;
    // The history's tab may have gone with a removed entry, or moved: page 3 follows.
    historyChosen();
}

// ---- pages ------------------------------------------------------------------------------------

int frmOpzioni::page() const
{
    return pages->currentIndex();
}

void frmOpzioni::showPage(int p)
{
    // The page is brought up to date before it is turned to, so it does not appear with the look
    // of an earlier selection.
    p = std::clamp(p, 0, 2);
    if (p == 1)
        Aggiorna();
    else if (p == 2)
        CBHFont();
    pages->setCurrentIndex(p);
    // The indexes differ when the call comes from a start code and not from the tab bar. The
    // blocker keeps the tab bar from calling this method again.
    if (tabOptions->currentIndex() != p) {
        const QSignalBlocker quiet(tabOptions);
        tabOptions->setCurrentIndex(p);
    }
}

QList<int> frmOpzioni::selectedRows() const
{
    // Walking the list gives the rows in ascending order, which selectedItems() does not promise.
    QList<int> rows;
    for (int i = 0; i < lstTabs->count(); ++i)
        if (lstTabs->item(i)->isSelected())
            rows << i;
    return rows;
}

int frmOpzioni::focusedRow() const
{
    // The row with the focus, which need not be selected: a Ctrl+click can deselect it and leave
    // the focus there. The range check covers an empty list and a list out of step with the copy.
    const int row = lstTabs->currentRow();
    return row >= 0 && row < copy.count() ? row : -1;
}

void frmOpzioni::Aggiorna()
{
    const int focused = focusedRow();
    // An empty list has no tab to show; the page keeps what it showed.
    if (focused < 0)
        return;
    const QList<int> rows = selectedRows();
    const Sheet &f = copy.WorkingSheets[size_t(focused)];
    // The common value of the selection, or the focused tab's where the selected tabs differ.
    auto pick = [&](auto member) {
        // Nothing is selected after a Ctrl+click on the last selected row; the focused tab then
        // stands in.
        if (rows.isEmpty())
            return f.*member;
        const auto first = copy.WorkingSheets[size_t(rows.first())].*member;
        for (const int r : rows)
            if (!(copy.WorkingSheets[size_t(r)].*member == first))
                return f.*member;
        return first;
    };
    auto agree = [&](auto member) {
        // This answer also protects the code below, which calls rows.first() only after agree()
        // returned true. Returning true here would read from an empty list.
        if (rows.isEmpty())
            return false;
        const auto first = copy.WorkingSheets[size_t(rows.first())].*member;
        return std::all_of(rows.begin(), rows.end(),
                           [&](int r) { return copy.WorkingSheets[size_t(r)].*member == first; });
    };
    // Begins as the focused tab, for the fields not blended below. The pickers take their starting
    // values from shown_, so a change to the selected tabs has to be followed by Aggiorna().
    shown_ = f;
    shown_.FontName = pick(&Sheet::FontName);
    shown_.BackColor = pick(&Sheet::BackColor);
    shown_.FontColor = pick(&Sheet::FontColor);
    shown_.FontSize = pick(&Sheet::FontSize);
    FontEffects e;
    // Each effect on its own: two tabs may share the bold flag and differ in italics.
    auto effect = [&](bool FontEffects::*flag) {
        if (rows.isEmpty())
            return f.Effects.*flag;
        const bool first = copy.WorkingSheets[size_t(rows.first())].Effects.*flag;
        for (const int r : rows)
            if (copy.WorkingSheets[size_t(r)].Effects.*flag != first)
                return f.Effects.*flag;
        return first;
    };
    e.Bold = effect(&FontEffects::Bold);
    e.Italic = effect(&FontEffects::Italic);
    e.Strikethrough = effect(&FontEffects::Strikethrough);
    e.Underline = effect(&FontEffects::Underline);
    shown_.Effects = e;

    // Gives 0 for wrapped lines, 1 for the horizontal bar and 2 for tabs that differ, which is
    // also the index of the sample box to show. Tabs with 0 and 1 selected together give 2: a
    // partial mark and the third box. A common value other than 1 counts as 0.
    const int xs = agree(&Sheet::ScrollBarX)
                       ? (copy.WorkingSheets[size_t(rows.first())].ScrollBarX == 1 ? 1 : 0)
                       : 2;
    chkScrollBarX->setCheckState(xs == 2   ? Qt::PartiallyChecked
                                 : xs == 1 ? Qt::Checked
                                           : Qt::Unchecked);
    for (int i = 0; i < 3; ++i)
        txtEsempio[size_t(i)]->setVisible(i == xs);
    chkSortCase->setCheckState(!agree(&Sheet::SortCases) ? Qt::PartiallyChecked
                               : copy.WorkingSheets[size_t(rows.first())].SortCases
                                   ? Qt::Checked
                                   : Qt::Unchecked);
    for (QPlainTextEdit *box : txtEsempio)
        applySheetLook(box, shown_);
}

// Changes the working copy alone, and nothing when no row is selected, even if one has the focus.
// The page is not refreshed here; callers run Aggiorna() next.
void frmOpzioni::applyToSelection(const std::function<void(Sheet &)> &change)
{
    for (const int r : selectedRows())
        change(copy.WorkingSheets[size_t(r)]);
}

void frmOpzioni::cmdBackColour_Click()
{
    // No value comes back when the user cancels, and the tabs then keep their colours.
    if (const auto c =
            pickers_.colour(Caption + QStringLiteral(" - BackColor"), rgbOf(shown_.BackColor))) {
        // The picked value is stored even if it equals the starting one, so a system colour
        // becomes a fixed RGB value once the dialog is accepted.
        applyToSelection([c](Sheet &s) { s.BackColor = *c; });
        Aggiorna();
    }
}

void frmOpzioni::cmdFontColor_Click()
{
    if (const auto c =
            pickers_.colour(Caption + QStringLiteral(" - FontColor"), rgbOf(shown_.FontColor))) {
        applyToSelection([c](Sheet &s) { s.FontColor = *c; });
        Aggiorna();
    }
}

void frmOpzioni::cmdFont_Click()
{
    const FontEffects &e = shown_.Effects;
    const FontPick start{shown_.FontName, shown_.FontSize,        e.Bold, e.Italic, e.Strikethrough,
                         e.Underline,     rgbOf(shown_.FontColor)};
    const auto f = pickers_.font(Caption + QStringLiteral(" - Font"), start);
    if (!f)
        return;
    // The file keeps three decimals of a size.
    const double size = std::round(std::clamp(f->size, 1.0, 256.0) * 1000) / 1000;
    // A system colour was offered as its RGB value, so the comparison is with the start and not
    // with a tab's own field. That way a tab keeps its system colour when the user changes only
    // the font or its size.
    const bool colourChanged = f->colour != start.colour;
    const FontEffects effects{f->bold, f->italic, f->strikeout, f->underline};
    applyToSelection([&](Sheet &s) {
        s.FontName = f->name;
        // The starting colour stands for each tab's own, as the dialog offered no other.
        if (colourChanged)
            s.FontColor = f->colour;
        s.FontSize = size;
        s.Effects = effects;
    });
    Aggiorna();
}

// The captions of the tabs share one font, so this ignores the selection and keeps the choice in
// WorkingTabsFont until OK.
void frmOpzioni::cmdTabsFont_Click()
{
    const FontEffects &e = WorkingTabsFont.effects;
    // The colour only gives the dialog something to start from; the one it returns is not used.
    const FontPick start{
        WorkingTabsFont.name, WorkingTabsFont.size,   e.Bold, e.Italic, e.Strikethrough,
        e.Underline,          rgbOf(SystemWindowText)};
    if (const auto f = pickers_.font(Caption + QStringLiteral(" - Tabs Font"), start)) {
        WorkingTabsFont.name = f->name;
        // Limited to 1 to 256 and rounded to three decimals, as in cmdFont_Click(): 9.12345
        // becomes 9.123 and 300 becomes 256.
        WorkingTabsFont.size = std::round(std::clamp(f->size, 1.0, 256.0) * 1000) / 1000;
        WorkingTabsFont.effects = {f->bold, f->italic, f->strikeout, f->underline};
    }
}

void frmOpzioni::CBHFont()
{
    const int k = cboACBTab->currentIndex();
    // With the history disabled there is no tab to take a look from, and the box on view stays as
    // it was.
    if (k <= 0 || k > copy.count())
        return;
    const Sheet &s = copy.WorkingSheets[size_t(k - 1)];
    const int x = s.ScrollBarX == 1 ? 1 : 0;
    txtDivide[size_t(x)]->setVisible(true);
    txtDivide[size_t(1 - x)]->setVisible(false);
    applySheetLook(txtDivide[size_t(x)], s);
}

void frmOpzioni::historyChosen()
{
    // Entry 0 is "Disabled". The fields are greyed but keep their contents, and OK stores them all
    // the same, so they are there when a tab is chosen again.
    const bool on = cboACBTab->currentIndex() > 0;
    for (QWidget *w : std::initializer_list<QWidget *>{lblMax, txtMax, lblDivide, txtDivide[0],
                                                       txtDivide[1], chkSuona, chkClear, chkBottom})
        w->setEnabled(on);
    CBHFont();
}

void frmOpzioni::showForm()
{
    (workingForm == FileForm::Unicode ? optFormUnicode : optFormCodePage)->setChecked(true);
}

NotePad frmOpzioni::workingNotePad() const
{
    // A scratch NotePad with the texts OK would store, made so that formChosen() can test them
    // against the code page. The session's own NotePad is not touched.
    NotePad n = session_.notepad;
    copy.writeBack(n);
    n.TabsFontName = WorkingTabsFont.name;
    if (separatorTouched_)
        n.Separator = txtDivide[0]->text();
    return n;
}

void frmOpzioni::formChosen(FileForm form)
{
    // Only the way from Unicode to the code page can fail, so the other choices are taken without
    // a test.
    if (form == FileForm::Windows1252 && workingForm == FileForm::Unicode) {
        // Back only while every character of the NotePad fits the code page.
        if (const QString refusal = codePageRefusal(workingNotePad()); !refusal.isEmpty()) {
            // The click has already moved the mark, while workingForm still says Unicode; this
            // puts the mark back before the message appears.
            showForm();
            services_.dialogs->message(refusal, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok,
                                       0);
            optFormUnicode->setFocus();
            return;
        }
    }
    workingForm = form;
    showForm();
}

void frmOpzioni::dependentChecks()
{
    // Only the enabled state changes. A greyed box keeps its mark, which OK still stores.
    chkToolBarINIBottom->setEnabled(chkToolBarINI->isChecked());
    chkToolBarBottom->setEnabled(chkToolBarPicture->isChecked() || chkToolBarText->isChecked());
}

void frmOpzioni::separatorEdited(int from)
{
    if (filling_)
        return;
    EditorBox *box = txtDivide[size_t(from)];
    QString text = box->text();
    if (text.size() > MaxSeparator) {
        // Cut like a box that takes no more, never through a line break.
        int keep = MaxSeparator;
        // If character 2001 is the CR and character 2002 the LF of one line break, 2000 characters
        // are kept; otherwise 2001. Reading at keep stays inside the text because it is longer
        // than MaxSeparator here.
        if (text.at(keep - 1) == QLatin1Char('\r') && text.at(keep) == QLatin1Char('\n'))
            --keep;
        text.truncate(keep);
        services_.sound->beep();
        // Putting the cut text in the box would otherwise run this handler again from inside
        // itself.
        const QSignalBlocker quiet(box);
        box->setText(text);
        box->moveCursor(QTextCursor::End);
    }
    // Stays set until the next opening, even if the user types the old separator back.
    separatorTouched_ = true;
    // The other box must follow, since OK and workingNotePad() read the first box whichever of the
    // two was on view.
    EditorBox *other = txtDivide[size_t(1 - from)];
    if (other->text() != text) {
        const QSignalBlocker quiet(other);
        other->setText(text);
    }
}

// Turns whatever was typed into a whole number from 0 to 65534: "1e3" becomes 1000 and "2.7"
// becomes 2 in silence, while "-5" becomes 0 and "70000" becomes 65534 with a beep.
void frmOpzioni::txtMax_Check()
{
    const double v = typedNumber(txtMax->text());
    double kept = v;
    if (v < 0) {
        services_.sound->beep();
        kept = 0;
    } else if (v > MaxLengthLimit) {
        services_.sound->beep();
        kept = MaxLengthLimit;
    }
    // Comes after the range check because converting an infinite value to an integer is undefined.
    txtMax->setText(QString::number(qint64(std::floor(kept))));
}

// ---- the tab list -----------------------------------------------------------------------------

void frmOpzioni::lstTabs_Click()
{
    // The other pages show nothing that depends on the selection.
    if (page() == 1)
        Aggiorna();
    setButtonStates();
}

void frmOpzioni::setButtonStates()
{
    // With no tabs left every test but the one for Add fails, so Add is the only way on. With
    // three tabs and the first one selected, only the right shift is offered of the two.
    const int n = copy.count();
    const int selected = int(selectedRows().size());
    const int focused = focusedRow();
    cmdAdd->setEnabled(n < MaxSheets);
    cmdRemove->setEnabled(selected >= 1);
    cmdRename->setEnabled(selected == 1);
    cmdSX->setEnabled(selected == 1 && focused > 0);
    cmdDX->setEnabled(selected == 1 && focused >= 0 && focused < n - 1);
    cmdSelect->setEnabled(selected < n);
}

void frmOpzioni::cmdAdd_Click()
{
    lstTabs->setFocus();
    // The row to select afterwards: the one focused now, or 0 when the list was empty and
    // focusedRow() gives -1.
    const int a = std::max(focusedRow(), 0);
    if (!copy.add(focusedRow()))
        return;
    // Held over both the refill and the choice of the row, so that lstTabs_Click() runs once, at
    // the end, when list and copy agree again. Removing and shifting do the same.
    filling_ = true;
    fillLists();
    lstTabs->setCurrentRow(a, QItemSelectionModel::ClearAndSelect);
    filling_ = false;
    lstTabs_Click();
}

void frmOpzioni::cmdRemove_Click()
{
    lstTabs->setFocus();
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const QString warning = copy.removeWarning(rows);
    // Asked before the copy is changed, so any answer but Yes leaves the tabs as they are. An
    // empty warning means there is nothing to ask.
    if (!warning.isEmpty() &&
        services_.dialogs->message(warning + CrLf + CrLf +
                                       QStringLiteral("Do You Want to Continue?"),
                                   QStringLiteral("Qel - Customize Options... - Remove Tab(s)"),
                                   MsgIcon::Question, MsgButtons::YesNo, 1) != MsgAnswer::Yes)
        return;
    const int next = copy.remove(rows);
    filling_ = true;
    fillLists();
    // A negative result names no row, and what fillLists() selected, if anything, stays.
    if (next >= 0)
        lstTabs->setCurrentRow(next, QItemSelectionModel::ClearAndSelect);
    filling_ = false;
    lstTabs_Click();
}

void frmOpzioni::cmdRename_Click()
{
    const int f = focusedRow();
    if (f < 0)
        return;
    const std::optional<QString> caption = askTabCaption(
        services_, session_,
        QStringLiteral("Qel - Customize Options... - Rename the ") + OrdinalText(f + 1) +
            QStringLiteral(" Tab"),
        copy.WorkingSheets[size_t(f)].Caption, frameGeometry().topLeft() + QPoint(28, 122),
        [this] { lstTabs->setFocus(); }, &workingForm);
    showForm(); // the question may have switched it
    // Without a caption nothing is renamed. The row is tested again because the question ran in
    // between.
    if (!caption || f >= copy.count())
        return;
    copy.rename(f, *caption);
    // Changed in place and not through fillLists(), so the selection and the focus stay. The
    // combos need f + 1 because of their bracketed first entry.
    lstTabs->item(f)->setText(copy.entryText(f));
    cboACBTab->setItemText(f + 1, copy.entryText(f));
    cboStart->setItemText(f + 1, copy.entryText(f));
}

// Moves the focused tab by d, -1 for up and +1 for down; a move the copy refuses gives a beep and
// leaves the lists alone.
void frmOpzioni::Shifta(int d)
{
    const int a = focusedRow();
    if (!copy.shift(a, d)) {
        services_.sound->beep();
        return;
    }
    filling_ = true;
    fillLists();
    // The selection follows the tab: from row 2 with d = -1 it goes to row 1, so pressing the
    // button again moves the same tab on.
    lstTabs->setCurrentRow(a + d, QItemSelectionModel::ClearAndSelect);
    filling_ = false;
    lstTabs->setFocus();
    lstTabs_Click();
}

void frmOpzioni::cmdSelect_Click()
{
    lstTabs->setFocus();
    filling_ = true;
    // The focus goes to the first tab without touching the selection. Where the tabs differ, page
    // 2 then shows the first one's values.
    lstTabs->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    lstTabs->selectAll();
    filling_ = false;
    lstTabs_Click();
}

// ---- OK, Cancel, defaults ---------------------------------------------------------------------

void frmOpzioni::cmdOK_Click()
{
    // Tested before the first write, so a refused OK leaves the session's NotePad as it was and
    // the window open.
    if (copy.count() == 0) {
        lstTabs->setFocus();
        services_.dialogs->message(QStringLiteral("You MUST Add at Least One Tab."), WarningTitle,
                                   MsgIcon::Exclamation, MsgButtons::Ok, 0);
        return;
    }
    NotePad &n = session_.notepad;
    copy.writeBack(n);
    n.CloseHides = optCloseHide->isChecked();
    n.ConfirmQuit = chkConferma->isChecked();
    if (cboRebuild->currentIndex() >= 0)
        n.RebuildTrayIcon = qint16(cboRebuild->currentIndex());
    n.NumberOfBackups = qint16(std::clamp(txtBackup->text().toInt(), 0, 100));
    // Keeps LastBackup below the number of backups: with 5 backups left, a LastBackup of 7 becomes
    // 4. With 0 backups it is left alone.
    if (n.NumberOfBackups > 0 && n.LastBackup >= n.NumberOfBackups)
        n.LastBackup = qint16(n.NumberOfBackups - 1);

    n.ToolBarAtBottom = chkToolBarBottom->isChecked();
    n.ToolBarPictures = chkToolBarPicture->isChecked();
    n.ToolBarTexts = chkToolBarText->isChecked();
    n.NotePadsAtBottom = chkToolBarINIBottom->isChecked();
    n.ShowNotePads = chkToolBarINI->isChecked();
    // Brings the menu marks in line with the stored settings. setChecked() does not emit
    // triggered, as choosing the menu item would.
    const auto mark = [this](Cmd cmd, bool checked, bool enabled) {
        if (QAction *a = main_.action(cmd)) {
            a->setChecked(checked);
            a->setEnabled(enabled);
        }
    };
    mark(Cmd::mnu2BottomItem, n.ToolBarAtBottom, n.ToolBarPictures || n.ToolBarTexts);
    mark(Cmd::mnu2PictureItem, n.ToolBarPictures, true);
    mark(Cmd::mnu2TextItem, n.ToolBarTexts, true);
    mark(Cmd::mnu2INIBottomItem, n.NotePadsAtBottom, n.ShowNotePads);
    mark(Cmd::mnu2INIItem, n.ShowNotePads, true);

    // Through the Always on Top command, which applies it to every window.
    if (chkOnTop->isChecked() != n.AlwaysOnTop) {
        // Triggered only when the setting differs, as the command switches it over. If the action
        // is absent or disabled, n.AlwaysOnTop keeps its value.
        if (QAction *top = main_.action(Cmd::mnuTopItem); top && top->isEnabled())
            top->trigger();
    }

    n.TabsFontName = WorkingTabsFont.name;
    n.TabsFontSize = WorkingTabsFont.size;
    n.TabsFontEffects = WorkingTabsFont.effects;

    // A separator the user left alone stays exactly as loaded, lone line breaks included.
    if (separatorTouched_)
        n.Separator = txtDivide[0]->text();
    n.Bottom = chkBottom->isChecked();
    n.Sound = chkSuona->isChecked();
    n.Clear = chkClear->isChecked();
    // Enter presses OK while the length field still has the focus, so its text may not have been
    // checked yet. toInt() would read an unchecked "1e3" as 0 instead of 1000.
    txtMax_Check();
    n.MaxLength = txtMax->text().toInt();
    // The form last, over the texts it must hold; the way back was offered only while they fit.
    if (workingForm == FileForm::Unicode)
        switchToUnicode(session_);
    else if (!switchToCodePage(session_))
        services_.dialogs->message(codePageRefusal(n), WarningTitle, MsgIcon::Exclamation,
                                   MsgButtons::Ok, 0);

    // Tabs may have been added, removed, moved or restyled, so the main window shows both tabs and
    // text again from the NotePad.
    main_.showTabs();
    main_.showCurrentSheetText();
    main_.tabQel_Click();
    if (QAction *undo = main_.action(Cmd::mnuUndoItem))
        undo->setEnabled(false); // the box holds the sheet anew
    emit session_.events.textsChanged();
    session_.notepad.UnsavedChanges = true;

    const MainView::Pointer was = main_.pointer();
    main_.setPointer(MainView::Pointer::Busy);
    setCursor(Qt::WaitCursor);
    main_.saveNotePad();
    unsetCursor();
    // A pointer that was busy before the save goes to the default one, so the wait pointer does
    // not outlast it.
    main_.setPointer(was == MainView::Pointer::Busy ? MainView::Pointer::Default : was);
    finish(true);
}

void frmOpzioni::cmdQuit_Click()
{
    // Nothing has to be undone: the edits sit in the working values and the widgets, which the
    // next Opening() fills anew.
    finish(false);
}

void frmOpzioni::finish(bool accepted)
{
    // The place is taken while the window is still on the screen, as done() hides it.
    if (isVisible())
        storeWindowPlace(session_, services_.desktop, *this, session_.notepad.OptionsPos);
    done(accepted ? Accepted : Rejected);
}

void frmOpzioni::cmdDefault_Click()
{
    if (services_.dialogs->message(
            QStringLiteral("Do You Want to Restore the Default Settings of Qel?"), WarningTitle,
            MsgIcon::Stop, MsgButtons::YesNo, 1) != MsgAnswer::Yes)
        return;
    // Hides this window and stores its place before the defaults are applied. done() only asks the
    // loop in exec() to end, so the rest of this method still runs before run() goes on, with the
    // main window marked busy.
    finish(false);
    main_.setCurtainCaption(QStringLiteral("Restoring Default Settings..."));
    main_.setProgressValue(0);
    // Paired with rollCurtainUp() on the last line; a return put in between would leave the
    // curtain down.
    main_.rollCurtainDown();
    ApplyDefaultSettings(session_, services_, false);
    // By default the window stands with its right edge one pixel past the screen's.
    const QScreen *screen = main_.widget()->screen();
    // right() is the last pixel inside the screen. On a screen 1920 wide starting at 0 this gives
    // 1919 + 1 - 552 + 1 = 1369 pixels, which at 15 twips per pixel is stored as 20535.
    if (screen)
        session_.notepad.QelPos.Left =
            double(screen->geometry().right() + 1 - 552 + 1) * session_.TwipsPerPixelX;
    main_.refreshFromModel();
    main_.showTabs();
    main_.showCurrentSheetText();
    main_.tabQel_Click();
    session_.notepad.UnsavedChanges = true;
    main_.saveNotePad();
    main_.rollCurtainUp();
}

bool frmOpzioni::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == lstTabs) {
        if (e->type() == QEvent::FocusIn) {
            cmdRename->setDefault(true);
        } else if (e->type() == QEvent::FocusOut) {
            cmdOK->setDefault(true);
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            // The filter sees the key before the list does. It is consumed because it would
            // otherwise travel on to the dialog, whose default button is Rename at this moment,
            // and the question could come twice.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                cmdRename_Click();
                return true;
            }
        }
    } else if (watched == txtMax) {
        // Put off until the events at hand are done: a mouse press that brings the focus sets the
        // cursor right after this event and would undo the selection.
        if (e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, txtMax, [this] { txtMax->selectAll(); });
        else if (e->type() == QEvent::FocusOut)
            txtMax_Check();
    } else if (watched == txtDivide[0] || watched == txtDivide[1]) {
        auto *box = static_cast<EditorBox *>(watched);
        if (e->type() == QEvent::FocusIn) {
            box->selectAll();
            // Enter starts a new line in the separator instead of pressing OK.
            cmdOK->setDefault(false);
        } else if (e->type() == QEvent::FocusOut) {
            cmdOK->setDefault(true);
        }
    }
    return QDialog::eventFilter(watched, e);
}

frmOpzioni *installOptionsWindow(MainView &main, Session &session, Services &services,
                                 Pickers &pickers, const QString &demoText)
{
    // One window serves all the commands below. The main window's widget is its parent and deletes
    // it, so the lambdas may hold a plain pointer.
    auto *w = new frmOpzioni(main, session, services, pickers, demoText);
    main.provideCommand(Cmd::mnuOptionsItem, [w] { w->run(0); });
    if (QAction *a = main.action(Cmd::mnuOptionsItem))
        a->setEnabled(true);
    if (QPushButton *b = main.toolButton(cmdOptions))
        b->setEnabled(true);
    // The start codes run() and Opening() understand: 10 and 11 for the first page, 20 to 23 for
    // the pickers of the second, 30 and 31 for the third. The menu index i must keep the order of
    // the cases there.
    const int programCodes[2] = {10, 11};
    for (int i = 0; i < 2; ++i)
        main.provideCommand(
            Cmd::mnuProgramSettingsItem, [w, code = programCodes[i]] { w->run(code); }, i);
    for (int i = 0; i < 4; ++i)
        main.provideCommand(
            Cmd::mnuNotePadPropertiesItem, [w, i] { w->run(20 + i); }, i);
    for (int i = 0; i < 2; ++i)
        main.provideCommand(
            Cmd::mnuClipBoardHistoryItem, [w, i] { w->run(30 + i); }, i);
    return w;
}

} // namespace qel
