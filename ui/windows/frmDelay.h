// The repeat-interval window: a count of 1-9999 and a unit. Ringing opens it from the alarm
// message's Repeat button to ask when the alarm shall ring again; the Alarm/Scheduler window
// opens it to set how often its selected alarms repeat.
#pragma once

#include "platform/LateText.h"
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace qel {

struct Services;

// Position n is the repeat unit digit n of an alarm line; 0 means no repeat.
// The same names as the Alarm/Scheduler window's (alarmRepeatUnits()).
inline constexpr LateText DelayUnits[] = {
    {"AlarmEditor", QT_TRANSLATE_NOOP("AlarmEditor", "[Never]")},
    {"AlarmEditor", QT_TRANSLATE_NOOP("AlarmEditor", "Minutes")},
    {"AlarmEditor", QT_TRANSLATE_NOOP("AlarmEditor", "Hours")},
    {"AlarmEditor", QT_TRANSLATE_NOOP("AlarmEditor", "Days")},
    {"AlarmEditor", QT_TRANSLATE_NOOP("AlarmEditor", "Weeks")},
    {"AlarmEditor", QT_TRANSLATE_NOOP("AlarmEditor", "Months")},
    {"AlarmEditor", QT_TRANSLATE_NOOP("AlarmEditor", "Years")}};

// Outer corners of the repeat window, whose outer size is `outer`, on the screen area `screen`:
// just below the window `over` (its outer rectangle), centred on it, or ending with it where the
// screen ends first; and `corner` moved as little as keeps the whole window on the screen.
QPoint belowWindow(const QRect &over, QSize outer, const QRect &screen);
QPoint keptOnScreen(QPoint corner, QSize outer, const QRect &screen);

// frmDelay, "delay": the window that asks when a rung alarm rings again.
class frmDelay : public QDialog {
    Q_OBJECT
public:
    explicit frmDelay(Services &services, QWidget *parent = nullptr);

    // Ringing role: "Minutes", a count of 5 and the label that asks "Within".
    void prepareForRinging();
    // Settings role: the selected alarms' common count ("****" when they differ) and unit (-1
    // when they differ); alarms whose day is no date repeat by months or years only.
    void prepareForSettings(const QString &count, int unit, bool monthsOnly);
    bool settingsRole() const { return settings_; }
    // Where the window opens at its next showing, once its width follows its title: just below
    // `message` (ringing role), or with its outer corner at `corner` (settings role); either way
    // wholly on the screen. Before its first showing the owner's frame stands in for its own.
    void placeBelow(const QWidget &message);
    void placeAt(QPoint corner, const QWidget &owner);

    // The count box's text: "****" keeps the alarms' own counts.
    QString countText() const;

    // The count as typed, 0 when it is no number.
    int count() const;
    int unit() const; // 0 ("[Never]") .. 6 ("Years"); -1 when nothing is chosen
    void setUnit(int unit);

    QLabel *lblDelay;
    QLineEdit *txtDelay;
    QScrollBar *vscDelay;
    QComboBox *cboDelay;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

public slots:
    void reject() override; // Esc: Cancel

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Widens the label to its one line and the window to its title, moving the controls beside
    // the label along.
    void fitLabel();

    void cmdOK_Click();
    void cmdCancel_Click();
    void txtDelay_Change();
    void vscDelay_Change(int value);

    void keepToMonths();
    void moveToPlace();

    QPointer<const QWidget> placeOwner_; // the window it opens over; none: no place asked for
    bool placeBelow_ = false;
    QPoint placeCorner_;

    bool syncing_ = false; // the count and the bar are setting each other
    bool settings_ = false;
    bool monthsOnly_ = false;
    Services &services_;
};

} // namespace qel
