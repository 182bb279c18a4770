#include "scheduler/ClipboardCapture.h"

#include "scheduler/FileFormChoice.h"

#include "platform/Locale.h"
#include "platform/Services.h"

#include <algorithm>

namespace qel {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

HistoryText addToHistory(const QString &history, const QString &entry, const QString &separator,
                         int maxLength, bool bottom)
{
    const int limit = maxLength < 1 ? MaxSheetText : std::min(maxLength, MaxSheetText);
    const QString &sep = separator.isEmpty() ? CrLf : separator;
    const qsizetype x = entry.size();
    HistoryText r;
    if (bottom) {
        r.text = history.isEmpty() ? entry : history + sep + entry;
        if (r.text.size() > limit) {
            r.text = r.text.right(limit);
            // The cut may have split a CR LF or a surrogate pair: its second half goes too.
            if (r.text.startsWith(QLatin1Char('\n')) || r.text.front().isLowSurrogate())
                r.text.remove(0, 1);
        }
        const qsizetype start = r.text.size() - x;
        r.selStart = int(std::max<qsizetype>(start, 0));
        r.selLength = int(start < 0 ? r.text.size() : x);
    } else {
        r.text = history.isEmpty() ? entry : entry + sep + history;
        if (r.text.size() > limit) {
            r.text.truncate(limit);
            if (r.text.endsWith(QLatin1Char('\r')) || r.text.back().isHighSurrogate())
                r.text.chop(1);
        }
        r.selStart = 0;
        r.selLength = int(std::min(x, r.text.size()));
    }
    return r;
}

QString hugeClipboardQuestion(qsizetype length)
{
    const QString size = Locale::current().toString(double(length) / 1048576.0, 'f', 1);
    return QStringLiteral("The ClipBoard Contains a Huge Text (") + size +
           QStringLiteral(" Mbytes), so the ClipBoard History Feature of Qel Can Slow Down the "
                          "System or even Hang It.") +
           CrLf + CrLf + QStringLiteral("Do You Want to Disable the ClipBoard History?");
}

CaptureResult ClipboardCapture::run(ClipboardView &view)
{
    // Ticks keep running inside the question and find the same text: they wait for the answer.
    if (asking_)
        return CaptureResult::Done;
    Session &s = session_;
    NotePad &np = s.notepad;
    const QString x = services_.clipboard ? services_.clipboard->text() : QString();

    if (x.size() < HugeClipboardText) {
        if (!x.isEmpty())
            HugeClipboardWarning = true;
    } else if (HugeClipboardWarning) {
        view.bringToFront();
        // Busy for the question's duration, so the tray and the alarm sweep keep out of it.
        const bool wasBusy = view.isBusy();
        view.setBusy(true);
        asking_ = true;
        const MsgAnswer answer = services_.dialogs->message(
            hugeClipboardQuestion(x.size()), WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 0);
        asking_ = false;
        view.setBusy(wasBusy);
        if (answer == MsgAnswer::Yes) {
            np.Tab = 0;
            return CaptureResult::SwitchedOff;
        }
        HugeClipboardWarning = false;
    }

    if (x.isEmpty() || x == s.LastClipboardText)
        return CaptureResult::Done;
    s.LastClipboardText = x;

    const int tab = np.Tab;
    if (tab < 1 || tab > np.NumberOfSheets || tab > MaxSheets)
        return CaptureResult::Done;
    const bool historyShown = tab == np.CurrentSheet + 1;
    // The history holds what the NotePad file can; the clipboard keeps the original, which is
    // what the next tick compares with. Nothing asks from here, where Qel may be in the tray:
    // what a NotePad readable by earlier versions leaves out is said, with the offer to switch,
    // when the window is next shown.
    QString leftOut;
    const QString stored = keptPart(s, x, &leftOut);
    if (!leftOut.isEmpty() && formQuestionDue(s)) {
        if (s.ClipboardLeftOutFile.compare(s.CurrentNotePadFile, Qt::CaseInsensitive) != 0)
            s.ClipboardLeftOut.clear();
        s.ClipboardLeftOutFile = s.CurrentNotePadFile;
        addDistinct(s.ClipboardLeftOut, leftOut);
    }
    if (stored.isEmpty())
        return CaptureResult::Done; // nothing of it is left to record
    // Copied out of the history on screen: it is there already.
    if (historyShown && view.editorHasFocus() && view.windowShown() && !view.isBusy() &&
        view.editorText().contains(stored))
        return CaptureResult::Done;

    view.storeCurrentSheet();
    if (np.Sound && services_.sound)
        services_.sound->beep();
    Sheet &history = np.Sheets[tab - 1];
    const HistoryText h = addToHistory(history.Text, stored, np.Separator, np.MaxLength, np.Bottom);
    history.Text = h.text;
    history.SelStart = h.selStart;
    history.SelLength = h.selLength;
    if (historyShown)
        view.showHistory();
    np.UnsavedChanges = true;
    emit session_.events.textsChanged();
    return CaptureResult::Done;
}

} // namespace qel
