#include "ui/commands/ClipboardHistory.h"

#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"

#include "notepad/Session.h"
#include "platform/Services.h"
#include "scheduler/ClipboardCapture.h"
#include "scheduler/FileFormChoice.h"

#include <QTimer>

#include <utility>

namespace qel {

namespace {

class MainClipboardView final : public ClipboardView {
public:
    MainClipboardView(MainView &main, Session &session) : main_(main), session_(session) {}

    QString editorText() const override
    {
        return pending() ? current().Text : main_.currentBox()->text();
    }
    bool editorHasFocus() const override { return main_.currentBox()->hasFocus(); }
    bool windowShown() const override { return main_.windowFlags().MainWindowShown; }
    bool isBusy() const override { return main_.isBusy(); }
    void setBusy(bool busy) override { main_.setBusy(busy); }
    void bringToFront() override
    {
        if (!main_.windowFlags().MainWindowShown && main_.hooks().systemTray) {
            main_.hooks().systemTray(); // out of the tray
            return;
        }
        QWidget *w = main_.widget();
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->show();
        w->raise();
        w->activateWindow();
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
        main_.action(Cmd::mnuUndoItem)->setEnabled(false); // the box's undo went with its old text
    }

private:
    // A NotePad was loaded but its sheet is not in the box yet: the box still holds the text of
    // the one before, which must not reach the new NotePad.
    bool pending() const { return main_.windowFlags().SheetDisplayPending; }
    const Sheet &current() const { return session_.notepad.Sheets[session_.notepad.CurrentSheet]; }

    MainView &main_;
    Session &session_;
};

} // namespace

CaptureResult captureClipboardInto(MainView &main, Session &session, ClipboardCapture &capture)
{
    MainClipboardView view(main, session);
    return capture.run(view);
}

void noteClipboardLeftOut(Session &session, Services &services)
{
    const QString chars = std::exchange(session.ClipboardLeftOut, {});
    if (chars.isEmpty() || !formQuestionDue(session) ||
        session.ClipboardLeftOutFile.compare(session.CurrentNotePadFile, Qt::CaseInsensitive) != 0)
        return;
    FileForm form = session.notepad.Form;
    if (askForUnicode(form, session, services, chars, clipboardUnicodeQuestion(chars)))
        switchToUnicode(session);
}

void installClipboardLeftOutNotice(MainView &main, Session &session, Services &services)
{
    main.whenActivated(main.widget(), [&main, &session, &services] {
        if (session.ClipboardLeftOut.isEmpty())
            return;
        QTimer::singleShot(0, main.widget(), [&main, &session, &services] {
            if (!main.isBusy())
                noteClipboardLeftOut(session, services);
        });
    });
}

bool noteFocusOnlyClipboard(const NotePad &np, Services &sv, bool alreadySaid)
{
    if (alreadySaid || np.Tab == 0 || !sv.clipboard || sv.clipboard->readsWhileHidden())
        return alreadySaid;
    sv.dialogs->message(FocusOnlyClipboardText, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok,
                        0);
    return true;
}

} // namespace qel
