// Clipboard history: each new text on the clipboard is added to the history sheet (setting Tab),
// at its end or its beginning, with the separator between entries and the sheet cut to its
// limit. The periodic tick runs the capture once per tick while the history is on.
#pragma once

#include "scheduler/PeriodicTick.h"

#include "notepad/Session.h"

#include <QString>

namespace qel {

struct Services;

// From this length on a clipboard text makes the capture ask whether to switch the history off.
inline constexpr int HugeClipboardText = 524288;

// What the capture needs of the main window. Every member has a harmless default, so a test's
// view overrides only what it checks.
class ClipboardView {
public:
    virtual ~ClipboardView() = default;
    // The current sheet's editor box: its live text (CR LF) and whether it has the focus.
    virtual QString editorText() const { return {}; }
    virtual bool editorHasFocus() const { return false; }
    // The main window is on the screen, not hidden in the tray.
    virtual bool windowShown() const { return false; }
    // The busy state (the Hide command disabled).
    virtual bool isBusy() const { return false; }
    virtual void setBusy(bool) {}
    // Shows the main window, restoring it from the tray when it is hidden there.
    virtual void bringToFront() {}
    // The editor box's text into the current sheet's Text.
    virtual void storeCurrentSheet() {}
    // The history sheet is the current one: its new Text and Selection into the editor box.
    virtual void showHistory() {}
};

// The history sheet's text after adding one entry, and the selection that covers the entry.
struct HistoryText {
    QString text;
    int selStart = 0;
    int selLength = 0;
};

// Adds entry to history: at the end when bottom is set, else at the beginning, with separator
// (CR LF when empty) between them, cut to maxLength characters (below 1: the sheet's limit).
HistoryText addToHistory(const QString &history, const QString &entry, const QString &separator,
                         int maxLength, bool bottom);

// The huge-text question for a clipboard text of this many characters.
QString hugeClipboardQuestion(qsizetype length);

class ClipboardCapture {
public:
    ClipboardCapture(Session &session, Services &services) : session_(session), services_(services)
    {
    }

    // One capture. SwitchedOff when the user answered the huge-text question with Yes: the
    // history is then off (Tab 0) and the tick ends.
    CaptureResult run(ClipboardView &view);

    // The huge-text question may be asked. Cleared by the answer No, set again by the next
    // non-empty text of normal size.
    bool HugeClipboardWarning = true;

private:
    Session &session_;
    Services &services_;
    bool asking_ = false; // the question is open; ticks nested in it capture nothing
};

} // namespace qel
