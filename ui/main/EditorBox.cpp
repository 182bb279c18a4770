#include "ui/main/EditorBox.h"

#include "platform/Services.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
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

int EditorBox::replaceSelection(const QString &crlfText)
{
    bool cut = false;
    const QString piece = fitting(toWidgetText(crlfText), &cut);
    if (cut)
        beep(services_);
    QTextCursor c = textCursor();
    c.insertText(piece);
    setTextCursor(c);
    return crlfLength(piece);
}

void EditorBox::keyPressEvent(QKeyEvent *e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool typing =
        !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !isReadOnly() &&
        (enter || (!e->text().isEmpty() && e->text()[0].isPrint()) || e->key() == Qt::Key_Tab);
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
        const QString piece = fitting(toWidgetText(e->commitString()), &cut);
        if (cut) {
            beep(services_);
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
