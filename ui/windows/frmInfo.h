// The About window with the read-me text, and the help commands with a viewer of the help file's
// topics.
#pragma once

#include "platform/HelpFile.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qel {

class MainView;
struct Services;
struct Session;

// The addresses the About window offers to copy; settings of the build.
#ifndef QEL_HOMEPAGE_URL
#define QEL_HOMEPAGE_URL "https://qel.example.org/"
#endif
#ifndef QEL_EMAIL_ADDRESS
#define QEL_EMAIL_ADDRESS "qel@example.org"
#endif

// frmInfo, "informations": the About window.
class frmInfo : public QDialog {
    Q_OBJECT
public:
    frmInfo(QWidget *parent, Session &session, Services &services, const QString &readMe,
            bool warning = false);

    // The read-me box's text, or start-up's warning in bold in its place; the next opening
    // highlights its contents (or the warning's title) again.
    void setReadMe(const QString &text, bool warning = false);
    // The tool tip text of an address label for the present clipboard.
    QString toolTipText(QLabel *address) const;

    QGroupBox *fraProgram;
    QLabel *lblVersion, *lblURLLabel, *lblURL, *lblEMailLabel, *lblEMail;
    QLabel *picQelsx, *picQeldx;
    QPushButton *cmdOK;
    QPlainTextEdit *txtReadMe;
    QLabel *lblToolTip; // on the window, above the frame, so it may reach beyond it

    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void showToolTip(QLabel *address, const QPoint &globalPos);
    void hideToolTip();
    Session &session_;
    Services &services_;
    bool firstActivation_ = true;
};

// The help file's topics in a window of their own, shown beside the main window.
class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent);

    enum class Command { Contents, Search, UsingHelp, Context };
    // Reads the help file again and shows what the command asks for (context: topic number).
    void run(const QString &helpFile, Command command, int context = 0);

    QLineEdit *txtSearch;
    QListWidget *lstTopics;
    QPlainTextEdit *txtTopic;

private:
    void showTopic(int row);
    void filter(const QString &keyword);
    QList<HelpTopic> topics_;
};

// Provides "Informations About Qel..." (F2), the four help commands and the toolbar's Help
// button; readMe gives the text start-up read for the About window's box, readMeIsWarning whether
// it is start-up's warning instead.
void installAboutWindow(MainView &main, Session &session, Services &services,
                        std::function<QString()> readMe,
                        std::function<bool()> readMeIsWarning = {});

} // namespace qel
