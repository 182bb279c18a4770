#include "ui/main/EditorBox.h"

#include "notepad/Win1252.h"
#include "platform/Locale.h"
#include "platform/Services.h"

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

// Each character in quotes with its code, so that invisible ones are named too.
QString namedCharacters(const QString &chars)
{
    constexpr int MaxNamed = 12;
    QStringList names;
    int count = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        char32_t code = chars[i].unicode();
        qsizetype len = 1;
        if (chars[i].isHighSurrogate() && i + 1 < chars.size() && chars[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(chars[i], chars[i + 1]);
            len = 2;
        }
        if (++count > MaxNamed) {
            names << QStringLiteral("...");
            break;
        }
        names << QLatin1Char('"') + chars.mid(i, len) + QStringLiteral("\" (U+") +
                     QStringLiteral("%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper() +
                     QLatin1Char(')');
        i += len - 1;
    }
    return names.join(QStringLiteral(", "));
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
    for (const QChar ch : widgetText) {
        const int need = ch == QLatin1Char('\n') ? 2 : 1;
        if (need > left)
            break;
        out += ch;
        left -= need;
    }
    return out;
}

QString EditorBox::storable(const QString &widgetText)
{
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
    return tr("A NotePad Can NOT Hold These Characters, so They Were Left Out:\n\n") +
           namedCharacters(chars);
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
        dialogs->message((cut == 1 ? tr("A Sheet Can Hold at Most 65534 Characters: the Last %1 "
                                        "Character of the Inserted Text Was Left Out.")
                                   : tr("A Sheet Can Hold at Most 65534 Characters: the Last %1 "
                                        "Characters of the Inserted Text Were Left Out."))
                             .arg(Locale::current().toString(cut)),
                         WarningTitle, MsgIcon::Exclamation);
}

int EditorBox::replaceSelection(const QString &crlfText)
{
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
    if (plainKey && !e->text().isEmpty() && !cp1252::unstorable(e->text()).isEmpty()) {
        QString kept = storable(e->text());
        kept.removeIf([](QChar c) { return !c.isPrint(); });
        if (!kept.isEmpty() && int(kept.size()) <= room()) {
            QTextCursor c = textCursor();
            c.insertText(kept);
            setTextCursor(c);
            ensureCursorVisible();
        }
        e->accept();
        emit userInput();
        return;
    }
    const bool typing = plainKey && (enter || (!e->text().isEmpty() && e->text()[0].isPrint()) ||
                                     e->key() == Qt::Key_Tab);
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
    replaceSelection(source->text());
    ensureCursorVisible();
}

} // namespace qel
