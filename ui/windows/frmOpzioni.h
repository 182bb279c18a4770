// The Options window: program settings, the look of the selected sheets, the tab strip's font and
// the clipboard history of the open NotePad, edited on a working copy that OK writes back and
// saves; the tab list on its left adds, removes, renames and reorders tabs in that copy.
#pragma once

#include "notepad/NotePad.h"
#include "scheduler/OptionsTabList.h"

#include <QCheckBox>
#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class QTabBar;

namespace qel {

class EditorBox;
class MainView;
class Pickers;
struct Services;
struct Session;

// A three-state check box whose third state only the program sets: a click goes from it, or from
// unchecked, to checked, and from checked to unchecked.
class TriStateBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};

class frmOpzioni : public QDialog {
    Q_OBJECT
public:
    frmOpzioni(MainView &main, Session &session, Services &services, Pickers &pickers,
               const QString &demoText);

    // The Options command. startCode names the page and what opens on it (tab pop-up items:
    // 10, 11 page 1; 20..23 page 2's dialogs; 30, 31 page 3), 0 none.
    void run(int startCode = 0);
    // Filling the window from the NotePad and acting on startCode: what each opening does.
    void Opening(int startCode);

    void showPage(int page); // 0..2
    int page() const;
    void Aggiorna();
    void CBHFont();
    void lstTabs_Click();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdRename_Click();
    void Shifta(int direction);
    void cmdSelect_Click();
    void cmdBackColour_Click();
    void cmdFont_Click();
    void cmdFontColor_Click();
    void cmdTabsFont_Click();
    void txtMax_Check();
    void cmdOK_Click();
    void cmdQuit_Click();
    void cmdDefault_Click();

    OptionsTabList copy;
    struct TabsFont {
        QString name;
        double size = 12;
        FontEffects effects;
    } WorkingTabsFont;

    QTabBar *tabOptions;
    QStackedWidget *pages;
    QFrame *fraProgram, *fraNotePad, *fraClipBoard;
    QListWidget *lstTabs;
    QPushButton *cmdAdd, *cmdRemove, *cmdRename, *cmdSX, *cmdDX, *cmdSelect;
    QPushButton *cmdOK, *cmdQuit, *cmdDefault;
    // Page 1
    QRadioButton *optCloseHide, *optCloseExit;
    QCheckBox *chkConferma;
    QComboBox *cboStart, *cboRebuild;
    QScrollBar *vscBackup;
    QLineEdit *txtBackup;
    QCheckBox *chkOnTop, *chkToolBarINI, *chkToolBarINIBottom, *chkToolBarPicture, *chkToolBarText,
        *chkToolBarBottom;
    // The NotePad file's form: readable by earlier versions, or Unicode.
    QLabel *lblForm;
    QRadioButton *optFormCodePage, *optFormUnicode;
    FileForm workingForm = FileForm::Windows1252;
    // Page 2
    TriStateBox *chkScrollBarX, *chkSortCase;
    QPushButton *cmdBackColour, *cmdFont, *cmdFontColor, *cmdTabsFont;
    std::array<QPlainTextEdit *, 3> txtEsempio{};
    // Page 3
    QComboBox *cboACBTab;
    QLabel *lblDivide, *lblMax;
    std::array<EditorBox *, 2> txtDivide{};
    QLineEdit *txtMax;
    QCheckBox *chkSuona, *chkClear, *chkBottom;

public slots:
    void reject() override { cmdQuit_Click(); }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildProgramPage();
    void buildNotePadPage();
    void buildClipBoardPage();
    void fillLists();
    void fillCombos();
    void setButtonStates();
    QList<int> selectedRows() const;
    int focusedRow() const;
    void dependentChecks();
    void historyChosen();
    void applyToSelection(const std::function<void(Sheet &)> &change);
    void separatorEdited(int from);
    void showForm();
    void formChosen(FileForm form);
    NotePad workingNotePad() const; // the NotePad as OK would leave it, but for its form
    void finish(bool accepted);

    MainView &main_;
    Session &session_;
    Services &services_;
    Pickers &pickers_;
    bool filling_ = false;
    bool separatorTouched_ = false;
    // What page 2 shows, by the selection's common values or the focused tab's.
    Sheet shown_;
};

// Provides the Options command (mnuOptionsItem, so cmdOptions) and the tab pop-up items that open
// it at a page: mnuProgramSettingsItem(0..1), mnuNotePadPropertiesItem(0..3) and
// mnuClipBoardHistoryItem(0..1). Call once, before Load.
frmOpzioni *installOptionsWindow(MainView &main, Session &session, Services &services,
                                 Pickers &pickers, const QString &demoText);

} // namespace qel
