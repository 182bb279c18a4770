// The in-memory NotePad: one document of up to 64 sheets plus the settings that travel with it.
// Every field is named after its key in the NotePad file.
#pragma once

#include "notepad/AlarmLines.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

namespace qel {

inline constexpr int MaxSheets = 64;
inline constexpr int MaxSheetText = 65534;
inline constexpr int MaxAlarms = 2001;
inline constexpr int ProgramFileVersion = 410;
inline const QString ProgramVersion = QStringLiteral("4.10");

// The two forms of a NotePad file: the code page's, which every version of Qel reads and every
// new NotePad starts in, and UTF-8, which holds any character; its title line is marked so that
// a reader of the code-page form refuses it instead of reading it wrongly.
enum class FileForm : quint8 { Windows1252, Unicode };

// Told when a ChangeFlag it watches flips.
class FlagWatcher {
public:
    virtual void flagChanged(bool on) = 0;

protected:
    ~FlagWatcher() = default;
};

// A flag of the document that the windows follow: it tells its watcher when it flips. A copy
// takes the value only, so a NotePad loaded or reset in place keeps the watcher of the one it
// replaces and the windows see the new value.
class ChangeFlag {
public:
    ChangeFlag(bool on = false) : on_(on) {} // NOLINT(google-explicit-constructor): a bool
    ChangeFlag(const ChangeFlag &other) : on_(other.on_) {}
    ChangeFlag &operator=(const ChangeFlag &other) { return *this = other.on_; }
    ChangeFlag &operator=(bool on)
    {
        if (on != on_) {
            on_ = on;
            if (watcher_)
                watcher_->flagChanged(on);
        }
        return *this;
    }
    operator bool() const { return on_; } // NOLINT(google-explicit-constructor)
    void watchBy(FlagWatcher *watcher) { watcher_ = watcher; }

    friend bool operator==(const ChangeFlag &a, const ChangeFlag &b) { return a.on_ == b.on_; }
    friend bool operator==(const ChangeFlag &a, bool b) { return a.on_ == b; }

private:
    bool on_ = false;
    FlagWatcher *watcher_ = nullptr;
};

// Four font effects, in file order.
struct FontEffects {
    bool Bold = false;
    bool Italic = false;
    bool Strikethrough = false;
    bool Underline = false;
    friend bool operator==(const FontEffects &, const FontEffects &) = default;
};

// Colours are 32-bit values: 0x00BBGGRR for RGB, 0x800000nn for system colour nn.
using Colour = qint32;
inline constexpr Colour SystemWindowBackground = static_cast<Colour>(0x80000005u);
inline constexpr Colour SystemWindowText = static_cast<Colour>(0x80000008u);

struct Sheet {
    QString Caption;
    QString Text; // lines separated by CR LF, at most MaxSheetText characters
    Colour BackColor = SystemWindowBackground;
    Colour FontColor = SystemWindowText;
    FontEffects Effects;
    QString FontName;
    double FontSize = 10.0; // points, three decimals kept
    int ScrollBarX = 0;     // 0: wrapping box, 1: no-wrap box
    qint32 SelStart = 0;    // Selection: caret position (CR LF counts two)
    qint32 SelLength = 0;   // Selection: length
    bool SortCases = false;
    friend bool operator==(const Sheet &, const Sheet &) = default;
};

struct WindowPos {
    double Left = 0;
    double Top = 0;
    friend bool operator==(const WindowPos &, const WindowPos &) = default;
};

struct MainWindowPos {
    double Height = 0;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    friend bool operator==(const MainWindowPos &, const MainWindowPos &) = default;
};

struct AlarmAppearanceSettings {
    QString FontName;
    double FontSize = 10.0;
    Colour BackColor = 0;
    Colour FontColor = 0;
    FontEffects Effects;
    friend bool operator==(const AlarmAppearanceSettings &,
                           const AlarmAppearanceSettings &) = default;
};

struct NotePad {
    // Program settings.
    bool AlwaysOnTop = false;
    bool ShowNotePads = false;     // AvailableNotePads, flag 1
    bool NotePadsAtBottom = false; // AvailableNotePads, flag 2
    bool CloseHides = false;       // CloseButtons, flag 1
    bool ConfirmQuit = false;      // CloseButtons, flag 2
    qint16 LastBackup = 0;         // 0..99
    qint16 NumberOfBackups = 0;    // 0..100
    qint16 NumberOfSheets = 1;     // 1..64
    qint16 RebuildTrayIcon = 0;    // minutes, 0..99
    qint16 StartingTab = 0;        // 0 = last current sheet, k = sheet k (1-based)
    FontEffects TabsFontEffects;
    QString TabsFontName;
    double TabsFontSize = 10.0;
    bool ToolBarAtBottom = false; // ToolBar, flag 1
    bool ToolBarPictures = true;  // ToolBar, flag 2
    bool ToolBarTexts = true;     // ToolBar, flag 3

    // Alarm/Scheduler.
    AlarmAppearanceSettings AlarmAppearance;
    qint64 LastCheck = 0;                 // ten-thousandths, as stored
    std::array<AlarmLines, 2> AlarmLists; // 0: ScheduledList, 1: DelayedList (raw entry lines)

    // Clipboard history.
    bool Bottom = false;
    bool Clear = false;
    bool Sound = false;
    qint32 MaxLength = 0; // 0..65534
    QString Separator;    // 8-bit characters
    qint16 Tab = 0;       // 1-based sheet, 0 = off

    std::array<Sheet, MaxSheets> Sheets;

    // Windows.
    MainWindowPos QelPos;
    WindowPos AboutPos, AlarmPos, FindPos, OptionsPos, PrintPos, StatisticsPos;
    WindowPos DeletePos, OpenPos, RestorePos; // BrowserPositions
    bool FindMatchCase = false, FindBackward = false, FindAllSheets = false, FindWholeWord = false;
    bool Print_Flag = false;

    QString NotePadPassword; // empty = not encrypted
    qint16 FileVersion = ProgramFileVersion;
    FileForm Form = FileForm::Windows1252; // as read from the title line; the form written

    // State that belongs to the open document rather than to the file.
    int CurrentSheet = 0;              // 0-based
    ChangeFlag UnsavedChanges = false; // the check mark of "&Save Changes NOW" follows it

    friend bool operator==(const NotePad &, const NotePad &) = default;
};

} // namespace qel
