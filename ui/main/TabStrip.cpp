/*
 * Joins a tab bar to a pane whose frame the style draws. The bar sits two pixels in from each
 * side, and the frame starts on the last pixel row of the tabs so the two meet.
 */
#include "ui/main/TabStrip.h"

#include <QPainter>
#include <QStyleOption>
#include <QTabBar>

#include <algorithm>

namespace qel {

TabStrip::TabStrip(QWidget *parent) : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    bar_->setDrawBase(false);
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->setElideMode(Qt::ElideNone);
}

int TabStrip::tabHeight() const
{
    // An empty bar has no tab to measure, so its size hint stands in.
    return bar_->count() > 0 ? bar_->tabRect(0).height() : bar_->sizeHint().height();
}

void TabStrip::resizeEvent(QResizeEvent *)
{
    bar_->setGeometry(2, 0, std::max(0, width() - 4),
                      std::max(tabHeight(), bar_->sizeHint().height()));
}

void TabStrip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    // With 24-pixel tabs in a strip 200 high, the frame starts at y 23 and is 177 high.
    opt.rect = QRect(0, tabHeight() - 1, width(), height() - tabHeight() + 1);
    opt.shape = QTabBar::RoundedNorth;
    opt.tabBarRect = bar_->geometry();
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

} // namespace qel
