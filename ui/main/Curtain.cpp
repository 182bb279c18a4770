/*
 * Lays a frame with a caption and a progress bar over a window, growing it downwards tick by tick,
 * or at once when the window is not visible. rollDown waits in a nested event loop until the timer
 * has stopped itself; rollUp hides the frame again. setMaximum fixes the scale for the setValue
 * calls that follow it.
 */
#include "ui/main/Curtain.h"

#include "ui/main/Appearance.h"

#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace qel {

Curtain::Curtain(QWidget *surface, QWidget *window)
    : QObject(window), surface_(surface), window_(window)
{
    fraMenu = new QFrame(surface);
    fraMenu->setFrameShape(QFrame::StyledPanel);
    fraMenu->setAutoFillBackground(true);
    lblLoading = new QLabel(QStringLiteral("Loading NotePad..."), fraMenu);
    QFont f = drawnFont(QFont(QStringLiteral("Times New Roman")));
    f.setPointSizeF(15.75);
    f.setBold(true);
    lblLoading->setFont(f);
    lblLoading->setAlignment(Qt::AlignCenter);
    prbLoading = new QProgressBar(fraMenu);
    prbLoading->setTextVisible(false);
    prbLoading->setRange(0, 1);
    tmrFader = new QTimer(window);
    tmrFader->setInterval(25);
    connect(tmrFader, &QTimer::timeout, this, [this] {
        // An eighth of the window's height per tick: at 800 the frame grows from 10 by 100 and
        // stops at 810, on the eighth tick. The minimum of 1 keeps it growing in a very low
        // window.
        const int step = std::max(1, window_->frameGeometry().height() / 8);
        fraMenu->resize(fraMenu->width(), fraMenu->height() + step);
        fraMenu->show();
        fraMenu->raise();
        fraMenu->repaint();
        if (fraMenu->height() > window_->frameGeometry().height())
            tmrFader->stop();
    });
    fraMenu->setGeometry(-4, 0, window->width() + 8, rest_);
    fraMenu->hide();
}

void Curtain::setCaption(const QString &text)
{
    lblLoading->setText(text);
}

void Curtain::setMaximum(qint64 maximum)
{
    maximum_ = std::max<qint64>(1, maximum);
    steps_ = int(std::min<qint64>(maximum_, BarSteps));
    prbLoading->setMaximum(steps_);
}

void Curtain::setValue(qint64 value)
{
    // A load reports every few hundred bytes; the bar moves only when it gains a step, so its
    // redrawing costs nothing next to the load itself.
    const qint64 v = std::clamp<qint64>(value, 0, maximum_);
    // With a maximum of 5,000,000 the bar has 1000 steps, and a value of 12,345 gives step 2.
    // maximum_ is at least 1, so this never divides by zero.
    const int step = int(v * steps_ / maximum_);
    if (step != prbLoading->value())
        prbLoading->setValue(step);
}

void Curtain::showBar()
{
    prbLoading->show();
}

void Curtain::rollDown()
{
    fraMenu->resize(fraMenu->width(), rest_);
    if (!window_->isVisible())
        return cover();
    QEventLoop loop;
    // Connected after the constructor's handler, so it runs second and sees the timer stopped in
    // the same tick. Only a tick ends the loop, so nothing else may stop the timer meanwhile.
    connect(tmrFader, &QTimer::timeout, &loop, [this, &loop] {
        if (!tmrFader->isActive())
            loop.quit();
    });
    tmrFader->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void Curtain::cover()
{
    fraMenu->setGeometry(-4, 0, surface_->width() + 8,
                         std::max(surface_->height(), window_->frameGeometry().height()) + 1);
    fraMenu->show();
    fraMenu->raise();
}

void Curtain::rollUp()
{
    tmrFader->stop();
    fraMenu->resize(fraMenu->width(), rest_);
    fraMenu->hide();
}

int Curtain::height() const
{
    return fraMenu->height();
}

void Curtain::place(int width)
{
    // The current height is kept, so a new layout during the roll does not set the curtain back.
    fraMenu->setGeometry(-4, 0, width, fraMenu->height() == rest_ ? rest_ : fraMenu->height());
    lblLoading->setGeometry(0, std::max(0, surface_->height() / 2 - 50), width, 40);
    prbLoading->setGeometry(40, std::max(0, surface_->height() / 2), std::max(0, width - 80), 16);
}

void Curtain::raiseIfShown()
{
    if (fraMenu->isVisible())
        fraMenu->raise();
}

} // namespace qel
