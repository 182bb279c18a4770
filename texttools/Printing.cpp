#include "texttools/Printing.h"

#include "platform/Services.h"
#include "texttools/TextCommon.h"

namespace qel {

namespace {

int sheetCount(const NotePad &np)
{
    // Keeps loops and index checks within Sheets even when the stored count is 0 or above
    // MaxSheets.
    return std::clamp<int>(np.NumberOfSheets, 1, MaxSheets);
}

struct PrintFailed {};

// The text Stampa prints for sheet n (-1: the selection); a missing sheet has none.
const QString &sheetText(const NotePad &np, const PrintJob &job, int n)
{
    // Static because the function returns a reference, which must outlive the call.
    static const QString none;
    if (n == -1)
        return job.selectedText;
    return n >= 0 && n < sheetCount(np) ? np.Sheets[n].Text : none;
}

// Lives for the whole job, so printed_ carries on from one copy to the next. It keeps references
// to its arguments, which must outlive it.
class PrintRun {
public:
    PrintRun(Services &services, const NotePad &np, Printer &printer, const PrintJob &job)
        : services_(services), np_(np), printer_(printer), job_(job)
    {
    }

    // Stampa, "print":
    // 1 when the sheet was printed, 0 when its text is empty; throws PrintFailed.
    int Stampa(int n)
    {
        const QString &text = sheetText(np_, job_, n);
        if (text.isEmpty())
            return 0;
        QString heading;
        if (n == -1) {
            // The selection borrows the current sheet's caption, font and wrap setting. Its text
            // was fetched above, while n was still -1.
            n = np_.CurrentSheet;
            heading = QStringLiteral("from: ") + caption(n);
        } else {
            heading = caption(n);
        }
        const bool divided = !choiceDisabled() && job_.onePagePerTab;
        // Breaking before a sheet rather than after it leaves no blank page at the end; a sheet
        // with empty text has already returned without a break.
        if (printed_ > 0 && divided)
            check(printer_.newPage());
        const bool noWrap = n >= 0 && n < MaxSheets && np_.Sheets[n].ScrollBarX != 0;
        check(printer_.setFont({np_.TabsFontName, np_.TabsFontSize * 1.666,
                                np_.TabsFontEffects.Bold, np_.TabsFontEffects.Italic,
                                np_.TabsFontEffects.Strikethrough, np_.TabsFontEffects.Underline}));
        check(printer_.printLine(QString()));
        check(printer_.printLine(QString()));
        check(Invia(services_, printer_, heading, noWrap));
        check(printer_.printLine(QString()));
        if (n >= 0 && n < MaxSheets) {
            const Sheet &s = np_.Sheets[n];
            check(printer_.setFont({s.FontName, s.FontSize, s.Effects.Bold, s.Effects.Italic,
                                    s.Effects.Strikethrough, s.Effects.Underline}));
        }
        check(Invia(services_, printer_, text, noWrap));
        ++printed_;
        return 1;
    }

    // The continuous / one page per tab choice is disabled unless All or Tabs is printed.
    bool choiceDisabled() const
    {
        return job_.range != PrintRange::All && job_.range != PrintRange::Tabs;
    }

    static void check(bool ok)
    {
        if (!ok)
            throw PrintFailed();
    }

private:
    QString caption(int n) const
    {
        return n >= 0 && n < MaxSheets ? np_.Sheets[n].Caption : QString();
    }

    Services &services_;
    const NotePad &np_;
    Printer &printer_;
    const PrintJob &job_;
    int printed_ = 0;
};

} // namespace

QList<int> tabsListSheets(const NotePad &np, const QString &tabs)
{
    const int n = sheetCount(np);
    QList<int> sheets;
    const QStringList items = trimSpaces(tabs).toString().split(QLatin1Char(','));
    for (const QString &raw : items) {
        QString item = trimSpaces(raw).toString();
        // An empty item becomes a text that no ordinary caption holds.
        if (item.isEmpty())
            item = QStringLiteral("NON Stampare! [N.d.P.]");
        // An item that does not start with a nonzero number is searched for in the captions and
        // may match several sheets.
        if (leadingDecimal(item) == 0) {
            for (int k = 0; k < n; ++k) {
                if (np.Sheets[k].Caption.contains(item, Qt::CaseInsensitive))
                    sheets << k;
            }
        } else if (!item.contains(QLatin1Char('-'))) {
            const double v = leadingDecimal(item);
            // v is 1-based and at most n, so v - 1 rounds to an index from 0 to n - 1.
            if (v >= 1 && v <= n)
                sheets << roundHalfEvenInt(v - 1);
        } else {
            // "7-4" is turned round to 4 to 7, and a bound below 1 is raised to 1. With 5 sheets,
            // "4-7" gives k = 4 and 5, so indexes 3 and 4; a range that starts past n adds
            // nothing.
            const qsizetype dash = item.indexOf(QLatin1Char('-'));
            double a = std::max(leadingDecimal(QStringView(item).first(dash)), 1.0);
            double b = std::max(leadingDecimal(QStringView(item).sliced(dash + 1)), 1.0);
            if (a > b)
                std::swap(a, b);
            const int from = roundHalfEvenInt(a);
            const int to = std::min(roundHalfEvenInt(b), n);
            for (int k = from; k <= to; ++k)
                sheets << k - 1;
        }
    }
    return sheets;
}

QList<int> jobSheets(const NotePad &np, const PrintJob &job)
{
    switch (job.range) {
    case PrintRange::All: {
        QList<int> all;
        for (int k = 0; k < sheetCount(np); ++k)
            all << k;
        return all;
    }
    case PrintRange::Current: return {np.CurrentSheet};
    case PrintRange::Selected: return {-1};
    case PrintRange::Tabs: return tabsListSheets(np, job.tabs);
    }
    return {};
}

bool hasSomethingToPrint(const NotePad &np, const PrintJob &job)
{
    if (job.copies < 1)
        return false;
    // Looks at the same texts as Stampa, so a sheet counts here exactly when Stampa would not skip
    // it.
    const QList<int> sheets = jobSheets(np, job);
    return std::any_of(sheets.begin(), sheets.end(),
                       [&](int n) { return !sheetText(np, job, n).isEmpty(); });
}

bool Invia(Services &services, Printer &printer, const QString &text, bool noWrap)
{
    if (text.isEmpty())
        return printer.printLine(QString());
    const double page = printer.pageWidth();
    QString line;
    qsizetype p1 = 0, p2 = 0;
    // Character by character: a surrogate pair is one, so that no cut ever splits it.
    for (qsizetype i = 0, units = 1; i < text.size(); i += units) {
        const QChar c = text[i];
        units = splitsPair(text, i + 1) ? 2 : 1;
        line += QStringView(text).sliced(i, units);
        if (line.size() > 1 && line.endsWith(CrLf)) {
            if (!printer.printLine(line.chopped(2)))
                return false;
            line.clear();
            p1 = p2 = 0;
            continue;
        }
        // A sheet without word wrap has no break positions: a line wider than the page goes on
        // on the next printed line from the character that did not fit.
        if (!noWrap && (c == u' ' || c == u'+' || c == u'-' || c == u'_' || c == u'=')) {
            p1 = p2;
            p2 = line.size();
        }
        if (printer.textWidth(line) > page) {
            if (p2 == line.size())
                p2 = p1; // not just after the character that overflowed
            if (p2 > 0) {
                if (!printer.printLine(line.first(p2)))
                    return false;
                line.remove(0, p2);
                p2 = 0;
            } else if (line.size() == units) {
                // One character wider than the page: the rest of this text is left out.
                services.sound->beep();
                return true;
            } else {
                if (!printer.printLine(line.chopped(units)))
                    return false;
                line = line.right(units);
            }
            p1 = 0;
        }
    }
    return line.isEmpty() || printer.printLine(line);
}

PrintOutcome printSheets(Services &services, const NotePad &np, Printer &printer,
                         const PrintJob &job)
{
    PrintRun run(services, np, printer, job);
    bool printed = false;
    const QList<int> sheets = jobSheets(np, job);
    try {
        const int copies = std::clamp(job.copies, 0, 99);
        for (int i = 1; i <= copies; ++i) {
            printer.setOrientation(job.orientation); // a printer that cannot turn prints as is
            printed = false;
            for (int n : sheets)
                printed = run.Stampa(n) == 1 || printed;
            const bool continuous = run.choiceDisabled() || !job.onePagePerTab;
            if (printed && i < copies && continuous)
                PrintRun::check(printer.newPage());
        }
        if (printed) {
            PrintRun::check(printer.endDocument());
            return PrintOutcome::Printed;
        }
    } catch (const PrintFailed &) {
        // Read before the abort, which may clear it.
        const QString why = printer.errorString();
        printer.abortDocument();
        services.dialogs->message(QStringLiteral("Qel Can NOT Print:\n\n") + why +
                                      QStringLiteral("."),
                                  WarningTitle, MsgIcon::Exclamation);
        return PrintOutcome::Failed;
    }
    printer.abortDocument(); // a document measured but never printed is not kept for the next job
    services.dialogs->message(QStringLiteral("There Is NOTHING To Print."),
                              QStringLiteral("Qel - Warning!"), MsgIcon::Information);
    return PrintOutcome::Nothing;
}

} // namespace qel
