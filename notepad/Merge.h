// Merging a NotePad that another program (a sync tool, another computer) changed on the disk into
// the one in memory, by parts, against the version both came from (the base): each sheet (its
// caption, its text, its appearance), each alarm list line by line, the settings key by key. A part
// changed on one side only takes that side; a part changed on both sides differently is a
// conflict, settled by one choice for all of them.
//
// What belongs to one computer (its backup counter, window places, the sheet shown, the caret, the
// time of its last alarm sweep) is never merged: the NotePad in memory keeps its own.
#pragma once

#include "notepad/NotePad.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace qel {

enum class MergeChoice { KeepMine, TakeTheirs, KeepBoth };

// The line put between two versions of a sheet's text that Keep Both left in one sheet. The same
// on every computer, whatever its language, so that two computers merging the same pair write the
// same NotePad.
inline const QString KeptBothLine = QStringLiteral("-+-- The Other Version --+-");

struct MergeOutcome {
    NotePad notepad;       // the merged NotePad, with mine's fields of this computer
    QStringList conflicts; // the parts both sides changed differently, as the question lists them
    // Keep Both: second versions of sheets that found room neither in a sheet of their own (64
    // sheets) nor below the first (past a sheet's 65,534 characters); they are to be kept aside.
    QList<Sheet> overflow;
};

// The three-way merge. choice settles the conflicts (the outcome lists them either way). Keep Both
// orders the two versions by their bytes, not by which one is mine, so that two computers merging
// the same pair reach the same NotePad.
MergeOutcome mergeNotePads(const NotePad &base, const NotePad &mine, const NotePad &theirs,
                           MergeChoice choice);

// Whether a and b hold the same parts that are merged (what one computer keeps for itself aside).
bool samePartsMerged(const NotePad &a, const NotePad &b);
// How many merged parts differ between a and b (to find the nearest known version to a file).
int partsDiffering(const NotePad &a, const NotePad &b);

// The line-by-line three-way merge of two lists (the alarm lists). conflicts counts the places
// both sides changed differently; choice settles them as above.
QStringList mergeLines(const QStringList &base, const QStringList &mine, const QStringList &theirs,
                       MergeChoice choice, int &conflicts);

// A file written by another computer that had not yet seen this Qel's last write (a sync tool
// that let the two cross) still holds, in some sheets, the text this Qel read before that write:
// those sheets of theirs become the written ones, so that the merge keeps this Qel's change
// instead of taking the older text back. read: the version read before written.
void keepUnseenWrites(const NotePad &read, const NotePad &written, NotePad &theirs);

// The versions of the open NotePad that Qel last read from or wrote to its file, newest last,
// each with the fingerprint of its file: the base of the next merge is the newest, and a sync
// tool's conflict copy is merged against the version it came from.
class KnownVersions {
public:
    static constexpr int Kept = 16;
    struct Version {
        QByteArray hash;
        NotePad notepad;
        bool written = false; // by this Qel; else read from the file
    };
    void clear() { versions_.clear(); }
    // A NotePad read from or written to the file; the same bytes again only move to the end.
    void add(const QByteArray &hash, const NotePad &np, bool written);
    bool isEmpty() const { return versions_.isEmpty(); }
    const NotePad &newest() const { return versions_.last().notepad; }
    bool newestWritten() const { return versions_.last().written; }
    // The newest version read before the newest one, if any.
    const NotePad *readBeforeNewest() const;
    // The base for merging a conflict copy of these bytes and content. One that this Qel wrote
    // is merged against the newest version it read before that: the copy holds this Qel's own
    // changes since then, which the file that replaced it may lack. Another is merged against
    // the known version nearest to it among those before it (one read from the file was made
    // elsewhere, and this Qel's writes after it are not what it came from).
    const NotePad &baseFor(const QByteArray &hash, const NotePad &file) const;
    qsizetype size() const { return versions_.size(); }

private:
    QList<Version> versions_;
};

} // namespace qel
