// The alarm message window: the text of a ringing alarm, always on top, with OK and Repeat.
#pragma once

#include "notepad/NotePad.h"

#include "platform/LateText.h"
#include <QDialog>
#include <QElapsedTimer>
#include <QPoint>
#include <QRect>
#include <QSize>

class QLabel;
class QPushButton;
class QTextEdit;

namespace qel {

class frmDelay;

inline constexpr LateText AlarmCaption{"qel::frmMessaggio",
                                       QT_TRANSLATE_NOOP("qel::frmMessaggio", "Qel Alarm!")};
inline constexpr LateText RepeatedAlarmCaption{
    "qel::frmMessaggio", QT_TRANSLATE_NOOP("qel::frmMessaggio", "Qel Repeated Alarm!")};
// How long after it appears the window takes no keys: those were typed for another window.
inline constexpr int KeysIgnoredMs = 1000;

// Sizes of the message window for a font size, in pixels: the window's outer size, the text box
// and the two buttons (inside the window).
struct MessageLayout {
    QSize window;
    QRect text;
    QPoint ok;
    QPoint repeat;
};
MessageLayout messageLayout(double fontSize, QSize screen);

// frmMessaggio, "message": the window of a ringing alarm.
class frmMessaggio : public QDialog {
    Q_OBJECT
public:
    explicit frmMessaggio(frmDelay &delay, QWidget *parent = nullptr);

    // The text box's text, lines separated by CR LF.
    QString messageText() const { return text_; }
    void setMessageText(const QString &text);

    // Font and colours of the text, and the sizes that follow from the font.
    void applyAppearance(const AlarmAppearanceSettings &a);

    // Brings the window in front, with the keyboard (the user asked for it).
    void bringForward();

    QLabel *imgFumetto;
    QTextEdit *txtMessaggio;
    QPushButton *cmdOK;
    QPushButton *cmdRepeat;

public slots:
    void reject() override; // Esc and the close box: OK

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void cmdOK_Click();
    void cmdRepeat_Click();

    // Keys reach the window only after it stood for a while: it appears on top without taking the
    // focus, but a desktop may give it the focus all the same while the user types elsewhere.
    void ignoreKeysAtFirst();
    bool keysIgnored() const;
    // The desktop is told that the window takes no focus until it is on the screen: shown
    // modally, the window would otherwise ask for the focus as it appears.
    void holdFocusBack();
    void letFocusIn();

    frmDelay &delay_;
    QString text_;
    QElapsedTimer shown_;
};

} // namespace qel
