/*
 * Checks find, count, replace and Replace All on notepads of several sheets, both with tables of
 * hand-worked cases and by comparison with slow reference forms of the same rules on random texts.
 * The reference forms build on one another: slowMatch decides about one place, slowCerca walks the
 * sheets and places in search order, and slowReplaceAll repeats that walk while it edits the
 * texts. Tests that can raise a dialog use fake services, so scripted answers go in before the
 * call and the messages are read back after it. Where several searches follow one another, the
 * position, the enabled flag and, for findNext, the SearchState carry the progress from one call
 * to the next.
 */
#include "platform/fake/Fakes.h"
#include "texttools/FindReplace.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

using namespace qel;

namespace {

// `current` counts sheets from 0, as CurrentSheet does, while the search itself numbers them from
// 1; slowReplaceAll therefore adds 1 to the same value.
NotePad notePadOf(const QStringList &texts, int current = 0)
{
    NotePad np;
    np.NumberOfSheets = qint16(texts.size());
    for (int k = 0; k < texts.size(); ++k)
        np.Sheets[k].Text = texts[k];
    np.CurrentSheet = current;
    return np;
}

// A sheet text of `dots` dots followed by tail.
QString filler(int dots, const char *tail)
{
    // The length is dots plus the length of tail, so filler(MaxSheetText - 2, "a") is one
    // character short of the limit. The searches that use it look for letters, so the dots add
    // length and no matches.
    return QString(dots, u'.') + QLatin1String(tail);
}

// The flags are handed on by position, so their order here has to stay that of the fields of
// FindOptions; four bools in the wrong order would still compile.
FindOptions options(bool matchCase, bool backward, bool allSheets, bool wholeWord)
{
    return {matchCase, backward, allSheets, wholeWord};
}

// --- The direct, slow forms of the rules --------------------------------------------------------

bool letter(QChar c)
{
    const char32_t u = QChar::toUpper(char32_t(c.unicode()));
    return u >= U'A' && u <= U'Z';
}

// Compares f with the text at the 0-based place q, one UTF-16 unit at a time. It states the rule
// for a NotePad whose Form is left at its default; the rules of the Unicode form are tested by
// unicodeForm with fixed rows instead.
bool slowMatch(const QString &s, const QString &f, int q, bool matchCase, bool wholeWord)
{
    // Places before the start, or too near the end for the whole of f, are no match, which also
    // keeps the indexing below within the text.
    if (q < 0 || q + f.size() > s.size())
        return false;
    for (int i = 0; i < f.size(); ++i) {
        char32_t a = s[q + i].unicode(), b = f[i].unicode();
        // Both sides are folded, so the case of the find text does not matter either: "A" finds
        // the "a" of "banana".
        if (!matchCase) {
            a = QChar::toUpper(a);
            b = QChar::toUpper(b);
        }
        if (a != b)
            return false;
    }
    if (!wholeWord)
        return true;
    // The start and the end of the sheet act as a space, so a match that touches either end is
    // bounded on that side. In "cats" the place 0 fails because the character after "cat" is "s".
    const QChar before = q > 0 ? s[q - 1] : QChar(u' ');
    const QChar after = q + f.size() < s.size() ? s[q + f.size()] : QChar(u' ');
    return !letter(before) && !letter(after);
}

// A half-open range of 0-based places, from a up to but not including b. An empty replacement
// gives a == b, which still marks the seam where text was taken out.
struct Inserted {
    int a, b;
};
using Barriers = QList<QList<Inserted>>;

// The passes of the search with 1-based candidates, as the window's search describes them.
// nextAfter > 0 replaces "one past the start of the match" by "nextAfter past it" (Replace All);
// barriers hold the text that Replace All inserted, which no match may overlap or straddle.
bool slowCerca(const QStringList &texts, const QString &f, const FindOptions &o, bool enabled,
               int &sheet, int &pos, int nextAfter = 1, const Barriers *barriers = nullptr)
{
    // sheet is 1-based and pos is 0-based, while the candidates q are 1-based, hence the q - 1
    // further down. Both references are written only when a match is found, so a failed search
    // leaves the caller's position as it was.
    const int n = int(texts.size()), len = int(f.size());
    if (len == 0)
        return false;
    const int step = o.Backward ? -1 : 1;
    // With all sheets there are n + 1 passes: the starting sheet comes first and again last, so
    // that the part skipped by the first pass is covered too. Without all sheets only pass 0 runs
    // and the search does not wrap.
    for (int k = 0; k <= (o.AllSheets ? n : 0); ++k) {
        // The remainder of a negative number is negative or zero in C++, so n is added before the
        // second remainder. Backwards from sheet 1 of 3 the first step gives -1, then 2, which is
        // the index of sheet 3.
        const int t = ((sheet - 1 + step * k) % n + n) % n;
        const QString &s = texts[t];
        // The last 1-based candidate at which the find text still fits: 6 for "a" in "banana". A
        // sheet shorter than the find text gives less than 1 and is passed over.
        const int top = int(s.size()) - len + 1;
        if (top < 1)
            continue;
        QList<int> candidates;
        if (!o.Backward) {
            int from = 1, to = top;
            // A first search (enabled false) may match at the caret itself; a repeated one has to
            // start past the last match. With pos 1 in "banana" the repeat starts at candidate 3,
            // which is place 2, and finds the "a" at 3.
            if (k == 0)
                from = enabled ? pos + 1 + nextAfter : pos + 1;
            else if (k == n)
                to = std::min(top, pos + 1);
            for (int q = from; q <= to; ++q)
                candidates << q;
        } else {
            int from = top;
            // The mirror of the forward case: place pos is tried first when enabled is false,
            // place pos - 1 when it is true. The minimum brings a caret near or beyond the end of
            // the text back to the last place that fits. nextAfter has no part here, and the
            // closing pass takes the whole sheet from its end down.
            if (k == 0)
                from = std::min(top, enabled ? pos : pos + 1);
            for (int q = from; q >= 1; --q)
                candidates << q;
        }
        for (int q : candidates) {
            bool legal = true;
            if (barriers) {
                // Two half-open ranges overlap when each starts before the other ends. With an
                // empty range a == b this still refuses a match that has the seam strictly inside
                // it: after "ab" is taken out of "aabb" the range is 1 to 1, and the new "ab" at 0
                // to 2 is refused.
                for (const Inserted &b : (*barriers)[t])
                    legal = legal && !(q - 1 < b.b && q - 1 + len > b.a);
            }
            if (legal && slowMatch(s, f, q - 1, o.MatchCase, o.WholeWord)) {
                sheet = t + 1;
                pos = q - 1;
                return true;
            }
        }
    }
    return false;
}

// Replace All one match at a time; the next search begins after the inserted text (forwards)
// or before it (backwards), and no match overlaps inserted text. A match whose replacement would
// make its sheet longer than a sheet holds stays (`left`) and the search goes on one character
// past it; coming back to such a match ends the run, since the whole round found nothing more.
int slowReplaceAll(QStringList &texts, int current, int selStart, const QString &f,
                   const QString &r, const FindOptions &o, bool *left = nullptr)
{
    // One list of inserted ranges per sheet, kept in the places of the text as edited so far.
    Barriers barriers(texts.size());
    // Holds sheet and place of each match that did not fit. The stored places stay valid: every
    // replacement in a run changes the length by the same amount, so once one match of a sheet is
    // too long to replace, no later one in that sheet fits and its text no longer changes.
    QSet<std::pair<int, int>> skipped;
    int sheet = current + 1, pos = selStart, count = 0, nextAfter = 1;
    bool enabled = false;
    while (slowCerca(texts, f, o, enabled, sheet, pos, nextAfter, &barriers)) {
        QString &s = texts[sheet - 1];
        enabled = true;
        // Only a replacement that adds length is refused. One of equal or smaller length goes
        // through even in a sheet that is at or over the limit.
        if (s.size() - f.size() + r.size() > MaxSheetText && r.size() > f.size()) {
            if (skipped.contains({sheet, pos}))
                break;
            skipped.insert({sheet, pos});
            if (left)
                *left = true;
            // nextAfter may still hold the length of the last replacement; nothing was inserted
            // here, so the search moves on by a single character.
            nextAfter = 1;
            continue;
        }
        s.replace(pos, f.size(), r);
        // Ranges to the right of the match move with the text. The ones to the left stay, and none
        // can lie across the match, because slowCerca refuses such places.
        for (Inserted &b : barriers[sheet - 1]) {
            if (b.a >= pos + f.size()) {
                b.a += int(r.size() - f.size());
                b.b += int(r.size() - f.size());
            }
        }
        barriers[sheet - 1].append({pos, pos + int(r.size())});
        // Forwards the next candidate is the first character after the inserted text. An empty
        // replacement gives 0, so the search resumes at pos itself, where the following text has
        // closed up.
        nextAfter = o.Backward ? 1 : int(r.size());
        // A stop for a run that does not end by itself; replaceAllMatchesOneAtATime treats the -1
        // as a failure.
        if (++count > 100000)
            return -1;
    }
    return count;
}

// Gives 0 to maxLength characters, since the bound of the generator is exclusive. The alphabet is
// kept small so that short find texts often occur, and it draws \r and \n one by one, so lone
// halves of a line break turn up as well as whole ones.
QString randomText(QRandomGenerator &rng, int maxLength)
{
    static const QString alphabet = QStringLiteral("aAb- \r\n");
    QString s;
    const int n = int(rng.bounded(maxLength + 1));
    for (int i = 0; i < n; ++i)
        s += alphabet[rng.bounded(int(alphabet.size()))];
    return s;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot named like another with _data added fills
// the table that the other is run through, row by row. The slots countAll and replaceAll hide the
// functions of the same name inside this class, which is why those two are called with qel:: in
// front.
class TestFindReplace : public QObject {
    Q_OBJECT
private slots:
    void wholeWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("matches");
        QTest::newRow("sentence") << "the cat." << 4 << true;
        // A digit bounds a word here, unlike in the Unicode form, where the row "a digit is in the
        // word" expects the opposite.
        QTest::newRow("digit after") << "cat5" << 0 << true;
        QTest::newRow("underscores") << "_cat_" << 1 << true;
        QTest::newRow("accented before") << "\u00E9cat" << 1 << true;
        QTest::newRow("plural") << "cats" << 0 << false;
        QTest::newRow("inside a word") << "concat" << 3 << false;
        QTest::newRow("other case") << "CAT" << 0 << true;
    }
    void wholeWord()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        // QTEST compares with the column named "matches" of the current row, so that column needs
        // no QFETCH.
        QTEST(matchesAt(text, u"cat", position, false, true), "matches");
    }

    // A Unicode NotePad: Match Case off compares the simple upper case of every character (a
    // surrogate pair as one), a whole word is bounded by anything but a letter, digit or
    // combining mark, and no match takes half a surrogate pair. Count All, Replace All both ways
    // and the test of one place must agree.
    void unicodeForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("wholeWord");
        // The number of "#" in this column also serves as the expected count. That works only
        // while the matches of a row do not overlap, because Count All counts overlapping matches
        // and Replace All cannot replace them all.
        QTest::addColumn<QString>("replaced"); // every match replaced by "#"
        // The small sigma at the end of a word and the one inside a word share one capital, so all
        // three spellings become equal in upper case.
        QTest::newRow("Greek, any case") << "Σοφός σοφός ΣΟΦΌΣ"
                                         << "σοφός" << false << false << "# # #";
        QTest::newRow("Greek, match case") << "Σοφός σοφός ΣΟΦΌΣ"
                                           << "σοφός" << true << false << "Σοφός # ΣΟΦΌΣ";
        QTest::newRow("iota subscript, any case") << "\u1FB3 \u1FBC"
                                                  << "\u1FB3" << false << false << "# #";
        QTest::newRow("Turkish i, any case") << "\u0131 I i \u0130"
                                             << "i" << false << false << "# # # \u0130";
        QTest::newRow("sharp s is no SS") << "STRASSE stra\u00DFe"
                                          << "\u00DF" << false << false << "STRASSE stra#e";
        // These letters lie beyond U+FFFF and take two UTF-16 units each. Folding the units one by
        // one would leave them unchanged and miss the capital \U00010400.
        QTest::newRow("Deseret, any case") << "\U00010400\U00010428 \U00010428\U00010428"
                                           << "\U00010428\U00010428" << false << false << "# #";
        QTest::newRow("Cyrillic whole word") << "мир мирный Мир"
                                             << "мир" << false << true << "# мирный #";
        QTest::newRow("a digit is in the word") << "x1 x"
                                                << "x" << false << true << "x1 #";
        QTest::newRow("a combining mark is in the word")
            << "cafe\u0301 cafe"
            << "cafe" << false << true << "cafe\u0301 #";
        QTest::newRow("Deseret letters around")
            << "\U00010428x x\U00010428 x"
            << "x" << false << true << "\U00010428x x\U00010428 #";
        QTest::newRow("emoji are no letters") << "\U0001F600x\U0001F600 ax"
                                              << "x" << false << true << "\U0001F600#\U0001F600 ax";
        QTest::newRow("CJK whole word") << "日本 日本語"
                                        << "日本" << true << true << "# 日本語";
        // The low half of the first emoji and the high half of the second.
        QTest::newRow("never across a pair's halves")
            << "\U0001F600\U0001F601" << QString(QChar(0xDE00)) + QChar(0xD83D) << true << false
            << "\U0001F600\U0001F601";
        // Both emoji begin with the unit 0xD83D, so a search by bare units would report two
        // matches here; none is expected.
        QTest::newRow("never half a pair") << "\U0001F600\U0001F601" << QString(QChar(0xD83D))
                                           << true << false << "\U0001F600\U0001F601";
        // The first \U0001F601 follows the letter a and is no whole word. The last one follows
        // another emoji, which is no letter, and is replaced.
        QTest::newRow("an emoji, whole word")
            << "a\U0001F601\U0001F600\U0001F601"
            << "\U0001F601" << true << true << "a\U0001F601\U0001F600#";
    }
    void unicodeForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(bool, matchCase);
        QFETCH(bool, wholeWord);
        QFETCH(QString, replaced);
        const int expected = int(replaced.count(u'#'));
        fake::FakeServices fakes;
        // A fallback is set instead of one queued answer because Replace All asks its question
        // once for each direction.
        fakes.dialogs.fallback = MsgAnswer::Yes;
        NotePad np = notePadOf({text});
        np.Form = FileForm::Unicode;
        SearchState state;
        QCOMPARE(qel::countAll(fakes, np, find, options(matchCase, false, true, wholeWord), state,
                               0, false),
                 expected);
        int places = 0;
        // Probes every UTF-16 unit, the second halves of surrogate pairs included, so a match
        // reported from the middle of a pair would make the sum too large.
        for (int q = 0; q < text.size(); ++q)
            places += matchesAt(text, find, q, matchCase, wholeWord, FileForm::Unicode);
        QCOMPARE(places, expected);
        for (const bool backward : {false, true}) {
            // Each direction works on a fresh copy, since the first run has already changed its
            // sheet. The caret is at 0 for both, so the backward run reaches most matches only by
            // wrapping round to the end of the sheet.
            NotePad r = np;
            qel::replaceAll(fakes, r, find, QStringLiteral("#"),
                            options(matchCase, backward, true, wholeWord), 0);
            QCOMPARE(r.Sheets[0].Text, replaced);
        }
    }

    void caption_data()
    {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty") << ""
                               << "Find &Next Occurrence";
        QTest::newRow("11 characters") << "abcdefghijk"
                                       << "Find &Next Occurrence of \"abcdefghijk\"";
        // Up to 11 characters are shown whole. From 12 on the first 10 are kept and three dots
        // follow.
        QTest::newRow("12 characters") << "abcdefghijkl"
                                       << "Find &Next Occurrence of \"abcdefghij...\"";
        // The two characters \r\n are shown as one pilcrow sign.
        QTest::newRow("line break") << "ab\r\ncd"
                                    << "Find &Next Occurrence of \"ab\u00B6cd\"";
        // A cut after 10 units would fall between the halves of the emoji, so only the nine
        // letters before it are kept.
        QTest::newRow("surrogate pair at the cut") << "abcdefghi\U0001F600xy"
                                                   << "Find &Next Occurrence of \"abcdefghi...\"";
    }
    void caption()
    {
        QFETCH(QString, find);
        QTEST(findNextCaption(find), "caption");
    }

    // F3 through "banana": 1, 3, 5, then the notice, then 1 again; without all sheets the search
    // runs out instead.
    void findNextCycle_data()
    {
        QTest::addColumn<bool>("allSheets");
        QTest::newRow("all sheets") << true;
        QTest::newRow("current sheet") << false;
    }
    void findNextCycle()
    {
        QFETCH(bool, allSheets);
        fake::FakeServices fakes;
        NotePad np = notePadOf({QStringLiteral("banana")});
        const FindOptions o = options(false, false, allSheets, false);
        SearchState state;
        // Marks the start of a new round. A match found clears the flag and the notice at the end
        // of the round sets it again, as the checks below follow.
        state.SearchRestart = true;
        int caret = 0;
        bool enabled = false;
        for (int expected : {1, 3, 5}) {
            const FindResult r = findNext(fakes, np, QStringLiteral("A"), o, state, caret, enabled);
            QCOMPARE(r.outcome, FindOutcome::Found);
            QCOMPARE(r.position, expected);
            QCOMPARE(np.Sheets[0].SelStart, expected);
            QCOMPARE(np.Sheets[0].SelLength, 1);
            QVERIFY(!state.SearchRestart);
            // The caller has to hand the last match back as the caret and set enabled; otherwise
            // the next search would find the same place again.
            caret = r.position;
            enabled = true;
        }
        QVERIFY(fakes.dialogs.messages.isEmpty());
        const FindResult fourth =
            findNext(fakes, np, QStringLiteral("A"), o, state, caret, enabled);
        QCOMPARE(fakes.dialogs.messages.size(), 1);
        QCOMPARE(fakes.dialogs.messages[0].title, FindNextTitle);
        QCOMPARE(fakes.dialogs.messages[0].icon, MsgIcon::Information);
        // The notice leaves the last match selected.
        QCOMPARE(np.Sheets[0].SelStart, 5);
        if (allSheets) {
            QCOMPARE(fourth.outcome, FindOutcome::CycleComplete);
            QCOMPARE(fakes.dialogs.lastText(),
                     QStringLiteral("Qel Has Performed the Requested Search."));
            QVERIFY(state.SearchRestart);
            // The arguments are the same as in the fourth call. What differs is SearchRestart, now
            // true, and so the search wraps round to the first "a" at place 1 instead of giving
            // the notice.
            const FindResult again =
                findNext(fakes, np, QStringLiteral("A"), o, state, caret, enabled);
            QCOMPARE(again.outcome, FindOutcome::Found);
            QCOMPARE(again.position, 1);
        } else {
            QCOMPARE(fourth.outcome, FindOutcome::NotFound);
            QCOMPARE(fakes.dialogs.lastText(), QStringLiteral("NO Matching Text Was Found."));
        }
    }

    // Through three sheets from sheet 2: forwards 2 (from the caret), 3, 1, then 2 up to the
    // caret; backwards 2 (down from the caret), 1, 3, then all of 2.
    void passOrder_data()
    {
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QList<int>>("sheets");
        QTest::addColumn<QList<int>>("positions");
        QTest::newRow("forwards") << false << QList<int>{2, 3, 1, 2, 2}
                                  << QList<int>{4, 0, 2, 0, 2};
        QTest::newRow("backwards")
            << true << QList<int>{2, 1, 3, 2, 2} << QList<int>{0, 2, 0, 4, 2};
    }
    void passOrder()
    {
        QFETCH(bool, backward);
        QFETCH(QList<int>, sheets);
        QFETCH(QList<int>, positions);
        // Sheet 1 has "x" at 2, sheet 2 at 0, 2 and 4, sheet 3 at 0; "xy" is too long for none.
        const NotePad np = notePadOf({QStringLiteral("..x"), QStringLiteral("x.x.x"),
                                      QStringLiteral("x"), QStringLiteral("")});
        NotePad three = np;
        // Lowering the count takes the fourth, empty sheet out of the search, so that the round
        // goes from sheet 3 straight to sheet 1.
        three.NumberOfSheets = 3;
        Searcher searcher(three, QStringLiteral("x"), options(true, backward, true, false));
        // Starts on a dot of "x.x.x", between two matches: forwards from place 3 the first match
        // is at 4, backwards from place 1 it is at 0. Cerca overwrites sheet and position with the
        // match, so each further call goes on from there, with enabled true from the second call
        // on.
        int sheet = 2, position = backward ? 1 : 3;
        for (int i = 0; i < sheets.size(); ++i) {
            QVERIFY(searcher.Cerca(sheet, position, i > 0));
            QCOMPARE(sheet, sheets[i]);
            QCOMPARE(position, positions[i]);
        }
    }

    void cercaMatchesSlowForm()
    {
        // The fixed seed repeats the same sequence of numbers on each run, so a failing round can
        // be reproduced.
        QRandomGenerator rng(4242);
        for (int round = 0; round < 4000; ++round) {
            const int n = int(rng.bounded(1, 5));
            QStringList texts;
            for (int k = 0; k < n; ++k)
                texts << randomText(rng, 14);
            // May come out empty, in which case slowCerca finds nothing and Cerca has to agree.
            const QString find = randomText(rng, 3);
            const FindOptions o =
                options(rng.bounded(2), rng.bounded(2), rng.bounded(2), rng.bounded(2));
            const NotePad np = notePadOf(texts);
            Searcher searcher(np, find, o);
            // Places go up to 16 while texts have at most 14 characters, so a start beyond the end
            // of the sheet is covered as well.
            int sheet = int(rng.bounded(1, n + 1)), pos = int(rng.bounded(17));
            bool enabled = rng.bounded(2);
            // Follows the chain of matches for up to six searches, feeding each result into the
            // next. Sheet and place are compared after a failed search too, so Cerca has to leave
            // both unchanged then.
            for (int step = 0; step < 6; ++step) {
                int slowSheet = sheet, slowPos = pos;
                const bool slow = slowCerca(texts, find, o, enabled, slowSheet, slowPos);
                QCOMPARE(searcher.Cerca(sheet, pos, enabled), slow);
                QCOMPARE(sheet, slowSheet);
                QCOMPARE(pos, slowPos);
                if (!slow)
                    break;
                enabled = true;
            }
        }
    }

    void countAll_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("find");
        QTest::addColumn<bool>("allSheets");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("count");
        QTest::newRow("banana, all sheets") << QStringList{"banana"} << "a" << true << 0 << 3;
        QTest::newRow("banana, current sheet") << QStringList{"banana"} << "a" << false << 0 << 3;
        QTest::newRow("from the caret only") << QStringList{"banana"} << "a" << false << 2 << 2;
        // From place 4 the search finds the "a" at 5, then the "A" of sheet 3, and after wrapping
        // round those at 1 and 3 of the first sheet: 4 in all.
        QTest::newRow("around all sheets")
            << QStringList{"banana", "", "A"} << "a" << true << 4 << 4;
        // Each search starts one character past the last match, so "aa" is found in "aaaa" at 0, 1
        // and 2.
        QTest::newRow("overlapping") << QStringList{"aaaa"} << "aa" << true << 0 << 3;
        QTest::newRow("line break in the find text")
            << QStringList{"a\r\nb\r\nc", "b\r\n"} << "\r\nb" << true << 0 << 1;
        QTest::newRow("none") << QStringList{"banana"} << "x" << true << 0 << 0;
    }
    void countAll()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, find);
        QFETCH(bool, allSheets);
        QFETCH(int, caret);
        QFETCH(int, count);
        fake::FakeServices fakes;
        const NotePad np = notePadOf(texts);
        SearchState state;
        QCOMPARE(qel::countAll(fakes, np, find, options(false, false, allSheets, false), state,
                               caret, false),
                 count);
        // A count leaves the flag as the end-of-round notice of findNext does, so the next Find
        // Next starts a new round.
        QVERIFY(state.SearchRestart);
        QCOMPARE(fakes.dialogs.messages.size(), 1);
        QCOMPARE(fakes.dialogs.messages[0].title, CountAllTitle);
        QCOMPARE(fakes.dialogs.lastText(),
                 count == 0   ? QStringLiteral("NO Matching Text Was Found.")
                 : count == 1 ? QStringLiteral("1 Occurrence Found.")
                              : QStringLiteral("%1 Occurrences Found.").arg(count));
    }

    // A replacement that holds the find text is replaced once per occurrence: Replace All never
    // matches inside the text it inserted, so it cannot loop.
    void replaceAllWithTheFindTextInTheReplacement_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("matchCase");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("count");
        QTest::newRow("cat to cats")
            << QStringList{"cat and cat", "a cat", "dog"} << "cat"
            << "cats" << true << false << QStringList{"cats and cats", "a cats", "dog"} << 3;
        // The sheets hold 3, 1 and 2 matches, hence 6. Each "a" grows to "aa", and neither of the
        // two new letters is matched again.
        QTest::newRow("a to aa") << QStringList{"banana", "a", "aa"} << "a"
                                 << "aa" << true << false << QStringList{"baanaanaa", "aa", "aaaa"}
                                 << 6;
        QTest::newRow("a to aa, backwards")
            << QStringList{"banana", "a", "aa"} << "a"
            << "aa" << true << true << QStringList{"baanaanaa", "aa", "aaaa"} << 6;
        // The word that already reads BETA is replaced by the same text and still counts, which
        // makes 3.
        QTest::newRow("beta to BETA without match case")
            << QStringList{"alpha beta", "Beta, BETA", ""} << "beta"
            << "BETA" << false << false << QStringList{"alpha BETA", "BETA, BETA", ""} << 3;
        QTest::newRow("ab to xaby without match case")
            << QStringList{"AB ab"} << "AB"
            << "xaby" << false << false << QStringList{"xaby xaby"} << 2;
        // After the first replacement the text is "abaab". The search goes on at place 3, right
        // behind the inserted "aba", and finds the second "ab" there.
        QTest::newRow("the replacement ends as the next match begins")
            << QStringList{"abab"} << "ab"
            << "aba" << true << false << QStringList{"abaaba"} << 2;
    }
    void replaceAllWithTheFindTextInTheReplacement()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, matchCase);
        QFETCH(bool, backward);
        QFETCH(QStringList, expected);
        QFETCH(int, count);
        fake::FakeServices fakes;
        fakes.dialogs.answers.enqueue(MsgAnswer::Yes);
        NotePad np = notePadOf(texts);
        const ReplaceAllResult r = qel::replaceAll(fakes, np, find, replacement,
                                                   options(matchCase, backward, true, false), 0);
        QCOMPARE(r.outcome, ReplaceAllOutcome::Done);
        QCOMPARE(r.count, count);
        for (int k = 0; k < texts.size(); ++k)
            QCOMPARE(np.Sheets[k].Text, expected[k]);
        QVERIFY(np.UnsavedChanges);
        // The question and the count, nothing else.
        QCOMPARE(fakes.dialogs.messages.size(), 2);
        QCOMPARE(fakes.dialogs.messages[0].text,
                 QStringLiteral("Do You Want to Replace Everything?"));
        QCOMPARE(fakes.dialogs.messages[1].title, ReplaceAllTitle);
        // Every row of this table has a count above one, so the plural is written out; the
        // singular is covered by replaceAll.
        QCOMPARE(fakes.dialogs.lastText(),
                 QStringLiteral("%1 Replacements Was Performed.").arg(count));
    }

    void replaceAllAsks()
    {
        fake::FakeServices fakes;
        NotePad np = notePadOf({QStringLiteral("banana")});
        // No answer is queued, so the question gets the fallback of the fake dialogs, and that has
        // to count as a refusal: text and UnsavedChanges stay as they were.
        const ReplaceAllResult r =
            qel::replaceAll(fakes, np, QStringLiteral("a"), QStringLiteral("o"), FindOptions(), 0);
        QCOMPARE(r.outcome, ReplaceAllOutcome::Declined);
        QCOMPARE(fakes.dialogs.messages[0].text,
                 QStringLiteral("Do You Want to Replace Everything?"));
        QCOMPARE(fakes.dialogs.messages[0].buttons, MsgButtons::YesNo);
        QCOMPARE(fakes.dialogs.messages[0].icon, MsgIcon::Question);
        QCOMPARE(fakes.dialogs.messages[0].defaultButton, 1);
        QCOMPARE(np.Sheets[0].Text, QStringLiteral("banana"));
        QVERIFY(!np.UnsavedChanges);
    }

    void replaceAll_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<bool>("allSheets");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("count");
        // The caret at 2 gives the matches at 2 and 4, then the one on sheet 2, and last the one
        // at 0 before the caret.
        QTest::newRow("all sheets, around to the caret")
            << QStringList{"a.a.a", "a"} << 2 << "a"
            << "o" << false << true << QStringList{"o.o.o", "o"} << 4;
        QTest::newRow("current sheet, from the caret on")
            << QStringList{"a.a.a", "a"} << 2 << "a"
            << "o" << false << false << QStringList{"a.o.o", "a"} << 2;
        QTest::newRow("current sheet, backwards from the caret")
            << QStringList{"a.a.a", "a"} << 2 << "a"
            << "o" << true << false << QStringList{"o.o.a", "a"} << 2;
        // The inserted "a" and the following "b" would form a new match.
        QTest::newRow("no match inside inserted text")
            << QStringList{"abb"} << 0 << "ab"
            << "xa" << false << false << QStringList{"xab"} << 1;
        // Replacing the "ab" at 1 gives "abbaa", where the old "a" and the first inserted "b" form
        // a new "ab" at 0. With all sheets the search comes round to it, but it overlaps the
        // inserted text, so the count stays 1.
        QTest::newRow("ends where replacing would feed itself")
            << QStringList{"aab"} << 0 << "ab"
            << "bbaa" << false << true << QStringList{"abbaa"} << 1;
        QTest::newRow("backwards, no match inside inserted text")
            << QStringList{"aab"} << 3 << "ab"
            << "bbaa" << true << true << QStringList{"abbaa"} << 1;
        // Taking "ab" out of "aabb" brings another "ab" together across the seam. It is left
        // alone, or the sheet would end up empty with a count of 2.
        QTest::newRow("empty replacement") << QStringList{"aabb"} << 0 << "ab"
                                           << "" << false << true << QStringList{"ab"} << 1;
        QTest::newRow("line breaks") << QStringList{"x\r\ny\r\n"} << 0 << "\r\n"
                                     << " " << false << true << QStringList{"x y "} << 2;
        QTest::newRow("none") << QStringList{"abc"} << 0 << "z"
                              << "y" << false << true << QStringList{"abc"} << 0;
    }
    void replaceAll()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, caret);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, backward);
        QFETCH(bool, allSheets);
        QFETCH(QStringList, expected);
        QFETCH(int, count);
        fake::FakeServices fakes;
        fakes.dialogs.answers.enqueue(MsgAnswer::Yes);
        NotePad np = notePadOf(texts);
        const ReplaceAllResult r = qel::replaceAll(
            fakes, np, find, replacement, options(true, backward, allSheets, false), caret);
        QCOMPARE(r.count, count);
        for (int k = 0; k < texts.size(); ++k)
            QCOMPARE(np.Sheets[k].Text, expected[k]);
        // A run that finds nothing must not mark the notepad as changed.
        QCOMPARE(np.UnsavedChanges, count > 0);
        QCOMPARE(fakes.dialogs.lastText(), count == 0
                                               ? QStringLiteral("NO Matching Text Was Found.")
                                               : QStringLiteral("%1 Replacement%2 Was Performed.")
                                                     .arg(count)
                                                     .arg(count > 1 ? "s" : ""));
    }

    // Replace All gives what the rule gives applied one match at a time.
    void replaceAllMatchesOneAtATime()
    {
        QRandomGenerator rng(777);
        int compared = 0, limited = 0;
        for (int round = 0; round < 4000; ++round) {
            const int n = int(rng.bounded(1, 4));
            QStringList texts;
            for (int k = 0; k < n; ++k)
                texts << randomText(rng, 12);
            // Now and then sheets that are nearly full, so that some replacements no longer fit.
            if (round % 3 == 0) {
                for (QString &t : texts) {
                    // Two sheets in three are filled up with dots to a length between two below
                    // MaxSheetText and one above it. The dots go in at a random place, so matches
                    // can lie on both sides of them.
                    if (rng.bounded(3))
                        t.insert(
                            int(rng.bounded(int(t.size()) + 1)),
                            QString(MaxSheetText - int(t.size()) - int(rng.bounded(-1, 3)), u'.'));
                }
            }
            const QString find = randomText(rng, 3), replacement = randomText(rng, 3);
            const FindOptions o =
                options(rng.bounded(2), rng.bounded(2), rng.bounded(2), rng.bounded(2));
            // slowReplaceAll finds nothing for an empty find text, so such a round would compare
            // nothing of interest; about one draw in four is empty.
            if (find.isEmpty())
                continue;
            const int current = int(rng.bounded(n)), caret = int(rng.bounded(15));
            fake::FakeServices fakes;
            fakes.dialogs.fallback = MsgAnswer::Yes;
            // The notepad has to be built before slowReplaceAll runs, because that function edits
            // texts in place and thereby turns it into the expected result.
            NotePad np = notePadOf(texts, current);
            const ReplaceAllResult r = qel::replaceAll(fakes, np, find, replacement, o, caret);
            bool left = false;
            const int slowCount =
                slowReplaceAll(texts, current, caret, find, replacement, o, &left);
            QVERIFY(slowCount >= 0);
            QCOMPARE(r.count, slowCount);
            QCOMPARE(r.left, left);
            for (int k = 0; k < n; ++k)
                QCOMPARE(np.Sheets[k].Text, texts[k]);
            ++compared;
            limited += left;
        }
        // Guards against a test that passes without testing: enough rounds must have had a find
        // text, and enough of them must have met the length limit.
        QVERIFY(compared > 1000);
        QVERIFY(limited > 20);
    }

    // An occurrence whose replacement would make its sheet longer than a sheet can hold stays;
    // the others are still replaced and a warning follows the count.
    void replaceAllStaysWithinTheLimit_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("backward");
        QTest::addColumn<bool>("allSheets");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("left");
        const int m = MaxSheetText;
        QTest::newRow("reaches the limit")
            << QStringList{filler(m - 2, "a")} << 0 << 0 << "bc" << false << true
            << QStringList{filler(m - 2, "bc")} << 1 << false;
        QTest::newRow("one past the limit")
            << QStringList{filler(m - 1, "a")} << 0 << 0 << "bc" << false << true
            << QStringList{filler(m - 1, "a")} << 0 << true;
        // The first sheet is one character below the limit, so one replacement fits and the two
        // matches after it stay. The next sheet has its own room and is still replaced.
        QTest::newRow("later sheets still replaced")
            << QStringList{filler(m - 4, "aaa"), "a"} << 0 << 0 << "bc" << false << true
            << QStringList{filler(m - 4, "bcaa"), "bc"} << 2 << true;
        // Backwards the match at the end is met first and takes the only free character, so the
        // first two stay.
        QTest::newRow("backwards, the last occurrence first")
            << QStringList{filler(m - 4, "aaa")} << 0 << m - 1 << "bc" << true << false
            << QStringList{filler(m - 4, "aabc")} << 1 << true;
        // The search starts on sheet 2, skips its match, replaces two on sheet 3 and one on sheet
        // 1, and stops when it comes back to the skipped match.
        QTest::newRow("starting sheet full, around the others")
            << QStringList{"a", filler(m - 1, "a"), "a.a"} << 1 << 0 << "bc" << false << true
            << QStringList{"bc", filler(m - 1, "a"), "bc.bc"} << 3 << true;
        QTest::newRow("same length at the limit")
            << QStringList{filler(m - 2, "aa")} << 0 << 0 << "b" << false << true
            << QStringList{filler(m - 2, "bb")} << 2 << false;
        // The sheet starts two characters over the limit. Removing text is allowed all the same
        // and brings it down to exactly MaxSheetText.
        QTest::newRow("shorter over the limit")
            << QStringList{filler(m, "aa")} << 0 << 0 << "" << false << true
            << QStringList{filler(m, "")} << 2 << false;
    }
    void replaceAllStaysWithinTheLimit()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, current);
        QFETCH(int, caret);
        QFETCH(QString, replacement);
        QFETCH(bool, backward);
        QFETCH(bool, allSheets);
        QFETCH(QStringList, expected);
        QFETCH(int, count);
        QFETCH(bool, left);
        fake::FakeServices fakes;
        fakes.dialogs.answers.enqueue(MsgAnswer::Yes);
        NotePad np = notePadOf(texts, current);
        const ReplaceAllResult r =
            qel::replaceAll(fakes, np, QStringLiteral("a"), replacement,
                            options(true, backward, allSheets, false), caret);
        QCOMPARE(r.count, count);
        QCOMPARE(r.left, left);
        for (int k = 0; k < texts.size(); ++k) {
            // The sizes come first so that a wrong length shows up as two numbers rather than as
            // two sheets of dots.
            QCOMPARE(np.Sheets[k].Text.size(), expected[k].size());
            QCOMPARE(np.Sheets[k].Text, expected[k]);
        }
        QCOMPARE(np.UnsavedChanges, count > 0);
        // The question, the count when something was replaced, the warning when something stayed.
        QCOMPARE(fakes.dialogs.messages.size(), 1 + int(count > 0) + int(left));
        if (count > 0)
            QCOMPARE(fakes.dialogs.messages[1].text,
                     QStringLiteral("%1 Replacement%2 Was Performed.")
                         .arg(count)
                         .arg(count > 1 ? "s" : ""));
        if (left) {
            const fake::Message &warning = fakes.dialogs.messages.last();
            QCOMPARE(warning.text, QStringLiteral("Not Every Occurrence Was Replaced: a Sheet Can "
                                                  "Hold at Most 65534 Characters."));
            QCOMPARE(warning.title, WarningTitle);
            QCOMPARE(warning.icon, MsgIcon::Exclamation);
        }
    }

    void replaceStaysWithinTheLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<bool>("replaced");
        const int m = MaxSheetText;
        QTest::newRow("reaches the limit") << filler(m - 2, "a") << "a"
                                           << "bc" << true;
        QTest::newRow("one past the limit") << filler(m - 1, "a") << "a"
                                            << "bc" << false;
        QTest::newRow("shorter at the limit") << filler(m - 2, "ab") << "ab"
                                              << "x" << true;
    }
    void replaceStaysWithinTheLimit()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(bool, replaced);
        fake::FakeServices fakes;
        NotePad np = notePadOf({text});
        SearchState state;
        // The find text is the tail of the sheet, so the match starts this many characters in.
        const int at = int(text.size() - find.size());
        const auto r = replaceMatch(fakes, np, text, at, int(find.size()), find, replacement,
                                    options(true, false, true, false), state);
        // The result converts to true only if the replacement was made. A refusal is told by a
        // single beep and no dialog, and the text stays as it was.
        QCOMPARE(bool(r), replaced);
        QCOMPARE(fakes.sound.beeps, replaced ? 0 : 1);
        QCOMPARE(np.UnsavedChanges, replaced);
        if (replaced) {
            QCOMPARE(np.Sheets[0].Text, text.first(at) + replacement);
        } else {
            QCOMPARE(np.Sheets[0].Text, text);
            // Checked for the refusal only: after a replacement the function goes on to search for
            // the next match, and what that search shows is not the subject here.
            QVERIFY(fakes.dialogs.messages.isEmpty());
        }
    }

    void replaceThenFindNext()
    {
        fake::FakeServices fakes;
        NotePad np = notePadOf({QStringLiteral("one cat, two cats"), QStringLiteral("cat")});
        SearchState state;
        state.SearchRestart = true;
        const FindOptions o = options(false, false, true, true);
        // The selection is "cat" at place 4. The find text "CAT" fits it because Match Case is
        // off, and the comma and the space around it make it a whole word.
        const auto r = replaceMatch(fakes, np, np.Sheets[0].Text, 4, 3, QStringLiteral("CAT"),
                                    QStringLiteral("dog"), o, state);
        QVERIFY(r);
        QCOMPARE(r->text, QStringLiteral("one dog, two cats"));
        QCOMPARE(r->selStart, 4);
        QCOMPARE(r->selLength, 3);
        QCOMPARE(np.Sheets[0].Text, r->text);
        QVERIFY(np.UnsavedChanges);
        // "cats" is no whole word: the next match is on sheet 2.
        QCOMPARE(r->next.outcome, FindOutcome::Found);
        // The sheet in a result counts from 0, so 1 is the second sheet; the sheet numbers of
        // Cerca start at 1.
        QCOMPARE(r->next.sheet, 1);
        QCOMPARE(r->next.position, 0);
        QCOMPARE(np.Sheets[1].SelLength, 3);
        // A selection that is no match replaces nothing.
        QVERIFY(!replaceMatch(fakes, np, np.Sheets[0].Text, 0, 3, QStringLiteral("cat"),
                              QStringLiteral("x"), o, state));
    }
};

// Runs the tests under a QCoreApplication, without a window system; the dialogs are fakes and need
// none. The .moc file below is needed because a class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestFindReplace)
#include "tst_findreplace.moc"
