// The password window. Required mode asks for the password of an encrypted NotePad while it is
// loaded; set mode sets, changes or removes the password of the current NotePad and saves it.
//
// Wiring (app/Main.cpp): start-up creates one frmPassWord with the session and the services and
// makes it the services' passwordPrompt (the loader asks through it); mnuPassWordItem runs
// setPassWord over the main window's visible editor box.
#pragma once

#include "platform/PasswordPrompt.h"

#include "platform/LateText.h"
#include <QDialog>

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qel {

struct Services;

struct Session;
class MainWindowHost;

// The start of the title the loader gives the window when it asks for a NotePad's password.
inline constexpr LateText PassWordRequiredPrefix{
    "Storage", QT_TRANSLATE_NOOP("Storage", "Qel - PassWord Required for the NotePad ")};
inline constexpr LateText SetPassWordCaption{
    "qel::frmPassWord",
    QT_TRANSLATE_NOOP("qel::frmPassWord", "Qel - Set PassWord for the Current NotePad")};

// frmPassWord: the password window.
class frmPassWord : public QDialog, public PasswordPrompt {
    Q_OBJECT
public:
    frmPassWord(Session &session, Services &services, QWidget *parent = nullptr);

    // Required mode: the text typed, nothing when cancelled or confirmed empty. The loader sets
    // NotePadPassword and PasswordSeed from it.
    std::optional<QString> askPassword(const QString &caption) override;
    // Set mode, the command of mnuPassWordItem; returns at once while the main window is busy.
    void setPassWord(MainWindowHost &host, QWidget *mainWindow, QWidget *editorBox);

    // The mode is told by the caption.
    bool requiredMode() const;

    // Set mode's OK saved the NotePad under its new password; oldPassword is the one it had
    // (empty when none). The earlier backups are the commands' to look after.
    std::function<void(const QString &oldPassword)> passWordChanged;

    QGroupBox *fraPassWord;
    QLabel *lblPassWord;
    QLineEdit *txtPassWord;
    QGroupBox *fraNewPassWord;
    QLabel *lblNewPassWord;
    QLineEdit *txtNewPassWord;
    QLabel *lblReNewPassWord;
    QLineEdit *txtReNewPassWord;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

public slots:
    void reject() override; // Esc and the window manager's close: Cancel

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int pixelsX(int twips) const;
    int pixelsY(int twips) const;
    void layoutForMode();
    void cmdOK_Click();
    void cmdCancel_Click();

    Session &session_;
    MainWindowHost *host_ = nullptr; // during set mode
    std::optional<QString> typed_;   // required mode's answer
    Services &services_;
};

} // namespace qel
