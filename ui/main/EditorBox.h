// The editor box of a sheet. The widget keeps lines apart with LF; everything the program reads or
// writes through this class uses CR LF, and every offset and length counts CR LF as two
// characters, exactly as a sheet's Text and Selection do. No other code converts line breaks.
#pragma once

#include "notepad/NotePad.h"

#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

class QAction;

namespace qel {

struct Services;
struct SessionState;

class EditorBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int MaxChars = MaxSheetText;

    EditorBox(bool wrap, Services &services, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &crlfText); // clears the undo history
    int textLength() const;                // CR LF counts two

    int selStart() const;
    int selLength() const;
    QString selectedText() const;
    // Caret at start with length characters selected; false (and nothing changes) when the range
    // does not fit the text.
    bool setSelection(int start, int length);
    // Replaces the selection (or inserts at the caret) as typing would: characters that a NotePad
    // file cannot hold stay out, what does not fit under MaxChars is cut with a beep, and a
    // message says what was left out. Returns the CR LF length actually inserted.
    int replaceSelection(const QString &crlfText);

    // The commands of the window's menus: their keys win over the box's own bindings, whether
    // the command is enabled or not, and contextCommands (nullptr for a separator) replace the
    // box's stock context menu. Without them the box keeps its stock keys and menu.
    void setMenuCommands(const QList<QAction *> &menuCommands,
                         const QList<QAction *> &contextCommands);
    // Whether the key is one of the menus' keys, and the command it belongs to.
    bool isMenuKey(const QKeyEvent *e) const;
    QAction *menuCommandOf(const QKeyEvent *e) const;

    // Conversions between the widget's positions and CR LF offsets.
    int toOffset(int position) const;
    int toPosition(int offset) const;

    // The NotePad whose form decides which characters the box keeps. Without one, the box keeps
    // what the code-page form holds and asks nothing; with one in that form, a character beyond
    // the code page brings the question of the form (once a NotePad and run), unless asksForm is
    // false (a search box: it follows the form, and in the code-page form it leaves such
    // characters out with the notice, since the NotePad cannot hold them either).
    void setNotePad(SessionState *session, bool asksForm = true);

    static QString toWidgetText(const QString &crlfText);
    // The message that names characters left out because a NotePad file cannot hold them.
    static QString leftOutNotice(const QString &chars);

    // Paste and drop: what fits goes in.
    void insertFromMimeData(const QMimeData *source) override;

signals:
    void focusLost();
    void keyReleased(int key);
    void userInput(); // a key press or mouse click that may move the caret or change the text

protected:
    bool event(QEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    int room() const; // characters that still fit in place of the selection
    QString fitting(const QString &widgetText, bool *cut) const;
    // The widget text without the characters that the file cannot hold, which are noted.
    QString storable(const QString &widgetText);
    bool holdsAny() const;
    bool questionDue(const QString &text) const;
    void askForm(const QString &text); // when due
    // After the input event, once no question of the form is open.
    void later(std::function<void()> fn);
    void insertTyped(const QString &typed);
    // What was left out of an insert, told once the input has been handled.
    void noteCut(int leftOut);
    void noticeLater();
    void showNotices();

    QList<QPointer<QAction>> menuCommands_, contextCommands_;
    QString leftOutChars_;
    int leftOutCut_ = 0;
    bool noticePending_ = false;
    int deferred_ = 0; // typed input waiting for the question of the form

    Services &services_;
    SessionState *session_ = nullptr;
    bool asksForm_ = true;
};

} // namespace qel
