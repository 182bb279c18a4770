// The Alarm/Scheduler window: the alarms of the NotePad in a sorted list, one set of field
// controls for the selected ones, the commands on them, and the look of the alarm message. It
// works on a copy (scheduler/AlarmEditing.h does the work); OK checks the list shown, writes the
// copy back and saves, Cancel drops it.
#pragma once

#include "scheduler/AlarmEditing.h"

#include "platform/LateText.h"
#include <QColor>
#include <QDialog>
#include <QFont>

#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;

namespace qel {

class AlarmRowModel;
class MainView;
class frmDelay;
struct Services;
struct Session;

inline constexpr LateText AlarmWindowCaption{
    "qel::frmAlarm", QT_TRANSLATE_NOOP("qel::frmAlarm", "Qel - Alarm/Scheduler Settings")};
// Over the columns of the alarm lines: a translation keeps each title where its column starts.
inline constexpr LateText AlarmListHeader{
    "qel::frmAlarm",
    QT_TRANSLATE_NOOP("qel::frmAlarm",
                      "Status  Year  Month     Day       Time       Show          Counter R.")};

// The desktop's file, font and colour dialogs; nothing when the user cancels. Tests answer
// through their own.
struct AlarmPickers {
    std::function<std::optional<QString>(QWidget *owner, const QString &title,
                                         const QString &start)>
        file;
    std::function<std::optional<QFont>(QWidget *owner, const QString &title, const QFont &start)>
        font;
    std::function<std::optional<QColor>(QWidget *owner, const QString &title, const QColor &start)>
        colour;
};
AlarmPickers desktopPickers();

class frmAlarm : public QDialog {
    Q_OBJECT
public:
    frmAlarm(MainView &main, Session &session, Services &services, QWidget *parent = nullptr);
    ~frmAlarm() override;

    // The activation (a fresh working copy from the NotePad), then the window, modally.
    int showModal();
    // The activation alone: what showModal does before the window shows.
    void Activate();

    AlarmEditor editor;
    AlarmClipboard clipboard; // Copy's buffer, kept while the program runs
    AlarmPickers pickers;

    QLabel *lblLista;
    QListView *lstAlarm;
    QFrame *fraNascondi;
    QPushButton *cmdACut, *cmdACopy, *cmdAPaste, *cmdASelect, *cmdAAdd, *cmdARemove, *cmdTipo;
    QGroupBox *fraComandi;
    QCheckBox *chkStatus, *chkOFFAfter;
    QLabel *lblContatore, *lblCounter;
    QPushButton *cmdReset, *cmdDelay;
    QLabel *lblAnno;
    QLineEdit *txtAnno;
    QComboBox *cboMese;
    QLabel *lblGiorno;
    QComboBox *cboGiorno, *cboOrdine;
    QLabel *lblOra;
    QComboBox *cboOra;
    QLabel *lblDuPunti;
    QComboBox *cboMinuti;
    QLabel *lblFile;
    QLineEdit *txtFile;
    QPushButton *cmdBrowse;
    QLabel *lblShow;
    QComboBox *cboShow;
    QLabel *lblMessaggio;
    QLineEdit *txtMessaggio;
    QPushButton *cmdBCol, *cmdFont, *cmdFontColor;
    QPushButton *cmdOK, *cmdAnnulla;
    frmDelay *delay;

    // The commands of the buttons, as their press or Click runs them.
    void cmdAAdd_Click();
    void cmdARemove_Click();
    void cmdACopy_Click();
    void cmdACut_Click();
    void cmdAPaste_Click();
    void cmdASelect_Click();
    void cmdTipo_Click();
    void cmdReset_Click();
    void cmdDelay_Click();
    void cmdBrowse_Click();
    void cmdFont_Click();
    void cmdBCol_Click();
    void cmdFontColor_Click();
    void cmdOK_Click();
    void cmdAnnulla_Click();

public slots:
    void reject() override; // Esc: Cancel

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void buildList(QVBoxLayout *outer);
    QHBoxLayout *buildListButtons();
    QGroupBox *buildFields();
    QHBoxLayout *buildStatusRow();
    void buildWhenRow(QGridLayout *g, int row);
    void buildTextRows(QGridLayout *g, int row);
    QHBoxLayout *buildBottomButtons();
    void connectButtons();
    void connectFields();
    // Mostra's showing: the list from the editor's rows, the first row selected.
    void Mostra();
    // The field controls from the selection; `typing` keeps the text box being typed in.
    void refreshFields(QWidget *typing = nullptr);
    void showSelection();
    void takeSelection();
    void rowsChanged(bool reset);
    void applyAppearanceToMessage();
    void setTipoPicture();
    void placeCover();
    // An edit of the field controls, written into the selected rows.
    template <typename Edit> void edit(QWidget *control, Edit &&e);
    void warn(const QString &text);
    QString storable(QLineEdit *box, const QString &text);
    Present present() const;
    void allowPrograms();

    MainView &main_;
    Session &session_;
    Services &services_;
    AlarmRowModel *model_;
    bool filling_ = false; // the controls are being set from the rows
    bool selecting_ = false;
    QStringList programsAtOpening_; // the programs of the lists as the window opened with them
};

// Attaches the window to "&Alarm/Scheduler Settings..." (Ctrl+A) and to the toolbar's Alarm
// button, which stays down while the window is open.
frmAlarm *installAlarmWindow(MainView &main, Session &session, Services &services);

} // namespace qel
