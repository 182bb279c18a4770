/*
 * Collects the program texts that alarms hold, sorts those not yet allowed into ones to allow and
 * ones to ask about, and words the messages for the user. The two alarmPrograms() overloads share
 * one collector, and their results before and after editing feed programsAtOk(). Its ask list has
 * the form that allowQuestion() takes. Nothing is started or stored here.
 */
#include "scheduler/AlarmPrograms.h"

#include "scheduler/AlarmEntry.h"

#include <QCoreApplication>

namespace qel {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Quote = QStringLiteral("\"");
// Limits how many programs the question lists; the rest are given as a count.
constexpr int ListedMax = 12;
constexpr int ProgramShownMax = 200;

QString shown(const QString &program)
{
    const QString p = program.trimmed();
    // The three dots count towards the limit, so a text of 250 characters shows its first 197 and
    // the dots. This form is for display only; comparisons use the full text.
    return p.size() > ProgramShownMax ? p.left(ProgramShownMax - 3) + QStringLiteral("...") : p;
}

// A template, because the window's copy and the NotePad keep their lists in different types; both
// need only be iterable as lines.
template <typename Lists> QStringList programsOf(const Lists &lists)
{
    QStringList out;
    for (const auto &list : lists)
        for (const QString &line : list) {
            const QString file = AlarmEntry(line).file();
            // Blank file texts are skipped, but others are kept untrimmed and compared exactly, so
            // the same program with different parameters counts as another entry. The status is
            // not looked at, so alarms that are off count too.
            if (!file.trimmed().isEmpty() && !out.contains(file))
                out.append(file);
        }
    return out;
}

} // namespace

QStringList alarmPrograms(const std::array<QStringList, 2> &lists)
{
    return programsOf(lists);
}

QStringList alarmPrograms(const NotePad &np)
{
    return programsOf(np.AlarmLists);
}

ProgramsAtOk programsAtOk(const QStringList &atOpening, const QStringList &atOk,
                          const ProgramAllowances &allowances, const QString &notePadPath)
{
    ProgramsAtOk r;
    for (const QString &p : allowances.notAllowed(notePadPath, atOk))
        (atOpening.contains(p) ? r.ask : r.allow).append(p);
    return r;
}

QString allowQuestion(const QString &notePadName, const QStringList &programs, bool atOk,
                      const QString &problem)
{
    QString list;
    for (int i = 0; i < programs.size() && i < ListedMax; ++i)
        list += QStringLiteral("    ") + shown(programs[i]) + CrLf;
    // With 15 programs, 12 are listed and this line says 3 more.
    if (programs.size() > ListedMax)
        list += QCoreApplication::translate("AlarmPrograms", "    ... and %1 More.")
                    .arg(programs.size() - ListedMax) +
                CrLf;
    return (atOk ? QCoreApplication::translate("AlarmPrograms",
                                               "Alarms of the NotePad %1 Start Programs That You "
                                               "Have Not Allowed (They Came with the File, or "
                                               "Another Program Wrote Them):")
                 : QCoreApplication::translate(
                       "AlarmPrograms", "The NotePad %1 Holds Alarms That Start Programs You "
                                        "Have Not Allowed for It (a NotePad Can Come from "
                                        "Elsewhere):"))
               .arg(Quote + notePadName + Quote) +
           CrLf + CrLf + list + CrLf +
           (problem.isEmpty()
                ? QString()
                : QCoreApplication::translate("AlarmPrograms",
                                              "(The List of Allowed Programs Was NOT Read, and Is "
                                              "Written Anew on <Yes>: %1.)")
                          .arg(problem) +
                      CrLf + CrLf) +
           QCoreApplication::translate("AlarmPrograms",
                                       "Allow These Programs to Start When Their Alarms Ring?") +
           CrLf +
           QCoreApplication::translate("AlarmPrograms",
                                       "(<No>: the Alarms Ring, but Start Nothing.)");
}

QString notStartedText(const QString &program)
{
    // The program is shortened as in the question, so a long command line does not swell the
    // message.
    return QCoreApplication::translate("AlarmPrograms", "Not Started: %1").arg(shown(program)) +
           CrLf +
           QCoreApplication::translate(
               "AlarmPrograms",
               "You Have Not Allowed This NotePad to Start It (a NotePad Can Come from "
               "Elsewhere). To Allow It, Open the Alarm/Scheduler Settings, Press <OK> "
               "and Answer <Yes>.");
}

} // namespace qel
