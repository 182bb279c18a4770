/*
 * Provides the about window and the help viewer and ties both to their menu commands. frmInfo
 * shows the program's details and a read-me; an event filter on its child widgets turns mouse
 * moves and clicks on the two addresses into a tool-tip label and a copy to the clipboard.
 * HelpViewer::run() loads a help file into a list whose rows match the positions of the topics,
 * which showTopic() and filter() rely on. installAboutWindow() creates each window once as a child
 * of the main window; the read-me is fetched when the about window first opens, the help file at
 * each run.
 */
#include "ui/windows/frmInfo.h"

#include "notepad/Session.h"
#include "platform/DataFolders.h"
#include "platform/Services.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/windows/WindowPlace.h"

#include "platform/LateText.h"
#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace qel {

namespace {

const QString HomePage = QStringLiteral(QEL_HOMEPAGE_URL);
const QString EMail = QStringLiteral(QEL_EMAIL_ADDRESS);

const LateText UsingHelpText{
    "qel::HelpViewer",
    QT_TRANSLATE_NOOP("qel::HelpViewer",
                      "Choose a topic in the list to read it. Type a word in the search line to "
                      "list only the topics that contain it; Enter shows the first of them.\nThe "
                      "window stays open beside Qel; close it when you no longer need it.")};

// Without a clipboard service the text is empty and so differs from any non-empty address:
// toolTipText() then goes on offering the click.
QString clipboardText(const Services &services)
{
    return services.clipboard ? services.clipboard->text() : QString();
}

} // namespace

frmInfo::frmInfo(QWidget *parent, Session &session, Services &services, const QString &readMe,
                 bool warning)
    : QDialog(parent, Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      session_(session), services_(services)
{
    setWindowTitle(tr("Qel - Informations About Qel"));
    setModal(true);
    setMouseTracking(true);

    fraProgram = new QGroupBox(QStringLiteral("Qel by Brenhold"), this);
    QFont title(QStringLiteral("Times New Roman"));
    title.setStyleHint(QFont::Serif);
    title.setPointSizeF(15.75);
    title.setBold(true);
    fraProgram->setFont(title);
    // Every attribute set, so the labels keep it instead of inheriting the frame's title font.
    QFont normal = font();
    normal.setFamily(normal.family());
    normal.setPointSizeF(normal.pointSizeF());
    normal.setBold(false);
    auto label = [&](const QString &text) {
        auto *l = new QLabel(text, fraProgram);
        l->setFont(normal);
        l->setTextFormat(Qt::PlainText);
        // Sends mouse moves while no button is pressed. Without it eventFilter() would show the
        // tool-tip label only during a drag.
        l->setMouseTracking(true);
        return l;
    };
    lblVersion = label(tr("Version %1 - For Linux").arg(ProgramVersion));
    QFont bold = normal;
    bold.setBold(true);
    lblVersion->setFont(bold);
    lblURLLabel = label(tr("URL:"));
    lblURL = label(HomePage);
    lblEMailLabel = label(tr("eMail:"));
    lblEMail = label(EMail);
    QFont link = normal;
    link.setUnderline(true);
    for (QLabel *l : {lblURL, lblEMail}) {
        l->setFont(link);
        l->setForegroundRole(QPalette::Link);
        l->setCursor(Qt::UpArrowCursor);
    }
    auto *grid = new QGridLayout(fraProgram);
    grid->addWidget(lblVersion, 0, 0, 1, 2);
    grid->addWidget(lblURLLabel, 1, 0, Qt::AlignRight);
    grid->addWidget(lblURL, 1, 1);
    grid->addWidget(lblEMailLabel, 2, 0, Qt::AlignRight);
    grid->addWidget(lblEMail, 2, 1);
    grid->setColumnStretch(1, 1);

    const QPixmap icon(QStringLiteral(":/icons/1.png"));
    picQelsx = new QLabel(this);
    picQeldx = new QLabel(this);
    for (QLabel *p : {picQelsx, picQeldx}) {
        p->setPixmap(icon);
        // A focus that lands on a picture goes on to OK.
        p->setFocusPolicy(Qt::ClickFocus);
        p->setMouseTracking(true);
    }
    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setMinimumWidth(81);
    cmdOK->setMouseTracking(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    txtReadMe = new QPlainTextEdit(this);
    txtReadMe->setReadOnly(true);
    // Has to follow setReadOnly(), which replaces the interaction flags with its own. The keyboard
    // flag gives the box a caret, so that text can also be selected with the keys.
    txtReadMe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtReadMe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = txtReadMe->palette();
    // The button colour as background shows that the box is not for typing.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    // The selection stays visible when the box loses the focus.
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Active, QPalette::HighlightedText));
    txtReadMe->setPalette(pal);
    setReadMe(readMe, warning);
    const QFontMetrics fm(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Room for 82 digits and 22 lines of the fixed font. As the layout fixes the window to its
    // size hint, this minimum largely decides how big the window is.
    txtReadMe->setMinimumSize(fm.horizontalAdvance(QString(82, u'0')) + 30, 22 * fm.lineSpacing());
    // The viewport, not the box around it, receives the mouse moves over the text.
    txtReadMe->viewport()->setMouseTracking(true);

    // Stands in no layout, so that showToolTip() can move it freely over the other widgets.
    lblToolTip = new QLabel(this);
    lblToolTip->setFrameShape(QFrame::Box);
    lblToolTip->setAutoFillBackground(true);
    lblToolTip->setBackgroundRole(QPalette::Window);
    lblToolTip->setForegroundRole(QPalette::WindowText);
    lblToolTip->setTextFormat(Qt::PlainText);
    lblToolTip->setMouseTracking(true);
    lblToolTip->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(picQelsx);
    buttons->addWidget(cmdOK);
    buttons->addWidget(picQeldx);
    buttons->addStretch();
    auto *all = new QVBoxLayout(this);
    all->addWidget(fraProgram);
    all->addLayout(buttons);
    all->addWidget(txtReadMe, 1);
    all->setSizeConstraint(QLayout::SetFixedSize);

    // Must stay behind the creation of the last widget: findChildren() sees only what exists now,
    // and a widget added later would neither hide the tool-tip label nor pass its events to
    // eventFilter(). The search goes down all levels and so includes the labels in the frame and
    // the read-me's viewport.
    for (QWidget *wd : findChildren<QWidget *>())
        wd->installEventFilter(this);
}

void frmInfo::setReadMe(const QString &text, bool warning)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (warning) {
        font.setBold(true);
        font.setPointSizeF(11);
    }
    txtReadMe->setFont(font);
    txtReadMe->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Lets the next showing scroll to the contents again, since a new text has lost the old caret
    // position.
    firstActivation_ = true;
}

QString frmInfo::toolTipText(QLabel *address) const
{
    // Compared afresh at each call, so the text turns to "Good!" right after a click and back once
    // something else is copied.
    const bool held = clipboardText(services_) == address->text();
    if (address == lblURL)
        return held ? tr(" Good! Now You Can Paste the URL of \n  the HomePage in Your "
                         "WWW Browser. ")
                    : tr(" Click to Copy the URL of the HomePage. ");
    return held ? tr(" Good! Now You Can Paste the \n  Address in Your eMail Program. ")
                : tr(" Click to Copy the eMail Address. ");
}

// Centres the label under the pointer without letting it start left of the window. Called for each
// move over an address, so the label follows the pointer, and once more after a click to change
// its text.
void frmInfo::showToolTip(QLabel *address, const QPoint &globalPos)
{
    lblToolTip->setText(toolTipText(address));
    lblToolTip->adjustSize();
    const QPoint at = mapFromGlobal(globalPos);
    int left = std::max(0, at.x() - lblToolTip->width() / 2);
    // No number here is used
    if (address == lblURL)
        left = std::min(left, std::max(0, picQelsx->x() - 1 - lblToolTip->width()));
    // Below the pointer, as a move over the label itself counts as a move off the address and
    // hides it again.
    int top = at.y() + 17;
    if (address == lblEMail && lblToolTip->text().contains(u'\n'))
        top = std::min(top, 142);
    // Example for the URL: with the pointer at x 250, a label 200 wide and the left picture at x
    // 300, centring gives 150, but the limit 300 - 1 - 200 = 99 wins, so the picture stays
    // uncovered.
    lblToolTip->move(left, top);
    lblToolTip->raise();
    lblToolTip->show();
    setCursor(Qt::UpArrowCursor);
}

void frmInfo::hideToolTip()
{
    lblToolTip->hide();
    unsetCursor();
}

// Places the window, then chooses the caret and selection in the read-me. A text with the
// acknowledgements heading is scrolled once after each setReadMe(), so later showings keep the
// place where the user left it; a text without it has its warning title looked up and selected at
// each showing.
void frmInfo::showEvent(QShowEvent *e)
{
    if (parentWidget())
        placeWindow(session_, *this, session_.notepad.AboutPos, *parentWidget());
    QDialog::showEvent(e);
    // The same window object is shown again and again, so the label may still be out from the last
    // time.
    hideToolTip();
    const QString text = txtReadMe->toPlainText();
    const qsizetype p = text.indexOf(QLatin1String("A. Acknowledgements"));
    QTextCursor c = txtReadMe->textCursor();
    const int end = int(text.size());
    if (p < 0) {
        const qsizetype w = text.indexOf(QLatin1String(" Qel Warning! "));
        if (w > 0) {
            c.setPosition(int(w));
            // The 14 characters are the whole search text, its blanks at both ends included.
            c.setPosition(int(w) + 14, QTextCursor::KeepAnchor);
            txtReadMe->setTextCursor(c);
        }
    } else if (firstActivation_) {
        firstActivation_ = false;
        // The caret near the end scrolls the box; the contents' title then shows near its top.
        c.setPosition(std::min(end, int(p) + 1 + 21));
        txtReadMe->setTextCursor(c);
        txtReadMe->ensureCursorVisible();
        const qsizetype t = text.indexOf(QLatin1String("0. Table of Contents\t"));
        if (t >= 0) {
            // The title itself, past "0. ".
            c.setPosition(std::min(end, int(t) + 3));
            // 3 skips "0. " and 17 is the length of "Table of Contents"; the limit to the text's
            // end keeps both positions valid.
            c.setPosition(std::min(end, int(t) + 3 + 17), QTextCursor::KeepAnchor);
            txtReadMe->setTextCursor(c);
        }
    }
    txtReadMe->setFocus(Qt::OtherFocusReason);
}

// accept() and reject() both end here, so the place is stored whichever way the window closes. It
// has to be read before QDialog::done() hides the window.
void frmInfo::done(int r)
{
    if (isVisible())
        storeWindowPlace(session_, services_.desktop, *this, session_.notepad.AboutPos);
    QDialog::done(r);
}

bool frmInfo::eventFilter(QObject *watched, QEvent *e)
{
    auto *address = qobject_cast<QLabel *>(watched);
    // From here on address is set only for the two address labels and null for whatever else is
    // watched, other labels included.
    if (address != lblURL && address != lblEMail)
        address = nullptr;
    switch (e->type()) {
    case QEvent::MouseMove:
        if (address)
            showToolTip(address, static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
        else
            hideToolTip();
        break;
    case QEvent::MouseButtonPress:
        if (address && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            if (Clipboard *cb = services_.clipboard) {
                // Without a clipboard service this is skipped, but the label is still shown, with
                // its text unchanged.
                cb->clear();
                cb->setText(address->text());
            }
            showToolTip(address, static_cast<QMouseEvent *>(e)->globalPosition().toPoint());
            return true;
        }
        break;
    case QEvent::FocusIn:
        // The pictures take the focus on a click and hand it straight on to the button.
        if (watched == picQelsx || watched == picQeldx)
            cmdOK->setFocus(Qt::OtherFocusReason);
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, e);
}

HelpViewer::HelpViewer(QWidget *parent) : QDialog(parent, Qt::Window)
{
    setWindowTitle(tr("Qel Help"));
    txtSearch = new QLineEdit(this);
    txtSearch->setPlaceholderText(tr("Search for a word"));
    txtSearch->setClearButtonEnabled(true);
    lstTopics = new QListWidget(this);
    txtTopic = new QPlainTextEdit(this);
    txtTopic->setReadOnly(true);
    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(txtSearch);
    leftLayout->addWidget(lstTopics);
    auto *split = new QSplitter(this);
    split->addWidget(left);
    split->addWidget(txtTopic);
    // Only the topic text grows with the window; the list keeps its width.
    split->setStretchFactor(1, 1);
    auto *all = new QVBoxLayout(this);
    all->addWidget(split);
    resize(860, 380);
    split->setSizes({220, 640});
    connect(lstTopics, &QListWidget::currentRowChanged, this, &HelpViewer::showTopic);
    connect(txtSearch, &QLineEdit::textChanged, this, &HelpViewer::filter);
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] {
        // Enter takes the first line the filter left visible. If none is left, nothing changes.
        // Selecting the row shows its topic through currentRowChanged.
        for (int i = 0; i < lstTopics->count(); ++i)
            if (!lstTopics->item(i)->isHidden()) {
                lstTopics->setCurrentRow(i);
                return;
            }
    });
}

// Reads the help file anew, fills the list and picks the first topic by command. The window is not
// modal: show() returns at once, and a viewer that is already open is reused and brought to the
// front.
void HelpViewer::run(const QString &helpFile, Command command, int context)
{
    QByteArray content;
    QString error;
    // A pipe or a device in the help file's place is not read (nor waited on).
    topics_ = readWholeFile(helpFile, 16 * 1024 * 1024, content, error)
                  ? parseHelpFile(QString::fromUtf8(content))
                  : QList<HelpTopic>();
    // Holds back currentRowChanged until run() returns, so that clearing the list does not reach
    // showTopic(). The topic chosen below is therefore shown by a direct call.
    const QSignalBlocker block(lstTopics);
    lstTopics->clear();
    for (const HelpTopic &t : std::as_const(topics_))
        lstTopics->addItem(t.title);
    txtSearch->clear();
    filter(QString());
    lstTopics->setCurrentRow(-1);
    txtTopic->setPlainText(
        topics_.isEmpty() ? tr("The help file \"%1\" has no topics.").arg(helpFile) : QString());
    // Contents and Search start with the first topic, Context with the one of the given number. A
    // number that is not found leaves the row at -1, with no line selected and the text empty; of
    // several topics with the same number the last one wins.
    int row = topics_.isEmpty() ? -1 : 0;
    if (command == Command::Context) {
        row = -1;
        for (int i = 0; i < topics_.size(); ++i)
            if (topics_[i].number == context)
                row = i;
    }
    if (command == Command::UsingHelp) {
        // Replaces even the message about missing topics, as this text does not come from the help
        // file.
        txtTopic->setPlainText(UsingHelpText);
    } else if (row >= 0) {
        lstTopics->setCurrentRow(row);
        showTopic(row);
    }
    show();
    raise();
    activateWindow();
    if (command == Command::Search)
        txtSearch->setFocus(Qt::OtherFocusReason);
}

void HelpViewer::showTopic(int row)
{
    // The row is -1 when the list has no current line; the text already shown then stays.
    if (row >= 0 && row < topics_.size())
        txtTopic->setPlainText(topics_[row].text);
}

// Hides lines instead of removing them, so that a list row remains the index of its topic in
// topics_. A topic stays visible when its title or its text contains the keyword in any letter
// case; a keyword of blanks only is trimmed to nothing and shows them all.
void HelpViewer::filter(const QString &keyword)
{
    const QString k = keyword.trimmed();
    for (int i = 0; i < lstTopics->count() && i < topics_.size(); ++i)
        lstTopics->item(i)->setHidden(!k.isEmpty() &&
                                      !topics_[i].title.contains(k, Qt::CaseInsensitive) &&
                                      !topics_[i].text.contains(k, Qt::CaseInsensitive));
}

// The commands keep references to main and session, and frmInfo to session and services, so all
// three must outlive the windows and commands set up here.
void installAboutWindow(MainView &main, Session &session, Services &services,
                        std::function<QString()> readMe, std::function<bool()> readMeIsWarning)
{
    auto *about = new frmInfo(main.widget(), session, services, QString());
    // Start-up reads the read-me only after the commands are installed.
    main.provideCommand(Cmd::mnuAboutItem,
                        [&main, about, readMe, readMeIsWarning, loaded = false]() mutable {
                            if (main.isBusy())
                                return;
                            // Fetched at the first opening and then kept, so that later ones do
                            // not reset the text and the caret. With an empty readMe function the
                            // window opens without text.
                            if (!loaded && readMe) {
                                about->setReadMe(readMe(), readMeIsWarning && readMeIsWarning());
                                loaded = true;
                            }
                            main.storeCurrentSheet();
                            main.setBusy(true);
                            // exec() returns only when the window is closed. The busy state covers
                            // that time, and the check at the top turns away a second call
                            // meanwhile.
                            about->exec();
                            main.setBusy(false);
                        });
    main.action(Cmd::mnuAboutItem)->setEnabled(true);

    auto *viewer = new HelpViewer(main.widget());
    // The position in this array is the index of the help menu item that runs the command, so the
    // order must follow the menu.
    const HelpViewer::Command commands[4] = {
        HelpViewer::Command::Contents, HelpViewer::Command::Search, HelpViewer::Command::UsingHelp,
        HelpViewer::Command::Context};
    for (int i = 0; i < 4; ++i) {
        const HelpViewer::Command command = commands[i];
        main.provideCommand(
            Cmd::mnuHelpItem,
            [&main, &session, viewer, command] {
                main.windowFlags().SkipNextActivation = true;
                // The topic number 700 goes along with each command, but run() looks at it only
                // for Context.
                viewer->run(companionFilePath(session.ProgramDirectory, QStringLiteral("Qel.hlp")),
                            command, 700);
                // An always-on-top main window would cover the viewer.
                if (main.action(Cmd::mnuTopItem)->isChecked() && main.hooks().systemTray)
                    main.hooks().systemTray();
                else if (EditorBox *box = main.currentBox())
                    box->setFocus();
            },
            i);
        main.action(Cmd::mnuHelpItem, i)->setEnabled(true);
    }
    main.toolButton(cmdHelp)->setEnabled(true);
}

} // namespace qel
