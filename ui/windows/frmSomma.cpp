/*
 * Shows the figures of a column summation in a small modal window. The constructor creates the
 * labels and the OK button at fixed pixel places; fill then puts the ready-made texts of a
 * SummationResult into the labels, and Dimensiona measures those labels to set the window's width
 * and its place on the screen. The order matters, since the width follows from the texts: fill
 * first, then Dimensiona, and both again for a new result.
 */
#include "ui/windows/frmSomma.h"

#include "notepad/Session.h"
#include "texttools/Summation.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// Pixels, on the grid the window was drawn on.
constexpr int FoundLeft = 56;
constexpr int FirstRowTop = 14;
constexpr int CaptionLeft = 30;
constexpr int CaptionWidth = 74;
constexpr int FigureLeft = 110;
constexpr int RowTop[3] = {50, 70, 90};
constexpr int ButtonTop = 118;
constexpr int ButtonWidth = 81;
constexpr int ButtonHeight = 25;
constexpr int WindowHeight = 154;
// In twips, unlike the pixel values above: Dimensiona divides it by the session's twips per pixel,
// so at 15 twips per pixel the least width is 165 pixels.
constexpr int BaseWidthTwips = 2475;

QLabel *caption(const QString &text, QWidget *parent, int row)
{
    auto *l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setGeometry(CaptionLeft, RowTop[row], CaptionWidth, l->sizeHint().height());
    return l;
}

QLabel *figure(QWidget *parent, const QFont &font, int row)
{
    auto *l = new QLabel(parent);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    l->move(FigureLeft, RowTop[row] - 1);
    return l;
}

// These labels are in no layout, so a new text does not resize them by itself; Dimensiona reads
// the widths set here.
void setSized(QLabel *l, const QString &text)
{
    l->setText(text);
    l->adjustSize();
}

} // namespace

frmSomma::frmSomma(const Session &session, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session)
{
    setWindowTitle(tr("Qel - Summation Results"));
    setModal(true);

    imgFumetto = new QLabel(this);
    imgFumetto->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    imgFumetto->setGeometry(12, 8, 32, 32);

    QFont bold = font();
    bold.setBold(true);
    lblFound = new QLabel(this);
    lblFound->setFont(bold);
    lblFound->setTextFormat(Qt::PlainText);
    lblFound->move(FoundLeft, FirstRowTop);
    lblTrovati = new QLabel(tr("Numbers Found."), this);
    lblTrovati->setTextFormat(Qt::PlainText);

    lblTotale = caption(tr("Total:"), this, 0);
    lblMedia = caption(tr("Mean:"), this, 1);
    lblVarianza = caption(tr("Variance:"), this, 2);

    // The figures line up digit under digit only in a fixed-pitch face.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setFamilies({QStringLiteral("Courier New"), fixed.family()});
    fixed.setStyleHint(QFont::Monospace);
    fixed.setBold(true);
    lblTotal = figure(this, fixed, 0);
    lblMean = figure(this, fixed, 1);
    lblVariance = figure(this, fixed, 2);

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->resize(ButtonWidth, ButtonHeight);
    // Esc is rejected by the dialog itself: both only hide the window.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void frmSomma::fill(const SummationResult &r)
{
    setSized(lblFound, r.found);
    setSized(lblTrovati, r.sentence);
    setSized(lblTotal, r.totalText);
    setSized(lblMean, r.meanText);
    setSized(lblVariance, r.varianceText);
}

void frmSomma::Dimensiona()
{
    for (QLabel *l : {lblFound, lblTrovati, lblTotal, lblMean, lblVariance})
        l->adjustSize();
    // At least 1, so that a scale of zero cannot end in a division by zero.
    const int twips = std::max(1, session_.TwipsPerPixelX);
    // Halves to the even neighbour, like every other twips conversion.
    int width = int(std::nearbyint(double(BaseWidthTwips) / twips));
    // The count starts at FoundLeft, 56, so the sentence follows it at a gap of 6 pixels: a count
    // 20 pixels wide ends at 76 and the sentence starts at 82.
    lblTrovati->move(62 + lblFound->width(), FirstRowTop);
    width = std::max(width, lblTrovati->geometry().right() + 1 + 18);
    // 126 is FigureLeft, 110, plus a margin of 16: a total 100 pixels wide needs a window of 226.
    for (QLabel *l : {lblTotal, lblMean, lblVariance})
        width = std::max(width, 126 + l->width());
    setFixedSize(width, WindowHeight);
    cmdOK->move((width - ButtonWidth) / 2, ButtonTop);

    // Over the middle of the main window, where the user is looking, kept on its screen.
    const QWidget *anchor = parentWidget() ? parentWidget()->window() : this;
    const QScreen *screen = anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QPoint middle = anchor != this && anchor->isVisible()
                                  ? anchor->frameGeometry().center()
                                  : area.center();
        // move places the outer frame, so the title bar and borders, which size leaves out, are
        // added before centring.
        const QSize outer = QSize(width, WindowHeight) + (frameGeometry().size() - size());
        // std::clamp needs an upper bound that is not below the lower one; the inner max sees to
        // that, and a window wider than the screen area then sits at its left edge.
        const int left = std::clamp(middle.x() - outer.width() / 2, area.left(),
                                    std::max(area.left(), area.right() + 1 - outer.width()));
        const int top = std::clamp(middle.y() - outer.height() / 2, area.top(),
                                   std::max(area.top(), area.bottom() + 1 - outer.height()));
        move(left, top);
    }
}

} // namespace qel
