// The find window: finds a text in the sheets of the NotePad and replaces it. Modeless; it stays
// beside the main window, and Find Next can be repeated from the main window while it is hidden.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace qel {

class EditorBox;
class MainView;
struct SearchState;
struct Services;
struct Session;
struct FindOptions;

// frmTrova, "find": the find and replace window.
class frmTrova : public QDialog {
    Q_OBJECT
public:
    frmTrova(MainView &main, Session &session, Services &services, SearchState &search);

    EditorBox *txtTrova = nullptr;
    EditorBox *txtSostituisci = nullptr;
    QCheckBox *chkDifferenze = nullptr, *chkParola = nullptr, *chkDirezione = nullptr,
              *chkDove = nullptr;
    QPushButton *cmdTrova = nullptr, *cmdCount = nullptr, *cmdSostituisci = nullptr,
                *cmdTutto = nullptr, *cmdAnnulla = nullptr;

    // The two texts in CR LF.
    QString findText() const;
    QString replacementText() const;

    // The toggle of mnuFindItem and cmdFind.
    void mnuFindItem_Click();
    // Hides the window and releases cmdFind, as loading a NotePad does.
    void closeWindow();
    bool isOpen() const; // the check mark of mnuFindItem

    // The commands; they do nothing while the main window is busy.
    void cmdTrova_Click();
    void cmdSostituisci_Click();
    void cmdTutto_Click();
    void cmdCount_Click();

    // Whether the editor's selection is a match of the find text.
    bool selectionIsMatch() const;

protected:
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void reject() override;

private:
    void findNext();
    void findTextChanged();
    void refreshReplace();
    void refreshCommands();
    void refreshAllSheets();
    void optionClicked();
    void showWindow();
    void hideWindow();
    void placeFromModel();
    void storePosition();
    void syncFindButton();
    void focusFindText();
    QWidget *accessKeyTarget(const QEvent *e) const;
    bool useAccessKey(QEvent *e);
    void beginCommand();
    void endCommand();
    bool mayStart() const;
    FindOptions options() const;

    MainView &main_;
    QWidget *mainWindow_; // watched for hiding; compared also while it is being destroyed
    Session &session_;
    Services &services_;
    SearchState &search_;         // shared with the commands that restart the Find Next cycle
    bool open_ = false;           // the check mark of mnuFindItem
    bool toggleBusy_ = false;     // FindToggleBusy: setting cmdFind raises its Click again
    bool hiddenWithMain_ = false; // hidden because the main window went away
    bool placing_ = false;
    bool hourglass_ = false; // the command set the main window's hourglass
    int commandDepth_ = 0;
};

// Creates the find window and wires it into the main window: Ctrl+F, cmdFind, F3 and the
// loader's close.
void installFindWindow(MainView &main, Session &session, Services &services, SearchState &search);

} // namespace qel
