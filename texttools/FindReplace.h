// Finding and replacing a text in the sheets of the NotePad.
//
// Every operation searches the stored sheet texts: the caller first stores the editor text into
// the current sheet's Text, as the commands do before they act.
#pragma once

#include "notepad/NotePad.h"

#include <QString>

#include <optional>
#include <vector>

namespace qel {

struct Services;

inline const QString FindNextTitle = QStringLiteral("Qel - Find & Replace - Find Next");
inline const QString ReplaceAllTitle = QStringLiteral("Qel - Find & Replace - Replace All");
inline const QString CountAllTitle = QStringLiteral("Qel - Find & Replace - Count All");

struct FindOptions {
    bool MatchCase = false;
    bool Backward = false;
    bool AllSheets = true;
    bool WholeWord = false;
    static FindOptions of(const NotePad &np)
    {
        return {np.FindMatchCase, np.FindBackward, np.FindAllSheets, np.FindWholeWord};
    }
};

// Lets repeated Find Next commands notice that they have come back to their first match.
struct SearchState {
    bool SearchRestart = false;
    int FirstMatchSheet = 0;    // 1-based
    int FirstMatchPosition = 0; // 0-based
};

// Whether the find text stands at position (0-based) of text. Without matchCase both are compared
// through the case mapping of the NotePad's form (upperUnits). With wholeWord, the characters
// around it must not be one of the 26 unaccented letters (either case) in the code-page form, nor
// a letter, digit or combining mark in the Unicode form. In the Unicode form a match never begins
// or ends between the halves of a surrogate pair. Every search of the sheets follows these rules.
bool matchesAt(QStringView text, QStringView find, int position, bool matchCase, bool wholeWord,
               FileForm form = FileForm::Windows1252);

// Whether the editor's selected text is a match of the find text: what enables Replace.
bool selectionIsMatch(QStringView selected, QStringView find, bool matchCase,
                      FileForm form = FileForm::Windows1252);

// The caption of the menu item that repeats Find Next for this find text.
QString findNextCaption(const QString &find);

// Searches the sheets of one NotePad for one find text, keeping the upper-cased sheet texts
// between calls while the texts do not change.
class Searcher {
public:
    Searcher(const NotePad &np, const QString &find, const FindOptions &options);

    // Cerca, "search": finds the next match from sheet and position.
    // sheet is 1-based, position 0-based; on a match both move to it. replaceEnabled says that the
    // selection is a match, so the search begins one character past it (or before it, backwards).
    bool Cerca(int &sheet, int &position, bool replaceEnabled);

private:
    QStringView searched(int sheet);

    const NotePad &np_;
    QString find_;
    FindOptions options_;
    std::vector<std::optional<QString>> upper_;
};

enum class FindOutcome { NotFound, Found, CycleComplete };

struct FindResult {
    FindOutcome outcome = FindOutcome::NotFound;
    int sheet = -1; // 0-based sheet of the match; its Selection already holds the match
    int position = 0;
    int length = 0;
};

// Find Next from the editor's selection start in the current sheet. Shows "NO Matching Text Was
// Found." or the end-of-cycle notice itself. On Found the window selects the match (switching to
// its sheet when it is not the current one) and enables Replace.
FindResult findNext(Services &services, NotePad &np, const QString &find,
                    const FindOptions &options, SearchState &state, int selStart,
                    bool replaceEnabled);

struct ReplaceResult {
    QString text; // the new editor text, with the replacement at selStart
    int selStart = 0;
    int selLength = 0;
    FindResult next; // the Find Next that follows from the start of the replacement
};

// Replace: puts the replacement over the selection when the selection is a match, stores the
// text into the current sheet and finds the next match. Nothing when the selection is no match,
// nor (after a beep) when the replacement would make the sheet longer than MaxSheetText.
std::optional<ReplaceResult> replaceMatch(Services &services, NotePad &np, QStringView editorText,
                                          int selStart, int selLength, const QString &find,
                                          const QString &replacement, const FindOptions &options,
                                          SearchState &state);

enum class ReplaceAllOutcome { Declined, Done };

struct ReplaceAllResult {
    ReplaceAllOutcome outcome = ReplaceAllOutcome::Done;
    int count = 0;
    bool left = false; // some occurrence stayed: replacing it would have passed MaxSheetText
};

// Replace All from the selection start: asks, then replaces every occurrence once (never inside
// text it inserted itself, so a replacement that holds the find text cannot feed itself) and
// reports the count. An occurrence whose replacement would make its sheet longer than MaxSheetText
// stays, and a warning after the count says so. The window reloads the editor when the current
// sheet's Text changed.
ReplaceAllResult replaceAll(Services &services, NotePad &np, const QString &find,
                            const QString &replacement, const FindOptions &options, int selStart);

// Count All from the selection start; reports and returns the number of distinct matches.
int countAll(Services &services, const NotePad &np, const QString &find, const FindOptions &options,
             SearchState &state, int selStart, bool replaceEnabled);

} // namespace qel
