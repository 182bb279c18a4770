/*
 * Lets the user edit the NotePad's alarms in a modal window that works on a copy. The copy, the
 * selection and the rules live in editor; the widgets show its state and pass changes to it. A
 * change runs through edit() into the editor, then the list is redrawn and refreshFields() reads
 * the fields back. Two flags keep the program's own updates from being taken for the user's:
 * filling_ for the fields, selecting_ for the list. OK validates, commits to the NotePad and
 * saves; Cancel leaves the copy uncommitted, and the next Activate() starts a new one.
 */
#include "ui/windows/frmAlarm.h"

#include "notepad/Session.h"
#include "notepad/Win1252.h"
#include "platform/Services.h"
#include "scheduler/AlarmPrograms.h"
#include "scheduler/FileFormChoice.h"
#include "ui/main/Appearance.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/main/MainWindowLogic.h"
#include "ui/windows/WindowPlace.h"
#include "ui/windows/frmDelay.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace qel {

// The list's rows straight from the editor, so that 2,001 rows need no copies.
class AlarmRowModel : public QAbstractListModel {
public:
    // Keeps a reference to the editor, so the editor has to exist for as long as the list reads
    // rows.
    AlarmRowModel(const AlarmEditor &editor, QObject *parent)
        : QAbstractListModel(parent), editor_(editor)
    {
    }
    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A valid parent is a row, and rows have no children here; giving the count for it would
        // describe a tree.
        return parent.isValid() ? 0 : editor_.rowCount();
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The editor can lose rows before reset() tells the list about it, so a row past the end
        // gets an empty value and no access to the vector.
        if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= editor_.rowCount())
            return {};
        // The list shows the fixed columns and the file and message after them on one line.
        return editor_.rows.at(index.row());
    }
    // For a change in the number or order of rows. The list forgets its selection and current row
    // here, so a caller has to follow it with showSelection().
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
    // For edits that keep the number of rows: the list repaints and its selection and scroll
    // position stay. An empty list has no last row to name, hence the test.
    void changed()
    {
        if (editor_.rowCount() > 0)
            emit dataChanged(index(0), index(editor_.rowCount() - 1), {Qt::DisplayRole});
    }

private:
    const AlarmEditor &editor_;
};

namespace {

// Each row is shown up to the header's last column; the columns past it (lengths, repeat, file
// and message) are the entry's inner workings. The model keeps the whole line, which is what the
// list's Ctrl+C copies.
class AlarmRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The cut is made for display alone, at the length of the header text.
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return QStyledItemDelegate::displayText(value, locale).left(AlarmListHeader.size());
    }
};

const QString FileTitle = AlarmWindowCaption + QStringLiteral(" - Browse");
const QString FontTitle = AlarmWindowCaption + QStringLiteral(" - Font");
const QString BackColorTitle = AlarmWindowCaption + QStringLiteral(" - BackColor");
const QString FontColorTitle = AlarmWindowCaption + QStringLiteral(" - FontColor");

// A check box whose grayed state only the program sets: a click from gray ticks it.
class TriCheck : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // The stock cycle of a tristate box passes through gray. Here unticked and gray both go to
    // ticked, and ticked goes to unticked.
    void nextCheckState() override
    {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

// Runs its command at the left-button press (any button when `anyButton`), like the main
// toolbar; the keyboard's Click runs it too.
class PressButton : public QPushButton {
public:
    std::function<void()> command;
    bool anyButton = false;

    PressButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
    {
        // This is the way in for the keyboard. A mouse press that runs the command is not passed
        // to QPushButton, so the button does not go down and clicked does not run the command a
        // second time.
        connect(this, &QPushButton::clicked, this, [this] {
            if (command)
                command();
        });
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if ((e->button() == Qt::LeftButton || anyButton) && isEnabled() && command) {
            command();
            e->accept();
            return;
        }
        QPushButton::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // QPushButton has not seen the press that ran the command, so its release is kept from it
        // too.
        if (command) {
            e->accept();
            return;
        }
        QPushButton::mouseReleaseEvent(e);
    }
};

// The 81 columns line up only in a fixed-pitch face that the desktop really has.
QFont fixedPitchFont(bool bold)
{
    QFont chosen;
    bool found = false;
    for (const char *name : {"Courier New", "Liberation Mono", "DejaVu Sans Mono"}) {
        QFont f(QString::fromLatin1(name));
        f.setStyleHint(QFont::TypeWriter);
        // QFontInfo describes the face that was matched, which can be a substitute for a missing
        // one. The family is therefore looked up by name as well.
        if (QFontInfo(f).fixedPitch() && QFontDatabase::hasFamily(QString::fromLatin1(name))) {
            chosen = f;
            found = true;
            break;
        }
    }
    // With none of the three installed, the desktop's own fixed-pitch font is taken.
    if (!found)
        chosen = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    chosen.setPointSize(9);
    chosen.setBold(bold);
    return chosen;
}

// The third state is the last case in both this and fromQt, so the two undo each other for ticked,
// unticked and gray.
Qt::CheckState toQt(Check c)
{
    return c == Check::Checked     ? Qt::Checked
           : c == Check::Unchecked ? Qt::Unchecked
                                   : Qt::PartiallyChecked;
}

Check fromQt(Qt::CheckState s)
{
    return s == Qt::Checked     ? Check::Checked
           : s == Qt::Unchecked ? Check::Unchecked
                                : Check::Grayed;
}

// Red goes in the lowest byte and blue in the third: red 255, green 128, blue 0 gives 255 + 128 *
// 256 = 33023. Transparency is dropped.
Colour toColour(const QColor &c)
{
    return Colour(c.red() | (c.green() << 8) | (c.blue() << 16));
}

QComboBox *dropDown(const QStringList &items, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->addItems(items);
    // Adding entries to an empty drop-down list chooses the first one, so the choice is cleared
    // after addItems.
    c->setCurrentIndex(-1);
    c->setMaxVisibleItems(16);
    return c;
}

// What the file box selects when it gets the focus: the program, not its parameters.
std::pair<int, int> programPart(const QString &file)
{
    // Gives the start and length of the program's name. For "C:\My Apps\a.exe" /x the closing
    // quote is at 17, which gives start 1 and length 16, without the quotes. An empty pair of
    // quotes, or a quote that is not closed, falls through to the search for a blank.
    if (file.startsWith(QLatin1Char('"'))) {
        const qsizetype close = file.indexOf(QLatin1Char('"'), 1);
        if (close > 1)
            return {1, int(close - 1)};
    }
    const qsizetype blank = file.indexOf(QLatin1Char(' '));
    // For a.exe /x the blank is at 5, which gives start 0 and length 5. A text that starts with a
    // blank, or has none, is taken whole.
    if (blank > 0)
        return {0, int(blank)};
    return {0, int(file.size())};
}

} // namespace

// Each picker turns its dialog's own sign of a cancel (an empty name, ok left false, an invalid
// colour) into an empty optional, so the callers have one test to make.
AlarmPickers desktopPickers()
{
    AlarmPickers p;
    p.file = [](QWidget *owner, const QString &title,
                const QString &start) -> std::optional<QString> {
        const QString picked =
            QFileDialog::getOpenFileName(owner, title, start, QStringLiteral("All Files (*)"));
        if (picked.isEmpty())
            return std::nullopt;
        return picked;
    };
    p.font = [](QWidget *owner, const QString &title, const QFont &start) -> std::optional<QFont> {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, owner, title);
        if (!ok)
            return std::nullopt;
        return f;
    };
    p.colour = [](QWidget *owner, const QString &title,
                  const QColor &start) -> std::optional<QColor> {
        const QColor c = QColorDialog::getColor(start, owner, title);
        if (!c.isValid())
            return std::nullopt;
        return c;
    };
    return p;
}

frmAlarm::frmAlarm(MainView &main, Session &session, Services &services, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), main_(main),
      session_(session), services_(services)
{
    setObjectName(QStringLiteral("frmAlarm"));
    setWindowTitle(AlarmWindowCaption);
    setModal(true);
    pickers = desktopPickers();
    // The order of these steps counts: build() hands model_ to the list, and connectFields()
    // connects widgets that build() creates.
    model_ = new AlarmRowModel(editor, this);
    build();
    connectFields();
    delay = new frmDelay(services_, this);
    delay->setWindowFlags(delay->windowFlags() | Qt::Tool);
}

frmAlarm::~frmAlarm() = default;

void frmAlarm::build()
{
    auto *outer = new QVBoxLayout(this);
    // The window takes the size its layout asks for and cannot be resized by the user.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(8, 6, 8, 8);
    outer->setSpacing(4);
    // Built in the order of the window, top to bottom, which is also the order of Tab.
    buildList(outer);
    outer->addLayout(buildListButtons());
    outer->addWidget(buildFields());
    outer->addLayout(buildBottomButtons());
    // eventFilter selects text in these boxes when they get the focus, and puts the year right
    // when txtAnno loses it.
    for (QWidget *w : {static_cast<QWidget *>(txtAnno), static_cast<QWidget *>(txtFile),
                       static_cast<QWidget *>(txtMessaggio)})
        w->installEventFilter(this);
    // Comes after buildList because the list gets its selection model from setModel. A later
    // setModel would bring a new selection model, without the connections made here.
    connectButtons();
}

// The header, the list under it and the cover of its scroll bar.
void frmAlarm::buildList(QVBoxLayout *outer)
{
    lblLista = new QLabel(AlarmListHeader, this);
    lblLista->setFont(fixedPitchFont(true));
    lblLista->setObjectName(QStringLiteral("lblLista"));
    outer->addWidget(lblLista);

    lstAlarm = new QListView(this);
    lstAlarm->setObjectName(QStringLiteral("lstAlarm"));
    lstAlarm->setAccessibleName(QStringLiteral("Alarms"));
    lstAlarm->setAccessibleDescription(AlarmListHeader.simplified());
    lstAlarm->setModel(model_);
    lstAlarm->setItemDelegate(new AlarmRowDelegate(lstAlarm));
    lstAlarm->setFont(fixedPitchFont(false));
    lstAlarm->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the list measure one row in place of them all, which holds because the rows are single
    // lines in one font.
    lstAlarm->setUniformItemSizes(true);
    lstAlarm->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A bar that is there all the time keeps the width of the rows from changing when the list
    // outgrows its height; until then fraNascondi hides it.
    lstAlarm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstAlarm->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstAlarm->setTextElideMode(Qt::ElideNone);
    {
        const QFontMetrics fm(lstAlarm->font());
        const int width = fm.horizontalAdvance(QString(AlarmFixedLength, QLatin1Char('M'))) +
                          lstAlarm->verticalScrollBar()->sizeHint().width() + 8;
        lstAlarm->setFixedSize(width, fm.height() * 9 + 8);
        lblLista->setIndent(3);
    }
    outer->addWidget(lstAlarm);
    // Covers the scroll bar's strip while every row fits; placed over the list once the layout
    // has put the list in its place.
    fraNascondi = new QFrame(this);
    fraNascondi->setObjectName(QStringLiteral("fraNascondi"));
    fraNascondi->setAutoFillBackground(true);
    fraNascondi->setBackgroundRole(QPalette::Window);
    fraNascondi->installEventFilter(this);
}

// The list's commands, run at the press of the button.
QHBoxLayout *frmAlarm::buildListButtons()
{
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    // Makes one button of the row and binds it to a method of this window. The picture is the
    // middle of a resource name: "cut" becomes :/icons/alarm-cut.png.
    auto press = [this, buttons](const char *caption, const char *tip, const char *name,
                                 const char *picture, void (frmAlarm::*run)()) {
        auto *b = new PressButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        b->setIcon(QIcon(QStringLiteral(":/icons/alarm-%1.png").arg(QLatin1String(picture))));
        b->setIconSize(QSize(20, 20));
        // Otherwise the button would become the dialog's default while it has the focus, and Enter
        // would run it in place of OK.
        b->setAutoDefault(false);
        b->command = [this, run] { (this->*run)(); };
        buttons->addWidget(b);
        return b;
    };
    cmdACut = press("C&ut", " Cut (Copy & Remove) the Selected Alarm(s) ", "cmdACut", "cut",
                    &frmAlarm::cmdACut_Click);
    cmdACopy = press("Co&py", " Copy the Selected Alarm(s) ", "cmdACopy", "copy",
                     &frmAlarm::cmdACopy_Click);
    cmdAPaste = press("Pas&te", " Paste the Copied Alarm ", "cmdAPaste", "paste",
                      &frmAlarm::cmdAPaste_Click);
    cmdASelect = press("Se&lect All", " Select All the Alarms in the List ", "cmdASelect", "select",
                       &frmAlarm::cmdASelect_Click);
    cmdAAdd =
        press("&Add", " Add One Alarm to the List ", "cmdAAdd", "add", &frmAlarm::cmdAAdd_Click);
    cmdARemove = press("Remo&ve", " Remove the Selected Alarm(s) from the List ", "cmdARemove",
                       "remove", &frmAlarm::cmdARemove_Click);
    buttons->addStretch(1);
    cmdTipo = press("E&xhibit Delayed Alarms", " Exhibit Alarm(s) Waiting for Being Repeated ",
                    "cmdTipo", "delayed1", &frmAlarm::cmdTipo_Click);
    // A mouse press does not toggle the button, as it does not reach QPushButton, while the
    // keyboard does toggle it. cmdTipo_Click therefore sets the state from editor.shown in both
    // cases.
    cmdTipo->setCheckable(true);
    // The cast holds because press() creates a PressButton.
    static_cast<PressButton *>(cmdTipo)->anyButton = true;
    return buttons;
}

// The fields of the selected alarms, row by row.
QGroupBox *frmAlarm::buildFields()
{
    fraComandi = new QGroupBox(QStringLiteral("Alarms Selected: 0/0"), this);
    fraComandi->setObjectName(QStringLiteral("fraComandi"));
    auto *g = new QGridLayout(fraComandi);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(5);
    g->addLayout(buildStatusRow(), 0, 0, 1, 4);
    buildWhenRow(g, 1);
    buildTextRows(g, 2);
    g->setColumnStretch(1, 1);
    return fraComandi;
}

// ON, OFF after the ring, the counter and the repeat.
QHBoxLayout *frmAlarm::buildStatusRow()
{
    chkStatus = new TriCheck(QStringLiteral("Set Alarm O&N."), fraComandi);
    chkStatus->setObjectName(QStringLiteral("chkStatus"));
    chkStatus->setTristate(true);
    chkOFFAfter = new TriCheck(QStringLiteral("Set O&FF After the Ring."), fraComandi);
    chkOFFAfter->setObjectName(QStringLiteral("chkOFFAfter"));
    chkOFFAfter->setTristate(true);
    lblContatore = new QLabel(QStringLiteral("Counter:"), fraComandi);
    lblCounter = new QLabel(NoCounter, fraComandi);
    lblCounter->setObjectName(QStringLiteral("lblCounter"));
    lblCounter->setFrameShape(QFrame::Panel);
    lblCounter->setFrameShadow(QFrame::Sunken);
    lblCounter->setMinimumWidth(64);
    cmdReset = new QPushButton(QStringLiteral("&Reset"), fraComandi);
    cmdReset->setObjectName(QStringLiteral("cmdReset"));
    cmdDelay = new QPushButton(RepeatCaption, fraComandi);
    cmdDelay->setObjectName(QStringLiteral("cmdDelay"));
    cmdReset->setAutoDefault(false);
    cmdDelay->setAutoDefault(false);
    auto *row1 = new QHBoxLayout;
    row1->addWidget(chkStatus);
    row1->addSpacing(12);
    row1->addWidget(chkOFFAfter);
    row1->addStretch(1);
    row1->addWidget(lblContatore);
    row1->addWidget(lblCounter);
    row1->addWidget(cmdReset);
    row1->addSpacing(12);
    row1->addWidget(cmdDelay);
    return row1;
}

// Year and month, day and its ordinal, hour and minute.
void frmAlarm::buildWhenRow(QGridLayout *g, int row)
{
    lblAnno = new QLabel(QStringLiteral("&Y.M.:"), fraComandi);
    txtAnno = new QLineEdit(fraComandi);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    txtAnno->setMaxLength(4);
    txtAnno->setFixedWidth(48);
    lblAnno->setBuddy(txtAnno);
    cboMese = dropDown(alarmMonthItems(), fraComandi);
    cboMese->setObjectName(QStringLiteral("cboMese"));
    lblGiorno = new QLabel(QStringLiteral("&Day:"), fraComandi);
    cboGiorno = dropDown(alarmDayItems(), fraComandi);
    cboGiorno->setObjectName(QStringLiteral("cboGiorno"));
    lblGiorno->setBuddy(cboGiorno);
    cboOrdine = dropDown(alarmOrdinalItems(), fraComandi);
    cboOrdine->setObjectName(QStringLiteral("cboOrdine"));
    lblOra = new QLabel(QStringLiteral("T&ime:"), fraComandi);
    cboOra = dropDown(alarmHourItems(), fraComandi);
    cboOra->setObjectName(QStringLiteral("cboOra"));
    lblOra->setBuddy(cboOra);
    lblDuPunti = new QLabel(QStringLiteral(":"), fraComandi);
    cboMinuti = dropDown(alarmMinuteItems(), fraComandi);
    cboMinuti->setObjectName(QStringLiteral("cboMinuti"));
    auto *row2 = new QHBoxLayout;
    row2->addWidget(txtAnno);
    row2->addWidget(cboMese);
    row2->addSpacing(10);
    row2->addWidget(lblGiorno);
    row2->addWidget(cboGiorno);
    row2->addWidget(cboOrdine);
    row2->addSpacing(10);
    row2->addWidget(lblOra);
    row2->addWidget(cboOra);
    row2->addWidget(lblDuPunti);
    row2->addWidget(cboMinuti);
    row2->addStretch(1);
    g->addWidget(lblAnno, row, 0);
    g->addLayout(row2, row, 1, 1, 3);
}

// The file to start, what to show and the message, from `row` on.
void frmAlarm::buildTextRows(QGridLayout *g, int row)
{
    lblFile = new QLabel(QStringLiteral("&Start:"), fraComandi);
    txtFile = new QLineEdit(fraComandi);
    txtFile->setObjectName(QStringLiteral("txtFile"));
    txtFile->setMaxLength(AlarmTextMax);
    lblFile->setBuddy(txtFile);
    cmdBrowse = new QPushButton(QStringLiteral("&Browse..."), fraComandi);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setAutoDefault(false);
    g->addWidget(lblFile, row, 0);
    g->addWidget(txtFile, row, 1, 1, 2);
    g->addWidget(cmdBrowse, row, 3);

    lblShow = new QLabel(QStringLiteral("Sho&w:"), fraComandi);
    cboShow = dropDown({}, fraComandi);
    cboShow->setObjectName(QStringLiteral("cboShow"));
    // Keeps long sheet captions from widening the box, and with it the window, whose size follows
    // the layout.
    cboShow->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblShow->setBuddy(cboShow);
    g->addWidget(lblShow, row + 1, 0);
    g->addWidget(cboShow, row + 1, 1, 1, 3);

    lblMessaggio = new QLabel(QStringLiteral("&Message:"), fraComandi);
    txtMessaggio = new QLineEdit(fraComandi);
    txtMessaggio->setObjectName(QStringLiteral("txtMessaggio"));
    txtMessaggio->setMaxLength(AlarmTextMax);
    lblMessaggio->setBuddy(txtMessaggio);
    g->addWidget(lblMessaggio, row + 2, 0);
    g->addWidget(txtMessaggio, row + 2, 1, 1, 3);
}

// The alarm window's look, OK and Cancel.
QHBoxLayout *frmAlarm::buildBottomButtons()
{
    cmdBCol = new QPushButton(QStringLiteral("BackColor&..."), this);
    cmdBCol->setObjectName(QStringLiteral("cmdBCol"));
    cmdFont = new QPushButton(QStringLiteral("Font&..."), this);
    cmdFont->setObjectName(QStringLiteral("cmdFont"));
    cmdFontColor = new QPushButton(QStringLiteral("FontColor&..."), this);
    cmdFontColor->setObjectName(QStringLiteral("cmdFontColor"));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdAnnulla = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    cmdAnnulla->setAutoDefault(false);
    for (QPushButton *b : {cmdBCol, cmdFont, cmdFontColor})
        b->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(cmdBCol);
    bottom->addWidget(cmdFont);
    bottom->addWidget(cmdFontColor);
    bottom->addStretch(1);
    bottom->addWidget(cmdOK);
    bottom->addWidget(cmdAnnulla);
    return bottom;
}

// The buttons' commands (the list's run at their press), and the list's selection.
void frmAlarm::connectButtons()
{
    connect(cmdReset, &QPushButton::clicked, this, &frmAlarm::cmdReset_Click);
    connect(cmdDelay, &QPushButton::clicked, this, &frmAlarm::cmdDelay_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmAlarm::cmdBrowse_Click);
    connect(cmdFont, &QPushButton::clicked, this, &frmAlarm::cmdFont_Click);
    connect(cmdBCol, &QPushButton::clicked, this, &frmAlarm::cmdBCol_Click);
    connect(cmdFontColor, &QPushButton::clicked, this, &frmAlarm::cmdFontColor_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmAlarm::cmdOK_Click);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmAlarm::cmdAnnulla_Click);
    // Changes that the program makes come here too; takeSelection drops them while selecting_ is
    // set.
    connect(lstAlarm->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { takeSelection(); });
    // Followed on its own because the current row can move without a change of selection, for
    // example with Ctrl and an arrow key.
    connect(lstAlarm->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now) {
                if (!selecting_)
                    editor.current = now.row();
            });
}

// The one path for a user's change to a field: e writes it to the editor, the rows are redrawn and
// the fields are read back. control is the box being typed in, which refreshFields leaves alone,
// or nullptr when every field may be rewritten. Calls made while the program fills the fields do
// nothing.
template <typename Edit> void frmAlarm::edit(QWidget *control, Edit &&e)
{
    if (filling_)
        return;
    e();
    rowsChanged(false);
    refreshFields(control);
}

// The signals chosen here (clicked, textEdited, activated) come from the user; setText,
// setCheckState and setCurrentIndex do not raise them. With textChanged or currentIndexChanged,
// filling the fields would count as editing and filling_ alone would have to stop it.
void frmAlarm::connectFields()
{
    connect(chkStatus, &QCheckBox::clicked, this, [this] {
        edit(nullptr, [this] { editor.setStatus(fromQt(chkStatus->checkState())); });
    });
    connect(chkOFFAfter, &QCheckBox::clicked, this, [this] {
        edit(nullptr, [this] { editor.setOffAfter(fromQt(chkOFFAfter->checkState())); });
    });
    connect(txtAnno, &QLineEdit::textEdited, this, [this](const QString &t) {
        edit(txtAnno, [this, &t] { editor.setYear(t, present()); });
    });
    connect(cboMese, &QComboBox::activated, this,
            [this](int i) { edit(nullptr, [this, i] { editor.setMonth(i, present()); }); });
    connect(cboGiorno, &QComboBox::activated, this,
            [this](int i) { edit(nullptr, [this, i] { editor.setDay(i, present()); }); });
    connect(cboOrdine, &QComboBox::activated, this,
            [this](int i) { edit(nullptr, [this, i] { editor.setOrdinal(i); }); });
    connect(cboOra, &QComboBox::activated, this,
            [this](int i) { edit(nullptr, [this, i] { editor.setHour(i, present()); }); });
    connect(cboMinuti, &QComboBox::activated, this,
            [this](int i) { edit(nullptr, [this, i] { editor.setMinute(i, present()); }); });
    connect(txtFile, &QLineEdit::textEdited, this, [this](const QString &t) {
        // The editor gets the part that can be stored at once; if the user then switches to
        // Unicode, storable sends the whole text after it.
        const QString kept = storable(txtFile, t);
        edit(txtFile, [this, &kept] { editor.setFile(kept); });
    });
    connect(cboShow, &QComboBox::activated, this,
            [this](int i) { edit(nullptr, [this, i] { editor.setShow(i); }); });
    connect(txtMessaggio, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString kept = storable(txtMessaggio, t);
        edit(txtMessaggio, [this, &kept] { editor.setMessage(kept); });
    });
}

// The clock is read at each call, so an edit is judged by the time it is made and not by the time
// the window opened.
Present frmAlarm::present() const
{
    return Present::of(services_.clock->now());
}

void frmAlarm::warn(const QString &text)
{
    services_.dialogs->message(text, WarningTitle, MsgIcon::Exclamation, MsgButtons::Ok, 0);
}

// What the NotePad file cannot hold stays out of the box now, as in a sheet, and the user is told;
// else the save would turn it into '?', and a file to start would no longer be found. In a
// NotePad still readable by earlier versions the question of the form comes first: switched to
// Unicode, the box gets its whole text back.
QString frmAlarm::storable(QLineEdit *box, const QString &text)
{
    if (holdsAnyCharacter(session_))
        return text;
    const QString bad = cp1252::unstorable(text);
    if (bad.isEmpty())
        return text;
    const QString kept = cp1252::storablePart(text);
    // The text can be one that is not in the box yet, as from cmdBrowse_Click, so the caret is
    // held to its length.
    const qsizetype typed = std::min<qsizetype>(box->cursorPosition(), text.size());
    // The caret moves back by what was taken out before it. With the caret after the third
    // character and one of those three not storable, it goes to 2.
    const int caret = int(cp1252::storablePart(QStringView(text).first(typed)).size());
    {
        // Marks the new text as the program's own, so that edit() would ignore it.
        QScopedValueRollback guard(filling_, true);
        box->setText(kept);
        box->setCursorPosition(caret);
    }
    // After the input is handled: a modal message inside a key or input-method event would come
    // in the middle of it.
    QTimer::singleShot(0, this, [this, box, bad, text, typed] {
        afterFormQuestion(session_, this, [this, box, bad, text, typed] {
            if (!askForUnicode(session_, services_, bad)) {
                warn(EditorBox::leftOutNotice(bad));
                return;
            }
            {
                QScopedValueRollback guard(filling_, true);
                box->setText(text);
                box->setCursorPosition(int(typed));
            }
            // Read back from the box because its length limit may have cut the text. The guard has
            // ended by now; with filling_ still set, edit() would return without storing anything.
            const QString whole = box->text();
            if (box == txtFile)
                edit(txtFile, [this, &whole] { editor.setFile(whole); });
            else
                edit(txtMessaggio, [this, &whole] { editor.setMessage(whole); });
        });
    });
    // Returned before the timer's work runs, so the caller stores the reduced text first.
    return kept;
}

// ---- showing ----------------------------------------------------------------------------------

int frmAlarm::showModal()
{
    // Activate() comes before placeWindow, which sizes the window to its contents and so needs
    // them in place. The window's place is noted after OK and Cancel alike.
    Activate();
    placeWindow(session_, *this, session_.notepad.AlarmPos, *main_.widget());
    const int result = exec();
    storeWindowPlace(session_, services_.desktop, *this, session_.notepad.AlarmPos);
    return result;
}

void frmAlarm::Activate()
{
    NotePad &np = session_.notepad;
    editor.appearance = np.AlarmAppearance;
    applyAppearanceToMessage();
    // The working copy, after the NotePad's own lists took the sheets' present captions.
    editor.begin(np);
    // Noted before any editing, so that allowPrograms() can tell the programs typed in this
    // opening from those that were there.
    programsAtOpening_ = alarmPrograms(editor.lists);
    setTipoPicture();
    // Filled again at each opening, after begin(), because the entries are made from the editor's
    // captions.
    cboShow->clear();
    cboShow->addItems(alarmShowItems(editor.captions));
    cmdTipo->setChecked(editor.shown == DelayedList);
    Mostra();
}

// Shows the message box in the alarm's look as held in the working copy, so a picked font or
// colour is seen before OK. The font size is not applied: the box keeps its own.
void frmAlarm::applyAppearanceToMessage()
{
    const AlarmAppearanceSettings &a = editor.appearance;
    QFont f = txtMessaggio->font();
    if (!a.FontName.isEmpty())
        f.setFamily(a.FontName);
    f.setBold(a.Effects.Bold);
    f.setItalic(a.Effects.Italic);
    f.setStrikeOut(a.Effects.Strikethrough);
    f.setUnderline(a.Effects.Underline);
    txtMessaggio->setFont(f);
    QPalette pal = txtMessaggio->palette();
    // Taken from the application, because the box's own palette already carries the colours of an
    // earlier call.
    const QPalette desktop = QApplication::palette();
    pal.setColor(QPalette::Base, toQColor(a.BackColor, desktop));
    // The disabled box keeps the desktop's grayed text, so that it looks off.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        pal.setColor(g, QPalette::Text, toQColor(a.FontColor, desktop));
    txtMessaggio->setPalette(pal);
}

// Waiting alarms are looked for in the NotePad and, while the delayed list is on show, also in the
// working copy, which can hold rows not committed yet. Picture 2 means that there are some,
// picture 1 that there are none.
void frmAlarm::setTipoPicture()
{
    const bool waiting = !session_.notepad.AlarmLists[DelayedList].isEmpty() ||
                         (editor.shown == DelayedList && editor.rowCount() > 0);
    cmdTipo->setIcon(QIcon(QStringLiteral(":/icons/alarm-delayed%1.png").arg(waiting ? 2 : 1)));
}

// The reset makes the list forget its selection, so showSelection() follows it and not the other
// way round.
void frmAlarm::Mostra()
{
    rowsChanged(true);
    showSelection();
    lstAlarm->setFocus();
    refreshFields();
}

void frmAlarm::rowsChanged(bool reset)
{
    if (reset) {
        // What the list does to its selection during a reset must not reach the editor as the
        // user's choice, or the editor's selection would be lost before showSelection() can
        // restore it.
        QScopedValueRollback guard(selecting_, true);
        model_->reset();
    } else {
        model_->changed();
    }
}

// Carries the selection from the editor to the list; takeSelection() is the way back. Neighbouring
// rows are joined to one range: rows 2, 3, 4 and 7 give the ranges 2 to 4 and 7 to 7. Without
// selecting_ the list's signals would send the half-made state back to the editor.
void frmAlarm::showSelection()
{
    QScopedValueRollback guard(selecting_, true);
    QItemSelection sel;
    const int n = editor.rowCount();
    for (int i = 0; i < n;) {
        if (!editor.isSelected(i)) {
            ++i;
            continue;
        }
        int j = i;
        while (j + 1 < n && editor.isSelected(j + 1))
            ++j;
        sel.select(model_->index(i), model_->index(j));
        i = j + 1;
    }
    QItemSelectionModel *sm = lstAlarm->selectionModel();
    sm->select(sel, QItemSelectionModel::ClearAndSelect);
    if (editor.current >= 0 && editor.current < n) {
        // NoUpdate moves the current row and leaves the selection just made as it is.
        sm->setCurrentIndex(model_->index(editor.current), QItemSelectionModel::NoUpdate);
        lstAlarm->scrollTo(model_->index(editor.current));
    }
}

// Carries the user's selection from the list to the editor. The editor's marks are cleared first,
// since the list's ranges describe the whole selection and not just what changed.
void frmAlarm::takeSelection()
{
    if (selecting_)
        return;
    editor.clearSelection();
    const QItemSelection sel = lstAlarm->selectionModel()->selection();
    for (const QItemSelectionRange &r : sel)
        for (int i = r.top(); i <= r.bottom(); ++i)
            if (i >= 0 && i < editor.rowCount())
                editor.setSelected(i, true);
    const QModelIndex cur = lstAlarm->selectionModel()->currentIndex();
    // -1 stands for no current row, and showSelection() tests for it.
    editor.current = cur.isValid() ? cur.row() : -1;
    refreshFields();
}

// Brings every field and button into line with the editor's selection. typing names the box the
// user is writing in: setting its text would move the caret, or replace half-typed input, so that
// box is skipped. It has to be called after a change of the rows, the selection or the clipboard.
void frmAlarm::refreshFields(QWidget *typing)
{
    const AlarmFields f = editor.refresh();
    model_->changed(); // the refresh may have bracketed a row's message
    // Worked out from the fields just read, so refresh() has to come first.
    const AlarmControls c = editor.controls(f, clipboard.filled);

    // From here to the end the changes are the program's own and must not come back through
    // edit().
    QScopedValueRollback guard(filling_, true);
    fraNascondi->setVisible(c.cover);
    if (c.cover)
        placeCover();
    fraComandi->setTitle(QStringLiteral("Alarms Selected: %1/%2")
                             .arg(editor.selectedCount())
                             .arg(editor.rowCount()));

    chkStatus->setCheckState(toQt(f.status));
    chkOFFAfter->setCheckState(toQt(f.offAfter));
    if (typing != txtAnno)
        txtAnno->setText(f.year);
    cboMese->setCurrentIndex(f.month);
    cboGiorno->setCurrentIndex(f.day);
    cboOrdine->setCurrentIndex(f.ordinal);
    cboOra->setCurrentIndex(f.hour);
    cboMinuti->setCurrentIndex(f.minute);
    if (typing != txtFile)
        txtFile->setText(f.file);
    // A value past the last entry shows as no choice.
    cboShow->setCurrentIndex(f.show < cboShow->count() ? f.show : -1);
    if (typing != txtMessaggio)
        txtMessaggio->setText(f.message);
    lblCounter->setText(f.counter);
    cmdDelay->setText(f.delayCaption);

    for (QWidget *w : std::initializer_list<QWidget *>{
             lblAnno, txtAnno, cboMese, lblGiorno, cboGiorno, lblOra, cboOra, lblDuPunti, cboMinuti,
             lblFile, txtFile, cmdBrowse, lblShow, cboShow, cmdACut, cmdACopy, cmdARemove})
        w->setEnabled(c.fields);
    chkStatus->setEnabled(c.status);
    chkOFFAfter->setEnabled(c.offAfter);
    cboOrdine->setEnabled(c.ordinal);
    cmdDelay->setEnabled(c.delay);
    lblContatore->setEnabled(c.counter);
    lblCounter->setEnabled(c.counter);
    cmdReset->setEnabled(c.reset);
    lblMessaggio->setEnabled(c.message);
    txtMessaggio->setEnabled(c.message);
    cmdASelect->setEnabled(c.selectAll);
    cmdAAdd->setEnabled(c.add);
    // Depends on clipboard.filled, which was passed to controls() above.
    cmdAPaste->setEnabled(c.paste);
}

// Lays the cover over the scroll bar and leaves the list's one-pixel frame free. With the list's
// right edge at 607 and a bar 16 wide, the cover starts at 590 and is 17 wide, so it ends at 606.
void frmAlarm::placeCover()
{
    const QScrollBar *bar = lstAlarm->verticalScrollBar();
    const QRect list = lstAlarm->geometry();
    // A bar that is not on the screen yet may not have its final width, so its size hint is used.
    const int w = bar->isVisible() ? bar->width() : bar->sizeHint().width();
    fraNascondi->setGeometry(list.right() - w - 1, list.top() + 1, w + 1, list.height() - 2);
    // The cover and the list are children of the same window, so the cover has to be put on top.
    fraNascondi->raise();
}

// refreshFields() may have placed the cover before the window was laid out, so it is placed again
// once the list has its position.
void frmAlarm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    placeCover();
}

bool frmAlarm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == fraNascondi && event->type() == QEvent::MouseButtonPress) {
        lstAlarm->setFocus();
        // The press ends here and does not go on to the cover's own handling.
        return true;
    }
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason) {
        // After the box's own focus handling, which places the caret. Not when the window comes
        // back (from a notice about the typed text, say): the next key would replace the text.
        if (watched == txtAnno || watched == txtMessaggio) {
            auto *box = static_cast<QLineEdit *>(watched);
            // The box is the timer's context, so the call is dropped if the box is deleted first.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        } else if (watched == txtFile) {
            QTimer::singleShot(0, txtFile, [this] {
                const auto [start, length] = programPart(txtFile->text());
                txtFile->setSelection(start, length);
            });
        }
    } else if (event->type() == QEvent::FocusOut && watched == txtAnno && !filling_) {
        QScopedValueRollback guard(filling_, true);
        if (editor.selectedCount() > 0)
            txtAnno->setText(editor.lastSelectedYear());
    }
    return QDialog::eventFilter(watched, event);
}

// ---- buttons ----------------------------------------------------------------------------------

void frmAlarm::cmdAAdd_Click()
{
    lstAlarm->setFocus();
    // When add() refuses, the rows and the selection on show stay as they are.
    if (!cmdAAdd->isEnabled() || !editor.add(services_.clock->now()))
        return;
    rowsChanged(true);
    showSelection();
    refreshFields();
}

void frmAlarm::cmdARemove_Click()
{
    lstAlarm->setFocus();
    const int n = editor.selectedCount();
    // An empty selection ends it before the question is put.
    if (n == 0)
        return;
    const MsgAnswer a =
        services_.dialogs->message(QStringLiteral("Do You Want to Delete the Selected Alarm") +
                                       (n == 1 ? QStringLiteral("?") : QStringLiteral("s?")),
                                   WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1);
    if (a != MsgAnswer::Yes)
        return;
    editor.removeSelected();
    rowsChanged(true);
    showSelection();
    // Set directly and not through setTipoPicture(), which also looks in the NotePad's own list:
    // the removed alarms are still there until OK commits the copy.
    if (editor.rowCount() == 0 && editor.shown == DelayedList)
        cmdTipo->setIcon(QIcon(QStringLiteral(":/icons/alarm-delayed1.png")));
    refreshFields();
}

void frmAlarm::cmdACopy_Click()
{
    lstAlarm->setFocus();
    if (editor.selectedCount() == 0)
        return;
    clipboard = editor.copy();
    // No refreshFields() follows here, so the button is enabled by hand; later calls work it out
    // from clipboard.filled.
    cmdAPaste->setEnabled(true);
}

// The copy is taken first and cmdARemove_Click still asks. After a No the alarms stay in the list
// and the copy stays ready to paste.
void frmAlarm::cmdACut_Click()
{
    if (editor.selectedCount() == 0)
        return;
    cmdACopy_Click();
    cmdARemove_Click();
}

void frmAlarm::cmdAPaste_Click()
{
    lstAlarm->setFocus();
    if (!clipboard.filled)
        return;
    // Read before the paste, which can change the selection. A paste with nothing selected counts
    // as an added alarm, which in the delayed list calls for picture 2.
    const bool added = editor.selectedCount() == 0;
    if (!editor.paste(clipboard, present())) {
        warn(FullListMessage);
        return;
    }
    if (added && editor.shown == DelayedList)
        cmdTipo->setIcon(QIcon(QStringLiteral(":/icons/alarm-delayed2.png")));
    rowsChanged(true);
    showSelection();
    refreshFields();
}

void frmAlarm::cmdASelect_Click()
{
    lstAlarm->setFocus();
    // The editor is changed first and the list follows through showSelection(), whose signals are
    // ignored, so the fields are refreshed once.
    editor.selectAll();
    showSelection();
    refreshFields();
}

void frmAlarm::cmdTipo_Click()
{
    lstAlarm->setFocus();
    // The switch can be refused, for example because of an alarm that does not pass the check. The
    // button then goes back to the list still on show, and the selection and fields are brought up
    // to date before the message appears.
    const ValidationResult r = editor.switchView(present());
    if (!r.ok()) {
        cmdTipo->setChecked(editor.shown == DelayedList);
        showSelection();
        refreshFields();
        warn(r.message);
        return;
    }
    cmdTipo->setChecked(editor.shown == DelayedList);
    // The rows now belong to the other list, so all of them are read again.
    Mostra();
}

void frmAlarm::cmdReset_Click()
{
    const int n = editor.selectedCount();
    if (n == 0)
        return;
    const MsgAnswer a =
        services_.dialogs->message(QStringLiteral("Do You Want to Reset the Selected Counter") +
                                       (n == 1 ? QStringLiteral("?") : QStringLiteral("s?")),
                                   WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1);
    if (a != MsgAnswer::Yes)
        return;
    editor.resetCounters();
    // The number of rows has not changed, so a repaint is enough and the list keeps its selection.
    rowsChanged(false);
    refreshFields();
}

void frmAlarm::cmdDelay_Click()
{
    if (editor.selectedCount() == 0)
        return;
    const RepeatSettings r = editor.repeatSettings();
    // The warning does not end the command; the repeat window opens after it.
    if (r.inexact)
        warn(ExactStartMessage);
    delay->prepareForSettings(r.count, r.unit, r.monthsOnly);
    delay->placeAt(mapToGlobal(QPoint(221, 240)), *this);
    // Follows the NotePad's setting at each opening, so that the repeat window is not left under
    // windows kept on top.
    delay->setWindowFlag(Qt::WindowStaysOnTopHint, session_.notepad.AlwaysOnTop);
    bool &suppressed = main_.windowFlags().SuppressActivation;
    // The flag is normally true already while this window is open (installAlarmWindow sets it).
    // Putting back the value found, and not false, keeps it in force until this window closes too.
    const bool wasSuppressed = suppressed;
    suppressed = true;
    const int result = delay->exec();
    suppressed = wasSuppressed;
    if (result == QDialog::Accepted) {
        editor.applyRepeat(delay->countText(), delay->unit());
        rowsChanged(false);
    }
    // Runs after a cancel as well, so the repeat button shows the editor's caption in both cases.
    refreshFields();
}

void frmAlarm::cmdBrowse_Click()
{
    const QString current = txtFile->text() == MixedText ? QString() : txtFile->text().trimmed();
    QString start = current;
    if (!start.isEmpty()) {
        const auto [from, length] = programPart(start);
        start = start.mid(from, length);
    }
    // Where the NotePads live, when the box names nothing the dialog can start from.
    if (start.isEmpty() || !QFileInfo(start).absoluteDir().exists())
        start = session_.ProgramDirectory;
    const std::optional<QString> picked = pickers.file(this, FileTitle, start);
    txtFile->setFocus();
    if (!picked || picked->isEmpty())
        return; // cancelled: the box keeps what it had
    const QString native = QDir::toNativeSeparators(*picked);
    // A path with a blank is put in quotes, so that programPart() takes it whole: C:\My Apps\a.exe
    // would otherwise end after C:\My.
    const QString text =
        native.contains(QLatin1Char(' ')) ? QLatin1Char('"') + native + QLatin1Char('"') : native;
    txtFile->setText(storable(txtFile, text.left(AlarmTextMax)));
    // setText does not raise textEdited, so the editor is told here. The text is read from the
    // box, which applies its own length limit.
    edit(txtFile, [this] { editor.setFile(txtFile->text()); });
}

void frmAlarm::cmdFont_Click()
{
    AlarmAppearanceSettings &a = editor.appearance;
    QFont start(a.FontName.isEmpty() ? txtMessaggio->font().family() : a.FontName);
    // A size of 0 or less opens the dialog at 10 points.
    start.setPointSizeF(a.FontSize > 0 ? a.FontSize : 10);
    start.setBold(a.Effects.Bold);
    start.setItalic(a.Effects.Italic);
    start.setStrikeOut(a.Effects.Strikethrough);
    start.setUnderline(a.Effects.Underline);
    const std::optional<QFont> f = pickers.font(this, FontTitle, start);
    if (!f)
        return;
    a.FontName = f->family();
    // A font measured in pixels reports a point size of -1, which becomes 10. Other sizes are held
    // between 1 and 256, so 300 becomes 256.
    a.FontSize = std::clamp(f->pointSizeF() > 0 ? f->pointSizeF() : 10.0, 1.0, 256.0);
    a.Effects.Bold = f->bold();
    a.Effects.Italic = f->italic();
    a.Effects.Strikethrough = f->strikeOut();
    a.Effects.Underline = f->underline();
    applyAppearanceToMessage();
}

void frmAlarm::cmdBCol_Click()
{
    const std::optional<QColor> c = pickers.colour(
        this, BackColorTitle, toQColor(editor.appearance.BackColor, QApplication::palette()));
    if (!c)
        return;
    // Goes to the working copy; after a Cancel the next Activate() replaces it with the NotePad's
    // own appearance.
    editor.appearance.BackColor = toColour(*c);
    applyAppearanceToMessage();
}

void frmAlarm::cmdFontColor_Click()
{
    const std::optional<QColor> c = pickers.colour(
        this, FontColorTitle, toQColor(editor.appearance.FontColor, QApplication::palette()));
    if (!c)
        return;
    // Like the back colour, this stays in the working copy until OK.
    editor.appearance.FontColor = toColour(*c);
    applyAppearanceToMessage();
}

// Nothing reaches the NotePad until validate() passes. On a failure the alarm at fault becomes the
// only one selected, its fields are shown and the window stays open for the correction.
void frmAlarm::cmdOK_Click()
{
    const ValidationResult r = editor.validate(present());
    if (!r.ok()) {
        editor.selectOnly(r.index);
        showSelection();
        refreshFields();
        warn(r.message);
        lstAlarm->setFocus();
        return;
    }
    editor.commit(session_.notepad);
    // Set before the save, so that the committed alarms count as a change to be written.
    session_.notepad.UnsavedChanges = true;
    main_.setPointer(MainView::Pointer::Busy);
    setCursor(Qt::WaitCursor);
    main_.saveNotePad();
    unsetCursor();
    main_.setPointer(MainView::Pointer::Default);
    // Comes after commit(), because it reads the programs from the NotePad and not from the
    // working copy, and before accept(), so that its question appears while this window is still
    // open.
    allowPrograms();
    accept();
}

// The programs typed in this opening are allowed by OK; the others that the NotePad may not start
// yet are asked about.
void frmAlarm::allowPrograms()
{
    const QString path = session_.currentNotePadPath();
    ProgramAllowances &allowances = session_.allowances;
    const ProgramsAtOk r =
        programsAtOk(programsAtOpening_, alarmPrograms(session_.notepad), allowances, path);
    // Programs in r.allow go in without a question; those in r.ask join them after a Yes. A No
    // leaves the first group to be allowed all the same.
    QStringList allow = r.allow;
    if (!r.ask.isEmpty() &&
        services_.dialogs->message(
            allowQuestion(QFileInfo(path).completeBaseName(), r.ask, true, allowances.problem()),
            WarningTitle, MsgIcon::Question, MsgButtons::YesNo, 1) == MsgAnswer::Yes)
        allow += r.ask;
    QString error;
    // With nothing to allow, the allowances are not touched. A failure is reported, but the alarms
    // are saved by then and the window closes as usual.
    if (!allow.isEmpty() && !allowances.allow(path, allow, &error))
        warn(error);
}

void frmAlarm::cmdAnnulla_Click()
{
    // Named with its class on purpose: a plain reject() would call the override below, which calls
    // this method again without end.
    QDialog::reject();
}

// Escape comes in through here, so it takes the same path as the Cancel button.
void frmAlarm::reject()
{
    cmdAnnulla_Click();
}

// ---- wiring -----------------------------------------------------------------------------------

frmAlarm *installAlarmWindow(MainView &main, Session &session, Services &services)
{
    QAbstractButton *button = main.toolButton(cmdAlarm);
    // One window is made at installation and shown again for each command; the main window's
    // widget is its parent and deletes it.
    auto *w = new frmAlarm(main, session, services, main.widget());
    main.provideCommand(Cmd::mnuAlarmItem, [&main, w, button] {
        // A command that arrives during other work is dropped before the button or the sheet is
        // touched.
        if (main.isBusy())
            return;
        if (button)
            button->setChecked(true);
        // Brings the sheet being edited into the NotePad before the window reads it.
        main.storeCurrentSheet();
        {
            // No alarm rings while the window is open; the tick rings what fell due meanwhile
            // once the window has closed. An activation of the main window meanwhile (the
            // desktop may give it one under the modal window) would end the busy state.
            BusyScope busy(main);
            bool &suppressed = main.windowFlags().SuppressActivation;
            // The inner block ends the suppression and the busy state as soon as the window has
            // closed, before the toolbar button is released. The value found is restored, whatever
            // it was.
            QScopedValueRollback keepSuppressed(suppressed, true);
            w->showModal();
        }
        if (button)
            button->setChecked(false);
    });
    QAction *item = main.action(Cmd::mnuAlarmItem);
    item->setEnabled(true);
    if (button)
        button->setEnabled(true);
    return w;
}

} // namespace qel
