/*
 * Lets the user pick a NotePad or a backup from the program directory, look at its raw contents
 * and run one action on it. prepare() sets the captions and the file pattern before the window is
 * shown; each show event then runs refresh(), which rebuilds the list and ends in
 * selectionChanged(). That method reads the selected file and sets the text, label and buttons to
 * match. A list line carries its file name behind a fixed number of columns, and selectedFile()
 * cuts it out from there, so the line builders and the OK action depend on that width.
 */
#include "ui/windows/frmFiles.h"

#include "notepad/ConflictCopies.h"

#include "notepad/Session.h"
#include "notepad/Win1252.h"
#include "platform/Services.h"
#include "ui/main/Appearance.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace qel {

namespace {

// The column where the file name starts in a list line. Both line builders pad or cut to it and
// selectedFile() reads from it on, so a line of another width would yield a wrong file name.
// selectionChanged() has the same 70 written out; the two must change together.
constexpr int ShownWidth = 70;

QString fitted(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), true);
}

// Callers pass kept as longest - 3, so that the dots fit in: with 40 and 37, a name of 41
// characters comes out as 37 + 3 = 40.
QString shortened(const QString &text, int longest, int kept)
{
    return text.size() > longest ? text.left(kept) + QStringLiteral("...") : text;
}

QString dateText(const QDateTime &t)
{
    // Twenty characters, the largest unit first and zero-padded, so that comparing backup lines as
    // text orders them by time.
    return t.toString(QStringLiteral("yyyy/MM/dd  HH:mm:ss"));
}

// The list's order is the alphabet's, as in the main window's NotePad buttons: "alpha" before
// "Beta".
class FileLine final : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // The list calls this to place its items while sorting is on. Backup lines start with their
    // date, so the same comparison puts the oldest first and the newest last, which refresh()
    // relies on.
    bool operator<(const QListWidgetItem &other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

void beep(const Services &services)
{
    if (services.sound)
        services.sound->beep();
}

} // namespace

frmFiles::frmFiles(Session &session, Services &services, QWidget *parent)
    : QDialog(parent), session_(session), services_(services)
{
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setModal(true);
    // The columns are made by counting characters, so the font needs a fixed pitch; the style hint
    // asks for a similar one where this family is absent.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(9);
    QFont bold = fixed;
    bold.setBold(true);

    lblFiles = new QLabel(this);
    lblFiles->setFont(bold);
    lstFiles = new QListWidget(this);
    lstFiles->setFont(fixed);
    lstFiles->setSortingEnabled(true);
    txtFiles = new QPlainTextEdit(this);
    txtFiles->setReadOnly(true);
    txtFiles->setFont(fixed);
    txtFiles->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette raw = txtFiles->palette(); // grey: the raw file, not a sheet to edit
    raw.setColor(QPalette::Base, toQColor(qint32(0x80000004u), raw));
    txtFiles->setPalette(raw);
    txtFiles->hide();
    txtFiles->viewport()->installEventFilter(this); // a double-click goes back to the list
    optList = new QPushButton(this);
    optFile = new QPushButton(this);
    for (QPushButton *b : {optList, optFile}) {
        b->setCheckable(true);
        // Auto-exclusive buttons of one parent form a group: checking one of these two unchecks
        // the other.
        b->setAutoExclusive(true);
    }
    optList->setChecked(true);
    cmdPrevious = new QPushButton(tr("&Previous"), this);
    cmdNext = new QPushButton(tr("&Next"), this);
    cmdOK = new QPushButton(this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFiles);
    layout->addWidget(lstFiles);
    layout->addWidget(txtFiles);
    auto *row = new QHBoxLayout;
    for (QPushButton *b : {optList, optFile, cmdPrevious, cmdNext})
        row->addWidget(b);
    row->addStretch();
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    layout->addLayout(row);
    resize(720, 360);

    connect(lstFiles, &QListWidget::currentRowChanged, this, [this] { selectionChanged(); });
    // Goes through the button, so that its checked state and the view change together.
    connect(lstFiles, &QListWidget::itemDoubleClicked, this, [this] { optFile->click(); });
    // setChecked() does not emit clicked, so refresh() has to call showList() itself after
    // checking the button.
    connect(optList, &QPushButton::clicked, this, [this] { showList(true); });
    connect(optFile, &QPushButton::clicked, this, [this] { showList(false); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { moveSelection(-1); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { moveSelection(1); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFiles::prepare(const QString &caption, const QString &okCaption, const QString &listCaption,
                       const QString &fileCaption, const QString &pattern)
{
    setWindowTitle(caption);
    cmdOK->setText(okCaption);
    // Set anew each time, as cmdOK_Click() may have turned it into "Close" during an earlier
    // showing.
    cmdCancel->setText(tr("&Cancel"));
    optList->setText(listCaption);
    optFile->setText(fileCaption);
    // backups() judges by the ending of this pattern, so it settles the line format, the header
    // and the first selection as well as the files.
    pattern_ = pattern;
}

QString frmFiles::notePadLine(const QString &fileName, const QDateTime &modified, bool conflicted)
{
    QString name = QLatin1Char(' ') + shortened(fileName.chopped(4), 40, 37);
    if (conflicted) {
        // The mark counts towards the 40 characters: in English it takes 16, which leaves 24 for
        // the name, or 21 and the dots. With the leading blank the name fills at most 41 of its 45
        // columns.
        const QString mark = tr(" [Sync Conflict]");
        name = QLatin1Char(' ') +
               shortened(fileName.chopped(4), 40 - int(mark.size()), 37 - int(mark.size())) + mark;
    }
    // 45 columns of name and 20 of date make 65; padding to 70 brings the file name to its fixed
    // place.
    return fitted(fitted(name, 45) + dateText(modified), ShownWidth) + fileName;
}

QString frmFiles::backupLine(const QString &fileName, const QDateTime &modified)
{
    // The number is the two characters ahead of a four-character extension, and the name is what
    // remains without the last 18 characters, so fileName must have at least 18.
    const QString number = fileName.mid(fileName.size() - 6, 2);
    const QString name = shortened(fileName.chopped(18), 24, 21);
    // Both values go into one arg() call, so a "%1" inside a NotePad's name is not replaced in its
    // turn.
    return fitted(QLatin1Char(' ') + dateText(modified) +
                      tr("    Backup N.%1 of \"%2\"").arg(number, name),
                  ShownWidth) +
           fileName;
}

bool frmFiles::backups() const
{
    return pattern_.endsWith(QLatin1String(".log"), Qt::CaseInsensitive);
}

QString frmFiles::header() const
{
    // The titles stand over the columns of the lines: translations keep them in place.
    return backups() ? tr(" Date        Time        Backup FileName")
                     : tr(" NotePad Name").leftJustified(45) + tr("Date        Time");
}

QString frmFiles::selectedFile() const
{
    const QListWidgetItem *item = lstFiles->currentItem();
    return item && lstFiles->currentRow() >= 0 ? item->text().mid(ShownWidth) : QString();
}

void frmFiles::refresh()
{
    // Keeps clearing and filling from running selectionChanged() on a half-built list; it is
    // called once by hand at the end instead.
    const QSignalBlocker block(lstFiles);
    txtFiles->clear();
    lstFiles->clear();
    const QDir dir(session_.ProgramDirectory);
    // A backup belongs to the NotePad of exactly its name; NotePads are listed in any case.
    const auto files = dir.entryInfoList(
        {pattern_}, backups() ? QDir::Files | QDir::CaseSensitive : QDir::Files, QDir::Name);
    // A sync tool's conflict copy is no NotePad of its own: its NotePad is marked instead.
    const QStringList all = dir.entryList({pattern_}, QDir::Files);
    for (const QFileInfo &f : files) {
        if (backups()) {
            lstFiles->addItem(new FileLine(backupLine(f.fileName(), f.lastModified())));
            continue;
        }
        // A copy whose NotePad is gone therefore does not appear in the list at all.
        if (isConflictCopy(f.fileName()))
            continue;
        const bool conflicted = std::any_of(all.begin(), all.end(), [&f](const QString &n) {
            return conflictCopyOf(n).compare(f.fileName(), Qt::CaseInsensitive) == 0;
        });
        lstFiles->addItem(new FileLine(notePadLine(f.fileName(), f.lastModified(), conflicted)));
    }
    if (backups()) {
        // The last line is the newest backup. With an empty list the row is -1, which selects
        // nothing.
        lstFiles->setCurrentRow(lstFiles->count() - 1);
    } else {
        optList->setChecked(true);
        showList(true);
        lstFiles->setCurrentRow(-1);
    }
    selectionChanged();
    // A focused button takes Enter in a dialog, so Enter right after a refresh cancels instead of
    // running the action.
    cmdCancel->setFocus();
}

void frmFiles::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    refresh();
}

bool frmFiles::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == txtFiles->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        optList->click();
        // Handled here, so that the text box does not select the word under the pointer as well.
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void frmFiles::selectionChanged()
{
    const QString name = selectedFile();
    if (name.isEmpty()) {
        txtFiles->clear();
        lblFiles->setText(header());
        for (QPushButton *b : {cmdPrevious, cmdNext, cmdOK})
            b->setEnabled(false);
        return;
    }
    QByteArray content;
    QString error;
    if (!readWholeFile(session_.ProgramDirectory + QLatin1Char('/') + name, 64LL * 1024 * 1024,
                       content, error)) {
        if (rebuilding_) {
            // The fresh list selected it again (the newest backup): nothing is selected instead.
            const QSignalBlocker block(lstFiles);
            lstFiles->setCurrentRow(-1);
            selectionChanged();
            return;
        }
        beep(services_);
        // The flag lasts for this one rebuild. refresh() calls selectionChanged() again, and if
        // the newest backup cannot be read either, the branch above drops the selection instead of
        // rebuilding without end.
        const QScopedValueRollback<bool> once(rebuilding_, true);
        refresh();
        return;
    }
    txtFiles->setPlainText(cp1252::decode(content)); // the NotePad files' code page
    lblFiles->setText(optList->isChecked() ? header() : lstFiles->currentItem()->text().left(70));
    const int row = lstFiles->currentRow();
    cmdPrevious->setEnabled(row > 0);
    cmdNext->setEnabled(row < lstFiles->count() - 1);
    cmdOK->setEnabled(true);
}

// Leaves the checked state of optList and optFile alone; the callers see to it. With nothing
// selected the file view keeps the header too, as there is no line to show.
void frmFiles::showList(bool list)
{
    lstFiles->setVisible(list);
    txtFiles->setVisible(!list);
    if (list || selectedFile().isEmpty())
        lblFiles->setText(header());
    else
        lblFiles->setText(lstFiles->currentItem()->text().left(ShownWidth));
    (list ? static_cast<QWidget *>(lstFiles) : txtFiles)->setFocus();
}

void frmFiles::moveSelection(int step)
{
    const int row = lstFiles->currentRow();
    const int next = row + step;
    if (row < 0 || next < 0 || next >= lstFiles->count()) {
        beep(services_);
        return;
    }
    // The button is disabled at the end it reaches: the focus goes where the user looks.
    if (next == 0 || next == lstFiles->count() - 1)
        (optList->isChecked() ? static_cast<QWidget *>(lstFiles) : txtFiles)->setFocus();
    // The signal of this change runs selectionChanged(), which loads the file and may disable the
    // button just pressed; the focus has to move before that. With three lines, going from row 1
    // to row 2 disables cmdNext.
    lstFiles->setCurrentRow(next);
}

void frmFiles::cmdOK_Click()
{
    const QString name = selectedFile();
    if (name.isEmpty()) {
        beep(services_);
        return;
    }
    // The action hides the window itself when it leaves it; after a deletion it stays open.
    if (action && action(name) && isVisible()) {
        // The action returned true and left the window open: the list is read again, as the file
        // may be gone from it.
        cmdCancel->setText(tr("&Close"));
        refresh();
    }
}

} // namespace qel
