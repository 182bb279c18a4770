// The editor box of a sheet. The widget keeps lines apart with LF; everything the program reads or
// writes through this class uses CR LF, and every offset and length counts CR LF as two
// characters, exactly as a sheet's Text and Selection do. No other code converts line breaks.
#pragma once

#include "notepad/NotePad.h"

#include <QPlainTextEdit>

namespace qel {

struct Services;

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
    // Replaces the selection (or inserts at the caret) as typing would; cuts what does not fit
    // under MaxChars with a beep. Returns the CR LF length actually inserted.
    int replaceSelection(const QString &crlfText);

    // Conversions between the widget's positions and CR LF offsets.
    int toOffset(int position) const;
    int toPosition(int offset) const;

    static QString toWidgetText(const QString &crlfText);

    // Paste and drop: what fits goes in.
    void insertFromMimeData(const QMimeData *source) override;

signals:
    void focusLost();
    void keyReleased(int key);
    void userInput(); // a key press or mouse click that may move the caret or change the text

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    int room() const; // characters that still fit in place of the selection
    QString fitting(const QString &widgetText, bool *cut) const;
    Services &services_;
};

} // namespace qel
