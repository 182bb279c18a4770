// The three-way merge of a NotePad changed on the disk into the one in memory, and the names of
// sync tools' conflict copies.
#include "Fixtures.h"

#include "notepad/ConflictCopies.h"
#include "notepad/Merge.h"

#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using namespace qel;
using namespace qel::test;

using Edit = std::function<void(NotePad &)>;
using Check = std::function<void(const NotePad &)>;
// Drives the merge from tables of edits: base() is copied twice, one edit is applied to each copy,
// and the result of merging the three is judged by a check stored in the same row. The function
// types are registered here so that a row can carry them. The arguments keep one order throughout:
// the common origin, mine, theirs. Later tests swap the two sides, look up the origin of a
// conflict copy in a history of known versions, and try the naming rules for copies on strings and
// on a real directory.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(MergeChoice)

namespace {

// Every sheet has its own text and every alarm line its own name, so a merged result shows which
// one was kept, moved or lost. Checks call it again to get the values from before the edits.
NotePad base()
{
    NotePad np = defaultNotePad(4);
    for (int i = 0; i < 4; ++i)
        np.Sheets[size_t(i)].Text = QStringLiteral("text %1").arg(i + 1);
    np.AlarmLists[0] =
        AlarmLines({alarmLine(QStringLiteral("a"), {}), alarmLine(QStringLiteral("b"), {}),
                    alarmLine(QStringLiteral("c"), {})});
    return np;
}

// The index counts from 0 while the texts count from 1: text(1, "T") replaces "text 2".
Edit text(int sheet, const QString &t)
{
    return [sheet, t](NotePad &np) { np.Sheets[size_t(sheet)].Text = t; };
}

// Runs a before b, so b wins where both set the same field. Both are captured by value because the
// result outlives the arguments in the data table.
Edit both(Edit a, Edit b)
{
    return [a, b](NotePad &np) {
        a(np);
        b(np);
    };
}

// Stops at NumberOfSheets: an edit that removes sheets only lowers that number and leaves the old
// entries in the array.
QStringList texts(const NotePad &np)
{
    QStringList out;
    for (int i = 0; i < np.NumberOfSheets; ++i)
        out.append(np.Sheets[size_t(i)].Text);
    return out;
}

// A failing QCOMPARE returns from the lambda only, not from the test that called it, so parts()
// runs the check as its last step.
Check textsAre(const QStringList &expected)
{
    return [expected](const NotePad &np) { QCOMPARE(texts(np), expected); };
}

const Edit nothing = [](NotePad &) {};

} // namespace

class TestMerge : public QObject {
    Q_OBJECT
private slots:
    void parts_data()
    {
        QTest::addColumn<Edit>("mine");
        QTest::addColumn<Edit>("theirs");
        QTest::addColumn<MergeChoice>("choice");
        QTest::addColumn<int>("conflicts");
        QTest::addColumn<Check>("check");
        // Rows that expect no conflict pass this choice as well. Where their change shows up in
        // such a row, it got in because only their side made it, not because it was preferred.
        const auto mine = MergeChoice::KeepMine;
        const auto theirsChoice = MergeChoice::TakeTheirs;
        const auto keepBoth = MergeChoice::KeepBoth;

        QTest::newRow("theirs only") << nothing << text(1, "T") << mine << 0
                                     << textsAre({"text 1", "T", "text 3", "text 4"});
        QTest::newRow("different sheets") << text(0, "M") << text(1, "T") << mine << 0
                                          << textsAre({"M", "T", "text 3", "text 4"});
        // Both sides differ from the origin here but agree with each other, which counts as no
        // conflict.
        QTest::newRow("the same change on both sides")
            << text(2, "S") << text(2, "S") << mine << 0
            << textsAre({"text 1", "text 2", "S", "text 4"});
        QTest::newRow("caption mine, text theirs: one sheet, no conflict")
            << Edit([](NotePad &np) { np.Sheets[0].Caption = "Mine"; }) << text(0, "T") << mine << 0
            << Check([](const NotePad &np) {
                   QCOMPARE(np.Sheets[0].Caption, QString("Mine"));
                   QCOMPARE(np.Sheets[0].Text, QString("T"));
               });
        QTest::newRow("same sheet, keep mine") << text(1, "M") << text(1, "T") << mine << 1
                                               << textsAre({"text 1", "M", "text 3", "text 4"});
        QTest::newRow("same sheet, take theirs")
            << text(1, "M") << text(1, "T") << theirsChoice << 1
            << textsAre({"text 1", "T", "text 3", "text 4"});
        // "M" < "T" by bytes: mine stays in place, theirs becomes a new sheet.
        QTest::newRow("same sheet, keep both")
            << text(1, "M") << text(1, "T") << keepBoth << 1
            << textsAre({"text 1", "M", "text 3", "text 4", "T"});
        // The row above with the order reversed: mine is "Z" and theirs "A", so theirs takes the
        // place and mine moves to the end.
        QTest::newRow("keep both orders by bytes, not by side")
            << text(1, "Z") << text(1, "A") << keepBoth << 1
            << textsAre({"text 1", "A", "text 3", "text 4", "Z"});
        // The added sheet needs both the higher count and its entry in the array; an entry beyond
        // the count would not be seen.
        QTest::newRow("a sheet added there, edited here") << text(0, "M") << Edit([](NotePad &np) {
            np.NumberOfSheets = 5;
            np.Sheets[4].Caption = "New";
            np.Sheets[4].Text = "added";
        }) << mine << 0 << textsAre({"M", "text 2", "text 3", "text 4", "added"});
        QTest::newRow("a middle sheet removed there, another edited here")
            << text(0, "M") << Edit([](NotePad &np) {
                   // Moves sheets three and four down by one before the count falls, which takes
                   // "text 2" out of the middle. Compared by position alone, sheets two and three
                   // would look edited and the last one removed; the expected result has only
                   // "text 2" gone.
                   for (int i = 1; i < 3; ++i)
                       np.Sheets[size_t(i)] = np.Sheets[size_t(i + 1)];
                   np.NumberOfSheets = 3;
               })
            << mine << 0 << textsAre({"M", "text 3", "text 4"});
        // Removing a sheet and editing it exclude each other, so this is a conflict. Taking theirs
        // drops the sheet together with the edit "M".
        QTest::newRow("removed there, edited here: asked")
            << text(3, "M") << Edit([](NotePad &np) { np.NumberOfSheets = 3; }) << theirsChoice << 1
            << textsAre({"text 1", "text 2", "text 3"});
        // Neither sheet exists in the origin, so both fill the fifth place. "another new" sorts
        // before "mine new" and comes first, although it is theirs.
        QTest::newRow("a sheet added on both sides, keep both")
            << Edit([](NotePad &np) {
                   np.NumberOfSheets = 5;
                   np.Sheets[4].Text = "mine new";
               })
            << Edit([](NotePad &np) {
                   np.NumberOfSheets = 5;
                   np.Sheets[4].Text = "another new";
               })
            << keepBoth << 1
            << textsAre({"text 1", "text 2", "text 3", "text 4", "another new", "mine new"});
        // Each side changes another setting and both changes arrive, since settings are compared
        // one by one.
        QTest::newRow("settings key by key") << Edit([](NotePad &np) { np.AlwaysOnTop = true; })
                                             << Edit([](NotePad &np) { np.NumberOfBackups = 42; })
                                             << mine << 0 << Check([](const NotePad &np) {
                                                    QVERIFY(np.AlwaysOnTop);
                                                    QCOMPARE(np.NumberOfBackups, qint16(42));
                                                });
        QTest::newRow("one setting on both sides")
            << Edit([](NotePad &np) { np.Separator = "m"; })
            << Edit([](NotePad &np) { np.Separator = "t"; }) << theirsChoice << 1
            << Check([](const NotePad &np) { QCOMPARE(np.Separator, QString("t")); });
        // What one computer keeps for itself is never theirs and never a conflict.
        QTest::newRow("this computer's own fields") << Edit([](NotePad &np) {
            np.LastBackup = 3;
            np.CurrentSheet = 2;
            np.QelPos.Left = 100;
            np.Sheets[1].SelStart = 4;
        }) << Edit([](NotePad &np) {
            np.LastBackup = 5;
            np.CurrentSheet = 0;
            np.QelPos.Left = 900;
            // Only their side changes this one, and still the check expects the value of base().
            // Such a field is not taken over even when nothing stands against it.
            np.LastCheck = 7;
            np.Sheets[1].SelStart = 1;
            // A real change in the same sheet: the text must come over while the selection beside
            // it stays mine.
            np.Sheets[1].Text = "T";
        }) << mine << 0 << Check([](const NotePad &np) {
            QCOMPARE(np.LastBackup, qint16(3));
            QCOMPARE(np.CurrentSheet, 2);
            QCOMPARE(np.QelPos.Left, 100.0);
            QCOMPARE(np.LastCheck, base().LastCheck);
            QCOMPARE(np.Sheets[1].Text, QString("T"));
            QCOMPARE(np.Sheets[1].SelStart, 4);
        });
        // An append on one side and a removal on the other touch different lines, so both hold and
        // the rest keep their order: b, c, d.
        QTest::newRow("alarm lines: one added here, one removed there") << Edit([](NotePad &np) {
            np.AlarmLists[0].append(alarmLine("d", {}));
        }) << Edit([](NotePad &np) {
            np.AlarmLists[0].removeAt(0);
        }) << mine << 0 << Check([](const NotePad &np) {
            QCOMPARE(np.AlarmLists[0].toList(),
                     QStringList({alarmLine("b", {}), alarmLine("c", {}), alarmLine("d", {})}));
        });
        // Both versions take the place of "b", between "a" and "c". "b1" sorts before "b2", so
        // theirs stands first here.
        QTest::newRow("alarm line changed on both sides, keep both")
            << Edit([](NotePad &np) { np.AlarmLists[0].replace(1, alarmLine("b2", {})); })
            << Edit([](NotePad &np) { np.AlarmLists[0].replace(1, alarmLine("b1", {})); })
            << keepBoth << 1 << Check([](const NotePad &np) {
                   QCOMPARE(np.AlarmLists[0].toList(),
                            QStringList({alarmLine("a", {}), alarmLine("b1", {}),
                                         alarmLine("b2", {}), alarmLine("c", {})}));
               });
        // The choice settles only the sheet in conflict. Keeping mine there must not throw away
        // their change of Sound, which only they made.
        QTest::newRow("a conflict beside one-sided settings")
            << both(text(0, "M"), [](NotePad &np) { np.Clear = true; })
            << both(text(0, "T"), [](NotePad &np) { np.Sound = !np.Sound; }) << mine << 1
            << Check([](const NotePad &np) {
                   QCOMPARE(np.Sheets[0].Text, QString("M"));
                   QVERIFY(np.Clear);
                   QCOMPARE(np.Sound, !base().Sound);
               });
    }
    void parts()
    {
        QFETCH(Edit, mine);
        QFETCH(Edit, theirs);
        QFETCH(MergeChoice, choice);
        QFETCH(int, conflicts);
        QFETCH(Check, check);
        const NotePad o = base();
        // Both copies start from the same origin, so every difference the merge finds comes from
        // one of the two edits.
        NotePad a = o, b = o;
        mine(a);
        theirs(b);
        const MergeOutcome out = mergeNotePads(o, a, b, choice);
        QCOMPARE(out.conflicts.size(), conflicts);
        // No row here fills the NotePad, so nothing may be handed back for lack of room.
        QVERIFY(out.overflow.isEmpty());
        check(out.notepad);
    }

    // Two computers merging the same pair with Keep Both write the same NotePad.
    void keepBothIsTheSameOnBothComputers_data()
    {
        QTest::addColumn<Edit>("one");
        QTest::addColumn<Edit>("other");
        QTest::newRow("texts") << text(1, "first") << text(1, "second");
        // The texts sort one way and the captions the other: "x" comes before "y", but its caption
        // "B" after "A". An order taken from different parts on the two computers would show here.
        QTest::newRow("texts and captions")
            << both(text(2, "x"), [](NotePad &np) { np.Sheets[2].Caption = "B"; })
            << both(text(2, "y"), [](NotePad &np) { np.Sheets[2].Caption = "A"; });
        QTest::newRow("alarm lines")
            << Edit([](NotePad &np) { np.AlarmLists[0].replace(0, alarmLine("one", {})); })
            << Edit([](NotePad &np) { np.AlarmLists[0].replace(0, alarmLine("two", {})); });
        // The sides add different numbers of sheets, one and two, so the new sheets cannot simply
        // be paired off.
        QTest::newRow("new sheets on both sides") << Edit([](NotePad &np) {
            np.NumberOfSheets = 5;
            np.Sheets[4].Text = "p";
        }) << Edit([](NotePad &np) {
            np.NumberOfSheets = 6;
            np.Sheets[4].Text = "q";
            np.Sheets[5].Text = "r";
        });
    }
    void keepBothIsTheSameOnBothComputers()
    {
        QFETCH(Edit, one);
        QFETCH(Edit, other);
        const NotePad o = base();
        NotePad a = o, b = o;
        one(a);
        other(b);
        // The second call has the two sides swapped, as each computer sees its own NotePad as
        // mine.
        const MergeOutcome here = mergeNotePads(o, a, b, MergeChoice::KeepBoth);
        const MergeOutcome there = mergeNotePads(o, b, a, MergeChoice::KeepBoth);
        // Without a conflict Keep Both would have nothing to decide, and the comparison below
        // would prove little.
        QVERIFY(!here.conflicts.isEmpty());
        QVERIFY(samePartsMerged(here.notepad, there.notepad));
        // Either side's texts are all in it.
        const QStringList all = texts(here.notepad) + here.notepad.AlarmLists[0].toList();
        // Sheet texts and alarm lines are looked up in one joined list, so this shows that nothing
        // was lost but not where it went.
        for (const NotePad *side : {&a, &b})
            for (const QString &t : texts(*side) + side->AlarmLists[0].toList())
                QVERIFY2(all.contains(t), qPrintable(t));
    }

    // With 64 sheets the other version goes below a marked line, and past a sheet's length it is
    // handed back to be kept aside.
    void keepBothWithoutRoom_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("below");
        QTest::newRow("fits below") << 100 << true;
        // Each text fits a sheet alone, but two do not: MaxSheetText is 65534, so the length is
        // 32777 and both together come to 65554.
        QTest::newRow("too long") << MaxSheetText / 2 + 10 << false;
    }
    void keepBothWithoutRoom()
    {
        QFETCH(int, length);
        QFETCH(bool, below);
        // All sheets are in use from the start, so Keep Both cannot add one for the second
        // version.
        NotePad o = defaultNotePad(MaxSheets);
        NotePad a = o, b = o;
        // Mine is made of "a" and theirs of "b", so by the order of bytes mine is the version that
        // stays on top in both rows.
        a.Sheets[5].Text = QString(length, QLatin1Char('a'));
        b.Sheets[5].Text = QString(length, QLatin1Char('b'));
        const MergeOutcome out = mergeNotePads(o, a, b, MergeChoice::KeepBoth);
        QCOMPARE(out.notepad.NumberOfSheets, qint16(MaxSheets));
        const QString &kept = out.notepad.Sheets[5].Text;
        QVERIFY(kept.startsWith(a.Sheets[5].Text));
        if (below) {
            QCOMPARE(kept, a.Sheets[5].Text + "\r\n" + KeptBothLine + "\r\n" + b.Sheets[5].Text);
            QVERIFY(out.overflow.isEmpty());
        } else {
            QCOMPARE(kept, a.Sheets[5].Text);
            // The version that found no room comes back whole, and the sheet holds mine alone,
            // without the marking line.
            QCOMPARE(out.overflow.size(), 1);
            QCOMPARE(out.overflow[0].Text, b.Sheets[5].Text);
        }
    }

    void lines_data()
    {
        QTest::addColumn<QStringList>("o");
        QTest::addColumn<QStringList>("a");
        QTest::addColumn<QStringList>("b");
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<int>("conflicts");
        QTest::newRow("inserts at both ends")
            << QStringList{"1", "2"} << QStringList{"0", "1", "2"} << QStringList{"1", "2", "3"}
            << QStringList{"0", "1", "2", "3"} << 0;
        QTest::newRow("both removed the same")
            << QStringList{"1", "2", "3"} << QStringList{"1", "3"} << QStringList{"1", "3"}
            << QStringList{"1", "3"} << 0;
        // Keeping mine means keeping the removal: line "2" does not come back as "X", but the
        // conflict is counted.
        QTest::newRow("removed here, changed there")
            << QStringList{"1", "2", "3"} << QStringList{"1", "3"} << QStringList{"1", "X", "3"}
            << QStringList{"1", "3"} << 1;
        // With no common lines at all, two different inserts at the same place are one conflict,
        // and only my line stays.
        QTest::newRow("from empty")
            << QStringList{} << QStringList{"m"} << QStringList{"t"} << QStringList{"m"} << 1;
        // My side left the lines as they were, so emptying the list is a one-sided change and goes
        // through unasked.
        QTest::newRow("all emptied there") << QStringList{"1", "2"} << QStringList{"1", "2"}
                                           << QStringList{} << QStringList{} << 0;
    }
    void lines()
    {
        QFETCH(QStringList, o);
        QFETCH(QStringList, a);
        QFETCH(QStringList, b);
        QFETCH(QStringList, merged);
        QFETCH(int, conflicts);
        // Starts at a count no row expects, so a merge that never sets it fails even where 0 is
        // expected.
        int found = -1;
        QCOMPARE(mergeLines(o, a, b, MergeChoice::KeepMine, found), merged);
        QCOMPARE(found, conflicts);
    }

    // A conflict copy that Qel itself wrote is merged against the newest version it read before
    // it (all its own writes since are in the copy); another against the known version nearest
    // to it. Both computers reach the same NotePad.
    void baseOfAConflictCopy()
    {
        const NotePad o = base();
        NotePad a1 = o, a2 = o, b = o;
        a1.Sheets[0].Text = "A";
        a2 = a1;
        a2.Sheets[1].Text = "A2";
        b.Sheets[2].Text = "B";
        // Here: read o, wrote a1 and a2 before the sync tool brought b, which won; a2 became
        // the conflict copy.
        KnownVersions here;
        // The last argument says whether this Qel wrote the version itself (true) or read it from
        // the file (false). The order of the calls is the history that baseFor() searches.
        here.add("o", o, false);
        here.add("a1", a1, true);
        here.add("a2", a2, true);
        here.add("b", b, false);
        // Going back from a2, a1 is passed over as an own write and b came later, which leaves o.
        QCOMPARE(here.baseFor("a2", a2), o);
        // There: read o, wrote b; a2 is new to it.
        KnownVersions there;
        there.add("o", o, false);
        there.add("b", b, true);
        // The name "x" is not in this history, so the contents decide: a2 differs from o in two
        // sheets and from b in three, and o is nearer.
        QCOMPARE(there.baseFor("x", a2), o);
        // Both merges take b as mine and a2 as theirs. They differ only in where the origin came
        // from, so they can agree only if both computers found a fitting one.
        const NotePad one =
            mergeNotePads(here.baseFor("a2", a2), b, a2, MergeChoice::KeepMine).notepad;
        const NotePad two =
            mergeNotePads(there.baseFor("x", a2), b, a2, MergeChoice::KeepMine).notepad;
        QVERIFY(samePartsMerged(one, two));
        QCOMPARE(texts(one), QStringList({"A", "A2", "B", "text 4"}));
        // A copy of a version read from the file came from elsewhere: not from this Qel's own
        // writes beside it, but from the version nearest to it before it.
        KnownVersions later; // read o, wrote a1, read b (made from o, beside a1), wrote a2
        later.add("o", o, false);
        later.add("a1", a1, true);
        later.add("b", b, false);
        later.add("a2", a2, true);
        // Before b come o and a1. b differs from o in one sheet and from a1 in two, so o is
        // nearer. With a1 as the origin, b's unchanged "text 1" would look like an edit and take
        // back "A".
        QCOMPARE(later.baseFor("b", b), o);
        // Merged into a2 it takes nothing away from a1's and a2's changes.
        QCOMPARE(texts(mergeNotePads(later.baseFor("b", b), a2, b, MergeChoice::KeepMine).notepad),
                 QStringList({"A", "A2", "B", "text 4"}));
    }

    // A file made beside this Qel's last write does not take back the text that write replaced;
    // its own changes, and sheets the write did not touch, come as they are.
    void aWriteTheOtherSideHadNotSeenStays()
    {
        const NotePad read = base();
        NotePad written = read, theirs = read;
        written.Sheets[0].Text = "mine, written";
        written.Sheets[1].Caption = "renamed";
        theirs.Sheets[2].Text = "theirs";
        theirs.Sheets[3].Text = "theirs too";
        // The one sheet both sides changed. Theirs is a change of its own and not just the old
        // text, so it is expected to win below.
        written.Sheets[3].Text = "mine too";
        // Changes theirs in place: where it still has what was read and the write had replaced it,
        // it gets the written version. It has to run before the merge.
        keepUnseenWrites(read, written, theirs);
        // The written version is both origin and mine, so whatever still differs in theirs counts
        // as their change and is taken. Without the call above, "text 1" would replace "mine,
        // written" and the old caption would return.
        const NotePad out =
            mergeNotePads(written, written, theirs, MergeChoice::TakeTheirs).notepad;
        QCOMPARE(texts(out), QStringList({"mine, written", "text 2", "theirs", "theirs too"}));
        QCOMPARE(out.Sheets[1].Caption, QString("renamed"));
    }

    void conflictCopyNames_data()
    {
        QTest::addColumn<QString>("name");
        // Holds the NotePad the name is a conflict copy of, or nothing if it is no conflict copy.
        QTest::addColumn<QString>("of");
        QTest::newRow("syncthing") << "Work.sync-conflict-20270104-101500-ABCDEF1.ini"
                                   << "Work.ini";
        QTest::newRow("syncthing, dots in the name")
            << "My.Notes.sync-conflict-20270104-101500-7QZ3XYA.ini"
            << "My.Notes.ini";
        QTest::newRow("nextcloud") << "Work (conflicted copy 2027-01-04 101500).ini"
                                   << "Work.ini";
        QTest::newRow("dropbox") << "Work (Laptop's conflicted copy 2027-01-04).ini"
                                 << "Work.ini";
        // The counter stands in parentheses of its own inside the outer ones, so the name does not
        // end at the first closing one.
        QTest::newRow("dropbox, a second one")
            << "Work (Laptop's conflicted copy 2027-01-04 (1)).ini"
            << "Work.ini";
        // Parentheses alone do not make a conflict copy; a NotePad someone named like this must
        // still be listed.
        QTest::newRow("a NotePad of its own") << "Work (copy).ini"
                                              << "";
        // The last part has three characters where the accepted names have seven.
        QTest::newRow("a short id") << "Work.sync-conflict-20270104-101500-ABC.ini"
                                    << "";
        QTest::newRow("a backup") << "Work.ini.Backup-01.log"
                                  << "";
        QTest::newRow("not a NotePad") << "Work.sync-conflict-20270104-101500-ABCDEF1.txt"
                                       << "";
    }
    void conflictCopyNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, of);
        QCOMPARE(conflictCopyOf(name), of);
    }

    void conflictCopiesAreNoNotePads()
    {
        QTemporaryDir dir;
        // The files stay empty, as only their names count here. "Workshop.ini" begins like
        // "Work.ini" but belongs to neither it nor its copies.
        for (const char *name :
             {"Work.ini", "Work.sync-conflict-20270104-101500-ABCDEF1.ini",
              "Other (conflicted copy 2027-01-04 101500).ini", "Other.ini", "Workshop.ini"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(notePadFilesIn(dir.path()),
                 QStringList({"Other.ini", "Work.ini", "Workshop.ini"}));
        // The copy of "Other.ini" is in the same directory and must not be offered for "Work.ini".
        QCOMPARE(conflictCopiesIn(dir.path(), "Work.ini"),
                 QStringList({"Work.sync-conflict-20270104-101500-ABCDEF1.ini"}));
        // A Merged copy is named after the NotePad and never after an existing file.
        const QString first = mergedCopyName(dir.filePath("Work.ini"));
        QVERIFY(QFileInfo(first).fileName().startsWith("Work.ini.Merged-"));
        QVERIFY(first.endsWith(".txt"));
        // Creates the file under the first name, so that the next call finds it taken and has to
        // return another.
        QFile f(first);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!QFileInfo::exists(mergedCopyName(dir.filePath("Work.ini"))));
    }
};

QTEST_GUILESS_MAIN(TestMerge)
#include "tst_merge.moc"
