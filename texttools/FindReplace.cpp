#include "texttools/FindReplace.h"

#include "notepad/Win1252.h"
#include "platform/Services.h"
#include "texttools/TextCommon.h"

#include <algorithm>

namespace qel {

namespace {

const QString NoMatch = QStringLiteral("NO Matching Text Was Found.");

// What a whole word may not touch: in the code-page form one of the 26 unaccented letters (either
// case), in the Unicode form any letter, digit or combining mark.
bool isWordCharacter(char32_t c, FileForm form)
{
    if (form == FileForm::Unicode)
        return QChar::isLetterOrNumber(c) || QChar::isMark(c);
    const char16_t up = cp1252::upperChar(char16_t(c));
    return up >= u'A' && up <= u'Z';
}

// Replace All's backward scan runs on texts reversed unit by unit, where a surrogate pair stands
// low half first.
bool isPair(char16_t first, char16_t second, bool backwards)
{
    return backwards ? QChar::isLowSurrogate(first) && QChar::isHighSurrogate(second)
                     : QChar::isHighSurrogate(first) && QChar::isLowSurrogate(second);
}

char32_t pairValue(char16_t first, char16_t second, bool backwards)
{
    return backwards ? QChar::surrogateToUcs4(second, first)
                     : QChar::surrogateToUcs4(first, second);
}

// The character just before the end of left (a space when there is none) and the one at the start
// of right; in the Unicode form a surrogate pair is one character, in the code-page form every
// unit is one.
char32_t lastCharacter(QStringView left, FileForm form, bool backwards)
{
    const qsizetype n = left.size();
    if (n == 0)
        return U' ';
    if (form == FileForm::Unicode && n >= 2 &&
        isPair(left[n - 2].unicode(), left[n - 1].unicode(), backwards))
        return pairValue(left[n - 2].unicode(), left[n - 1].unicode(), backwards);
    return left[n - 1].unicode();
}

char32_t firstCharacter(QStringView right, FileForm form, bool backwards)
{
    if (right.isEmpty())
        return U' ';
    if (form == FileForm::Unicode && right.size() >= 2 &&
        isPair(right[0].unicode(), right[1].unicode(), backwards))
        return pairValue(right[0].unicode(), right[1].unicode(), backwards);
    return right[0].unicode();
}

bool pairAcross(QStringView left, QStringView right, bool backwards)
{
    return !left.isEmpty() && !right.isEmpty() &&
           isPair(left.back().unicode(), right.front().unicode(), backwards);
}

// Whether a place where the find text stands is a match: in the Unicode form it splits no
// surrogate pair, and a whole word has no word character on either side.
bool standsAlone(QStringView left, QStringView match, QStringView right, FileForm form,
                 bool wholeWord, bool backwards = false)
{
    if (form == FileForm::Unicode &&
        (pairAcross(left, match, backwards) || pairAcross(match, right, backwards)))
        return false;
    return !wholeWord || (!isWordCharacter(lastCharacter(left, form, backwards), form) &&
                          !isWordCharacter(firstCharacter(right, form, backwards), form));
}

int sheetCount(const NotePad &np)
{
    // At least 1, because callers take sheet indexes modulo this count; at most MaxSheets, the
    // size of the Searcher's cache.
    return std::clamp<int>(np.NumberOfSheets, 1, MaxSheets);
}

void inform(Services &services, const QString &text, const QString &title)
{
    services.dialogs->message(text, title, MsgIcon::Information);
}

// --- Replace All -------------------------------------------------------------------------------
//
// Replace All works on each sheet with one greedy scan that builds the new text as it goes. The
// text that it inserted is remembered as barriers that no later match may overlap or straddle
// (an empty replacement leaves a barrier of length 0), so replacing can never feed itself. A
// backward search is the forward one on reversed texts.

struct Barrier {
    // Barriers stay in ascending order, which lets a scan walk them with a single index. They must
    // be shifted whenever text before them grows or shrinks.
    int a, b; // inserted text [a, b) in the sheet's present text
};

// One sheet's working copy during Replace All. When upper is used it must match text unit for
// unit, since positions found in one are used to cut the other.
struct SheetWork {
    QString text;
    QString upper; // unused with Match Case
    std::vector<Barrier> barriers;
    bool changed = false;
    // An occurrence was left because replacing it would have grown the sheet past MaxSheetText.
    // The text only grows from then on, so every later occurrence in it would be left too.
    bool full = false;
};

struct ReplaceScan {
    QString find, findKey, replacement, replacementKey;
    bool matchCase = false, wholeWord = false;
    FileForm form = FileForm::Windows1252;
    bool backwards = false; // the texts are reversed

    // Scans from candidate `from` to the end of the sheet. While limit >= 0 and nothing has been
    // replaced in this scan, candidates at or after limit end it. Returns the replacements made;
    // lastEnd receives the end of the last inserted text.
    int scan(SheetWork &w, int from, int limit, int &lastEnd) const
    {
        if (w.full)
            return 0;
        const QString &s = w.text;
        const QString &key = matchCase ? w.text : w.upper;
        const int size = int(s.size()), f = int(find.size()), r = int(replacement.size());
        if (size < f || from > size - f)
            return 0;
        const std::vector<Barrier> &old = w.barriers;
        QString out, outKey;
        std::vector<Barrier> barriers;
        size_t bi = 0;
        int copied = 0, delta = 0, count = 0;
        for (int q = from; q <= size - f;) {
            q = int(QStringView(key).indexOf(findKey, q));
            if (q < 0 || q > size - f)
                break;
            if (limit >= 0 && count == 0 && q >= limit)
                break;
            while (bi < old.size() && old[bi].b <= q) {
                barriers.push_back({old[bi].a + delta, old[bi].b + delta});
                ++bi;
            }
            if (bi < old.size() && old[bi].a <= q) { // inside inserted text
                q = old[bi].b;
                continue;
            }
            if (bi < old.size() && q + f > old[bi].a) { // would reach into inserted text
                ++q;
                continue;
            }
            if (wholeWord || form == FileForm::Unicode) {
                // Right after a replacement the text before the candidate is the replacement.
                const QStringView before =
                    count > 0 && q == copied ? QStringView(out) : QStringView(s).first(q);
                if (!standsAlone(before, QStringView(s).sliced(q, f), QStringView(s).sliced(q + f),
                                 form, wholeWord, backwards)) {
                    ++q;
                    continue;
                }
            }
            if (r > f && size + delta + (r - f) > MaxSheetText) {
                w.full = true;
                break;
            }
            if (count == 0) {
                // Growing texts stop at the sheet's limit, so that bounds the estimate.
                const qint64 estimate =
                    size + qint64(std::max(0, r - f)) * (size / std::max(f, 1) + 1);
                out.reserve(std::min<qint64>(estimate, std::max(size, MaxSheetText)));
                if (!matchCase)
                    outKey.reserve(out.capacity());
            }
            out += QStringView(s).sliced(copied, q - copied);
            if (!matchCase)
                outKey += QStringView(key).sliced(copied, q - copied);
            barriers.push_back({int(out.size()), int(out.size()) + r});
            out += replacement;
            if (!matchCase)
                outKey += replacementKey;
            delta += r - f;
            copied = q + f;
            q += f;
            ++count;
            lastEnd = int(out.size());
        }
        if (count == 0)
            return 0;
        out += QStringView(s).sliced(copied);
        if (!matchCase)
            outKey += QStringView(key).sliced(copied);
        for (; bi < old.size(); ++bi)
            barriers.push_back({old[bi].a + delta, old[bi].b + delta});
        w.text = std::move(out);
        w.upper = std::move(outKey);
        w.barriers = std::move(barriers);
        w.changed = true;
        return count;
    }
};

// Reverses by UTF-16 unit, so reversing twice gives back the same text, even where surrogate pairs
// are split in between.
QString reversed(QStringView s)
{
    QString out(s.size(), Qt::Uninitialized);
    std::reverse_copy(s.begin(), s.end(), out.begin());
    return out;
}

} // namespace

bool matchesAt(QStringView text, QStringView find, int position, bool matchCase, bool wholeWord,
               FileForm form)
{
    if (find.isEmpty() || position < 0 || position + find.size() > text.size())
        return false;
    const QStringView at = text.sliced(position, find.size());
    if (matchCase ? at != find : upperUnits(at, form) != upperUnits(find, form))
        return false;
    return standsAlone(text.first(position), at, text.sliced(position + find.size()), form,
                       wholeWord);
}

bool selectionIsMatch(QStringView selected, QStringView find, bool matchCase, FileForm form)
{
    if (find.isEmpty())
        return false;
    return matchCase ? selected == find : upperUnits(selected, form) == upperUnits(find, form);
}

QString findNextCaption(const QString &find)
{
    if (find.isEmpty())
        return QStringLiteral("Find &Next Occurrence");
    QString shown;
    for (QChar c : find) {
        if (c == u'\r')
            shown += QChar(0xB6);
        else if (c != u'\n')
            shown += c;
    }
    if (shown.size() > 11) // never half a surrogate pair
        shown = shown.first(splitsPair(shown, 10) ? 9 : 10) + QStringLiteral("...");
    return QStringLiteral("Find &Next Occurrence of \"") + shown + QLatin1Char('"');
}

Searcher::Searcher(const NotePad &np, const QString &find, const FindOptions &options)
    : np_(np), find_(options.MatchCase ? find : upperUnits(find, np.Form)), options_(options),
      upper_(MaxSheets)
{
}

QStringView Searcher::searched(int sheet)
{
    if (options_.MatchCase)
        return np_.Sheets[sheet].Text;
    if (!upper_[sheet])
        upper_[sheet] = upperUnits(np_.Sheets[sheet].Text, np_.Form);
    return *upper_[sheet];
}

bool Searcher::Cerca(int &sheet, int &position, bool replaceEnabled)
{
    const int n = sheetCount(np_);
    const int f = int(find_.size());
    if (f == 0 || sheet < 1 || sheet > n)
        return false;
    const int step = options_.Backward ? -1 : 1;
    const int lastPass = options_.AllSheets ? n : 0;
    for (int k = 0; k <= lastPass; ++k) {
        const int t = ((sheet - 1 + step * k) % n + n) % n;
        const QStringView key = searched(t);
        const QStringView text = np_.Sheets[t].Text;
        const int last = int(key.size()) - f; // last position where the find text fits
        if (last < 0)
            continue;
        int lo = 0, hi = last;
        if (k == 0 && !options_.Backward) {
            lo = replaceEnabled ? position + 1 : position;
        } else if (k == 0) {
            // A start too near the end to hold the find text searches from the last place
            // where it fits.
            hi = std::min(last, replaceEnabled ? position - 1 : position);
        } else if (k == n && !options_.Backward) {
            hi = std::min(last, position);
        }
        // A whole-word match has no word character on either side.
        const auto fits = [&](int at) {
            return (!options_.WholeWord && np_.Form == FileForm::Windows1252) ||
                   standsAlone(text.first(at), text.sliced(at, f), text.sliced(at + f), np_.Form,
                               options_.WholeWord);
        };
        int q = -1;
        if (!options_.Backward) {
            for (int from = std::max(lo, 0); from <= hi;) {
                const int at = int(key.indexOf(find_, from));
                if (at < 0 || at > hi)
                    break;
                if (fits(at)) {
                    q = at;
                    break;
                }
                from = at + 1;
            }
        } else {
            for (int from = hi; from >= lo;) {
                const int at = int(key.lastIndexOf(find_, from));
                if (at < lo)
                    break;
                if (fits(at)) {
                    q = at;
                    break;
                }
                from = at - 1;
            }
        }
        if (q >= 0) {
            sheet = t + 1;
            position = q;
            return true;
        }
    }
    return false;
}

FindResult findNext(Services &services, NotePad &np, const QString &find,
                    const FindOptions &options, SearchState &state, int selStart,
                    bool replaceEnabled)
{
    int sheet = np.CurrentSheet + 1;
    int position = selStart;
    Searcher searcher(np, find, options);
    if (!searcher.Cerca(sheet, position, replaceEnabled)) {
        inform(services, NoMatch, FindNextTitle);
        return {};
    }
    if (state.SearchRestart) {
        state.FirstMatchSheet = sheet;
        state.FirstMatchPosition = position;
    } else if (sheet == state.FirstMatchSheet && position == state.FirstMatchPosition) {
        inform(services, QStringLiteral("Qel Has Performed the Requested Search."), FindNextTitle);
        state.SearchRestart = true;
        return {FindOutcome::CycleComplete, sheet - 1, position, int(find.size())};
    }
    Sheet &found = np.Sheets[sheet - 1];
    found.SelStart = position;
    found.SelLength = int(find.size());
    state.SearchRestart = false;
    return {FindOutcome::Found, sheet - 1, position, int(find.size())};
}

std::optional<ReplaceResult> replaceMatch(Services &services, NotePad &np, QStringView editorText,
                                          int selStart, int selLength, const QString &find,
                                          const QString &replacement, const FindOptions &options,
                                          SearchState &state)
{
    const Selection sel = clampSelection(editorText, selStart, selLength);
    if (!selectionIsMatch(editorText.sliced(sel.start, sel.length), find, options.MatchCase,
                          np.Form))
        return std::nullopt;
    // The next save would cut a sheet longer than its limit.
    if (replacement.size() > sel.length &&
        editorText.size() - sel.length + replacement.size() > MaxSheetText) {
        services.sound->beep();
        return std::nullopt;
    }
    ReplaceResult r;
    r.text = editorText.first(sel.start).toString();
    r.text += replacement;
    r.text += editorText.sliced(sel.start + sel.length);
    r.selStart = sel.start;
    r.selLength = int(replacement.size());
    Sheet &current = np.Sheets[np.CurrentSheet];
    if (r.text != current.Text)
        np.UnsavedChanges = true;
    current.Text = r.text;
    // The caret stands in the replacement with nothing selected: the search begins at its start.
    r.next = findNext(services, np, find, options, state, sel.start, false);
    return r;
}

ReplaceAllResult replaceAll(Services &services, NotePad &np, const QString &find,
                            const QString &replacement, const FindOptions &options, int selStart)
{
    if (services.dialogs->message(QStringLiteral("Do You Want to Replace Everything?"),
                                  WarningTitle, MsgIcon::Question, MsgButtons::YesNo,
                                  1) != MsgAnswer::Yes)
        return {ReplaceAllOutcome::Declined, 0};

    const int n = sheetCount(np);
    const int start = std::clamp(np.CurrentSheet, 0, n - 1);
    const bool back = options.Backward;
    ReplaceScan rs;
    rs.find = back ? reversed(find) : find;
    rs.replacement = back ? reversed(replacement) : replacement;
    rs.matchCase = options.MatchCase;
    rs.wholeWord = options.WholeWord;
    rs.form = np.Form;
    rs.backwards = back;
    // The keys are upper-cased before they are reversed: a reversed surrogate pair is no pair.
    const auto key = [&](const QString &text) {
        const QString upper = upperUnits(text, np.Form);
        return back ? reversed(upper) : upper;
    };
    rs.findKey = rs.matchCase ? rs.find : key(find);
    rs.replacementKey = rs.matchCase ? rs.replacement : key(replacement);

    std::vector<SheetWork> work(n);
    for (int t = 0; t < n; ++t) {
        work[t].text = back ? reversed(np.Sheets[t].Text) : np.Sheets[t].Text;
        if (!rs.matchCase)
            work[t].upper = key(np.Sheets[t].Text);
    }

    const int f = int(find.size());
    int from = std::max(selStart, 0);
    if (back) // the mirror image of the first backward candidate
        from = int(work[start].text.size()) - f - std::min(from, int(work[start].text.size()) - f);
    int count = 0, lastEnd = 0;
    int lastSheet = start, limit = from + 1;
    if (const int c = rs.scan(work[start], from, -1, lastEnd); c > 0) {
        count += c;
        limit = lastEnd;
    }
    if (options.AllSheets) {
        // Round the sheets until a whole round from the last replacement finds nothing more: the
        // revisit of the last sheet ends where that replacement ended (beyond it nothing changed
        // since it was searched).
        for (int t = start;;) {
            t = ((t + (back ? -1 : 1)) % n + n) % n;
            const bool closing = t == lastSheet;
            const int c = rs.scan(work[t], 0, closing ? limit : -1, lastEnd);
            if (c == 0 && closing)
                break;
            if (c > 0) {
                count += c;
                lastSheet = t;
                limit = lastEnd;
            }
        }
    }
    bool left = false;
    for (int t = 0; t < n; ++t) {
        if (work[t].changed)
            np.Sheets[t].Text = back ? reversed(work[t].text) : std::move(work[t].text);
        left = left || work[t].full;
    }
    if (count > 0) {
        np.UnsavedChanges = true;
        inform(services,
               QString::number(count) + QStringLiteral(" Replacement") +
                   (count > 1 ? QStringLiteral("s") : QString()) +
                   QStringLiteral(" Was Performed."),
               ReplaceAllTitle);
    } else if (!left) {
        inform(services, NoMatch, ReplaceAllTitle);
    }
    // Occurrences were found even when none could be replaced, so "no match" would be wrong.
    if (left)
        services.dialogs->message(QStringLiteral("Not Every Occurrence Was Replaced: a Sheet Can "
                                                 "Hold at Most 65534 Characters."),
                                  WarningTitle, MsgIcon::Exclamation);
    return {ReplaceAllOutcome::Done, count, left};
}

int countAll(Services &services, const NotePad &np, const QString &find, const FindOptions &options,
             SearchState &state, int selStart, bool replaceEnabled)
{
    Searcher searcher(np, find, options);
    int sheet = np.CurrentSheet + 1;
    int position = selStart;
    int count = 0;
    state.SearchRestart = true;
    while (searcher.Cerca(sheet, position, replaceEnabled)) {
        replaceEnabled = true;
        if (state.SearchRestart) {
            state.FirstMatchSheet = sheet;
            state.FirstMatchPosition = position;
            state.SearchRestart = false;
        } else if (sheet == state.FirstMatchSheet && position == state.FirstMatchPosition) {
            break;
        }
        ++count;
    }
    state.SearchRestart = true;
    if (count > 0)
        inform(services,
               QString::number(count) + QStringLiteral(" Occurrence") +
                   (count > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(" Found."),
               CountAllTitle);
    else
        inform(services, NoMatch, CountAllTitle);
    return count;
}

} // namespace qel
