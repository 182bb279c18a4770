// The program's interface on the session bus: what a script or the command-line requests ask of
// the running program. Every call runs as the user's own command would and never waits on a box:
// where the command would ask the user, the call is refused with NeedsAnswer and the question.
#pragma once

#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace qel {

class MainView;
class TrayController;
struct Services;
struct Session;

inline const QString RemoteInterface = QStringLiteral("org.example.qel");
inline const QString RemotePath = QStringLiteral("/org/example/qel");
inline const QString NeedsAnswerError = QStringLiteral("org.example.qel.Error.NeedsAnswer");
inline const QString BusyError = QStringLiteral("org.example.qel.Error.Busy");
inline const QString FailedError = QStringLiteral("org.example.qel.Error.Failed");
inline const QString InvalidArgsError = QStringLiteral("org.example.qel.Error.InvalidArgs");
inline const QString TooLongError = QStringLiteral("org.example.qel.Error.TooLong");

// The bus name of the program on a NotePads' folder: the application id for the user's own
// folder, the id with ".d" and 16 hex digits of the folder's hash for any other.
QString remoteServiceName(const QString &directory);

// The text that Append puts at the end of a sheet that holds `existing`: a line break first when
// the sheet has text that does not end with one.
QString appendedPiece(const QString &existing, const QString &text);

class RemoteControl : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.qel")
public:
    RemoteControl(MainView &main, Session &session, Services &services, TrayController &controller,
                  std::function<void(const QString &)> openNotePad, QObject *parent);
    ~RemoteControl() override;

    // Claims the folder's name on the session bus; false (and a warning) when that fails.
    bool registerOnSessionBus();
    // Called just before the program ends: a Quit waiting for its answer gets it now.
    void programEnding();

public Q_SLOTS:
    void Show();
    void Hide();
    void OpenNotePad(const QString &name);
    // sheet: a number counted from 1, or a caption; empty for the current sheet. Returns the
    // notice about characters a NotePad cannot hold, empty when everything went in.
    QString Append(const QString &sheet, const QString &text);
    // when: "YYYY-MM-DD HH:MM"; showSheet as Append's sheet, empty for the message window;
    // program empty for none.
    void AddAlarm(const QString &when, const QString &message, const QString &showSheet,
                  const QString &program);
    QStringList ListSheets();
    void Quit();

private:
    bool refuseWhenBusy();
    // Refuses with NeedsAnswer when the text would bring the question of the NotePad's form.
    bool refuseForForm(const QString &text);
    int sheetIndex(const QString &sheet, QString *error) const;

    MainView &main_;
    Session &session_;
    Services &services_;
    TrayController &controller_;
    std::function<void(const QString &)> openNotePad_;
    QString service_;
    bool quitPending_ = false;
    QDBusMessage quitCall_;
};

} // namespace qel
