// Shared fixtures of the NotePad storage tests: sample NotePads, a random NotePad generator and
// a recording view.
#pragma once

#include "notepad/NotePadFile.h"
#include "notepad/Storage.h"
#include "notepad/Win1252.h"
#include "platform/Services.h"

#include <QRandomGenerator>
#include <QStringList>

namespace qel::test {

// A valid alarm entry line of the fixed layout: 81 characters plus the two free parts whose
// lengths stand in columns 71-73 and 74-76.
inline QString alarmLine(const QString &message, const QString &file, bool delayed = false)
{
    // Example: message "Hi" and file "a.wav" give "ON " dotted out to 70 columns, then "002" and
    // "005", then five dashes up to column 81, then "Hia.wav": 88 characters. The padding never
    // shortens a number, so both lengths must stay below 1000 or the columns shift.
    QString head =
        (delayed ? QStringLiteral("Delayed") : QStringLiteral("ON ")).leftJustified(70, '.');
    head += QString::number(message.size()).rightJustified(3, '0');
    head += QString::number(file.size()).rightJustified(3, '0');
    head = head.leftJustified(81, '-');
    return head + message + file;
}

// sheets must not exceed MaxSheets, as the loop indexes Sheets without a check. The defaults are
// applied with an empty Services, so the result owes nothing to a platform or its fakes.
inline NotePad defaultNotePad(int sheets = 7)
{
    Session s;
    const Services none;
    ApplyDefaultSettings(s, none, true);
    NotePad np = s.notepad;
    np.NumberOfSheets = qint16(sheets);
    for (int i = 0; i < sheets; ++i)
        np.Sheets[size_t(i)].Caption = QStringLiteral("Sheet %1").arg(i + 1);
    return np;
}

// What a NotePad reads back as after a write: the save's normalisation, the code page, and the
// slots beyond the sheets in use left at their defaults.
inline NotePad expectedAfterTrip(NotePad np)
{
    // Works on its own copy, so the caller's NotePad stays as it was. The normalisation runs
    // before the code page step, as it would in a save.
    prepareForSave(np);
    // Replaces a string by what Windows-1252 can hold of it. The result true is there for
    // editEach(), which takes this as its callback; the direct calls ignore it.
    auto cp = [](QString &s) {
        s = cp1252::representable(s);
        return true;
    };
    cp(np.TabsFontName);
    cp(np.AlarmAppearance.FontName);
    cp(np.Separator);
    for (AlarmLines &l : np.AlarmLists)
        l.editEach(cp);
    for (int i = 0; i < MaxSheets; ++i) {
        Sheet &s = np.Sheets[size_t(i)];
        if (i >= np.NumberOfSheets) {
            s = Sheet();
            continue;
        }
        cp(s.Caption);
        cp(s.Text);
        cp(s.FontName);
    }
    // StartingTab counts from 1, with 0 for none, while CurrentSheet counts from 0: a StartingTab
    // of 3 makes a reloaded NotePad open on index 2, whichever sheet was current at the save.
    if (np.StartingTab)
        np.CurrentSheet = np.StartingTab - 1;
    np.FileVersion = ProgramFileVersion;
    np.UnsavedChanges = false;
    return np;
}

// The same seed and the same calls give the same NotePads, so a failing case can be repeated from
// its seed. Each value takes its turn from one generator: adding, removing or moving a draw
// changes everything drawn after it.
class RandomNotePads {
public:
    explicit RandomNotePads(quint32 seed) : rng_(seed) {}

    // Gives 0 to n - 1, so n must be at least 1; callers that want n itself included pass n + 1.
    int below(int n) { return int(rng_.bounded(n)); }
    bool coin() { return rng_.bounded(2) == 1; }

    // Builds text meant to confuse a reader of the storage format: lone CR and LF, characters
    // outside Windows-1252, section headings and end markers. maxLength bounds the target only;
    // the last piece is added whole, so the result can be longer.
    QString text(int maxLength, int sheet)
    {
        static const QStringList pieces = {"word",
                                           " ",
                                           "\r\n",
                                           "\r\n\r\n",
                                           "\r",
                                           "\n",
                                           QString::fromUtf8("àèìòù é"),
                                           QString::fromUtf8("€‚ƒ„…"),
                                           QString::fromUtf8("中文"),
                                           QString::fromUtf8("😀"),
                                           QString(QChar(0x81)),
                                           "[Tab01]",
                                           "[Windows]",
                                           "_____EndOfTab",
                                           "Text=",
                                           "\t"};
        QString s;
        const int target = below(maxLength + 1);
        while (s.size() < target) {
            // Of the 40 values, 0 to 15 pick one of the 16 pieces, 16 to 35 a character from
            // U+0020 to U+00FF, 36 to 38 an end marker after an "x", and 39 an end marker followed
            // by the heading of the next sheet.
            const int r = below(40);
            if (r < int(pieces.size()))
                s += pieces[r];
            else if (r < 36)
                s += QChar(char16_t(0x20 + below(0xE0)));
            else if (r < 39) // a line ending in this sheet's own end marker
                s += QStringLiteral("x_____EndOfTab%1").arg(sheet, 2, 10, QLatin1Char('0'));
            else
                s += QStringLiteral("_____EndOfTab%1\r\n\r\n[Tab%2]\r\n")
                         .arg(sheet, 2, 10, QLatin1Char('0'))
                         .arg(sheet + 1, 2, 10, QLatin1Char('0'));
        }
        return s;
    }

    // Guarantees only that the string isn't empty, putting "x" in place of an empty one. As it
    // draws from text(), line ends can occur in it.
    QString oneLine(int maxLength)
    {
        QString s = text(maxLength, 0);
        return s.isEmpty() ? QStringLiteral("x") : s;
    }

    FontEffects effects() { return {coin(), coin(), coin(), coin()}; }
    // 1.000 to 256.000 in steps of a thousandth.
    double size() { return (1000 + below(255001)) / 1000.0; }
    Colour colour() { return Colour(rng_.generate()); }

    NotePad notePad(bool encrypted, int maxText = 300)
    {
        NotePad np;
        np.NumberOfSheets = qint16(1 + below(MaxSheets));
        np.AlwaysOnTop = coin();
        np.ShowNotePads = coin();
        np.NotePadsAtBottom = coin();
        np.CloseHides = coin();
        np.ConfirmQuit = coin();
        np.NumberOfBackups = qint16(below(101));
        // With backups in use this is an index below their number. With none, below(0) would have
        // no valid result, so a value up to 99 is drawn instead.
        np.LastBackup = qint16(np.NumberOfBackups ? below(np.NumberOfBackups) : below(100));
        np.RebuildTrayIcon = qint16(below(100));
        np.CurrentSheet = below(np.NumberOfSheets);
        np.StartingTab = qint16(coin() ? 0 : below(np.NumberOfSheets + 1));
        np.TabsFontEffects = effects();
        np.TabsFontName = oneLine(20);
        np.TabsFontSize = size();
        np.ToolBarAtBottom = coin();
        np.ToolBarPictures = coin();
        np.ToolBarTexts = coin();
        np.AlarmAppearance = {oneLine(20), size(), colour(), colour(), effects()};
        // The range goes far beyond 32 bits, so a value cut to an int on the way to the file or
        // back would show.
        np.LastCheck = qint64(rng_.bounded(quint64(99999999999ULL)));
        for (int list = 0; list < 2; ++list) {
            const int n = coin() ? 0 : below(6);
            // The second list gets the "Delayed" lines, the first the "ON" ones. The file part may
            // be empty, the message may not.
            for (int i = 0; i < n; ++i)
                np.AlarmLists[size_t(list)].append(alarmLine(oneLine(30), text(20, 0), list == 1));
        }
        np.Bottom = coin();
        np.Clear = coin();
        np.Sound = coin();
        np.MaxLength = qint32(below(65535));
        np.Separator = text(12, 0);
        np.Tab = qint16(below(np.NumberOfSheets + 1));
        for (int i = 0; i < np.NumberOfSheets; ++i) {
            Sheet &s = np.Sheets[size_t(i)];
            s.Caption = oneLine(15);
            // The sheet's own index goes into the generated end markers, so that they can match
            // the one belonging to this very sheet.
            s.Text = text(maxText, i);
            s.BackColor = colour();
            s.FontColor = colour();
            s.Effects = effects();
            s.FontName = oneLine(15);
            s.FontSize = size();
            s.ScrollBarX = below(2);
            // Drawn without regard to the length of the text, so a selection can lie far beyond
            // its end.
            s.SelStart = qint32(rng_.bounded(2147483647u));
            s.SelLength = qint32(below(70000));
            s.SortCases = coin();
        }
        // Only the second value can be negative, down to -5000.
        np.QelPos = {double(below(20000)), double(below(20000) - 5000), double(below(20000)),
                     double(below(20000))};
        for (WindowPos *w : {&np.AboutPos, &np.AlarmPos, &np.FindPos, &np.OptionsPos, &np.PrintPos,
                             &np.StatisticsPos, &np.DeletePos, &np.OpenPos, &np.RestorePos})
            *w = {double(below(30000) - 1000), double(below(30000))};
        np.FindMatchCase = coin();
        np.FindBackward = coin();
        np.FindAllSheets = coin();
        np.FindWholeWord = coin();
        np.Print_Flag = coin();
        // Padded with "p" to at least five characters; without encryption the password keeps its
        // default.
        if (encrypted)
            np.NotePadPassword = oneLine(12).leftJustified(5, 'p');
        return np;
    }

private:
    QRandomGenerator rng_;
};

// Records what the loader and the saver ask of the windows.
class RecordingView : public StorageView {
public:
    QStringList loadingCaptions;
    QString mainCaption;
    qint64 maximum = 0;
    // Keeps each reported value in order, so a test can check the course of the progress; maximum
    // and mainCaption hold just the latest one.
    QList<qint64> values;
    int ended = 0;
    int refreshed = 0;
    int shown = 0;
    int backups = 0;
    int syncs = 0;
    int loadsStarted = 0;
    int loadsFinished = 0;
    // Optional hook for a test to act at the moment the editor is synced, for instance to change
    // the model.
    std::function<void()> onSync;

    void setProgressCaption(const QString &c) override { loadingCaptions.append(c); }
    void setProgressMaximum(qint64 m) override { maximum = m; }
    void setProgressValue(qint64 v) override { values.append(v); }
    void setNotePadCaption(const QString &c) override { mainCaption = c; }
    void loadStarting() override { ++loadsStarted; }
    void loadFinished() override { ++loadsFinished; }
    void showCurrentSheet() override { ++shown; }
    void syncEditorToModel() override
    {
        // Counted before the hook runs, so the hook already sees the current call in syncs. An
        // unset hook is skipped, as calling an empty std::function throws.
        ++syncs;
        if (onSync)
            onSync();
    }
    void refreshFromModel() override { ++refreshed; }
    void backupMade() override { ++backups; }
    // Only counts and returns, so the code that asked for the end runs on and the test can look at
    // the state it leaves.
    void endProgram() override { ++ended; }
};

} // namespace qel::test
