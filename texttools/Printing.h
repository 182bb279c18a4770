// Printing sheets: which sheets a print job takes, and their layout on the printer.
#pragma once

#include "notepad/NotePad.h"
#include "platform/Printer.h"

#include <QList>
#include <QString>

namespace qel {

struct Services;

enum class PrintRange { All, Current, Selected, Tabs };

struct PrintJob {
    PrintRange range = PrintRange::Current;
    QString tabs;              // the Tabs list, for PrintRange::Tabs
    bool onePagePerTab = true; // "1 Page/Tab." rather than "Continuous."
    int copies = 1;            // 0 to 99
    int orientation = Printer::Portrait;
    QString selectedText; // the editor's selection, for PrintRange::Selected
};

// The sheets (0-based, in print order) that a Tabs list names: sheet numbers, ranges such as
// "4-7" or "-3", and parts of captions (any case); a sheet named twice is printed twice.
QList<int> tabsListSheets(const NotePad &np, const QString &tabs);

// The sheets one copy of the job takes, in order; -1 stands for the selected text.
QList<int> jobSheets(const NotePad &np, const PrintJob &job);
// Whether the job prints anything at all: a copy, and a chosen sheet with text.
bool hasSomethingToPrint(const NotePad &np, const PrintJob &job);

// Invia, "send":
// Prints text line by line, wrapping at the page width after a space, "+", "-", "_" or "=" where
// it can; a sheet without word wrap, and a word wider than the page, go on on the next printed
// line from the character that did not fit. A character wider than the page beeps and ends the
// text. False when the printer failed.
bool Invia(Services &services, Printer &printer, const QString &text, bool noWrap);

enum class PrintOutcome { Printed, Nothing, Failed };

// Prints the job: every sheet with its caption as a heading in the tab font, its text in its own
// font. Shows "There Is NOTHING To Print." (the window stays open) or the printer's failure (the
// window closes, the document begun is dropped).
PrintOutcome printSheets(Services &services, const NotePad &np, Printer &printer,
                         const PrintJob &job);

} // namespace qel
