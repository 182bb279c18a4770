/*
 * Runs the modeless find and replace window and carries its results into the editor. The searching
 * is done on the stored sheets by qel::findNext, replaceAll and countAll, so a command stores the
 * edited sheet first and afterwards selects the match, switches the tab or sets the changed text.
 * The options live in the NotePad: optionClicked writes them and showWindow reads them back. Each
 * command runs between beginCommand and endCommand, which keep the main window busy. open_ tells
 * whether the user has the window open, which stays true while it is hidden together with the main
 * window; the menu item and the tool button follow it.
 */
#include "ui/windows/frmTrova.h"

#include "notepad/Session.h"
#include "platform/Services.h"
#include "texttools/FindReplace.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/windows/WindowPlace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

namespace qel {

namespace {

// Holds back the plain notices of a command until the editor shows its result; questions still
// go through at once.
class HeldNotices final : public Dialogs {
public:
    // inner is not owned and must outlive this object. It may be null: questions are then answered
    // with No, input gives nothing and notices are dropped.
    explicit HeldNotices(Dialogs *inner) : inner_(inner) {}
    // Shows what is still held when the scope is left; after an explicit release the list is empty
    // and nothing appears twice.
    ~HeldNotices() override { release(); }
    HeldNotices(const HeldNotices &) = delete;
    HeldNotices &operator=(const HeldNotices &) = delete;

    MsgAnswer message(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons,
                      int defaultButton) override
    {
        if (buttons != MsgButtons::Ok)
            return inner_ ? inner_->message(text, title, icon, buttons, defaultButton)
                          : MsgAnswer::No;
        // The caller gets its answer at once, which is possible because a notice with a single
        // button has only this one.
        held_.append({text, title, icon, defaultButton});
        return MsgAnswer::Ok;
    }
    std::optional<QString> input(const QString &prompt, const QString &title,
                                 const QString &initial, int left, int top) override
    {
        return inner_ ? inner_->input(prompt, title, initial, left, top) : std::nullopt;
    }
    // Shows what was held, in order.
    void release()
    {
        // The list is emptied before the first notice appears. A message box runs its own event
        // loop, and a release during it must not show the same notices again.
        const auto held = std::exchange(held_, {});
        for (const Notice &n : held)
            if (inner_)
                inner_->message(n.text, n.title, n.icon, MsgButtons::Ok, n.defaultButton);
    }

private:
    struct Notice {
        QString text, title;
        MsgIcon icon;
        int defaultButton;
    };
    Dialogs *inner_;
    QList<Notice> held_;
};

} // namespace

frmTrova::frmTrova(MainView &main, Session &session, Services &services, SearchState &search)
    : QDialog(main.widget(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(main),
      mainWindow_(main.widget()), session_(session), services_(services), search_(search)
{
    setObjectName(QStringLiteral("frmTrova"));
    setWindowTitle(QStringLiteral("Qel - Find & Replace a Text in the Sheets"));
    setModal(false);

    txtTrova = new EditorBox(false, services_, this);
    txtSostituisci = new EditorBox(false, services_, this);
    for (EditorBox *box : {txtTrova, txtSostituisci}) {
        box->setNotePad(&session_, false);
        box->setTabChangesFocus(true);
        box->setFixedHeight(56);
        box->setMinimumWidth(300);
        box->installEventFilter(this);
    }
    auto *lblTrova = new QLabel(QStringLiteral("Fi&nd What:"), this);
    // The buddy also matters to accessKeyTarget, which passes over labels that have none.
    lblTrova->setBuddy(txtTrova);
    auto *lblSostituisci = new QLabel(QStringLiteral("Re&place With:"), this);
    lblSostituisci->setBuddy(txtSostituisci);

    chkDifferenze = new QCheckBox(QStringLiteral("&Match Case."), this);
    chkParola = new QCheckBox(QStringLiteral("Match &Whole Word."), this);
    chkDirezione = new QCheckBox(QStringLiteral("Search &Backward."), this);
    chkDove = new QCheckBox(QStringLiteral("&Search in All the Sheets."), this);
    chkDove->setChecked(true);

    cmdTrova = new QPushButton(QStringLiteral("&Find Next"), this);
    cmdCount = new QPushButton(QStringLiteral("C&ount All"), this);
    cmdSostituisci = new QPushButton(QStringLiteral("&Replace"), this);
    cmdTutto = new QPushButton(QStringLiteral("Replace &All"), this);
    cmdAnnulla = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdTrova->setDefault(true);
    // Off until there is something to work on; refreshCommands and refreshReplace decide from then
    // on.
    for (QPushButton *b : {cmdTrova, cmdCount, cmdSostituisci, cmdTutto})
        b->setEnabled(false);

    auto *grid = new QGridLayout(this);
    grid->addWidget(lblTrova, 0, 0);
    grid->addWidget(txtTrova, 1, 0);
    grid->addWidget(lblSostituisci, 2, 0);
    grid->addWidget(txtSostituisci, 3, 0);
    auto *options = new QGridLayout;
    options->addWidget(chkDifferenze, 0, 0);
    options->addWidget(chkParola, 0, 1);
    options->addWidget(chkDirezione, 1, 0);
    options->addWidget(chkDove, 1, 1);
    grid->addLayout(options, 4, 0);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {cmdTrova, cmdCount, cmdSostituisci, cmdTutto})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdAnnulla);
    grid->addLayout(buttons, 0, 1, 5, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtTrova, &QPlainTextEdit::textChanged, this, &frmTrova::findTextChanged);
    // clicked, not toggled: setChecked does not emit it, so showWindow can load the boxes one
    // after the other without optionClicked writing a half-loaded set back into the NotePad.
    for (QCheckBox *c : {chkDifferenze, chkParola, chkDirezione, chkDove})
        connect(c, &QCheckBox::clicked, this, &frmTrova::optionClicked);
    connect(cmdTrova, &QPushButton::clicked, this, &frmTrova::cmdTrova_Click);
    connect(cmdCount, &QPushButton::clicked, this, &frmTrova::cmdCount_Click);
    connect(cmdSostituisci, &QPushButton::clicked, this, &frmTrova::cmdSostituisci_Click);
    connect(cmdTutto, &QPushButton::clicked, this, &frmTrova::cmdTutto_Click);
    // Releasing cmdFind is what hides the window.
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmTrova::mnuFindItem_Click);

    // Replace follows the editor's selection also while the window is hidden: F3 reads it to
    // decide where to begin, and a stale state would step over a match at the caret.
    for (EditorBox *box : {main_.box(0), main_.box(1)}) {
        connect(box, &QPlainTextEdit::selectionChanged, this, &frmTrova::refreshReplace);
        connect(box, &QPlainTextEdit::textChanged, this, &frmTrova::refreshReplace);
    }
    connect(main_.tabBar(), &QTabBar::currentChanged, this, &frmTrova::refreshReplace);
    main_.whenActivated(this, [this] { refreshAllSheets(); });

    // cmdFind is a push-style check box that stays down exactly while the window is open; its
    // own press and release would otherwise leave it up.
    QPushButton *findButton = main_.toolButton(cmdFind);
    connect(findButton, &QPushButton::toggled, this, [this, findButton](bool down) {
        // setChecked emits toggled once more, but down then equals open_, so the correction ends
        // after one round.
        if (down != open_)
            findButton->setChecked(open_);
    });
    // Lets eventFilter hide this window with the main window and show it again with it.
    mainWindow_->installEventFilter(this);
}

QString frmTrova::findText() const
{
    return txtTrova->text();
}

QString frmTrova::replacementText() const
{
    return txtSostituisci->text();
}

bool frmTrova::isOpen() const
{
    return open_;
}

FindOptions frmTrova::options() const
{
    return FindOptions::of(session_.notepad);
}

// Decides whether Replace applies to the current selection. A match has exactly the length of the
// find text: for "cat" a selection of four characters is turned down before any text is compared,
// and an empty find text matches nothing.
bool frmTrova::selectionIsMatch() const
{
    const EditorBox *box = main_.currentBox();
    const QString find = findText();
    // Lengths first: a long selection is not worth copying when it cannot be a match.
    if (find.isEmpty() || box->selLength() != find.size())
        return false;
    // The NotePad's own setting: a NotePad loaded while the window was hidden brings its own.
    return qel::selectionIsMatch(box->selectedText(), find, session_.notepad.FindMatchCase,
                                 session_.notepad.Form);
}

void frmTrova::refreshReplace()
{
    cmdSostituisci->setEnabled(selectionIsMatch());
}

void frmTrova::refreshCommands()
{
    const bool some = !txtTrova->document()->isEmpty();
    for (QPushButton *b : {cmdCount, cmdTrova, cmdTutto})
        b->setEnabled(some);
    // Kept in step with the buttons, as this command also works while the window is hidden.
    main_.action(Cmd::mnuNextItem)->setEnabled(some);
}

void frmTrova::refreshAllSheets()
{
    // With one sheet there is nothing to choose. The box is only disabled and keeps its check
    // mark, so the choice is still there once a second sheet exists.
    chkDove->setEnabled(session_.notepad.NumberOfSheets >= 2);
}

void frmTrova::findTextChanged()
{
    search_.SearchRestart = true;
    refreshCommands();
    refreshReplace();
    main_.action(Cmd::mnuNextItem)->setText(findNextCaption(findText()));
}

void frmTrova::optionClicked()
{
    NotePad &n = session_.notepad;
    n.FindMatchCase = chkDifferenze->isChecked();
    n.FindBackward = chkDirezione->isChecked();
    n.FindAllSheets = chkDove->isChecked();
    n.FindWholeWord = chkParola->isChecked();
    search_.SearchRestart = true;
    // Of the four options only this one enters into selectionIsMatch, so the others cannot change
    // the state of Replace.
    if (sender() == chkDifferenze)
        refreshReplace();
}

// ---- showing and hiding -----------------------------------------------------------------------

void frmTrova::syncFindButton()
{
    // open_ must have its new value before this runs: the button's toggled handler compares with
    // it and would turn the change back.
    main_.action(Cmd::mnuFindItem)->setChecked(open_);
    main_.toolButton(cmdFind)->setChecked(open_);
}

void frmTrova::mnuFindItem_Click()
{
    if (toggleBusy_)
        return;
    // Showing, hiding and moving the focus can send events that lead back here; such a call
    // returns at once, and the flag is restored on leaving.
    QScopedValueRollback guard(toggleBusy_, true);
    main_.storeCurrentSheet();
    if (open_) {
        hideWindow();
        main_.currentBox()->setFocus();
    } else {
        showWindow();
    }
}

void frmTrova::showWindow()
{
    // Set before anything else, because syncFindButton and the activation handling in changeEvent
    // read it.
    open_ = true;
    hiddenWithMain_ = false;
    syncFindButton();
    const NotePad &n = session_.notepad;
    // Loaded at each opening, since another NotePad with other options may have been loaded while
    // the window was closed.
    chkDifferenze->setChecked(n.FindMatchCase);
    chkDirezione->setChecked(n.FindBackward);
    chkDove->setChecked(n.FindAllSheets);
    chkParola->setChecked(n.FindWholeWord);
    refreshCommands();
    refreshAllSheets();
    refreshReplace();
    placeFromModel();
    show();
    raise();
    activateWindow();
}

void frmTrova::hideWindow()
{
    // Needs a window that is still on the screen. When it was hidden along with the main window,
    // eventFilter has already stored the place.
    if (isVisible())
        storePosition();
    open_ = false;
    hiddenWithMain_ = false;
    syncFindButton();
    hide();
}

// Closes without storing the sheet or moving the focus, unlike mnuFindItem_Click, and does nothing
// when the window is not open.
void frmTrova::closeWindow()
{
    if (open_)
        hideWindow();
}

void frmTrova::placeFromModel()
{
    const WindowPos &p = session_.notepad.FindPos;
    const bool unplaced = p.Left == 0 && p.Top == 0; // a fresh NotePad: over the main window
    adjustSize();
    // Enough of it stays on the desktop to be dragged back.
    const QPoint at = windowPlace(session_, *this, p, *main_.widget(), QSize(100, 100));
    {
        // Keeps moveEvent from storing this move, so a place that had to be corrected for the
        // present desktop does not replace the one in the NotePad.
        QScopedValueRollback placing(placing_, true);
        move(at);
    }
    // A fresh NotePad gets the place just chosen, so the next opening no longer counts as
    // unplaced.
    if (unplaced)
        storePosition();
}

void frmTrova::storePosition()
{
    storeWindowPlace(session_, services_.desktop, *this, session_.notepad.FindPos);
}

void frmTrova::moveEvent(QMoveEvent *e)
{
    QDialog::moveEvent(e);
    if (isVisible() && !placing_)
        storePosition();
}

void frmTrova::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // The user may have changed the sheets or the selection in the main window meanwhile, so the
    // buttons are brought up to date on return.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && open_) {
        refreshCommands();
        refreshAllSheets();
        refreshReplace();
        main_.Movesi();
    }
}

void frmTrova::closeEvent(QCloseEvent *e)
{
    // Alt+F4 is the Cancel button.
    e->ignore();
    // The event is ignored and the closing goes through the toggle, so that open_, the menu item,
    // the tool button and the stored place all follow.
    if (open_)
        mnuFindItem_Click();
}

void frmTrova::reject()
{
    // Esc takes the way of the Cancel button; QDialog's own reject would hide the window and leave
    // open_ true.
    cmdAnnulla->click();
}

// A tool window keeps the main window's keys working, so where both windows have an access key
// on the same letter (&Find Next and &File, C&ount All and S&ort...) the key would be ambiguous
// and do nothing; here this window's own access keys come first.
QWidget *frmTrova::accessKeyTarget(const QEvent *e) const
{
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
        return nullptr;
    const auto *key = static_cast<const QKeyEvent *>(e);
    // Alt has to be the only modifier, leaving aside the keypad mark: Alt+Shift+F is no access key
    // here.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return nullptr;
    // QKeySequence::mnemonic turns "&Find Next" into Alt+F, so the pressed key is put into the
    // same form to be compared.
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    for (QWidget *w : findChildren<QWidget *>()) {
        QString text;
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            text = button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(w); label && label->buddy())
            text = label->text();
        if (!text.isEmpty() && QKeySequence::mnemonic(text) == pressed)
            return w;
    }
    return nullptr;
}

bool frmTrova::useAccessKey(QEvent *e)
{
    QWidget *target = accessKeyTarget(e);
    if (!target)
        return false;
    e->accept();
    if (e->type() == QEvent::ShortcutOverride)
        return true; // the key press follows, and comes here instead of going to a shortcut
    // accessKeyTarget returns only buttons and labels with a buddy, so whatever is not a button
    // can be cast to a label. A disabled button does nothing but still uses up the key: Alt+F then
    // does not open the main window's File menu.
    if (auto *button = qobject_cast<QAbstractButton *>(target)) {
        if (button->isEnabled() && button->isVisible())
            button->animateClick();
    } else if (QWidget *buddy = static_cast<QLabel *>(target)->buddy()) {
        buddy->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
}

bool frmTrova::event(QEvent *e)
{
    if (useAccessKey(e))
        return true;
    return QDialog::event(e);
}

bool frmTrova::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == mainWindow_) {
        // The main window going into the tray takes the open window along, and brings it back.
        const bool minimized = mainWindow_->windowState() & Qt::WindowMinimized;
        // A state change is also reported for maximizing and restoring, so the state after the
        // change decides whether the main window went away or came back.
        const bool gone =
            e->type() == QEvent::Hide || (e->type() == QEvent::WindowStateChange && minimized);
        const bool back =
            (e->type() == QEvent::Show || e->type() == QEvent::WindowStateChange) && !minimized;
        if (gone && open_ && isVisible()) {
            storePosition();
            hide();
            // Marks the window as hidden by this filter, not by the user. open_ stays true, and
            // only a window with this mark is shown again.
            hiddenWithMain_ = true;
        } else if (back && open_ && hiddenWithMain_ && mainWindow_->isVisible()) {
            hiddenWithMain_ = false;
            show();
        }
        return false;
    }
    if (watched == txtTrova || watched == txtSostituisci) {
        if (e->type() == QEvent::KeyPress && useAccessKey(e))
            return true; // not typed into the box
        // Enter makes a new line while a text box has the focus.
        if (e->type() == QEvent::FocusIn) {
            static_cast<EditorBox *>(watched)->selectAll();
            cmdTrova->setDefault(false);
        } else if (e->type() == QEvent::FocusOut) {
            cmdTrova->setDefault(true);
        }
    }
    return QDialog::eventFilter(watched, e);
}

void frmTrova::focusFindText()
{
    // Find next also runs from the menu with the window closed; the focus then stays where it is.
    if (!open_)
        return;
    activateWindow();
    txtTrova->setFocus();
}

// ---- the commands -----------------------------------------------------------------------------

void frmTrova::beginCommand()
{
    // Commands may nest, so only the outermost call acts: going from 0 to 1 sets the busy state,
    // going from 1 to 2 just counts.
    if (commandDepth_++ > 0)
        return;
    main_.setBusy(true);
    // Remembers whether this command changed the pointer, so that endCommand does not end a wait
    // pointer that somebody else had set.
    hourglass_ = main_.pointer() == MainView::Pointer::Default;
    if (hourglass_)
        main_.setPointer(MainView::Pointer::Busy);
    setCursor(Qt::WaitCursor);
}

void frmTrova::endCommand()
{
    // Every beginCommand needs its endCommand on each way out of a command, or the main window
    // stays busy and mayStart refuses all that follows.
    if (--commandDepth_ > 0)
        return;
    unsetCursor();
    if (hourglass_)
        main_.setPointer(MainView::Pointer::Default);
    main_.setBusy(false);
}

// A command in progress has itself set the busy mark, so at a depth above 0 that mark is no
// obstacle to a nested one.
bool frmTrova::mayStart() const
{
    // Another command or modal window has the main window busy.
    return commandDepth_ > 0 || !main_.isBusy();
}

void frmTrova::cmdTrova_Click()
{
    if (!mayStart())
        return;
    beginCommand();
    findNext();
    endCommand();
}

// Finds and shows the next match. cmdTrova_Click and cmdSostituisci_Click call it inside their own
// beginCommand and endCommand, so it can return early without any cleaning up.
void frmTrova::findNext()
{
    main_.storeCurrentSheet();
    NotePad &n = session_.notepad;
    EditorBox *box = main_.currentBox();
    // An enabled Replace tells the search that the current selection is itself a match, which
    // affects where it begins.
    const FindResult r = qel::findNext(services_, n, findText(), options(), search_,
                                       box->selStart(), cmdSostituisci->isEnabled());
    if (r.outcome == FindOutcome::NotFound) {
        cmdSostituisci->setEnabled(false);
        focusFindText();
        return;
    }
    // Leaves the selection, the focus and SearchRestart untouched.
    if (r.outcome == FindOutcome::CycleComplete)
        return;
    if (r.sheet == n.CurrentSheet) {
        box->setSelection(r.position, r.length);
    } else {
        // The sheet switch shows the found sheet with the Selection that findNext gave it.
        main_.tabBar()->setCurrentIndex(r.sheet);
        // A tab bar that already stands at this index reports no change, so the switch is then
        // made by a direct call.
        if (n.CurrentSheet != r.sheet)
            main_.tabQel_Click();
    }
    cmdSostituisci->setEnabled(true);
    if (!main_.widget()->isActiveWindow())
        main_.widget()->activateWindow();
    main_.currentBox()->setFocus();
    // Cleared only once a match is shown; a new find text, a clicked option or a count sets it
    // again.
    search_.SearchRestart = false;
}

void frmTrova::cmdSostituisci_Click()
{
    if (!mayStart() || !cmdSostituisci->isEnabled() || !selectionIsMatch())
        return;
    beginCommand();
    EditorBox *box = main_.currentBox();
    const QString replacement = replacementText();
    // Taken before the text changes, as replacing moves the selection. The length also gives the
    // new size of the sheet: 5 characters in place of 3 turn 100 into 102, which is held against
    // MaxSheetText.
    const int start = box->selStart(), length = box->selLength();
    // What would not fit in the sheet is refused whole rather than cut.
    if (replacement.size() > length &&
        box->textLength() - length + replacement.size() > MaxSheetText) {
        if (services_.sound)
            services_.sound->beep();
    } else {
        const int inserted = box->replaceSelection(replacement);
        // Puts the selection's start where findNext will read it. The change of selection also
        // refreshes Replace, so the button can be switched off only after this.
        box->setSelection(start, inserted);
        main_.action(Cmd::mnuUndoItem)->setEnabled(false);
        // The search goes on from the start of the replacement.
        cmdSostituisci->setEnabled(false);
        findNext();
    }
    endCommand();
}

void frmTrova::cmdTutto_Click()
{
    if (!mayStart())
        return;
    beginCommand();
    main_.storeCurrentSheet();
    NotePad &n = session_.notepad;
    EditorBox *box = main_.currentBox();
    const int selStart = box->selStart();
    ReplaceAllResult r;
    {
        HeldNotices notices(services_.dialogs);
        // A copy in which only the dialogs are exchanged: replaceAll reports into notices, while
        // services_ keeps the real dialogs.
        Services held = services_;
        held.dialogs = &notices;
        r = replaceAll(held, n, findText(), replacementText(), options(), selStart);
        // With any other outcome the editor's text and the unsaved mark stay as they are.
        if (r.outcome == ReplaceAllOutcome::Done) {
            cmdSostituisci->setEnabled(false);
            // Through the change handling, which also notices a NotePad left without text.
            const QString &text = n.Sheets[n.CurrentSheet].Text;
            // replaceAll changed the stored sheets, and the current one is also shown in the
            // editor, which has to catch up. An equal text is not set again, which spares a
            // needless change.
            if (text != box->text())
                box->setText(text);
            if (r.count > 0) {
                n.UnsavedChanges = true;
                main_.action(Cmd::mnuUndoItem)->setEnabled(false);
            }
        }
        notices.release();
    }
    endCommand();
    focusFindText();
}

void frmTrova::cmdCount_Click()
{
    if (!mayStart())
        return;
    beginCommand();
    main_.storeCurrentSheet();
    countAll(services_, session_.notepad, findText(), options(), search_,
             main_.currentBox()->selStart(), cmdSostituisci->isEnabled());
    // countAll was given the same search state as the find command, so the next find begins anew
    // rather than going on from the count.
    search_.SearchRestart = true;
    refreshReplace();
    endCommand();
    focusFindText();
}

// ---- wiring -----------------------------------------------------------------------------------

void installFindWindow(MainView &main, Session &session, Services &services, SearchState &search)
{
    // Made once and kept hidden until first opened. The main window's widget is its parent and
    // deletes it, so the commands and hooks below hold a plain pointer.
    auto *w = new frmTrova(main, session, services, search);
    main.action(Cmd::mnuFindItem)->setCheckable(true);
    main.provideCommand(Cmd::mnuFindItem, [w] { w->mnuFindItem_Click(); });
    main.provideCommand(Cmd::mnuNextItem, [w] { w->cmdTrova_Click(); });
    // The find text is still empty; findTextChanged switches this on through refreshCommands as
    // soon as there is one.
    main.action(Cmd::mnuNextItem)->setEnabled(false);
    main.hooks().findWindowClose = [w] { w->closeWindow(); };
    main.hooks().findTextsClear = [w] {
        w->txtTrova->setText(QString());
        w->txtSostituisci->setText(QString());
    };
}

} // namespace qel
