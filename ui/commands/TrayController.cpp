#include "ui/commands/TrayController.h"

#include "notepad/Session.h"
#include "platform/Services.h"
#include "platform/qt/QtTray.h"
#include "ui/main/WindowFlags.h"

#include "platform/LateText.h"
#include <QCoreApplication>
#include <QGuiApplication>

namespace qel {

void resourcesLinked();

namespace {

const LateText SavingText{"TrayController",
                          QT_TRANSLATE_NOOP("TrayController", "Saving Current NotePad...")};

bool ask(const Services &services, const QString &text)
{
    // Cancel is the default button: a stray Enter must not quit.
    return services.dialogs->message(text, WarningTitle, MsgIcon::Question, MsgButtons::OkCancel,
                                     1) == MsgAnswer::Ok;
}

} // namespace

QString trayTip(const QString &caption)
{
    // The notification area keeps 63 characters of a tip.
    return (QLatin1Char(' ') + caption + QLatin1Char(' ')).left(63);
}

std::unique_ptr<Tray> makeDesktopTray()
{
    resourcesLinked();
    return std::make_unique<QtTray>(QIcon(QStringLiteral(":/icons/5.png")),
                                    QIcon(QStringLiteral(":/icons/6.png")));
}

TrayController::TrayController(MainWindowHost &host, Tray &tray, Session &session,
                               Services &services, WindowFlags &flags)
    : host_(host), tray_(tray), session_(session), services_(services), flags_(flags)
{
    // The program lives on in the tray when its last window closes; only the quit sequence or
    // the end of the desktop session ends it.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setQuitOnLastWindowClosed(false);
    tray_.setHandler([this](int code) { trayEvent(code); });
}

TrayController::~TrayController()
{
    tray_.setHandler(nullptr);
}

void TrayController::addIcon()
{
    tray_.add(TrayPicture::Shown, trayTip(host_.windowCaption()));
    flags_.MainWindowShown = true;
}

void TrayController::refreshTip()
{
    tray_.setTip(trayTip(host_.windowCaption()));
}

void TrayController::rebuildIcon()
{
    // Brings the icon back after the notification area itself was restarted.
    tray_.remove();
    tray_.add(flags_.MainWindowShown ? TrayPicture::Shown : TrayPicture::Hidden,
              trayTip(host_.windowCaption()));
}

void TrayController::Chiudi()
{
    tray_.remove();
}

bool TrayController::hidesIntoTray() const
{
    return tray_.available();
}

QString TrayController::hideToolTip() const
{
    return hidesIntoTray()
               ? QCoreApplication::translate("TrayController", " Hide Qel into the System Tray ")
               : QCoreApplication::translate("TrayController",
                                             " Minimize Qel (No System Tray Available) ");
}

void TrayController::SystemTray()
{
    if (flags_.MainWindowShown) {
        if (host_.findChecked())
            host_.setFindWindowVisible(false);
        flags_.MainWindowShown = false;
        tray_.setPicture(TrayPicture::Hidden);
        if (hidesIntoTray())
            host_.hideWindow();
        else
            host_.minimizeWindow();
        if (session_.notepad.UnsavedChanges) {
            host_.storeEditorText();
            host_.saveNotePad();
        }
        return;
    }
    windowRestored();
    host_.showWindow();
    host_.focusEditor();
}

void TrayController::windowRestored()
{
    if (flags_.MainWindowShown)
        return;
    if (host_.findChecked())
        host_.setFindWindowVisible(true);
    flags_.MainWindowShown = true;
    tray_.setPicture(TrayPicture::Shown);
}

void TrayController::trayEvent(int code)
{
    if (!host_.hideEnabled() || handlingTrayEvent_)
        return;
    switch (code) {
    case TrayLeftDown:
    case TrayLeftDouble:
    case TrayRightDown:
    case TrayRightDouble: break;
    default: return;
    }
    handlingTrayEvent_ = true;
    SystemTray();
    handlingTrayEvent_ = false;
}

void TrayController::quitCommand()
{
    if (!host_.hideEnabled())
        return;
    host_.setExitChecked(true);
    session_.QuitRequested = true;
    host_.closeWindow();
}

bool TrayController::closeRequested()
{
    // While another command runs (a load or save letting events through, a modal window) a
    // close would save in the middle of it.
    if (ended_ || !host_.hideEnabled())
        return ended_;
    host_.setHideEnabled(false);
    host_.storeEditorText();

    if (session_.notepad.CloseHides && !session_.QuitRequested) {
        host_.setHideEnabled(true);
        SystemTray();
        return false;
    }

    host_.setExitChecked(true);
    const auto abandon = [this] {
        host_.setHideEnabled(true);
        host_.setExitChecked(false);
        session_.QuitRequested = false;
        return false;
    };
    if (session_.notepad.ConfirmQuit &&
        !ask(services_,
             QCoreApplication::translate("TrayController", "Quit \"%1\"?").arg(QuitCaption)))
        return abandon();

    host_.rollCurtainDown(SavingText);
    if (!host_.saveNotePad() &&
        !ask(services_,
             QCoreApplication::translate("TrayController", "Do You Want to Quit \"%1\" Anyway?")
                 .arg(QuitCaption))) {
        host_.rollCurtainUp();
        return abandon();
    }
    finish(true);
    return true;
}

void TrayController::endSession(bool loopRunning)
{
    if (ended_)
        return;
    // Set first: a second request arriving while the save lets events run must not save again.
    ended_ = true;
    session_.Unattended = true;
    host_.setExitChecked(true);
    // Only a NotePad that is whole in memory is written: not one still being read, nor the one
    // of defaults that stands in while the loader asks about a file it could not read (that
    // would overwrite the very file it asks about), nor anything before the first load.
    if (!session_.mayWriteUnattended()) {
        finish(loopRunning);
        return;
    }
    host_.storeEditorText();
    if (loopRunning)
        host_.rollCurtainDown(SavingText);
    host_.saveNotePad();
    finish(loopRunning);
}

void TrayController::finish(bool leave)
{
    ended_ = true;
    Chiudi();
    host_.closeHelpViewer();
    if (leave)
        host_.endProgram();
}

} // namespace qel
