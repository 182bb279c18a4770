/*
 * Turns a ringing entry into what is shown and what is stored afterwards. ringMessage builds on
 * shownPart and needs splitFileCommand only when a file is all there is to show. ringUpkeep
 * changes the entry in place, while delayedCopy makes a new one or nothing, a result
 * updateDelayedList takes to settle the list.
 */
#include "scheduler/RingRules.h"

#include "notepad/NotePad.h"
#include "scheduler/Schedule.h"

#include <QCoreApplication>

namespace qel {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The text shown for the entry's sheet or message, and the summary's part of it.
RingMessage shownPart(const AlarmEntry &e, const NotePad &np)
{
    RingMessage m;
    const int sheet = e.sheetNumber();
    // Sheet numbers count from 1, so sheet 3 is Sheets[2]. A number past NumberOfSheets gets the
    // warning below and leaves m.sheet at 0.
    if (sheet > 0 && sheet <= np.NumberOfSheets) {
        const QString caption = np.Sheets[sheet - 1].Caption;
        m.summary = QLatin1Char('(') + caption + QLatin1Char(')');
        m.text = CrLf + QCoreApplication::translate("RingRules", "Show Tab: %1").arg(caption);
        m.sheet = sheet;
    } else if (sheet > 0) {
        m.summary = QCoreApplication::translate("RingRules", "[Qel Warning!]");
        m.text = QCoreApplication::translate("RingRules", "Qel Warning!") + CrLf +
                 QCoreApplication::translate(
                     "RingRules",
                     "The Alarm/Scheduler Should Show a Tab (N.%1) that Does NOT Exist Any Longer.")
                     .arg(sheet);
    } else {
        // A message; also the "Message" a removed sheet leaves behind, which shows the message.
        const QString message = e.message();
        m.summary = QLatin1Char('[') + message + QLatin1Char(']');
        m.text = message;
        if (!message.isEmpty() && message.size() < 72)
            m.text = CrLf + message; // a short message stands on the second line
    }
    return m;
}

} // namespace

FileCommand splitFileCommand(const QString &file)
{
    // A quoted program may hold blanks; only a quote after at least one character closes it.
    if (file.startsWith(QLatin1Char('"'))) {
        // Empty or unclosed quotes fall through to the split at the first blank, and the quote
        // characters then stay in the text.
        const qsizetype close = file.indexOf(QLatin1Char('"'), 1);
        if (close > 1)
            return {file.mid(1, close - 1), file.mid(close + 1).trimmed()};
    }
    const qsizetype blank = file.indexOf(QLatin1Char(' '));
    if (blank > 0)
        return {file.left(blank), file.mid(blank + 1).trimmed()};
    return {file, QString()};
}

void ringUpkeep(Services &services, AlarmEntry &entry)
{
    entry.setCounter(entry.counter() + 1);
    if (entry.offAfterRing())
        entry.setCols(1, u"OFF    ");
    // This runs for an entry just turned off too. If Prossimo fails, the raised counter stays.
    const QChar unit = entry.repeatUnit();
    if (unit.isDigit() && unit.digitValue() > 0)
        Prossimo(services, entry);
}

RingMessage ringMessage(const AlarmEntry &entry, const NotePad &np)
{
    RingMessage m = shownPart(entry, np);
    const QString file = entry.file();
    if (!file.isEmpty()) {
        // Added before the shortening, so the star counts towards the limit: 70 characters become
        // 61 and three dots.
        m.summary.prepend(QLatin1Char('*'));
        if (!m.text.isEmpty()) {
            m.text +=
                CrLf + QCoreApplication::translate("RingRules", "Start: %1").arg(file.trimmed());
        } else {
            const FileCommand command = splitFileCommand(file);
            m.text = QCoreApplication::translate("RingRules", "Start:") + CrLf +
                     command.program.trimmed() + CrLf + command.parameters;
        }
    }
    if (m.summary.size() > RingSummaryMax)
        m.summary = m.summary.left(RingSummaryMax - 3) + QStringLiteral("...");
    return m;
}

std::optional<AlarmEntry> delayedCopy(Services &services, const AlarmEntry &entry,
                                      const QDateTime &now, int count, int unit)
{
    // Column 46 onwards is kept, so the date part has to fill columns 1-45 for the positions below
    // to fit.
    AlarmEntry d(AlarmEntry::datePart(now) + entry.text().mid(45));
    // A temporary repeat for Prossimo to step by: count 5 and unit 2 give "00052" in columns
    // 77-81.
    d.setCols(77, QStringLiteral("%1%2").arg(count, 4, 10, QLatin1Char('0')).arg(unit));
    const AlarmEntry unmoved = d;
    Prossimo(services, d, Present::of(now));
    // The entries are compared because Prossimo also returns true for a count of 0, which moves
    // nothing.
    if (d == unmoved)
        return std::nullopt;
    // Cleared only after the move, which needed the count and unit.
    d.setCols(77, u"0000N");
    d.setCols(60, u"       ");
    d.setCols(1, u"Delayed");
    return d;
}

void updateDelayedList(AlarmList &delayedList, const QString &rung, bool rungWasDelayed,
                       const std::optional<AlarmEntry> &copy)
{
    if (!rungWasDelayed) {
        if (copy)
            delayedList.append(copy->text());
        return;
    }
    // The match is by text, so rung must be the entry as listed; of identical entries the last is
    // taken.
    const int i = delayedList.lastIndexOf(rung);
    if (i > 0 && !copy)
        delayedList.remove(i);
    else if (i > 0)
        delayedList.setEntry(i, copy->text());
    else if (copy)
        delayedList.append(copy->text()); // the copy it stood for has gone: keep the request
}

} // namespace qel
