// The browser of NotePads and backups: a list of files of the program directory with their dates,
// the raw contents of the selected one, and the action its OK button names (Open, Restore, Delete).
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qel {

struct Session;

struct Services;

// frmFiles, "files": the NotePad and backup browser.
class frmFiles : public QDialog {
    Q_OBJECT
public:
    frmFiles(Session &session, Services &services, QWidget *parent = nullptr);

    // What the command sets before showing the window. pattern chooses the files.
    void prepare(const QString &caption, const QString &okCaption, const QString &listCaption,
                 const QString &fileCaption, const QString &pattern);

    // Runs the chosen action with the file name; true keeps the window open (Delete).
    std::function<bool(const QString &fileName)> action;

    // The list line of a file: 70 characters shown, then the file name.
    // conflicted: a sync tool left a conflict copy of it, which Qel merges when it is opened.
    static QString notePadLine(const QString &fileName, const QDateTime &modified,
                               bool conflicted = false);
    static QString backupLine(const QString &fileName, const QDateTime &modified);

    // The activation: a fresh list.
    void refresh();
    QString selectedFile() const;

    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr, *optList = nullptr, *optFile = nullptr,
                *cmdPrevious = nullptr, *cmdNext = nullptr;
    QLabel *lblFiles = nullptr;
    QListWidget *lstFiles = nullptr;
    QPlainTextEdit *txtFiles = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool backups() const;
    QString header() const;
    void selectionChanged();
    void showList(bool list);
    void moveSelection(int step);
    void cmdOK_Click();

    QString pattern_;
    bool rebuilding_ = false; // the list is rebuilt after a file could not be read
    Session &session_;
    Services &services_;
};

} // namespace qel
