/*
 * Decides whether a NotePad stays in Windows-1252 or moves to Unicode, and filters text to match.
 * Text meant for the NotePad goes through keptPart, which in the code-page form drops what does
 * not fit and reports it; askForUnicode can put such characters to the user. For the session's own
 * NotePad, Yes leads to switchToUnicode and No to keepReadable, whose per-file record silences
 * later questions. FormQuestionOpen, also in the session, keeps a second question from opening
 * over the first. The way back, switchToCodePage, goes through once beyondCodePage finds nothing.
 */
#include "scheduler/FileFormChoice.h"

#include "notepad/Cipher.h"
#include "notepad/Session.h"
#include "notepad/Win1252.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QTimer>

#include <limits>

namespace qel {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileFormChoice", text);
}

const QString CrLf = QStringLiteral("\r\n");

// What each answer does; the clipboard history's characters are gone already, so "Yes" keeps
// what is copied next.
QString consequences(bool clipboard)
{
    return (clipboard ? tr("Yes: What You Copy from Now On Is Kept Whole, and the NotePad Is "
                           "Saved in Unicode from Its Next Save.")
                      : tr("Yes: They Are Kept, and the NotePad Is Saved in Unicode from Its Next "
                           "Save.")) +
           QLatin1Char(' ') +
           tr("Earlier Versions of Qel Will Call the File Corrupted (and Offer to Replace It, "
              "Keeping It as a Backup).") +
           CrLf + CrLf +
           tr("No: the NotePad Stays Readable by Earlier Versions, and Such Characters Are Left "
              "Out.");
}

// Compares CurrentNotePadFile without regard to case, so a No given for one NotePad does not
// silence the question for another one opened in the same run.
bool keptReadable(const SessionState &session)
{
    return session.KeptReadable.contains(session.CurrentNotePadFile, Qt::CaseInsensitive);
}

// Adds the distinct characters of text beyond the code page until `most` are there.
void collect(QString &into, int &count, QStringView text, int most)
{
    // `count` covers what has been added since the caller set it to zero, not what `into` already
    // held. Passing the same counter for several texts makes them share one limit.
    if (count >= most || text.isEmpty())
        return;
    const QString bad = cp1252::unstorable(text);
    for (qsizetype i = 0; i < bad.size() && count < most; ++i) {
        // A surrogate pair is taken as one unit of two, so it counts once and is not cut in half;
        // a lone surrogate goes in by itself.
        const qsizetype len =
            bad[i].isHighSurrogate() && i + 1 < bad.size() && bad[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView one = QStringView(bad).sliced(i, len);
        if (!into.contains(one)) {
            into += one;
            ++count;
        }
        i += len - 1;
    }
}

} // namespace

bool holdsAnyCharacter(const SessionState &session)
{
    return session.notepad.Form == FileForm::Unicode;
}

bool formQuestionDue(const SessionState &session)
{
    return !holdsAnyCharacter(session) && !keptReadable(session);
}

QString namedCharacters(const QString &chars)
{
    constexpr int MaxNamed = 12;
    QStringList names;
    int count = 0;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        char32_t code = chars[i].unicode();
        qsizetype len = 1;
        if (chars[i].isHighSurrogate() && i + 1 < chars.size() && chars[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(chars[i], chars[i + 1]);
            len = 2;
        }
        // The thirteenth character turns into "..." and ends the list; exactly twelve are named
        // without dots.
        if (++count > MaxNamed) {
            names << QStringLiteral("...");
            break;
        }
        // The code is padded to four hex digits and may be longer: 0x416 gives U+0416, 0x1F600
        // gives U+1F600. toUpper works on the digits alone, so the quoted character keeps its
        // case.
        names << QLatin1Char('"') + chars.mid(i, len) + QStringLiteral("\" (U+") +
                     QStringLiteral("%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper() +
                     QLatin1Char(')');
        i += len - 1;
    }
    return names.join(QStringLiteral(", "));
}

QString leftOutNotice(const QString &chars)
{
    return QStringLiteral("A NotePad Can NOT Hold These Characters, so They Were Left Out:\n\n") +
           namedCharacters(chars);
}

QString unicodeQuestionTitle()
{
    return tr("Qel - Unicode NotePad?");
}

QString unicodeQuestion(const QString &characters)
{
    return tr("This NotePad Is Readable by Earlier Versions of Qel, Which Can NOT Hold These "
              "Characters:") +
           CrLf + CrLf + namedCharacters(characters) + CrLf + CrLf +
           tr("Do You Want to Switch the NotePad to Unicode, so It Can Hold Any Character?") +
           CrLf + CrLf + consequences(false);
}

QString clipboardUnicodeQuestion(const QString &characters)
{
    return tr("The ClipBoard History Left Out These Characters, Which a NotePad Readable by "
              "Earlier Versions of Qel Can NOT Hold:") +
           CrLf + CrLf + namedCharacters(characters) + CrLf + CrLf +
           tr("Do You Want to Switch the NotePad to Unicode, so the History Keeps Any Character "
              "from Now On?") +
           CrLf + CrLf + consequences(true);
}

bool askForUnicode(FileForm &form, SessionState &session, Services &services,
                   const QString &characters, const QString &question)
{
    if (form == FileForm::Unicode)
        return true;
    // With a question already open or no dialogs to ask with, the result is false but no answer is
    // recorded, so a later call can still ask.
    if (keptReadable(session) || session.FormQuestionOpen || !services.dialogs)
        return false;
    // Events keep running while the dialog is up. The flag makes a nested call return false above
    // and keeps afterFormQuestion waiting until the answer is in.
    session.FormQuestionOpen = true;
    // "No" is the default: the NotePad stays what it was unless the user chooses otherwise.
    const MsgAnswer answer =
        services.dialogs->message(question.isEmpty() ? unicodeQuestion(characters) : question,
                                  unicodeQuestionTitle(), MsgIcon::Question, MsgButtons::YesNo, 1);
    session.FormQuestionOpen = false;
    if (answer == MsgAnswer::Yes) {
        form = FileForm::Unicode;
        return true;
    }
    keepReadable(session);
    return false;
}

bool askForUnicode(SessionState &session, Services &services, const QString &characters)
{
    // A copy is passed on purpose. If the question set session.notepad.Form directly,
    // switchToUnicode would find the form already Unicode and return before renewing the password
    // seed and marking the NotePad unsaved.
    FileForm form = session.notepad.Form;
    if (!askForUnicode(form, session, services, characters))
        return false;
    switchToUnicode(session);
    return true;
}

void afterFormQuestion(SessionState &session, QObject *context, std::function<void()> fn)
{
    if (!session.FormQuestionOpen) {
        fn();
        return;
    }
    // Looks again every 20 ms until the flag is clear. Qt drops the timer when context is
    // destroyed, and fn then does not run. The session is held by reference, so it must outlive
    // context. The lambda is mutable so that fn can be moved on to the next round instead of
    // copied.
    QTimer::singleShot(20, context, [&session, context, fn = std::move(fn)]() mutable {
        afterFormQuestion(session, context, std::move(fn));
    });
}

void switchToUnicode(SessionState &session)
{
    NotePad &np = session.notepad;
    // Leaving early keeps a repeated call from marking an unchanged NotePad as unsaved.
    if (np.Form == FileForm::Unicode)
        return;
    // The form changes before the seed is made, because np.Form is what the seed is computed with.
    np.Form = FileForm::Unicode;
    // The password's seed is computed over its bytes in the file's form.
    if (!np.NotePadPassword.isEmpty())
        session.PasswordSeed = PasswordSeed(np.NotePadPassword, np.Form);
    np.UnsavedChanges = true;
}

void keepReadable(SessionState &session)
{
    if (!keptReadable(session))
        session.KeptReadable.append(session.CurrentNotePadFile);
}

void addDistinct(QString &into, QStringView characters)
{
    // Characters already in `into` are skipped, so calls over several texts build one list without
    // duplicates.
    int count = 0;
    collect(into, count, characters, std::numeric_limits<int>::max());
}

QString keptPart(const SessionState &session, QStringView text, QString *leftOut)
{
    if (holdsAnyCharacter(session))
        return text.toString();
    // Adds to *leftOut without clearing it, so a caller can gather over several texts. In the
    // Unicode form it is not touched.
    if (leftOut)
        addDistinct(*leftOut, text);
    return cp1252::storablePart(text);
}

QString beyondCodePage(const NotePad &np, int most)
{
    QString found;
    // One counter runs through all the fields, so `most` limits the total: with 5, three
    // characters found in the sheets leave room for two from the alarms onward.
    int count = 0;
    for (int i = 0; i < np.NumberOfSheets && i < MaxSheets; ++i) {
        collect(found, count, np.Sheets[size_t(i)].Caption, most);
        collect(found, count, np.Sheets[size_t(i)].Text, most);
        collect(found, count, np.Sheets[size_t(i)].FontName, most);
    }
    for (const AlarmLines &list : np.AlarmLists)
        for (const QString &line : list)
            collect(found, count, line, most);
    collect(found, count, np.Separator, most);
    collect(found, count, np.TabsFontName, most);
    collect(found, count, np.AlarmAppearance.FontName, most);
    collect(found, count, np.NotePadPassword, most);
    return found;
}

QString codePageRefusal(const NotePad &np)
{
    const QString beyond = beyondCodePage(np);
    if (beyond.isEmpty())
        return {};
    QString text = tr("The NotePad Can NOT Be Made Readable by Earlier Versions of Qel: They Can "
                      "NOT Hold These of Its Characters:") +
                   CrLf + CrLf + namedCharacters(beyond);
    // The password is tested on its own because beyondCodePage scans it last: five characters
    // found earlier would hide that it has some too.
    if (!cp1252::unstorable(np.NotePadPassword).isEmpty())
        text += CrLf + CrLf +
                tr("The PassWord Holds Some of Them: Set a PassWord of Windows-1252 Characters "
                   "First.");
    return text + CrLf + CrLf + tr("The NotePad Stays in Unicode.");
}

bool switchToCodePage(SessionState &session)
{
    NotePad &np = session.notepad;
    if (np.Form == FileForm::Windows1252)
        return true;
    // One character is enough to refuse. The test comes before the first change, so a refusal
    // leaves form, seed and unsaved mark as they were.
    if (!beyondCodePage(np, 1).isEmpty())
        return false;
    // No keep-readable answer is recorded by this switch, so unless one was given earlier in the
    // run, the Unicode question is due again.
    np.Form = FileForm::Windows1252;
    if (!np.NotePadPassword.isEmpty())
        session.PasswordSeed = PasswordSeed(np.NotePadPassword, np.Form);
    np.UnsavedChanges = true;
    return true;
}

} // namespace qel
