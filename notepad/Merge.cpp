/*
 * Chooses, part by part, between two NotePads that grew from one base, and keeps the recent
 * versions such a base is taken from. Settings and sheets go through pick, alarm lists through
 * mergeLines, and both list a conflict before the caller's choice settles it. The sheets are
 * merged by place into slots first, then closed up, because Keep Both's second versions need the
 * final count to know whether there is room. keepUnseenWrites changes theirs in place, so it has
 * an effect only when called before the merge. KnownVersions measures nearness with
 * partsDiffering, over the same settings table and sheet comparison as the merge.
 */
#include "notepad/Merge.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace qel {

namespace {

// A sheet as merged: nothing where the NotePad has no such sheet.
using SheetSlot = std::optional<Sheet>;

// Turns a place past the end into an empty slot, so that a sheet added or removed on one side
// compares like any other change. The Sheets array has 64 entries whatever the count, so the count
// decides here, not the array.
SheetSlot slotOf(const NotePad &np, int i)
{
    if (i < 0 || i >= np.NumberOfSheets)
        return std::nullopt;
    return np.Sheets[size_t(i)];
}

// Compares the fields that copyAppearance copies. The two lists must stay the same: a field only
// compared here would be seen as changed but never taken over.
bool sameAppearance(const Sheet &a, const Sheet &b)
{
    return a.BackColor == b.BackColor && a.FontColor == b.FontColor && a.Effects == b.Effects &&
           a.FontName == b.FontName && a.FontSize == b.FontSize && a.ScrollBarX == b.ScrollBarX &&
           a.SortCases == b.SortCases;
}

void copyAppearance(const Sheet &from, Sheet &to)
{
    to.BackColor = from.BackColor;
    to.FontColor = from.FontColor;
    to.Effects = from.Effects;
    to.FontName = from.FontName;
    to.FontSize = from.FontSize;
    to.ScrollBarX = from.ScrollBarX;
    to.SortCases = from.SortCases;
}

// The sheet as the merge compares it: the caret is this computer's.
bool sameSheet(const SheetSlot &a, const SheetSlot &b)
{
    // Two empty slots count as the same sheet, which is how a removal on both sides passes without
    // a conflict.
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->Caption == b->Caption && a->Text == b->Text && sameAppearance(*a, *b));
}

// The bytes that order two versions of one sheet: the text first, then the caption.
QByteArray orderKey(const Sheet &s)
{
    // The order depends on content alone, so swapping mine and theirs gives the same result. The
    // caption decides only between equal texts.
    return s.Text.toUtf8() + '\0' + s.Caption.toUtf8();
}

// One setting of the file, compared and taken as a whole.
struct Setting {
    // Kept untranslated, since the table is built once; the translation is looked up when a
    // conflict is listed.
    const char *name;
    std::function<bool(const NotePad &, const NotePad &)> same;
    std::function<void(const NotePad &, NotePad &)> take;
};

// Writes the comparison and the copy from one field name, so the two cannot drift apart. The label
// must stay inside QT_TRANSLATE_NOOP at the use, where the translation tools find it.
#define QEL_SETTING(label, field)                                                                  \
    Setting                                                                                        \
    {                                                                                              \
        label, [](const NotePad &a, const NotePad &b) { return a.field == b.field; },              \
            [](const NotePad &from, NotePad &to) { to.field = from.field; }                        \
    }

// A setting missing from this table is neither merged nor counted by partsDiffering: the result
// keeps mine's value. LastBackup and the window places are left out in this way.
const std::vector<Setting> &settings()
{
    static const std::vector<Setting> all = {
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Always on Top"), AlwaysOnTop),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "NotePad Buttons"), ShowNotePads),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "NotePad Buttons at the Bottom"), NotePadsAtBottom),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "The Close Button Hides"), CloseHides),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Confirm Quit"), ConfirmQuit),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Number of Backups"), NumberOfBackups),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Rebuild the Tray Icon"), RebuildTrayIcon),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Starting Sheet"), StartingTab),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Tabs' Font Effects"), TabsFontEffects),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Tabs' Font"), TabsFontName),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Tabs' Font Size"), TabsFontSize),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "ToolBar at the Bottom"), ToolBarAtBottom),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "ToolBar Pictures"), ToolBarPictures),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "ToolBar Texts"), ToolBarTexts),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Alarm Window's Appearance"), AlarmAppearance),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "ClipBoard History at the Bottom"), Bottom),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "ClipBoard History Cleared at Start"), Clear),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "ClipBoard History Sound"), Sound),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "ClipBoard History Length"), MaxLength),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "ClipBoard History Separator"), Separator),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "ClipBoard History Sheet"), Tab),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Find: Match Case"), FindMatchCase),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Find: Backward"), FindBackward),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Find: All Sheets"), FindAllSheets),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Find: Whole Word"), FindWholeWord),
        QEL_SETTING(QT_TRANSLATE_NOOP("Merge", "Print Setting"), Print_Flag),
    };
    return all;
}

#undef QEL_SETTING

QString sheetLabel(int i, const SheetSlot &a, const SheetSlot &b)
{
    // Mine's caption comes first, and theirs serves where mine has no such sheet.
    const QString caption = a ? a->Caption : b ? b->Caption : QString();
    // The place is counted from 1 for the user. The caption is put in last, so a "%1" inside it is
    // not taken for a placeholder.
    return QCoreApplication::translate("Merge", "Sheet %1 \"%2\"").arg(i + 1).arg(caption);
}

// Three-way choice of one part: which side it takes, or that both changed it differently.
enum class Side { Mine, Theirs, Conflict };
// Equal sides count as Mine, even when both made the same change. With base 10, mine 10 and theirs
// 20 the answer is Theirs; with mine 30 instead it is Conflict.
template <typename Same> Side pick(Same same)
{
    // same(x, y) on the sides: 0 base, 1 mine, 2 theirs.
    if (same(1, 2) || same(0, 2))
        return Side::Mine;
    if (same(0, 1))
        return Side::Theirs;
    return Side::Conflict;
}

} // namespace

// Walks the three lists together, alternating between runs of lines that all three share and the
// stretches between them, where the sides are compared as a whole. Base A B C, mine A X C and
// theirs A B C D give A X C D without a conflict: X stands against an unchanged B, and D against
// nothing in base and mine.
QStringList mergeLines(const QStringList &base, const QStringList &mine, const QStringList &theirs,
                       MergeChoice choice, int &conflicts)
{
    conflicts = 0;
    // For each line of the base, where it stays in a side (-1: gone), by the longest common
    // subsequence.
    auto match = [](const QStringList &o, const QStringList &a) {
        const qsizetype n = o.size(), m = a.size();
        // One row and one column more than the lists have, left at zero, so the recurrence can
        // look one past the end. Time and memory grow with the product of the two lengths.
        std::vector<int> len(size_t((n + 1) * (m + 1)), 0);
        // at(i, j) is the length of the longest common subsequence of o from i on and a from j on.
        // It is filled from the end so that the walk below can go forwards.
        auto at = [&](qsizetype i, qsizetype j) -> int & { return len[size_t(i * (m + 1) + j)]; };
        for (qsizetype i = n - 1; i >= 0; --i)
            for (qsizetype j = m - 1; j >= 0; --j)
                at(i, j) =
                    o[i] == a[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        std::vector<qsizetype> where(size_t(n), -1);
        qsizetype i = 0, j = 0;
        // Follows the table to one longest match; on a tie the base line is given up first. The
        // places found only ever rise, and the main loop relies on that when it cuts the sides at
        // them.
        while (i < n && j < m) {
            if (o[i] == a[j]) {
                where[size_t(i)] = j;
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
        return where;
    };
    const std::vector<qsizetype> inMine = match(base, mine), inTheirs = match(base, theirs);
    QStringList out;
    qsizetype o = 0, a = 0, b = 0;
    const qsizetype n = base.size();
    // Settles the stretch from the current positions up to the given ends, then moves all three
    // positions there. An end is exclusive, and a part may be empty, for lines added or removed.
    auto unstable = [&](qsizetype oEnd, qsizetype aEnd, qsizetype bEnd) {
        const QStringList oPart = base.mid(o, oEnd - o), aPart = mine.mid(a, aEnd - a),
                          bPart = theirs.mid(b, bEnd - b);
        // The same test as pick, on whole stretches: equal sides or an untouched theirs take mine.
        if (aPart == bPart || bPart == oPart)
            out += aPart;
        else if (aPart == oPart)
            out += bPart;
        else {
            // Counted whatever the choice is, once for the stretch and not once per line.
            ++conflicts;
            switch (choice) {
            case MergeChoice::KeepMine: out += aPart; break;
            case MergeChoice::TakeTheirs: out += bPart; break;
            // Both stretches stay, ordered by their bytes and not by side. Where one side removed
            // what the other changed, its stretch is empty and only the changed lines remain.
            case MergeChoice::KeepBoth:
                if (aPart.join(QLatin1Char('\n')).toUtf8() <=
                    bPart.join(QLatin1Char('\n')).toUtf8())
                    out += aPart + bPart;
                else
                    out += bPart + aPart;
                break;
            }
        }
        o = oEnd;
        a = aEnd;
        b = bEnd;
    };
    while (o < n || a < mine.size() || b < theirs.size()) {
        qsizetype k = 0;
        // A line is shared only when its places in both sides are exactly the current positions; a
        // match further on means lines were inserted before it.
        while (o + k < n && inMine[size_t(o + k)] == a + k && inTheirs[size_t(o + k)] == b + k)
            ++k;
        if (k > 0) {
            out += base.mid(o, k);
            o += k;
            a += k;
            b += k;
            continue;
        }
        // Looks for the next base line that both sides still have, where the three lists meet
        // again. It may be the current line itself, when a side only inserted before it; that
        // side's position then moves, so the loop still advances.
        qsizetype j = o;
        while (j < n && (inMine[size_t(j)] < 0 || inTheirs[size_t(j)] < 0))
            ++j;
        // With no common line left, everything remaining in the three lists is one last stretch.
        if (j == n)
            unstable(n, mine.size(), theirs.size());
        else
            unstable(j, inMine[size_t(j)], inTheirs[size_t(j)]);
    }
    return out;
}

MergeOutcome mergeNotePads(const NotePad &base, const NotePad &mine, const NotePad &theirs,
                           MergeChoice choice)
{
    MergeOutcome result;
    NotePad &out = result.notepad;
    // The result starts as mine, so whatever is not replaced below keeps this computer's value.
    out = mine;

    // Settings, key by key.
    for (const Setting &s : settings()) {
        // The order base, mine, theirs must match the numbers pick passes in.
        const NotePad *sides[] = {&base, &mine, &theirs};
        const Side side = pick([&](int x, int y) { return s.same(*sides[x], *sides[y]); });
        if (side == Side::Theirs || (side == Side::Conflict && choice == MergeChoice::TakeTheirs))
            s.take(theirs, out);
        if (side == Side::Conflict)
            result.conflicts.append(QCoreApplication::translate("Merge", s.name));
    }
    // A NotePad that either side has in the Unicode form stays in it: a text of theirs may hold
    // characters the code page has not.
    if (theirs.Form == FileForm::Unicode)
        out.Form = FileForm::Unicode;

    // The alarm lists, line by line.
    const char *listNames[] = {QT_TRANSLATE_NOOP("Merge", "Scheduled Alarms"),
                               QT_TRANSLATE_NOOP("Merge", "Delayed Alarms")};
    for (size_t list = 0; list < 2; ++list) {
        int conflicts = 0;
        const QStringList merged =
            mergeLines(base.AlarmLists[list].toList(), mine.AlarmLists[list].toList(),
                       theirs.AlarmLists[list].toList(), choice, conflicts);
        // An unchanged list stays the one copied from mine.
        if (merged != mine.AlarmLists[list].toList())
            out.AlarmLists[list] = AlarmLines(merged);
        if (conflicts > 0)
            result.conflicts.append(QCoreApplication::translate("Merge", listNames[list]));
    }

    // The sheets, by their place: caption, text and appearance each a part.
    const int count =
        std::max({int(base.NumberOfSheets), int(mine.NumberOfSheets), int(theirs.NumberOfSheets)});
    // One entry for each place, empty where the sheet is removed. The gaps stay until all places
    // are done, since seconds refers to entries by index.
    std::vector<SheetSlot> sheets;
    // Keep Both's second versions, in the order of their sheets, with the place of the first.
    std::vector<std::pair<size_t, Sheet>> seconds;
    for (int i = 0; i < count; ++i) {
        const SheetSlot o = slotOf(base, i), a = slotOf(mine, i), b = slotOf(theirs, i);
        // Covers absence as well: a sheet that mine removed and theirs left alone stays removed.
        if (sameSheet(a, b) || sameSheet(o, b)) {
            sheets.push_back(a);
            continue;
        }
        // Mine did not change, so theirs is taken, also when that is a removal or a new sheet.
        // With three sheets in base and mine and four in theirs, the fourth place arrives here
        // with o and a empty.
        if (sameSheet(o, a)) {
            SheetSlot taken = b;
            if (taken && a) { // the caret stays where it was on this computer
                taken->SelStart = a->SelStart;
                taken->SelLength = a->SelLength;
            }
            sheets.push_back(taken);
            continue;
        }
        // Both changed it. A sheet there on one side only stands against the other's removal.
        if (!a || !b || !o) {
            result.conflicts.append(sheetLabel(i, a, b));
            // The sides differ, so exactly one of them has the sheet. Keep Mine or Take Theirs may
            // pick the empty slot, which confirms the removal; Keep Both takes whichever sheet
            // exists.
            if (!a || !b) {
                const SheetSlot &kept = choice == MergeChoice::TakeTheirs ? b
                                        : choice == MergeChoice::KeepMine ? a
                                        : a                               ? a
                                                                          : b;
                sheets.push_back(kept);
                continue;
            }
            // Made on both sides at the same place: a conflict of its whole.
            Sheet first = *a, second = *b;
            if (choice == MergeChoice::TakeTheirs)
                first = *b;
            if (choice == MergeChoice::KeepBoth) {
                if (orderKey(second) < orderKey(first))
                    std::swap(first, second);
                first.SelStart = a->SelStart;
                first.SelLength = a->SelLength;
                // sheets.size() is the index the first version gets from the push_back below, so
                // this has to come before it.
                seconds.emplace_back(sheets.size(), second);
            }
            sheets.push_back(first);
            continue;
        }
        // Part by part.
        Sheet merged = *a, other = *b; // other: theirs with mine's one-sided changes
        bool conflict = false;
        // Settles one part and carries a one-sided change into the sheet that lacks it. A conflict
        // leaves both sheets as they are; the choice is applied once, after all the parts.
        auto part = [&](auto same, auto take) {
            const Sheet *sides[] = {&*o, &*a, &*b};
            const Side side = pick([&](int x, int y) { return same(*sides[x], *sides[y]); });
            if (side == Side::Theirs)
                take(*b, merged);
            else if (side == Side::Mine)
                take(*a, other);
            else
                conflict = true;
        };
        part([](const Sheet &x, const Sheet &y) { return x.Caption == y.Caption; },
             [](const Sheet &f, Sheet &t) { t.Caption = f.Caption; });
        part([](const Sheet &x, const Sheet &y) { return x.Text == y.Text; },
             [](const Sheet &f, Sheet &t) { t.Text = f.Text; });
        part(sameAppearance, copyAppearance);
        if (!conflict) {
            sheets.push_back(merged);
            continue;
        }
        result.conflicts.append(sheetLabel(i, a, b));
        // other began as theirs and so has the caret of the other computer.
        other.SelStart = a->SelStart;
        other.SelLength = a->SelLength;
        switch (choice) {
        case MergeChoice::KeepMine: sheets.push_back(merged); break;
        case MergeChoice::TakeTheirs: sheets.push_back(other); break;
        case MergeChoice::KeepBoth: {
            Sheet first = merged, second = other;
            if (orderKey(second) < orderKey(first))
                std::swap(first, second);
            // The swap may have put theirs first, so mine's caret is set again on whichever
            // version stands in the sheet's place.
            first.SelStart = a->SelStart;
            first.SelLength = a->SelLength;
            // Only the texts are worth a second sheet: of captions and appearances the first
            // stands.
            if (first.Text != second.Text)
                seconds.emplace_back(sheets.size(), second);
            sheets.push_back(first);
            break;
        }
        }
    }

    // The sheets in place, without the ones removed.
    QList<Sheet> kept;
    // Maps a slot to its place in kept, which is lower when earlier sheets were removed. Slots
    // named in seconds always hold a sheet, so the -1 of a removed one is never used as an index
    // below.
    std::vector<qsizetype> placeOf(sheets.size(), -1);
    for (size_t i = 0; i < sheets.size(); ++i)
        if (sheets[i]) {
            placeOf[i] = kept.size();
            kept.append(*sheets[i]);
        }
    // Runs after all the first versions are placed: second versions go to the end and never take
    // the room of a sheet that was already there.
    for (auto &[slot, second] : seconds) {
        second.SelStart = 0;
        second.SelLength = 0;
        if (kept.size() < MaxSheets) {
            kept.append(second);
            continue;
        }
        // No room for a sheet of its own: below the first version, where that fits.
        Sheet &first = kept[placeOf[slot]];
        const QString joined =
            first.Text + QLatin1String("\r\n") + KeptBothLine + QLatin1String("\r\n") + second.Text;
        // The separating line and its two line breaks take 31 characters. Texts of 40,000 and
        // 25,000 characters make 65,031 and fit; with 26,000 for the second it is 66,031, and the
        // second version goes to overflow, leaving the first unchanged.
        if (joined.size() <= MaxSheetText)
            first.Text = joined;
        else
            result.overflow.append(second);
    }
    // A NotePad has at least one sheet, and the clamp of CurrentSheet below needs an upper bound
    // not under 0.
    if (kept.isEmpty())
        kept.append(mine.Sheets[0]);
    out.NumberOfSheets = qint16(kept.size());
    // Slots past the count are reset, or sheets copied from mine would linger there and count in a
    // comparison of whole NotePads.
    for (int i = 0; i < MaxSheets; ++i)
        out.Sheets[size_t(i)] = i < kept.size() ? kept[i] : Sheet{};
    // If the fifth sheet was shown (4) and three remain, the last one (2) is shown.
    out.CurrentSheet = std::clamp(mine.CurrentSheet, 0, out.NumberOfSheets - 1);
    // Both settings count sheets from 1 and were merged apart from the sheets, so they may point
    // past the new count. Each falls back to its 0: the last current sheet here, off for Tab.
    if (out.StartingTab > out.NumberOfSheets)
        out.StartingTab = 0;
    if (out.Tab > out.NumberOfSheets)
        out.Tab = 0;
    return result;
}

void keepUnseenWrites(const NotePad &read, const NotePad &written, NotePad &theirs)
{
    // Only places present in all three are compared; sheets added or removed since are left to the
    // merge.
    const int count = std::min(
        {int(read.NumberOfSheets), int(written.NumberOfSheets), int(theirs.NumberOfSheets)});
    for (size_t i = 0; i < size_t(count); ++i) {
        const Sheet &r = read.Sheets[i], &w = written.Sheets[i];
        Sheet &t = theirs.Sheets[i];
        // If "a" was read and "b" written, a theirs still at "a" becomes "b", while a theirs at
        // "c" has a change of its own and stays. Text and caption are judged separately, so one
        // may be replaced without the other.
        if (w.Text != r.Text && t.Text == r.Text)
            t.Text = w.Text;
        if (w.Caption != r.Caption && t.Caption == r.Caption)
            t.Caption = w.Caption;
    }
}

// A setting, an alarm list or a sheet counts one, however much of it differs. Two NotePads with
// one setting different and one sheet more on one side are 2 apart.
int partsDiffering(const NotePad &a, const NotePad &b)
{
    int n = 0;
    for (const Setting &s : settings())
        n += s.same(a, b) ? 0 : 1;
    for (size_t list = 0; list < 2; ++list)
        n += a.AlarmLists[list] == b.AlarmLists[list] ? 0 : 1;
    const int count = std::max(a.NumberOfSheets, b.NumberOfSheets);
    for (int i = 0; i < count; ++i)
        n += sameSheet(slotOf(a, i), slotOf(b, i)) ? 0 : 1;
    return n;
}

bool samePartsMerged(const NotePad &a, const NotePad &b)
{
    return partsDiffering(a, b) == 0;
}

void KnownVersions::add(const QByteArray &hash, const NotePad &np, bool written)
{
    // Once written by this Qel, a version stays marked so, even when the same bytes are later read
    // back. This must look through the list before the old entry is removed.
    for (const Version &v : versions_)
        written = written || (v.hash == hash && v.written);
    versions_.removeIf([&hash](const Version &v) { return v.hash == hash; });
    Version version{hash, np, written};
    // A version read from the file has strings of its own: the parts it shares with the one
    // before hold that one's, so that the versions kept cost about what changed between them.
    if (!versions_.isEmpty()) {
        // Refers into versions_, so it may be used only until the append below, which can move the
        // elements.
        const NotePad &before = versions_.last().notepad;
        for (size_t i = 0; i < size_t(MaxSheets); ++i) {
            Sheet &s = version.notepad.Sheets[i];
            const Sheet &b = before.Sheets[i];
            // Assigning an equal string looks idle, but QString shares its data: both versions
            // then hold one buffer and the newly read one is freed.
            if (s.Text == b.Text)
                s.Text = b.Text;
            if (s.Caption == b.Caption)
                s.Caption = b.Caption;
        }
        for (size_t list = 0; list < 2; ++list)
            if (version.notepad.AlarmLists[list] == before.AlarmLists[list])
                version.notepad.AlarmLists[list] = before.AlarmLists[list];
    }
    versions_.append(std::move(version));
    // Drops from the oldest end, so the seventeenth version pushes out the first.
    while (versions_.size() > Kept)
        versions_.removeFirst();
}

// Begins at the last but one, so with fewer than two versions it gives null. The pointer is into
// the list and holds only until the next add or clear.
const NotePad *KnownVersions::readBeforeNewest() const
{
    for (qsizetype i = versions_.size() - 2; i >= 0; --i)
        if (!versions_[i].written)
            return &versions_[i].notepad;
    return nullptr;
}

// Needs at least one known version. The reference returned is into the list, like that of
// readBeforeNewest.
const NotePad &KnownVersions::baseFor(const QByteArray &hash, const NotePad &file) const
{
    // Where the copy stands among the known versions: only those before it can be what it came
    // from.
    qsizetype end = versions_.size();
    for (qsizetype i = versions_.size() - 1; i >= 0; --i) {
        if (versions_[i].hash != hash)
            continue;
        // With versions read R1, written W2 and written W3, a copy of W3 gets R1 as its base. If
        // nothing read is left before it, the oldest version known serves.
        if (versions_[i].written) {
            // All of this Qel's own writes since the version it last read are in the copy.
            for (qsizetype j = i - 1; j >= 0; --j)
                if (!versions_[j].written)
                    return versions_[j].notepad;
            return versions_.first().notepad;
        }
        // Read by this Qel, it was made elsewhere, maybe beside this Qel's own next writes.
        end = i;
        break;
    }
    // The copy is the oldest version known, with nothing before it to choose, so it is its own
    // base.
    if (end == 0)
        return versions_.first().notepad;
    qsizetype nearest = end - 1;
    int fewest = partsDiffering(versions_[nearest].notepad, file);
    // Goes from newer to older and replaces only on a strictly smaller count, so of equally near
    // versions the newest wins. A count of 0 ends the search, as none can be nearer.
    for (qsizetype i = end - 2; i >= 0 && fewest > 0; --i)
        if (const int n = partsDiffering(versions_[i].notepad, file); n < fewest) {
            fewest = n;
            nearest = i;
        }
    return versions_[nearest].notepad;
}

} // namespace qel
