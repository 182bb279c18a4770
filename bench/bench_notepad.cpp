// Load and save speed of a maximal NotePad (64 full sheets, 2,001 + 2,001 alarms), and the
// memory a load needs above the process's baseline.
#include "notepad/Cipher.h"
#include "notepad/FileLayer.h"
#include "notepad/NotePadFile.h"
#include "notepad/Storage.h"
#include "platform/fake/Fakes.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <fstream>
#include <string>

using namespace qel;

namespace {

QString alarmLine(int i, bool delayed)
{
    const QString message = QStringLiteral("Alarm message number %1").arg(i);
    QString head =
        (delayed ? QStringLiteral("Delayed") : QStringLiteral("ON ")).leftJustified(70, '.');
    head += QString::number(message.size()).rightJustified(3, '0') + QStringLiteral("000");
    return head.leftJustified(81, '-') + message;
}

NotePad maximalNotePad(const QString &password)
{
    Session s;
    const Services none;
    ApplyDefaultSettings(s, none, true);
    NotePad np = s.notepad;
    np.NumberOfSheets = MaxSheets;
    QRandomGenerator rng(7);
    for (int i = 0; i < MaxSheets; ++i) {
        Sheet &sheet = np.Sheets[size_t(i)];
        sheet.Caption = QStringLiteral("Sheet %1").arg(i + 1);
        QString text;
        text.reserve(MaxSheetText + 200);
        while (text.size() < MaxSheetText) {
            const int len = int(rng.bounded(100));
            for (int c = 0; c < len; ++c)
                text += QChar(
                    char16_t(rng.bounded(6) ? 'a' + rng.bounded(26) : 0xE0 + rng.bounded(20)));
            text += QStringLiteral("\r\n");
        }
        text.truncate(MaxSheetText);
        sheet.Text = text;
    }
    for (int i = 0; i < MaxAlarms; ++i) {
        np.AlarmLists[0].append(alarmLine(i, false));
        np.AlarmLists[1].append(alarmLine(i, true));
    }
    np.NotePadPassword = password;
    return np;
}

const QString Password = QStringLiteral("benchmark password");

struct Files {
    NotePad plain = maximalNotePad(QString());
    NotePad encrypted = maximalNotePad(Password);
    float seed = PasswordSeed(Password);
    QByteArray plainBytes = writeNotePad(plain, 0, QStringLiteral("/home/user/Qel"));
    QByteArray encryptedBytes = writeNotePad(encrypted, seed, QStringLiteral("/home/user/Qel"));
};

Files &files()
{
    static Files f;
    return f;
}

PasswordSource givePassword()
{
    return [] { return std::optional<QString>(Password); };
}

void BM_PlainSave(benchmark::State &state)
{
    const Files &f = files();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeNotePad(f.plain, 0, QStringLiteral("/home/user/Qel")));
    state.SetBytesProcessed(state.iterations() * f.plainBytes.size());
}
BENCHMARK(BM_PlainSave)->Unit(benchmark::kMillisecond);

void BM_PlainLoad(benchmark::State &state)
{
    const Files &f = files();
    for (auto _ : state) {
        ReadResult r = readNotePad(f.plainBytes, {});
        if (!r.ok)
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * f.plainBytes.size());
}
BENCHMARK(BM_PlainLoad)->Unit(benchmark::kMillisecond);

void BM_EncryptedSave(benchmark::State &state)
{
    const Files &f = files();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            writeNotePad(f.encrypted, f.seed, QStringLiteral("/home/user/Qel")));
    state.SetBytesProcessed(state.iterations() * f.encryptedBytes.size());
}
BENCHMARK(BM_EncryptedSave)->Unit(benchmark::kMillisecond);

void BM_EncryptedLoad(benchmark::State &state)
{
    const Files &f = files();
    for (auto _ : state) {
        ReadResult r = readNotePad(f.encryptedBytes, givePassword());
        if (!r.ok)
            state.SkipWithError("not read");
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * f.encryptedBytes.size());
}
BENCHMARK(BM_EncryptedLoad)->Unit(benchmark::kMillisecond);

// The whole LoadNotePad of the plain file from the page cache, in the same steady state as
// BM_PlainLoad (memory freed by the previous load is reused), so the two compare directly.
void BM_PlainLoadFile(benchmark::State &state)
{
    const Files &f = files();
    QTemporaryDir home;
    fake::FakeServices fakes;
    Session session;
    session.ProgramDirectory = home.path();
    session.CurrentNotePadFile = QStringLiteral("Max.ini");
    {
        QFile out(session.currentNotePadPath());
        out.open(QIODevice::WriteOnly);
        out.write(f.plainBytes);
    }
    StorageView view;
    FileLayer files;
    for (auto _ : state) {
        session.notepad = NotePad();
        if (LoadNotePad({session, fakes, files}, session.currentNotePadPath(), view) !=
            LoadOutcome::Loaded)
            state.SkipWithError("not loaded");
    }
    state.SetBytesProcessed(state.iterations() * f.plainBytes.size());
}
BENCHMARK(BM_PlainLoadFile)->Unit(benchmark::kMillisecond);

// The same whole LoadNotePad of the encrypted file, its password given at the prompt.
void BM_EncryptedLoadFile(benchmark::State &state)
{
    const Files &f = files();
    QTemporaryDir home;
    fake::FakeServices fakes;
    Session session;
    session.ProgramDirectory = home.path();
    session.CurrentNotePadFile = QStringLiteral("Max.ini");
    {
        QFile out(session.currentNotePadPath());
        out.open(QIODevice::WriteOnly);
        out.write(f.encryptedBytes);
    }
    StorageView view;
    FileLayer files;
    for (auto _ : state) {
        session.notepad = NotePad();
        fakes.password.answers.enqueue(Password);
        if (LoadNotePad({session, fakes, files}, session.currentNotePadPath(), view) !=
            LoadOutcome::Loaded)
            state.SkipWithError("not loaded");
    }
    state.SetBytesProcessed(state.iterations() * f.encryptedBytes.size());
}
BENCHMARK(BM_EncryptedLoadFile)->Unit(benchmark::kMillisecond);

// Kilobytes of a line of /proc/self/status.
long statusKb(const char *key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::string(key).size()));
    return -1;
}

// The whole LoadNotePad from a file on disk. peak_x_file is the highest resident memory during
// the load above the resident memory before it, in multiples of the file's size; kept_x_file the
// same right after the load, which is what the loaded NotePad itself holds. Memory is given back
// to the system before each load, so each load also pays for fresh pages.
void BM_LoadPeakMemory(benchmark::State &state)
{
    const bool encrypted = state.range(0) != 0;
    const Files &f = files();
    QTemporaryDir home;
    fake::FakeServices fakes;
    Session session;
    session.ProgramDirectory = home.path();
    session.CurrentNotePadFile = QStringLiteral("Max.ini");
    const QByteArray &bytes = encrypted ? f.encryptedBytes : f.plainBytes;
    {
        QFile out(session.currentNotePadPath());
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }
    StorageView view;
    double worst = 0, kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        session.notepad = NotePad();
        if (encrypted)
            fakes.password.answers.enqueue(Password);
        malloc_trim(0); // memory freed earlier must not count as baseline
        std::ofstream("/proc/self/clear_refs") << "5"; // restart the peak from here
        const long before = statusKb("VmRSS:");
        state.ResumeTiming();
        FileLayer files;
        if (LoadNotePad({session, fakes, files}, session.currentNotePadPath(), view) !=
            LoadOutcome::Loaded)
            state.SkipWithError("not loaded");
        state.PauseTiming();
        const long peak = statusKb("VmHWM:");
        const long after = statusKb("VmRSS:");
        worst = std::max(worst, double(peak - before) * 1024.0 / double(bytes.size()));
        kept = std::max(kept, double(after - before) * 1024.0 / double(bytes.size()));
        state.ResumeTiming();
    }
    state.counters["peak_x_file"] = worst;
    state.counters["kept_x_file"] = kept;
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_LoadPeakMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
