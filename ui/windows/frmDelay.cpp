#include "ui/windows/frmDelay.h"

#include "platform/Services.h"
#include "platform/qt/WindowWidth.h"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace qel {

namespace {

constexpr int MaxCount = 9999;

// Leading digits only, as the count box accepts nothing else; 0 when there are none.
int leadingCount(const QString &text)
{
    // The limit is tested before each step, so n never passes 99999 and cannot overflow. "12*"
    // gives 12, "****" gives 0 and "99999" is cut to 9999.
    int n = 0;
    for (const QChar c : text) {
        if (!c.isDigit() || n > MaxCount)
            break;
        n = n * 10 + c.digitValue();
    }
    return std::min(n, MaxCount);
}

void beep(const Services &services)
{
    if (services.sound)
        services.sound->beep();
}

} // namespace

QPoint belowWindow(const QRect &over, QSize outer, const QRect &screen)
{
    const int x = over.left() + (over.width() - outer.width()) / 2;
    int y = over.bottom() + 1;
    if (y + outer.height() > screen.bottom() + 1)
        y = over.bottom() + 1 - outer.height();
    return keptOnScreen({x, y}, outer, screen);
}

QPoint keptOnScreen(QPoint corner, QSize outer, const QRect &screen)
{
    // The left and top edges win over the right and bottom ones on a screen too small for it.
    const int x = std::max(screen.left(), std::min(corner.x(), screen.right() + 1 - outer.width()));
    const int y = std::max(screen.top(), std::min(corner.y(), screen.bottom() + 1 - outer.height()));
    return {x, y};
}

frmDelay::frmDelay(Services &services, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), services_(services)
{
    setObjectName(QStringLiteral("frmDelay"));
    setModal(true);

    lblDelay = new QLabel(tr("Repeat This Alarm Within:"), this);
    lblDelay->setObjectName(QStringLiteral("lblDelay"));
    lblDelay->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblDelay->setWordWrap(true); // the count box stands at a fixed place, whatever the font

    txtDelay = new QLineEdit(this);
    txtDelay->setObjectName(QStringLiteral("txtDelay"));
    txtDelay->setMaxLength(4);
    txtDelay->setAlignment(Qt::AlignRight);
    // Asterisks only stand for the settings role's differing counts.
    txtDelay->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}|\\*{1,4}")), this));
    txtDelay->installEventFilter(this);
    lblDelay->setBuddy(txtDelay);

    vscDelay = new QScrollBar(Qt::Vertical, this);
    vscDelay->setObjectName(QStringLiteral("vscDelay"));
    vscDelay->setRange(0, MaxCount);
    vscDelay->setSingleStep(1);
    vscDelay->setPageStep(10);
    vscDelay->setValue(MaxCount);

    cboDelay = new QComboBox(this);
    cboDelay->setObjectName(QStringLiteral("cboDelay"));
    for (const LateText &unit : DelayUnits)
        cboDelay->addItem(unit);

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    connect(cmdOK, &QPushButton::clicked, this, &frmDelay::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmDelay::cmdCancel_Click);
    connect(txtDelay, &QLineEdit::textChanged, this, &frmDelay::txtDelay_Change);
    connect(vscDelay, &QScrollBar::valueChanged, this, &frmDelay::vscDelay_Change);
    connect(cboDelay, &QComboBox::activated, this, [this] { keepToMonths(); });

    setTabOrder(txtDelay, cboDelay);
    setTabOrder(cboDelay, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    lblDelay->setGeometry(4, 4, 134, 34);
    txtDelay->setGeometry(142, 10, 57, 22);
    vscDelay->setGeometry(201, 8, 17, 26);
    cboDelay->setGeometry(224, 10, 96, 22);
    cmdOK->setGeometry(76, 46, 81, 25);
    cmdCancel->setGeometry(169, 46, 81, 25);
    setFixedSize(326, 80);
}

void frmDelay::prepareForRinging()
{
    settings_ = false;
    monthsOnly_ = false;
    setUnit(1);
    lblDelay->setText(tr("Repeat This Alarm Within:"));
    txtDelay->setGeometry(lblDelay->geometry().right() + 5, txtDelay->y(), 57, txtDelay->height());
    txtDelay->setText(QStringLiteral("5"));
}

void frmDelay::prepareForSettings(const QString &count, int unit, bool monthsOnly)
{
    settings_ = true;
    monthsOnly_ = monthsOnly;
    setWindowTitle(tr("Qel - Alarm/Scheduler Settings - Repeat Alarm(s)"));
    lblDelay->setText(tr("Repeat This Alarm Every:"));
    // Three pixels wider to the left than in the ringing role, wherever the label ends.
    txtDelay->setGeometry(lblDelay->geometry().right() + 2, txtDelay->y(), 60, txtDelay->height());
    txtDelay->setText(count);
    setUnit(unit);
}

void frmDelay::placeBelow(const QWidget &message)
{
    placeOwner_ = &message;
    placeBelow_ = true;
}

void frmDelay::placeAt(QPoint corner, const QWidget &owner)
{
    placeOwner_ = &owner;
    placeBelow_ = false;
    placeCorner_ = corner;
}

void frmDelay::moveToPlace()
{
    const QWidget *owner = placeOwner_;
    if (!owner)
        return;
    placeOwner_ = nullptr;
    // Made on the screen first, so that a move places its inner area whether or not the desktop
    // told its frame yet; before its first showing the owner's frame stands in for its own.
    (void)winId();
    const QMargins frame = frameStandIn(*this, *owner);
    const QSize outer = frameGeometry().size().grownBy(frame);
    const QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QPoint corner = placeBelow_ ? belowWindow(owner->frameGeometry(), outer, area)
                                      : keptOnScreen(placeCorner_, outer, area);
    // A window that knows its frame is moved by its outer corner, one that does not yet by its
    // inner one.
    move(corner + QPoint(frame.left(), frame.top()));
}

// The raw text, so that asterisks reach the caller; count() would turn them into 0.
QString frmDelay::countText() const
{
    return txtDelay->text();
}

// A weekday with an ordinal has no date to step by minutes to weeks.
void frmDelay::keepToMonths()
{
    if (settings_ && monthsOnly_ && unit() >= 1 && unit() <= 4)
        setUnit(5);
}

int frmDelay::count() const
{
    return leadingCount(txtDelay->text());
}

int frmDelay::unit() const
{
    return cboDelay->currentIndex();
}

void frmDelay::setUnit(int unit)
{
    cboDelay->setCurrentIndex(unit);
}

// Widens the label to its text, then the window to its title. The label never shrinks again, so a
// second showing with the same texts moves nothing.
void frmDelay::fitLabel()
{
    const int wanted = lblDelay->fontMetrics().horizontalAdvance(lblDelay->text()) + 6;
    const int grow = wanted - lblDelay->width();
    if (grow > 0) {
        // If the label needs 20 pixels more, the box, bar and unit list move by 20 but the buttons
        // by 10, which keeps them centred in the wider window.
        for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != lblDelay && w->x() > lblDelay->x())
                w->move(w->x() + (w == cmdOK || w == cmdCancel ? grow / 2 : grow), w->y());
        lblDelay->resize(wanted, lblDelay->height());
    }
    const int right = cboDelay->geometry().right() + 6;
    const int width = std::max(right, titleWidth(windowTitle()));
    if (width != this->width()) {
        const int shift = (width - right) / 2; // the controls stay in the middle
        if (shift > 0)
            for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                w->move(w->x() + shift, w->y());
        setFixedSize(width, height());
    }
}

void frmDelay::showEvent(QShowEvent *event)
{
    fitLabel();
    moveToPlace();
    QDialog::showEvent(event);
    keepToMonths();
    txtDelay->setFocus();
    txtDelay->selectAll();
}

bool frmDelay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDelay && event->type() == QEvent::FocusIn)
        txtDelay->selectAll();
    return QDialog::eventFilter(watched, event);
}

void frmDelay::cmdOK_Click()
{
    if (settings_) {
        // Unit 0 needs no count. Any other unit needs one above 0 or exactly four asterisks; "**"
        // is refused.
        if (unit() >= 1 && count() <= 0 && txtDelay->text() != u"****") {
            txtDelay->setFocus();
            beep(services_);
            return;
        }
        accept();
        return;
    }
    if (count() <= 0) {
        txtDelay->setFocus();
        beep(services_);
        return;
    }
    if (unit() <= 0) {
        cboDelay->setFocus();
        beep(services_);
        return;
    }
    accept();
}

void frmDelay::cmdCancel_Click()
{
    // When ringing, unit 0 tells the caller that no repeat was chosen, since OK never accepts it
    // in that role.
    if (!settings_)
        setUnit(0);
    // The base version is named because this class's own reject() leads back here and would
    // recurse without end.
    QDialog::reject();
}

void frmDelay::reject()
{
    cmdCancel_Click();
}

void frmDelay::txtDelay_Change()
{
    if (syncing_)
        return;
    // Without the flag the bar's signal would rewrite the box during typing, turning "007" into
    // "7".
    syncing_ = true;
    vscDelay->setValue(MaxCount - count());
    syncing_ = false;
}

void frmDelay::vscDelay_Change(int value)
{
    // The top of the bar would mean a count of 0, which the bar alone never sets.
    if (syncing_ || value >= MaxCount)
        return;
    syncing_ = true;
    txtDelay->setText(QString::number(MaxCount - value));
    syncing_ = false;
}

} // namespace qel
