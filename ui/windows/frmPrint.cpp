#include "ui/windows/frmPrint.h"

#include "notepad/Session.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "texttools/Printing.h"
#include "ui/main/EditorBox.h"
#include "ui/main/MainView.h"
#include "ui/windows/WindowPlace.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace qel {

namespace {

QLabel *label(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The label keeps its 32 by 32 pixels whatever the pixmap holds, and the picture is not scaled to
// fit. A resource that fails to load leaves a blank of the same size, so the layout does not
// shift.
QLabel *picture(const QString &resource, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setPixmap(QPixmap(resource));
    l->setFixedSize(32, 32);
    return l;
}

// The up-down bar runs the other way: its top is 99 copies.
int copiesOf(int barValue)
{
    // Bar value 0 gives 99 copies and 99 gives none. The subtraction is its own inverse, so
    // Activate uses the same one to turn copies into a bar value.
    return 99 - barValue;
}

} // namespace

frmPrint::frmPrint(MainView &main, Session &session, Services &services,
                   std::unique_ptr<Printer> printer)
    : QDialog(main.widget(), Qt::Dialog | Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::MSWindowsFixedSizeDialogHint),
      main_(main), session_(session), services_(services), printer_(std::move(printer))
{
    setWindowTitle(QStringLiteral("Qel - Print the Contents of the Sheets"));
    setModal(true);

    buildPrinterBox();
    buildRangeBox();
    buildOrientationBox();
    buildCopiesBox();
    buildButtons();
    layOut();
    connectControls();
}

// The printer's name, place and the reminder to check it.
void frmPrint::buildPrinterBox()
{
    fraPrinter = new QGroupBox(QStringLiteral("Printer"), this);
    lblDeviceName = label(QString(), fraPrinter);
    lblPrinterPort = label(QString(), fraPrinter);
    lblPrinterComment = label(QStringLiteral("Check the Default Printer to Be Properly Configured "
                                             "(in the Desktop's Printer Settings) and Ready To Print."),
                              fraPrinter);
    lblPrinterComment->setWordWrap(true);
    QFont bold = lblDeviceName->font();
    bold.setBold(true);
    lblDeviceName->setFont(bold);
    for (QLabel *&p : picPrinter)
        p = picture(QStringLiteral(":/print/printer.png"), fraPrinter);
    auto *grid = new QGridLayout(fraPrinter);
    grid->addWidget(picPrinter[0], 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(label(QStringLiteral("Name:"), fraPrinter), 0, 1, Qt::AlignRight);
    grid->addWidget(lblDeviceName, 0, 2);
    grid->addWidget(label(QStringLiteral("Where:"), fraPrinter), 1, 1, Qt::AlignRight);
    grid->addWidget(lblPrinterPort, 1, 2);
    grid->addWidget(label(QStringLiteral("Comment:"), fraPrinter), 2, 1,
                    Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(lblPrinterComment, 2, 2);
    grid->addWidget(picPrinter[1], 0, 3, 3, 1, Qt::AlignTop);
    grid->setColumnStretch(2, 1);
}

// All, the current tab, the selection or the tabs typed, and one page a tab or not.
void frmPrint::buildRangeBox()
{
    fraRange = new QGroupBox(QStringLiteral("Print Range"), this);
    optRangeAll = new QRadioButton(QStringLiteral("&All."), fraRange);
    optRangeCurrent = new QRadioButton(QStringLiteral("C&urrent Tab."), fraRange);
    optRangeSelected = new QRadioButton(QStringLiteral("&Selected Text."), fraRange);
    optRangeTabs = new QRadioButton(QStringLiteral("&Tabs*:"), fraRange);
    txtTabs = new QLineEdit(fraRange);
    txtTabs->setMaxLength(255);
    fraDivision = new QGroupBox(fraRange);
    optContinuo = new QRadioButton(QStringLiteral("Cont&inuous."), fraDivision);
    optDivide = new QRadioButton(QStringLiteral("&1 Page/Tab."), fraDivision);
    optDivide->setChecked(true);
    auto *division = new QHBoxLayout(fraDivision);
    division->addWidget(optContinuo);
    division->addWidget(optDivide);
    auto *tabs = new QHBoxLayout;
    tabs->addWidget(optRangeTabs);
    tabs->addWidget(txtTabs, 1);
    auto *range = new QVBoxLayout(fraRange);
    range->addWidget(optRangeAll);
    range->addWidget(optRangeCurrent);
    range->addWidget(optRangeSelected);
    range->addLayout(tabs);
    range->setSpacing(4);
    for (const char *note :
         {"*: Type Tab Number or Its Caption or", "a Numerical Interval, Divided by a",
          "Comma (e.g.: Memo, 4-7, 1, 9)."}) {
        QLabel *l = label(QString::fromLatin1(note), fraRange);
        l->setIndent(8);
        range->addWidget(l);
    }
    range->addWidget(fraDivision);
    range->addStretch();
}

// Portrait or landscape, with the picture of the one chosen.
void frmPrint::buildOrientationBox()
{
    fraOrientazione = new QGroupBox(QStringLiteral("Orientation"), this);
    optOrientationPortrait = new QRadioButton(QStringLiteral("&Portrait."), fraOrientazione);
    optOrientationLandscape = new QRadioButton(QStringLiteral("&Landscape."), fraOrientazione);
    imgPortrait = picture(QStringLiteral(":/print/portrait.png"), fraOrientazione);
    imgLandscape = picture(QStringLiteral(":/print/landscape.png"), fraOrientazione);
    auto *grid = new QGridLayout(fraOrientazione);
    grid->addWidget(optOrientationPortrait, 0, 0);
    grid->addWidget(optOrientationLandscape, 1, 0);
    // Both pictures in one place: the chosen orientation's shows.
    grid->addWidget(imgPortrait, 0, 1, 2, 1);
    grid->addWidget(imgLandscape, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
}

// The number of copies and its up-down bar.
void frmPrint::buildCopiesBox()
{
    fraCopie = new QGroupBox(QStringLiteral("Copies"), this);
    QLabel *lblCopie = label(QStringLiteral("&Number of Copies:"), fraCopie);
    txtCopie = new QLineEdit(fraCopie);
    txtCopie->setReadOnly(true);
    txtCopie->setMaxLength(2);
    txtCopie->setAlignment(Qt::AlignRight);
    txtCopie->setFixedWidth(txtCopie->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    lblCopie->setBuddy(txtCopie);
    vscCopie = new QScrollBar(Qt::Vertical, fraCopie);
    vscCopie->setRange(0, 99);
    vscCopie->setSingleStep(1);
    vscCopie->setPageStep(1);
    vscCopie->setFixedHeight(txtCopie->sizeHint().height() + 8);
    auto *copies = new QWidget(fraCopie);
    copies->setFixedSize(32 + 16, 32);
    for (QLabel *&p : imgCopie)
        p = picture(QStringLiteral(":/print/copy.png"), copies);
    auto *row = new QHBoxLayout(fraCopie);
    row->addWidget(lblCopie);
    row->addWidget(txtCopie);
    row->addWidget(vscCopie);
    row->addStretch();
    row->addWidget(copies);
}

// OK prints, Cancel closes.
void frmPrint::buildButtons()
{
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    for (QPushButton *b : {cmdOK, cmdCancel})
        b->setMinimumWidth(81);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrint::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrint::cmdCancel_Click);
}

// The printer above; the range beside the orientation, the copies and the buttons.
void frmPrint::layOut()
{
    auto *right = new QVBoxLayout;
    right->addWidget(fraOrientazione);
    right->addWidget(fraCopie);
    right->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    right->addLayout(buttons);
    auto *middle = new QHBoxLayout;
    middle->addWidget(fraRange, 1);
    middle->addLayout(right);
    auto *all = new QVBoxLayout(this);
    all->addWidget(fraPrinter);
    all->addLayout(middle);
    all->setSizeConstraint(QLayout::SetFixedSize);
}

// The choices at work: the range, the division, the orientation, the copies.
void frmPrint::connectControls()
{
    for (QRadioButton *o : {optRangeAll, optRangeCurrent, optRangeSelected, optRangeTabs})
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rangeChosen();
        });
    connect(optRangeTabs, &QRadioButton::clicked, this,
            [this] { txtTabs->setFocus(Qt::OtherFocusReason); });
    connect(optDivide, &QRadioButton::toggled, this,
            [this](bool on) { session_.notepad.Print_Flag = on; });
    connect(optOrientationPortrait, &QRadioButton::toggled, this, &frmPrint::orientationChosen);
    connect(vscCopie, &QScrollBar::valueChanged, this, &frmPrint::vscCopie_Change);
    for (QWidget *wd : {static_cast<QWidget *>(txtTabs), static_cast<QWidget *>(txtCopie),
                        static_cast<QWidget *>(imgPortrait), static_cast<QWidget *>(imgLandscape)})
        wd->installEventFilter(this);
}

// Defined here because destroying the unique_ptr needs the full Printer type, which the header
// only declares.
frmPrint::~frmPrint() = default;

void frmPrint::showEvent(QShowEvent *e)
{
    Activate();
    placeWindow(session_, *this, session_.notepad.PrintPos, *main_.widget());
    QDialog::showEvent(e);
}

// Resets the range on each showing: the selected text if there is some, otherwise the current tab.
// The text in txtTabs is left as it was.
void frmPrint::Activate()
{
    Printer &p = *printer_;
    lblDeviceName->setText(p.deviceName());
    lblPrinterPort->setText(p.port());
    // The Copy command's enabled state tells whether text is selected; a missing action counts as
    // no selection.
    const QAction *copy = main_.action(Cmd::mnuCopyItem);
    const bool selection = copy && copy->isEnabled();
    optRangeSelected->setEnabled(selection);
    (selection ? optRangeSelected : optRangeCurrent)->setChecked(true);
    (session_.notepad.Print_Flag ? optDivide : optContinuo)->setChecked(true);
    (p.orientation() == Printer::Portrait ? optOrientationPortrait : optOrientationLandscape)
        ->setChecked(true);
    // Called directly because toggled stays silent when the state does not change. With landscape
    // on the first showing the portrait button was never checked, and both pictures would stay
    // visible on top of each other.
    orientationChosen();
    // Kept within the bar's range: 3 copies put the bar at 96, and a printer reporting 150 is
    // taken as 99, bar value 0.
    const int copies = std::clamp(p.copies(), 0, 99);
    vscCopie->setValue(99 - copies);
    vscCopie_Change(); // also when the value stayed
    // The focused button of a dialog takes Enter, so pressing it right after opening cancels
    // instead of printing.
    cmdCancel->setFocus(Qt::OtherFocusReason);
}

// Page division matters only where several tabs can be printed. The disabled buttons keep their
// checked state, so the choice is still there when the range changes back.
void frmPrint::rangeChosen()
{
    const bool choice = optRangeAll->isChecked() || optRangeTabs->isChecked();
    optContinuo->setEnabled(choice);
    optDivide->setEnabled(choice);
}

void frmPrint::orientationChosen()
{
    const bool portrait = optOrientationPortrait->isChecked();
    imgPortrait->setVisible(portrait);
    imgLandscape->setVisible(!portrait);
}

void frmPrint::vscCopie_Change()
{
    const int copies = copiesOf(vscCopie->value());
    // Two digits with a leading zero: 7 shows as 07. cmdOK_Click reads this text back in base ten,
    // so 08 gives 8.
    txtCopie->setText(QStringLiteral("%1").arg(copies, 2, 10, QLatin1Char('0')));
    // One sheet for one copy, two overlapping for more.
    const int offset = (2970 - 2730) / std::max(1, session_.TwipsPerPixelX);
    // With no copies both pictures are hidden. One copy shows only the second, at the left edge;
    // from two on the first appears there and the second moves right by 240 twips, 16 pixels at 15
    // twips a pixel.
    imgCopie[0]->setVisible(copies >= 2);
    imgCopie[1]->setVisible(copies >= 1);
    imgCopie[0]->move(0, 0);
    imgCopie[1]->move(copies >= 2 ? offset : 0, 0);
    imgCopie[1]->raise();
}

// Only reacts to the events and then passes them on, so the watched widgets still handle them as
// usual.
bool frmPrint::eventFilter(QObject *watched, QEvent *e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        if (watched == txtTabs) {
            // Entering the field by Tab key or click chooses the tabs range, so typed tabs are not
            // ignored because another range was still checked.
            optRangeTabs->setChecked(true);
            // After the click that brought the focus has placed the caret.
            QTimer::singleShot(0, txtTabs, &QLineEdit::selectAll);
        } else if (watched == txtCopie) {
            // The read-only number hands its focus to the bar, where the arrow keys work: Up
            // lowers the bar value and so adds a copy. The caption's shortcut ends up there too,
            // through its buddy.
            vscCopie->setFocus(Qt::OtherFocusReason);
        }
        break;
    case QEvent::MouseButtonPress:
    // The second click of a quick pair arrives as a double-click, not as a press, and would be
    // lost without this case.
    case QEvent::MouseButtonDblClick:
        // The picture turns the page the other way.
        if (watched == imgPortrait)
            optOrientationLandscape->setChecked(true);
        else if (watched == imgLandscape)
            optOrientationPortrait->setChecked(true);
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, e);
}

void frmPrint::cmdOK_Click()
{
    PrintJob job;
    job.range = optRangeAll->isChecked()        ? PrintRange::All
                : optRangeSelected->isChecked() ? PrintRange::Selected
                : optRangeTabs->isChecked()     ? PrintRange::Tabs
                                                : PrintRange::Current;
    job.tabs = txtTabs->text();
    job.onePagePerTab = optDivide->isChecked();
    job.copies = txtCopie->text().toInt();
    job.orientation = optOrientationPortrait->isChecked() ? Printer::Portrait : Printer::Landscape;
    if (job.range == PrintRange::Selected && main_.currentBox())
        job.selectedText = main_.currentBox()->selectedText();
    const NotePad &np = session_.notepad;

    // Without a printer the file is asked for first, unless there is nothing to put in it.
    if (printer_->printsToFile() && hasSomethingToPrint(np, job)) {
        QString name = session_.CurrentNotePadFile;
        if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
            name.chop(4);
        if (!printer_->chooseOutputFile(name + QStringLiteral(".pdf")))
            return;
        lblPrinterPort->setText(printer_->port());
    }
    // The text of an encrypted NotePad stays its owner's in a file too.
    printer_->setOwnerOnly(!np.NotePadPassword.isEmpty());
    setCursor(Qt::WaitCursor);
    const PrintOutcome outcome = printSheets(services_, np, *printer_, job);
    unsetCursor();
    if (outcome != PrintOutcome::Nothing)
        done(outcome == PrintOutcome::Printed ? Accepted : Rejected);
}

void frmPrint::cmdCancel_Click()
{
    done(Rejected);
}

// The place is stored before the base call, which hides the window; a window that is not visible
// has no place worth keeping.
void frmPrint::done(int r)
{
    if (isVisible())
        storeWindowPlace(session_, services_.desktop, *this, session_.notepad.PrintPos);
    QDialog::done(r);
}

void installPrintWindow(MainView &main, Session &session, Services &services,
                        std::unique_ptr<Printer> printer)
{
    // The window is built at the first print; until then the command keeps the printer.
    struct Window {
        std::unique_ptr<Printer> printer;
        QPointer<frmPrint> w;
    };
    auto window = std::make_shared<Window>();
    window->printer = std::move(printer);
    main.provideCommand(Cmd::mnuPrintItem, [&main, &session, &services, window] {
        if (main.isBusy())
            return;
        main.storeCurrentSheet();
        BusyScope busy(main);
        if (!window->w) {
            if (!window->printer)
                return; // the window was there and has gone with the main window
            window->w = new frmPrint(main, session, services, std::move(window->printer));
        }
        window->w->exec();
    });
}

} // namespace qel
