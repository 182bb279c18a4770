// Following the open NotePad's file while another program (a sync tool keeping the folder in step
// with another computer) changes it: without unsaved changes the file is taken again, with them
// it is merged by parts (notepad/Merge.h), asking once where both sides changed the same part;
// a sync tool's conflict copy of it is merged the same way and then kept as a Merged copy.
//
// Nothing runs while a modal window, a question or a busy command is open (the Options and the
// Alarm/Scheduler windows work on copies of the NotePad): it runs when they close. The sheet
// shown, its caret and its scroll position stay; the window's title says what happened.
//
// Wiring (app/Main.cpp): installed once over the main window, after the commands that set its
// notePadLoaded hook (the hook is passed on).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace qel {

class FileLayer;
class MainView;
struct NotePad;
struct ReadResult;
struct Services;
struct Session;
enum class MergeChoice;

class LiveReload final : public QObject {
    Q_OBJECT
public:
    LiveReload(MainView &main, Session &session, Services &services, FileLayer &files);
    ~LiveReload() override;

    // Looks at the file and its conflict copies now (the watcher's events come here after a
    // short quiet spell); held back while a modal window or a busy command is open.
    void check();
    // The title's notice of the last reload or merge, or empty.
    QString notice() const { return notice_; }

    // How long the watcher waits for a file's writing to end before it looks, in milliseconds.
    static constexpr int QuietMs = 300;

signals:
    // A check ran to its end (for tests and the end-to-end suite's log).
    void checked();

private:
    bool heldBack() const;
    ReadResult readWithPassword(const QByteArray &bytes) const;
    void watch();
    void checkFile();
    void checkConflictCopies();
    // Brings theirs (read from a file of these bytes) into the NotePad in memory, merged against
    // base. conflictCopy: theirs is a sync tool's copy, not the NotePad's file. False when the
    // user could not be asked and nothing changed.
    void takeIn(const NotePad &base, const NotePad &theirs, const QByteArray &bytes,
                const QString &copyPath);
    bool ask(const QStringList &parts, MergeChoice &choice);
    void show(const QString &notice);
    bool keepMergedCopy(const QByteArray &bytes, QString &error);

    MainView &main_;
    Session &session_;
    Services &services_;
    FileLayer &files_;
    QFileSystemWatcher *watcher_;
    QTimer *quiet_;
    QTimer *retry_;
    QTimer *noticeTimer_;
    QString watched_;
    QString notice_;
    // Bytes that did not read (half written, corrupted, another password), by file: tried again
    // when the file changes.
    QHash<QString, QByteArray> unreadable_;
    bool running_ = false;
    bool saving_ = false; // merging for a save that then writes
};

LiveReload *installLiveReload(MainView &main, Session &session, Services &services,
                              FileLayer &files);

} // namespace qel
