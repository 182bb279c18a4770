/*
 * Shows the facts of the NotePad's file and a table of counts for its sheets in a modal window,
 * with a report that can be copied. The one window made by installStatisticsWindow is reused: each
 * run of the command stores the edited sheet, marks the main window busy and opens the dialog,
 * whose showEvent places it and calls build. build fills the labels and keeps the table and the
 * report, which highlightHeader and followClipboard read later. An event filter on the table box
 * turns focus, mouse and key events into calls of those two. OK and Esc both end in done, which
 * stores the window's place.
 */
#include "ui/windows/frmStat.h"
#include "ui/windows/WindowPlace.h"

#include "notepad/Session.h"
#include "platform/Services.h"
#include "texttools/Statistics.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"

#include "platform/LateText.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools and returns it unchanged; a
// constant at this scope is made before a translator can be installed.
const LateText NoFile{"Statistics", QT_TRANSLATE_NOOP("Statistics", "The File Does NOT Exist!")};

QLabel *label(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The box keeps LF line ends; an offset into the CR LF table moves back by the CRs before it.
int boxOffset(const QString &table, int offset)
{
    // In the table "ab", CR LF, "cd" the c has offset 4; one CR stands before it, so its place in
    // the box is 3.
    return offset - int(QStringView(table).left(offset).count(u'\r'));
}

} // namespace

frmStat::frmStat(MainView &main, Session &session, Services &services)
    : QDialog(main.widget(), Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::MSWindowsFixedSizeDialogHint),
      main_(main), session_(session), services_(services)
{
    setWindowTitle(tr("Qel - Show Current NotePad Statistics"));
    setModal(true);

    imgQel = new QLabel(this);
    imgQel->setPixmap(QPixmap(QStringLiteral(":/icons/1.png")));
    lblFN = label(tr("FileName:"), this);
    lblFP = label(tr("Path:"), this);
    lblSize = label(tr("Size:"), this);
    lblMod = label(tr("Modified:"), this);
    lblAttr = label(tr("Attributes:"), this);
    lblFileName = label(NoFile, this);
    lblPath = label(NoFile, this);
    lblLength = label(NoFile, this);
    lblModified = label(NoFile, this);
    lblR = label(tr("Read-only"), this);
    lblH = label(tr("Hidden"), this);
    lblSheet = label(tr("Sheet:"), this);
    lblParagraph = label(tr("Lines:"), this);
    lblWords = label(tr("Words:"), this);
    lblCharacters = label(tr("Characters:"), this);
    lblStrokes = label(tr("Strokes:"), this);

    txtStat = new QPlainTextEdit(this);
    txtStat->setReadOnly(true);
    txtStat->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtStat->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtStat->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Set after setReadOnly, which changes these flags itself and would replace them.
    txtStat->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setUnderline(true);
    txtStat->setFont(fixed);
    const QFontMetrics fm(fixed);
    const int frame = 2 * txtStat->frameWidth() + int(2 * txtStat->document()->documentMargin());
    // Five text rows, one for each caption beside the table, plus the frame, the margins and the
    // horizontal scroll bar, which is always shown.
    txtStat->setFixedHeight(5 * fm.lineSpacing() + frame +
                            txtStat->horizontalScrollBar()->sizeHint().height() + 4);
    txtStat->setMinimumWidth(fm.horizontalAdvance(QString(58, u'0')) + frame);
    // Focus and key events arrive at the box itself, mouse events at its viewport, so the filter
    // has to watch both.
    txtStat->installEventFilter(this);
    txtStat->viewport()->installEventFilter(this);

    cmdRefresh = new QPushButton(tr("&Refresh"), this);
    cmdCopy = new QPushButton(tr("&Copy"), this);
    cmdOK = new QPushButton(tr("&OK"), this);
    cmdRefresh->setEnabled(false);
    cmdCopy->setEnabled(false);
    cmdOK->setDefault(true);
    // Without this, focus on Refresh or Copy would make that button the default; now Enter goes on
    // meaning OK.
    cmdRefresh->setAutoDefault(false);
    cmdCopy->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &frmStat::cmdOK_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmStat::cmdRefresh_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &frmStat::cmdCopy_Click);

    // Refresh saves first: it is there while the NotePad has changes to save.
    connect(&session_.events, &NotePadEvents::unsavedChanged, cmdRefresh, &QPushButton::setEnabled);

    auto *facts = new QGridLayout;
    facts->addWidget(imgQel, 0, 0, 5, 1, Qt::AlignTop);
    QLabel *const captions[] = {lblFN, lblFP, lblSize, lblMod, lblAttr};
    QLabel *const values[] = {lblFileName, lblPath, lblLength, lblModified};
    for (int r = 0; r < 5; ++r) {
        captions[r]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        facts->addWidget(captions[r], r, 1);
        if (r < 4)
            facts->addWidget(values[r], r, 2);
    }
    auto *attributes = new QHBoxLayout;
    for (QLabel *l : {lblR, lblH})
        attributes->addWidget(l);
    attributes->addStretch();
    facts->addLayout(attributes, 4, 2);
    facts->setColumnStretch(2, 1);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    // Brings the captions level with the first table row. Each caption is then exactly one line of
    // the table's font high, with no spacing between them, so caption and row stay side by side
    // all the way down.
    titles->setContentsMargins(0, txtStat->frameWidth() + 4, 0, 0);
    for (QLabel *l : {lblSheet, lblParagraph, lblWords, lblCharacters, lblStrokes}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFixedHeight(fm.lineSpacing());
        titles->addWidget(l);
    }
    titles->addStretch();
    auto *table = new QHBoxLayout;
    table->addLayout(titles);
    table->addWidget(txtStat, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdRefresh, cmdCopy, cmdOK}) {
        b->setMinimumWidth(81);
        buttons->addWidget(b);
    }

    auto *all = new QVBoxLayout(this);
    all->addLayout(facts);
    all->addLayout(table);
    all->addLayout(buttons);
    // The window takes the size its contents ask for, so a long path widens it, and the user
    // cannot resize it.
    all->setSizeConstraint(QLayout::SetFixedSize);
}

void frmStat::build()
{
    main_.setPointer(MainView::Pointer::Busy);
    setCursor(Qt::WaitCursor);
    // The alternation of highlightHeader begins anew with each new table.
    toggle_ = 0;
    txtStat->clear();

    const Session &ses = session_;
    // Counts the stored sheets, not the editor's text, so the sheet being edited must have been
    // stored before this runs.
    const Statistics st =
        buildStatistics(ses.notepad, readFileFacts(ses.ProgramDirectory, ses.CurrentNotePadFile));
    lblFileName->setText(st.fileName);
    lblPath->setText(st.path);
    lblLength->setText(st.length);
    lblModified->setText(st.modified);
    // Paired with st.attributes by position, read-only first and hidden second; a label is greyed
    // when its attribute is not set. The list may not hold more entries than there are labels
    // here.
    QLabel *const flags[] = {lblR, lblH};
    for (size_t i = 0; i < st.attributes.size(); ++i)
        flags[i]->setEnabled(st.attributes[i]);
    table_ = st.table;
    report_ = st.report;
    // table_ keeps its CRs, because highlightHeader gets offsets into that form and converts them
    // with boxOffset.
    txtStat->setPlainText(QString(table_).remove(u'\r'));

    cmdRefresh->setEnabled(session_.notepad.UnsavedChanges);
    followClipboard();
    unsetCursor();
    main_.setPointer(MainView::Pointer::Default);
    // A box that already has the focus gets no new focus event from setFocus, so the highlight is
    // then called directly. Doing both would flip toggle_ twice.
    if (txtStat->hasFocus())
        highlightHeader();
    else
        txtStat->setFocus(Qt::OtherFocusReason); // its focus handling highlights
}

void frmStat::cmdOK_Click()
{
    done(QDialog::Accepted);
}

void frmStat::done(int r)
{
    // The place is taken before QDialog::done hides the window, and only from a window that is on
    // the screen.
    if (isVisible())
        storeWindowPlace(session_, services_.desktop, *this, session_.notepad.StatisticsPos);
    QDialog::done(r);
}

void frmStat::cmdRefresh_Click()
{
    if (!session_.notepad.UnsavedChanges)
        return;
    // Saving comes first, so that build reads the file's facts as they are after the save.
    main_.saveNotePad();
    build();
}

void frmStat::cmdCopy_Click()
{
    Clipboard &cb = *services_.clipboard;
    cb.clear();
    cb.setText(report_);
    cmdCopy->setEnabled(false);
}

// Copy is available while the clipboard holds something other than the report. This is asked after
// each build and after keys and mouse releases in the table, since part of the table may have been
// copied there.
void frmStat::followClipboard()
{
    cmdCopy->setEnabled(services_.clipboard->text() != report_);
}

// Selects the range that headerHighlight gives for the current sheet and toggle_, then flips
// toggle_ between 0 and 1, so that repeated clicks take turns between its two answers. Without a
// range, both the selection and toggle_ stay as they are.
void frmStat::highlightHeader()
{
    const std::optional<TableRange> r =
        headerHighlight(table_, session_.notepad.CurrentSheet, toggle_);
    if (!r)
        return;
    const int start = boxOffset(table_, r->start);
    const int end = boxOffset(table_, r->start + r->length);
    QTextCursor c = txtStat->textCursor();
    // characterCount includes the closing paragraph mark, so the last valid position is one less:
    // for "abc" it is 4 and positions end at 3. A position beyond that would be refused by the
    // cursor.
    c.setPosition(std::min(start, int(txtStat->document()->characterCount() - 1)));
    c.setPosition(std::min(end, int(txtStat->document()->characterCount() - 1)),
                  QTextCursor::KeepAnchor);
    txtStat->setTextCursor(c);
    toggle_ = 1 - toggle_;
}

void frmStat::showEvent(QShowEvent *e)
{
    placeWindow(session_, *this, session_.notepad.StatisticsPos, *main_.widget());
    QDialog::showEvent(e);
    build();
}

bool frmStat::eventFilter(QObject *watched, QEvent *e)
{
    const QEvent::Type t = e->type();
    // Coming back to the window is no new focus for the table.
    const bool focusIn = t == QEvent::FocusIn &&
                         static_cast<QFocusEvent *>(e)->reason() != Qt::ActiveWindowFocusReason &&
                         static_cast<QFocusEvent *>(e)->reason() != Qt::PopupFocusReason;
    const bool highlight = (watched == txtStat && focusIn) ||
                           (watched == txtStat->viewport() &&
                            (t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick));
    // After the box has handled the event, so its own caret does not undo the highlight.
    if (highlight)
        QTimer::singleShot(0, this, [this] { highlightHeader(); });
    if ((watched == txtStat && t == QEvent::KeyRelease) ||
        (watched == txtStat->viewport() && t == QEvent::MouseButtonRelease))
        QTimer::singleShot(0, this, [this] { followClipboard(); });
    // The events are only observed; the box still handles them itself.
    return QDialog::eventFilter(watched, e);
}

void installStatisticsWindow(MainView &main, Session &session, Services &services)
{
    // The main window's widget is the parent and deletes the dialog, so the command can hold a
    // plain pointer.
    auto *stat = new frmStat(main, session, services);
    main.provideCommand(Cmd::mnuStatItem, [&main, stat] {
        if (main.isBusy())
            return;
        // Stored before exec, as build counts the stored sheets. The busy mark lasts until the
        // dialog closes and makes a second call return at the check above.
        main.storeCurrentSheet();
        main.setBusy(true);
        stat->exec();
        main.setBusy(false);
    });
    main.action(Cmd::mnuStatItem)->setEnabled(true);
}

} // namespace qel
