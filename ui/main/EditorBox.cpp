#include "ui/main/EditorBox.h"

#include "notepad/Session.h"
#include "notepad/Win1252.h"
#include "platform/Locale.h"
#include "platform/Services.h"
#include "scheduler/FileFormChoice.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qel {

namespace {

void beep(const Services &services)
{
    if (services.sound)
        services.sound->beep();
}

int crlfLength(const QString &widgetText)
{
    return int(widgetText.size() + widgetText.count(QLatin1Char('\n')));
}

// Keeps the shaped glyphs of long lines. Qt frees them once a line is laid out and shapes the
// whole line again to place the caret and again to draw it, which for one line of 65,534
// characters costs more than all the rest of a sheet switch. Short lines shape again cheaply and
// keep nothing.
class LongLineLayout final : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

protected:
    void documentChanged(int from, int removed, int added) override
    {
        constexpr int LongLine = 2000;
        const QTextDocument *doc = document();
        for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() <= from + added;
             b = b.next())
            if (b.length() > LongLine)
                b.layout()->setCacheEnabled(true);
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
    }
};

// The printable code points of a typed text (a surrogate pair is one).
QString printablePart(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (QChar::isPrint(code))
            out += QStringView(text).sliced(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
    }
    return out;
}

bool startsPrintable(const QString &text)
{
    if (text.isEmpty())
        return false;
    const bool pair = text[0].isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate();
    return QChar::isPrint(pair ? QChar::surrogateToUcs4(text[0], text[1])
                               : char32_t(text[0].unicode()));
}

// Wrapping at word boundaries looks for the end of a word from the start of each of its lines, so
// a word of many thousand characters (a pasted key or code) is scanned again for every line it
// fills: a full sheet of one word took 0.4 s to show. A text with such a word wraps anywhere,
// as that word would anyway.
constexpr int LongWord = 1000;

bool hasLongWord(const QString &text)
{
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace())
            run = 0;
        else if (++run > LongWord)
            return true;
    }
    return false;
}

} // namespace

EditorBox::EditorBox(bool wrap, Services &services, QWidget *parent)
    : QPlainTextEdit(parent), services_(services)
{
    auto *doc = new QTextDocument(this);
    doc->setDocumentLayout(new LongLineLayout(doc));
    setDocument(doc);
    setLineWrapMode(wrap ? WidgetWidth : NoWrap);
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QString EditorBox::toWidgetText(const QString &crlfText)
{
    QString s = crlfText;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return s;
}

QString EditorBox::text() const
{
    // toRawText keeps no-break spaces, which toPlainText would turn into blanks.
    QString s = document()->toRawText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void EditorBox::setText(const QString &crlfText)
{
    if (lineWrapMode() != NoWrap) {
        const QTextOption::WrapMode mode = hasLongWord(crlfText)
                                               ? QTextOption::WrapAnywhere
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere;
        if (wordWrapMode() != mode) {
            // The text going out is not laid out again in the new mode, and nobody takes its
            // going for an edit.
            const QSignalBlocker quiet(this);
            clear();
            setWordWrapMode(mode);
        }
    }
    setPlainText(toWidgetText(crlfText));
}

int EditorBox::textLength() const
{
    const QTextDocument *doc = document();
    return doc->characterCount() - 1 + (doc->blockCount() - 1);
}

int EditorBox::toOffset(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    return position + (block.isValid() ? block.blockNumber() : document()->blockCount() - 1);
}

int EditorBox::toPosition(int offset) const
{
    // The block holding the offset is the last one whose CR LF start (position + number) is not
    // beyond it.
    const QTextDocument *doc = document();
    int lo = 0, hi = doc->blockCount() - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (doc->findBlockByNumber(mid).position() + mid <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(lo);
    const int inBlock = offset - (block.position() + lo);
    // An offset between CR and LF stands at the line's end.
    return block.position() + std::min(inBlock, block.length() - 1);
}

int EditorBox::selStart() const
{
    return toOffset(textCursor().selectionStart());
}

int EditorBox::selLength() const
{
    const QTextCursor c = textCursor();
    return toOffset(c.selectionEnd()) - toOffset(c.selectionStart());
}

QString EditorBox::selectedText() const
{
    QString s = textCursor().selectedText(); // blocks come back as U+2029
    s.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return s.replace(QChar::LineSeparator, QLatin1String("\r\n"));
}

bool EditorBox::setSelection(int start, int length)
{
    const int total = textLength();
    if (start < 0 || length < 0 || start > total || length > total - start)
        return false;
    QTextCursor c = textCursor();
    c.setPosition(toPosition(start));
    c.setPosition(toPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(c);
    return true;
}

int EditorBox::room() const
{
    return MaxChars - (textLength() - selLength());
}

QString EditorBox::fitting(const QString &widgetText, bool *cut) const
{
    int left = room();
    *cut = false;
    if (crlfLength(widgetText) <= left)
        return widgetText;
    *cut = true;
    QString out;
    for (qsizetype i = 0; i < widgetText.size(); ++i) {
        const QChar ch = widgetText[i];
        // A line break takes CR LF; a surrogate pair goes in whole or not at all.
        const bool pair = ch.isHighSurrogate() && i + 1 < widgetText.size() &&
                          widgetText[i + 1].isLowSurrogate();
        const int need = ch == QLatin1Char('\n') || pair ? 2 : 1;
        if (need > left)
            break;
        out += pair ? widgetText.sliced(i, 2) : QString(ch);
        left -= need;
        i += pair ? 1 : 0;
    }
    return out;
}

void EditorBox::setNotePad(SessionState *session, bool asksForm)
{
    session_ = session;
    asksForm_ = asksForm;
}

bool EditorBox::holdsAny() const
{
    return session_ && holdsAnyCharacter(*session_);
}

bool EditorBox::questionDue(const QString &text) const
{
    return session_ && asksForm_ && formQuestionDue(*session_) &&
           !cp1252::unstorable(text).isEmpty();
}

void EditorBox::later(std::function<void()> fn)
{
    if (!session_) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, fn = std::move(fn)]() mutable {
            if (session_)
                afterFormQuestion(*session_, this, std::move(fn));
        },
        Qt::QueuedConnection);
}

void EditorBox::askForm(const QString &text)
{
    if (questionDue(text))
        askForUnicode(*session_, services_, cp1252::unstorable(text));
}

QString EditorBox::storable(const QString &widgetText)
{
    if (holdsAny())
        return widgetText;
    const QString bad = cp1252::unstorable(widgetText);
    if (bad.isEmpty())
        return widgetText;
    for (qsizetype i = 0; i < bad.size(); ++i) {
        const qsizetype len =
            bad[i].isHighSurrogate() && i + 1 < bad.size() && bad[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView one = QStringView(bad).sliced(i, len);
        if (!leftOutChars_.contains(one))
            leftOutChars_ += one;
        i += len - 1;
    }
    noticeLater();
    return cp1252::storablePart(widgetText);
}

void EditorBox::noteCut(int leftOut)
{
    beep(services_);
    leftOutCut_ += leftOut;
    noticeLater();
}

void EditorBox::noticeLater()
{
    // After the input is handled: a modal message inside a key, input-method or drop event
    // would come in the middle of it.
    if (noticePending_)
        return;
    noticePending_ = true;
    QMetaObject::invokeMethod(this, &EditorBox::showNotices, Qt::QueuedConnection);
}

QString EditorBox::leftOutNotice(const QString &chars)
{
    return qel::leftOutNotice(chars);
}

void EditorBox::showNotices()
{
    noticePending_ = false;
    const QString chars = std::exchange(leftOutChars_, {});
    const int cut = std::exchange(leftOutCut_, 0);
    Dialogs *dialogs = services_.dialogs;
    if (!dialogs)
        return;
    if (!chars.isEmpty())
        dialogs->message(leftOutNotice(chars), WarningTitle, MsgIcon::Exclamation);
    if (cut > 0)
        dialogs->message(QStringLiteral("A Sheet Can Hold at Most 65534 Characters: the Last ") +
                             Locale::current().toString(cut) +
                             (cut == 1 ? QStringLiteral(" Character of the Inserted Text Was")
                                       : QStringLiteral(" Characters of the Inserted Text Were")) +
                             QStringLiteral(" Left Out."),
                         WarningTitle, MsgIcon::Exclamation);
}

int EditorBox::replaceSelection(const QString &crlfText)
{
    askForm(crlfText);
    bool cut = false;
    const QString wanted = storable(toWidgetText(crlfText));
    const QString piece = fitting(wanted, &cut);
    if (cut)
        noteCut(crlfLength(wanted) - crlfLength(piece));
    QTextCursor c = textCursor();
    c.insertText(piece);
    setTextCursor(c);
    return crlfLength(piece);
}

void EditorBox::setMenuCommands(const QList<QAction *> &menuCommands,
                                const QList<QAction *> &contextCommands)
{
    menuCommands_.clear();
    for (QAction *a : menuCommands)
        menuCommands_.append(a);
    contextCommands_.clear();
    for (QAction *a : contextCommands)
        contextCommands_.append(a);
}

QAction *EditorBox::menuCommandOf(const QKeyEvent *e) const
{
    if (menuCommands_.isEmpty() || e->key() == 0 || e->key() == Qt::Key_unknown)
        return nullptr;
    const QKeySequence pressed(
        QKeyCombination(e->modifiers() & ~Qt::KeypadModifier, Qt::Key(e->key())));
    for (const QPointer<QAction> &a : menuCommands_) {
        if (!a)
            continue;
        for (const QKeySequence &k : a->shortcuts())
            if (k.matches(pressed) == QKeySequence::ExactMatch)
                return a;
    }
    return nullptr;
}

bool EditorBox::isMenuKey(const QKeyEvent *e) const
{
    return menuCommandOf(e) != nullptr;
}

bool EditorBox::event(QEvent *e)
{
    // The menus' keys go to the menus, not to the box's own bindings (Ctrl+K, Shift+Del,
    // Ctrl+Ins, Ctrl+A...).
    if (e->type() == QEvent::ShortcutOverride && isMenuKey(static_cast<QKeyEvent *>(e))) {
        e->ignore();
        return true;
    }
    return QPlainTextEdit::event(e);
}

void EditorBox::contextMenuEvent(QContextMenuEvent *e)
{
    if (contextCommands_.isEmpty()) {
        QPlainTextEdit::contextMenuEvent(e);
        return;
    }
    emit userInput(); // the commands' state follows the box first
    QMenu menu(this);
    for (const QPointer<QAction> &a : contextCommands_) {
        if (a)
            menu.addAction(a);
        else
            menu.addSeparator();
    }
    menu.exec(e->globalPos());
    e->accept();
}

void EditorBox::keyPressEvent(QKeyEvent *e)
{
    // A menu key reaches the box when its command is disabled: then it does nothing. Del alone
    // still deletes the next character when nothing is selected, as the Delete command does for
    // a selection. An enabled command whose key reached the box anyway (its window was brought
    // forward and is not yet the active one) runs, and then the key is the command's alone, as
    // through its shortcut: taken as input to the box, F3 would begin a new Find Next cycle
    // after the match it had just found.
    if (QAction *command = menuCommandOf(e);
        command && !(e->key() == Qt::Key_Delete && e->modifiers() == Qt::NoModifier &&
                     !textCursor().hasSelection())) {
        e->accept();
        if (command->isEnabled() && command->isVisible())
            command->trigger();
        else
            emit userInput();
        return;
    }
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool plainKey =
        !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !isReadOnly();
    const QString typed = enter ? QStringLiteral("\n") : e->text();
    const bool beyond =
        !enter && !typed.isEmpty() && !holdsAny() && !cp1252::unstorable(typed).isEmpty();
    // Keys that come while an earlier one waits for the question wait too, in their order.
    if (plainKey &&
        ((beyond && questionDue(typed)) || (deferred_ > 0 && (enter || startsPrintable(typed))))) {
        e->accept();
        ++deferred_;
        later([this, typed] {
            --deferred_;
            askForm(typed);
            insertTyped(typed);
            emit userInput();
        });
        return;
    }
    if (plainKey && beyond) {
        e->accept();
        insertTyped(typed);
        emit userInput();
        return;
    }
    const bool typing =
        plainKey && (enter || startsPrintable(e->text()) || e->key() == Qt::Key_Tab);
    if (typing) {
        const int need = enter ? 2 : int(e->text().size());
        if (need > room()) {
            beep(services_);
            e->accept();
            emit userInput();
            return;
        }
        if (enter) {
            // Shift+Enter would insert a line separator that the file cannot hold apart.
            QTextCursor c = textCursor();
            c.insertText(QStringLiteral("\n"));
            setTextCursor(c);
            ensureCursorVisible();
            e->accept();
            emit userInput();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
    emit userInput();
}

void EditorBox::insertTyped(const QString &typed)
{
    const bool lineBreak = typed == u"\n";
    const QString kept = lineBreak ? typed : printablePart(storable(typed));
    if (lineBreak && room() < 2) {
        beep(services_);
        return;
    }
    if (!kept.isEmpty() && (lineBreak || int(kept.size()) <= room())) {
        QTextCursor c = textCursor();
        c.insertText(kept);
        setTextCursor(c);
        ensureCursorVisible();
    } else if (!kept.isEmpty()) {
        beep(services_);
    }
}

void EditorBox::keyReleaseEvent(QKeyEvent *e)
{
    QPlainTextEdit::keyReleaseEvent(e);
    emit keyReleased(e->key());
}

void EditorBox::mousePressEvent(QMouseEvent *e)
{
    QPlainTextEdit::mousePressEvent(e);
    emit userInput();
}

void EditorBox::mouseReleaseEvent(QMouseEvent *e)
{
    QPlainTextEdit::mouseReleaseEvent(e);
    emit userInput();
}

void EditorBox::focusOutEvent(QFocusEvent *e)
{
    QPlainTextEdit::focusOutEvent(e);
    emit focusLost();
}

void EditorBox::inputMethodEvent(QInputMethodEvent *e)
{
    if (questionDue(e->commitString())) {
        // The question waits until the input method's event is over; the committed text then
        // goes in, or the part of it the NotePad keeps, where the caret is.
        const QString commit = e->commitString();
        QInputMethodEvent rest(e->preeditString(), e->attributes());
        QPlainTextEdit::inputMethodEvent(&rest);
        later([this, commit] {
            replaceSelection(commit);
            ensureCursorVisible();
        });
        return;
    }
    if (!e->commitString().isEmpty()) {
        bool cut = false;
        const QString wanted = storable(toWidgetText(e->commitString()));
        const QString piece = fitting(wanted, &cut);
        if (piece != e->commitString()) {
            if (cut)
                noteCut(crlfLength(wanted) - crlfLength(piece));
            QInputMethodEvent fitted(e->preeditString(), e->attributes());
            fitted.setCommitString(piece, e->replacementStart(), e->replacementLength());
            QPlainTextEdit::inputMethodEvent(&fitted);
            return;
        }
    }
    QPlainTextEdit::inputMethodEvent(e);
}

void EditorBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    const QString text = source->text();
    if (questionDue(text)) {
        // Not inside a drop, which the other program waits for: the question comes after it.
        later([this, text] {
            replaceSelection(text);
            ensureCursorVisible();
        });
        return;
    }
    replaceSelection(text);
    ensureCursorVisible();
}

} // namespace qel
