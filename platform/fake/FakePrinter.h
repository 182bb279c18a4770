// A printer for tests: every character is one unit wide, and every call is recorded.
#pragma once

#include "platform/Printer.h"

#include <QStringList>

namespace qel::fake {

class FakePrinter final : public Printer {
public:
    QString device = QStringLiteral("Fake Printer");
    QString where = QStringLiteral("LPT1:");
    int currentOrientation = Portrait;
    int systemCopies = 1;
    double width = 40; // characters per line
    // The log: "line:<text>", "page", "end", "abort", "font:<name> <size>[ bold][ italic]...",
    // "orientation:<n>".
    QStringList log;
    int failAfter = -1; // fail the call after this many successful calls (-1: never)
    QString failure = QStringLiteral("The printer is out of paper");
    bool toFile = false;    // a desktop without a printer
    bool fileChosen = true; // the answer to the file question
    QStringList proposals;  // the names the file question proposed

    QString deviceName() const override { return device; }
    QString port() const override { return where; }
    int orientation() const override { return currentOrientation; }
    bool setOrientation(int o) override
    {
        currentOrientation = o;
        return record(QStringLiteral("orientation:%1").arg(o));
    }
    int copies() const override { return systemCopies; }
    bool setFont(const PrintFont &f) override
    {
        QString entry = QStringLiteral("font:%1 %2").arg(f.name).arg(f.size);
        if (f.bold)
            entry += QStringLiteral(" bold");
        if (f.italic)
            entry += QStringLiteral(" italic");
        if (f.strikethrough)
            entry += QStringLiteral(" strikethrough");
        if (f.underline)
            entry += QStringLiteral(" underline");
        return record(entry);
    }
    double textWidth(const QString &text) const override { return double(text.size()); }
    double pageWidth() const override { return width; }
    bool printLine(const QString &text) override { return record(QStringLiteral("line:") + text); }
    bool newPage() override { return record(QStringLiteral("page")); }
    bool endDocument() override { return record(QStringLiteral("end")); }
    void abortDocument() override { log << QStringLiteral("abort"); }
    QString errorString() const override { return failure; }
    bool printsToFile() const override { return toFile; }
    bool chooseOutputFile(const QString &proposedName) override
    {
        proposals << proposedName;
        return fileChosen;
    }

    // The printed lines only.
    QStringList lines() const
    {
        QStringList out;
        for (const QString &e : log) {
            if (e.startsWith(QLatin1String("line:")))
                out << e.mid(5);
        }
        return out;
    }

private:
    bool record(const QString &entry)
    {
        if (failAfter == 0)
            return false;
        if (failAfter > 0)
            --failAfter;
        log << entry;
        return true;
    }
};

} // namespace qel::fake
