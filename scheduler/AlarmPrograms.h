// Which programs a NotePad's alarms start, and which of them the user allows: the questions that
// the Alarm/Scheduler window and a load ask, worked out without a widget.
#pragma once

#include "notepad/NotePad.h"
#include "notepad/ProgramAllowances.h"

#include <QString>
#include <QStringList>

#include <array>

namespace qel {

// The file text (program and parameters) of every alarm of both lists that starts one, once each,
// in list order.
QStringList alarmPrograms(const std::array<QStringList, 2> &lists);
QStringList alarmPrograms(const NotePad &np);

// OK in the Alarm/Scheduler window: the programs that the user typed in this opening of the
// window (not among those it opened with) are allowed by that OK; the others that are not
// allowed yet are asked about.
struct ProgramsAtOk {
    QStringList allow;
    QStringList ask;
};
ProgramsAtOk programsAtOk(const QStringList &atOpening, const QStringList &atOk,
                          const ProgramAllowances &allowances, const QString &notePadPath);

// The question that lists programs not allowed for a NotePad: allow them all, or none. problem is
// why the list of allowed programs was not read (ProgramAllowances::problem()), if it was not.
QString allowQuestion(const QString &notePadName, const QStringList &programs, bool atOk,
                      const QString &problem = QString());
// What a ringing alarm says of the program it did not start, and how to allow it.
QString notStartedText(const QString &program);

} // namespace qel
