// The statistics window: the NotePad file's facts and the counts of every sheet, with a report
// that can be put on the clipboard.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace qel {

class MainView;
struct Services;
struct Session;

// frmStat, "statistics": the NotePad statistics window.
class frmStat : public QDialog {
    Q_OBJECT
public:
    frmStat(MainView &main, Session &session, Services &services);

    // Builds everything from the stored sheets and the file; run on each activation.
    void build();
    QString report() const { return report_; }

    void cmdOK_Click();
    void cmdRefresh_Click();
    void cmdCopy_Click();
    void followClipboard(); // KeyUp and MouseUp of txtStat
    void highlightHeader(); // GotFocus, Click and DblClick of txtStat

    QLabel *imgQel;
    QLabel *lblFN, *lblFP, *lblSize, *lblMod, *lblAttr;
    QLabel *lblFileName, *lblPath, *lblLength, *lblModified;
    QLabel *lblR, *lblH; // the attributes a file has here: read-only, hidden
    QLabel *lblSheet, *lblParagraph, *lblWords, *lblCharacters, *lblStrokes;
    QPlainTextEdit *txtStat;
    QPushButton *cmdRefresh, *cmdCopy, *cmdOK;

public slots:
    void reject() override { cmdOK_Click(); }
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    MainView &main_;
    Session &session_;
    Services &services_;
    QString table_; // rows joined by CR LF; the box shows them with LF only
    QString report_;
    int toggle_ = 0;
};

// Provides the statistics command (Ctrl+I) of the main window.
void installStatisticsWindow(MainView &main, Session &session, Services &services);

} // namespace qel
