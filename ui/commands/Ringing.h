// Ringing an alarm (Suona): the entry's counter and next occurrence, its file started, its sheet
// shown, the beep, the message window and the delayed copy that Repeat asks for.
//
// Wiring: installRinging(main, tick) once after the main window exists; it makes the tick's
// ring hook call Suona.
#pragma once

#include <QObject>
#include <QString>

namespace qel {

class frmDelay;
class frmMessaggio;
class frmQel;
class PeriodicTick;
struct Session;

inline const QString CanNotStartFileText =
    QStringLiteral("The Alarm/Scheduler Can NOT Start the File:\r\n\r\n");

// An entry's file text as the program to open and its parameters.
struct FileCommand {
    QString program;
    QString parameters;
};
FileCommand splitFileCommand(const QString &file);

class Ringing : public QObject {
    Q_OBJECT
public:
    Ringing(frmQel &main, Session &session);

    // Rings one due entry. `entry` is rewritten in place (counter, OFF, next occurrence); a
    // DelayedList entry is removed from its list or replaced by its new delayed copy.
    void Suona(QString &entry, int list);

    frmMessaggio *messaggio() const { return messaggio_; }
    frmDelay *delay() const { return delay_; }

private:
    void bringMainToFront();

    frmQel &main_;
    Session &session_;
    frmDelay *delay_;
    frmMessaggio *messaggio_;
};

void installRinging(frmQel &main, PeriodicTick &tick);

} // namespace qel
