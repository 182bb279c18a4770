// The choice between a NotePad's two forms: the code-page form that earlier versions of Qel read,
// and the Unicode form that holds any character. A NotePad in the code-page form that meets a
// character beyond the code page asks its user once a run which it should be.
#pragma once

#include "notepad/NotePad.h"

#include <QString>
#include <QStringView>

#include <functional>

class QObject;

namespace qel {

struct Services;
struct SessionState;

// The NotePad holds any character.
bool holdsAnyCharacter(const SessionState &session);
// The question is still to be asked: the NotePad is in the code-page form and its user has not
// chosen in this run to keep it so.
bool formQuestionDue(const SessionState &session);

// The question for characters beyond the code page, naming them, and its caption.
QString unicodeQuestion(const QString &characters);
QString unicodeQuestionTitle();
// The same question for what the clipboard history left out while Qel was in the tray.
QString clipboardUnicodeQuestion(const QString &characters);
// The notice once the user keeps the NotePad readable by earlier versions.
QString leftOutNotice(const QString &characters);
// Each character in quotes with its code, so that invisible ones are named too; at most a dozen.
QString namedCharacters(const QString &characters);

// Asks the question when it is due; true when the NotePad holds any character afterwards. An
// answer of "keep readable" is kept for the NotePad and the run.
bool askForUnicode(SessionState &session, Services &services, const QString &characters);
// The same for a form that is not yet the NotePad's (the Options window's working copy): "Yes"
// sets `form` to the Unicode form and nothing else.
bool askForUnicode(FileForm &form, SessionState &session, Services &services,
                   const QString &characters, const QString &question = {});
// Runs fn once no question of the form is open: at once when none is, else a little later
// (never while context is gone). A second key that came before the question was up waits for
// its answer instead of asking again.
void afterFormQuestion(SessionState &session, QObject *context, std::function<void()> fn);
// The answers.
void switchToUnicode(SessionState &session);
void keepReadable(SessionState &session);

// The NotePad's text as the NotePad keeps it: all of it in the Unicode form, else the part the
// code page holds; the characters left out are added to *leftOut (each once).
QString keptPart(const SessionState &session, QStringView text, QString *leftOut = nullptr);
// The distinct characters beyond the code page, each once (a surrogate pair as one).
void addDistinct(QString &into, QStringView characters);

// The first distinct characters of a NotePad that the code-page form cannot hold: in the texts,
// the captions, the alarms, the separator, the font names and the password (empty when all fit).
QString beyondCodePage(const NotePad &np, int most = 5);
// Why the NotePad cannot go back to the code-page form, naming the first characters that do not
// fit (and saying so of the password's); empty when it can.
QString codePageRefusal(const NotePad &np);
// Back to the code-page form, with the password's seed over its code-page bytes; false (and
// nothing changes) while a character does not fit.
bool switchToCodePage(SessionState &session);

} // namespace qel
