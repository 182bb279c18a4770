// Ringing an alarm (Suona, "it rings"): the entry's counter and next occurrence, its file started,
// its sheet shown, the beep, the message window and the delayed copy that Repeat asks for.
//
// Wiring (app/Main.cpp): one Ringing over the main window; the tick's ring hook calls Suona.
#pragma once

#include "scheduler/RingRules.h"

#include "platform/LateText.h"
#include <QObject>
#include <QString>

#include <optional>

namespace qel {

class frmDelay;
class frmMessaggio;
class MainView;
struct Services;
struct Session;

inline constexpr LateText CanNotStartFileText{
    "qel::Ringing",
    QT_TRANSLATE_NOOP("qel::Ringing", "The Alarm/Scheduler Can NOT Start the File:\r\n\r\n")};

class Ringing : public QObject {
    Q_OBJECT
public:
    Ringing(MainView &main, Session &session, Services &services);

    // Rings one due entry. `entry` is rewritten in place (counter, OFF, next occurrence); a
    // DelayedList entry is removed from its list or replaced by its new delayed copy.
    void Suona(QString &entry, int list); // "it rings"

    frmMessaggio *messaggio() const { return messaggio_; }
    frmDelay *delay() const { return delay_; }

private:
    void bringMainToFront();
    // The entry's file opened; a warning when it cannot be.
    void startFile(const QString &file);
    // The sheet made current (its switch runs even when it already is).
    void showSheet(int sheet);
    // The message window shown; the delayed copy its Repeat asks for, if any.
    std::optional<AlarmEntry> showMessage(const AlarmEntry &e, const RingMessage &message);
    // A program that the user allowed this NotePad to start (a NotePad can come from elsewhere).
    bool mayStart(const QString &file) const;
    // What the message window says of an entry whose program was not started: the note in place
    // of the "Start:" line.
    void tellNotStarted(const AlarmEntry &e, RingMessage &message, const QString &note) const;
    // The desktop's notice of the alarm that the message window shows, and its withdrawal when
    // the window closes; picking the notice brings the window forward.
    void announce();
    void withdrawNotice();
    void bringMessageForward();

    MainView &main_;
    Session &session_;
    Services &services_;
    frmDelay *delay_;
    frmMessaggio *messaggio_;
};

} // namespace qel
