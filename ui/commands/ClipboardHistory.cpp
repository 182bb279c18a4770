#include "ui/commands/ClipboardHistory.h"

#include "ui/main/frmQel.h"

#include "platform/Services.h"
#include "scheduler/ClipboardCapture.h"

namespace qel {

namespace {

class MainClipboardView final : public ClipboardView {
public:
    explicit MainClipboardView(frmQel &main) : main_(main) {}

    QString editorText() const override
    {
        return pending() ? current().Text : main_.currentBox()->text();
    }
    bool editorHasFocus() const override { return main_.currentBox()->hasFocus(); }
    bool isBusy() const override { return main_.isBusy(); }
    void setBusy(bool busy) override { main_.setBusy(busy); }
    void bringToFront() override
    {
        if (!session().MainWindowShown && main_.systemTray) {
            main_.systemTray(); // out of the tray
            return;
        }
        main_.setWindowState(main_.windowState() & ~Qt::WindowMinimized);
        main_.show();
        main_.raise();
        main_.activateWindow();
    }
    void storeCurrentSheet() override
    {
        if (!pending())
            main_.storeCurrentSheet();
    }
    void showHistory() override
    {
        if (pending())
            return; // the next activation shows it
        // Through the box's own change handling, so the menus follow the new text; the text
        // equals the sheet's, so that handling sees no edit of the user.
        const Sheet &s = current();
        EditorBox *box = main_.currentBox();
        box->setText(s.Text);
        box->setSelection(s.SelStart, s.SelLength);
        main_.mnuUndoItem->setEnabled(false); // the box's undo went with its old text
    }
    void setUnsavedChanges() override { main_.setUnsavedChanges(true); }

private:
    // A NotePad was loaded but its sheet is not in the box yet: the box still holds the text of
    // the one before, which must not reach the new NotePad.
    static bool pending() { return session().SheetDisplayPending; }
    static const Sheet &current()
    {
        return session().notepad.Sheets[session().notepad.CurrentSheet];
    }

    frmQel &main_;
};

} // namespace

CaptureResult captureClipboardInto(frmQel &main)
{
    MainClipboardView view(main);
    return clipboardCapture().run(view);
}

bool noteFocusOnlyClipboard(const NotePad &np, Services &sv, bool alreadySaid)
{
    if (alreadySaid || np.Tab == 0 || !sv.clipboard || sv.clipboard->readsWhileHidden())
        return alreadySaid;
    sv.dialogs->message(FocusOnlyClipboardText, WarningTitle, MsgIcon::Information, MsgButtons::Ok,
                        0);
    return true;
}

void installClipboardHistory(frmQel &main, PeriodicTick &tick)
{
    clipboardCapture().HugeClipboardWarning = true;
    tick.hooks.captureClipboard = [&main, said = false]() mutable {
        said = noteFocusOnlyClipboard(session().notepad, services(), said);
        return captureClipboardInto(main);
    };
}

} // namespace qel
