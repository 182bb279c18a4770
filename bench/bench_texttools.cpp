// Speed of the text tools on the largest inputs a NotePad allows.
#include "platform/Locale.h"
#include "platform/fake/Fakes.h"
#include "texttools/FindReplace.h"
#include "texttools/Justify.h"
#include "texttools/SortLines.h"
#include "texttools/Statistics.h"
#include "texttools/Summation.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <array>
#include <cstdlib>
#include <random>

using namespace qel;

namespace {

const QStringList &vocabulary()
{
    static const QStringList words = [] {
        QStringList w;
        std::mt19937 rng(1);
        for (int i = 0; i < 300; ++i) {
            QString word;
            const int len = 2 + int(rng() % 8);
            for (int c = 0; c < len; ++c)
                word += QChar(u'a' + char16_t(rng() % 26));
            w << word;
        }
        return w;
    }();
    return words;
}

QString randomCase(const QString &w, std::mt19937 &rng)
{
    switch (rng() % 3) {
    case 0: return w;
    case 1: return w.toUpper();
    default: return w.left(1).toUpper() + w.mid(1);
    }
}

// Prose of random words, a paragraph break now and then, cut to size characters.
QString prose(int size, unsigned seed)
{
    std::mt19937 rng(seed);
    QString text;
    while (text.size() < size) {
        text += vocabulary()[rng() % vocabulary().size()];
        text += rng() % 40 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" ");
    }
    text.truncate(size);
    return text;
}

void fail(const char *what)
{
    std::fprintf(stderr, "wrong result: %s\n", what);
    std::abort();
}

void BM_SortLines(benchmark::State &state)
{
    fake::FakeServices fakes;
    // 32,768 lines of one or two words from a small vocabulary in mixed case: many lines
    // compare equal when case is not distinguished.
    std::mt19937 rng(2);
    QString text;
    for (int i = 0; i < MaxSortLines; ++i) {
        text += randomCase(vocabulary()[rng() % 100], rng);
        if (rng() % 2)
            text += QLatin1Char(' ') + randomCase(vocabulary()[rng() % 20], rng);
        text += QLatin1String("\r\n");
    }
    for (auto _ : state) {
        auto r = SortLines(fakes, text, 0, int(text.size()), true, false);
        if (!r)
            fail("sort");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_SortLines)->Unit(benchmark::kMillisecond);

// The same lines in a Unicode NotePad, every fourth word in Cyrillic, Greek or Deseret letters
// (the last beyond the basic plane), so that the character-by-character case mapping is measured.
void BM_SortLinesUnicode(benchmark::State &state)
{
    fake::FakeServices fakes;
    std::mt19937 rng(2);
    const auto script = [](const QString &w, char32_t base) {
        QString out;
        for (QChar c : w)
            out +=
                QString::fromUcs4(std::array<char32_t, 1>{base + (c.unicode() - u'a')}.data(), 1);
        return out;
    };
    QString text;
    for (int i = 0; i < MaxSortLines; ++i) {
        QString word = randomCase(vocabulary()[rng() % 100], rng);
        switch (i % 16) {
        case 3: word = script(word.toLower(), 0x430); break;    // Cyrillic small letters
        case 7: word = script(word.toLower(), 0x391); break;    // Greek capitals and beyond
        case 11: word = script(word.toLower(), 0x10428); break; // Deseret small letters
        default: break;
        }
        text += word;
        if (rng() % 2)
            text += QLatin1Char(' ') + randomCase(vocabulary()[rng() % 20], rng);
        text += QLatin1String("\r\n");
    }
    for (auto _ : state) {
        auto r = SortLines(fakes, text, 0, int(text.size()), true, false, FileForm::Unicode);
        if (!r)
            fail("sort unicode");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_SortLinesUnicode)->Unit(benchmark::kMillisecond);

// The lines that bench/sort_vs_system.py writes and times `sort -f` on, read from the file named
// by QEL_SORT_LINES, sorted as one selection without regard to case.
void BM_SortLinesFile(benchmark::State &state)
{
    QFile file(qEnvironmentVariable("QEL_SORT_LINES"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("QEL_SORT_LINES names no readable file (bench/sort_vs_system.py)");
        return;
    }
    fake::FakeServices fakes;
    const QString text = QString::fromLatin1(file.readAll());
    for (auto _ : state) {
        auto r = SortLines(fakes, text, 0, int(text.size()), true, false);
        if (!r)
            fail("sort file");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_SortLinesFile)->Unit(benchmark::kMillisecond);

// Justified prose grows by its padding and line breaks, and a sheet refuses a result longer than
// it can hold: the measured text is the longest prose whose justified form still fits.
QString longestJustifiable(int width)
{
    fake::FakeServices fakes;
    int lo = 0, hi = MaxSheetText;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (Justify(fakes, prose(mid, 3), 0, mid, width))
            lo = mid;
        else
            hi = mid - 1;
    }
    return prose(lo, 3);
}

void BM_Justify(benchmark::State &state)
{
    fake::FakeServices fakes;
    const QString text = longestJustifiable(60);
    state.counters["chars"] = double(text.size());
    for (auto _ : state) {
        auto r = Justify(fakes, text, 0, int(text.size()), 60);
        if (!r || r->text.size() > MaxSheetText)
            fail("justify");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Justify)->Unit(benchmark::kMillisecond);

// A full sheet of prose: justified it would no longer fit, so the text stays after the warning.
void BM_JustifyTooLong(benchmark::State &state)
{
    fake::FakeServices fakes;
    const QString text = prose(MaxSheetText, 3);
    for (auto _ : state) {
        fakes.dialogs.messages.clear();
        auto r = Justify(fakes, text, 0, int(text.size()), 60);
        if (r || fakes.dialogs.messages.size() != 1)
            fail("justify too long");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_JustifyTooLong)->Unit(benchmark::kMillisecond);

// 64 sheets of 32,767 characters holding "a" at every other position.
NotePad everyOtherPosition()
{
    NotePad np;
    np.NumberOfSheets = MaxSheets;
    QString text;
    for (int i = 0; i < 32767; ++i)
        text += i % 2 ? QLatin1Char('a') : QLatin1Char('x');
    for (Sheet &s : np.Sheets)
        s.Text = text;
    return np;
}

void BM_ReplaceAll(benchmark::State &state)
{
    fake::FakeServices fakes;
    fakes.dialogs.fallback = MsgAnswer::Yes;
    const NotePad source = everyOtherPosition();
    QString expected = source.Sheets[0].Text;
    expected.replace(QLatin1Char('a'), QLatin1String("bc"));
    for (auto _ : state) {
        state.PauseTiming();
        NotePad np = source;
        fakes.dialogs.messages.clear();
        state.ResumeTiming();
        const ReplaceAllResult r =
            replaceAll(fakes, np, QStringLiteral("a"), QStringLiteral("bc"), FindOptions(), 0);
        state.PauseTiming();
        // Each of the 16,383 "a" of every sheet replaced once, as one match at a time would.
        if (r.count != 16383 * MaxSheets)
            fail("replace all count");
        for (const Sheet &s : np.Sheets)
            if (s.Text != expected)
                fail("replace all text");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);

void BM_CountAll(benchmark::State &state)
{
    fake::FakeServices fakes;
    const NotePad np = everyOtherPosition();
    for (auto _ : state) {
        SearchState search;
        const int count = countAll(fakes, np, QStringLiteral("a"), FindOptions(), search, 0, false);
        if (count != 16383 * MaxSheets)
            fail("count all");
        fakes.dialogs.messages.clear();
    }
}
BENCHMARK(BM_CountAll)->Unit(benchmark::kMillisecond);

void BM_Statistics(benchmark::State &state)
{
    Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates));
    NotePad np;
    np.NumberOfSheets = MaxSheets;
    for (int k = 0; k < MaxSheets; ++k) {
        np.Sheets[k].Caption = QStringLiteral("Sheet number %1").arg(k + 1);
        np.Sheets[k].Text = prose(MaxSheetText, 10 + k);
    }
    FileFacts file;
    file.fileName = QStringLiteral("Big.ini");
    file.size = 4200000;
    file.modified = QDateTime(QDate(2026, 12, 22), QTime(12, 0));
    for (auto _ : state)
        benchmark::DoNotOptimize(buildStatistics(np, file));
}
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond);

void BM_SumColumns(benchmark::State &state)
{
    fake::FakeServices fakes;
    Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates));
    std::mt19937 rng(5);
    QString text;
    while (true) {
        const QString line = QStringLiteral("item\t%1  %2\r\n")
                                 .arg(int(rng() % 100000), 8)
                                 .arg(double(rng() % 1000000) / 100, 10, 'f', 2);
        if (text.size() + line.size() > MaxSheetText)
            break;
        text += line;
    }
    // The second number of the first line, by its columns.
    const int start = int(text.indexOf(QLatin1String("  "), 6)) + 2;
    for (auto _ : state) {
        auto r = sumColumns(fakes, text, start, 10);
        if (!r || r->count < 2000)
            fail("sum");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_SumColumns)->Unit(benchmark::kMillisecond);

// The lines that bench/sum_vs_awk.py writes and times `awk '{s+=$3}'` on, read from the file
// named by QEL_SUM_LINES; the selection covers the third field of the first line (columns 16 to
// 25, after a tab). The total is given as a counter, for the script to check against awk's.
void BM_SumColumnsFile(benchmark::State &state)
{
    QFile file(qEnvironmentVariable("QEL_SUM_LINES"));
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("QEL_SUM_LINES names no readable file (bench/sum_vs_awk.py)");
        return;
    }
    fake::FakeServices fakes;
    Locale::pin(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString text = QString::fromLatin1(file.readAll());
    double total = 0;
    for (auto _ : state) {
        auto r = sumColumns(fakes, text, 15, 10);
        if (!r)
            fail("sum file");
        total = r->total;
        benchmark::DoNotOptimize(r);
    }
    state.counters["total"] = total;
}
BENCHMARK(BM_SumColumnsFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
