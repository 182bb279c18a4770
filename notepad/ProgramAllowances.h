// The programs that the user allowed a NotePad's alarms to start. A NotePad file is a document
// that travels (mail, a synced folder, a backup from another machine), so what it may start is
// kept outside every NotePad directory, in the user's configuration folder, owner-only: a file
// cannot allow itself. Each allowance names the NotePad by its file's canonical path and the
// program by the alarm's exact file text (program and parameters): a NotePad copied to another
// path, or an alarm whose program another program changed, is not allowed.
#pragma once

#include <QString>
#include <QStringList>

namespace qel {

class ProgramAllowances {
public:
    // The list in the given file; by default $XDG_CONFIG_HOME/Qel/AllowedPrograms.json, as the
    // environment says at each use.
    explicit ProgramAllowances(QString file = QString());

    static QString defaultFile();
    QString file() const;

    // The name a NotePad file is known by: its canonical path, or, while it does not exist, the
    // canonical path of its directory and its name.
    static QString notePadKey(const QString &notePadPath);

    // Read from the file at every question, so that what another Qel (on another directory)
    // allowed meanwhile counts. A file that is not the user's alone allows nothing.
    bool isAllowed(const QString &notePadPath, const QString &program) const;
    // The given programs that are not allowed, once each, in their order.
    QStringList notAllowed(const QString &notePadPath, const QStringList &programs) const;

    // Each writes the list at once (owner-only, in one step); false with the system's reason
    // when it cannot be written, and nothing changed.
    bool allow(const QString &notePadPath, const QStringList &programs, QString *error = nullptr);
    // What one NotePad was allowed also holds for another path (Qel's own Save As).
    bool carry(const QString &fromPath, const QString &toPath, QString *error = nullptr);
    // A deleted NotePad's allowances go with it, so a later file of that name starts nothing.
    bool forget(const QString &notePadPath, QString *error = nullptr);

    // The reason the file was not read at the last question, empty when it was (or is not there).
    const QString &problem() const { return problem_; }

private:
    struct Table;
    Table read() const;
    bool write(const Table &table, QString *error);

    QString file_;
    mutable QString problem_;
};

} // namespace qel
