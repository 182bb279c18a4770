/*
 * Acts on the mouse press itself and hands right presses to a callback, so the base class sees
 * just the presses left over. Painting has the style draw an empty button, then places picture and
 * caption by hand, one above the other.
 */
#include "ui/main/ToolBarButton.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOption>
#include <QStylePainter>

namespace qel {

void ToolBarButton::changeEvent(QEvent *e)
{
    // A disabled button lets the press through to the window, which still offers the
    // toolbar menu over the toolbar's strip.
    if (e->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QPushButton::changeEvent(e);
}

void ToolBarButton::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::RightButton) {
        if (rightPress)
            rightPress(e->globalPosition().toPoint());
        return;
    }
    if (e->button() == Qt::LeftButton && leftPressRuns && isEnabled()) {
        if (isCheckable())
            setChecked(true);
        if (command)
            command();
        // The base class is not told of this press, so the release makes no click and nothing runs
        // twice.
        return;
    }
    QPushButton::mousePressEvent(e);
}

void ToolBarButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QIcon pic = opt.icon;
    const QString caption = opt.text;
    opt.icon = QIcon();
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    const QRect r = rect().adjusted(2, 2, -2, -2);
    const int iconSize = caption.isEmpty() ? std::min(r.height(), 20) : 16;
    int y = r.top();
    if (!pic.isNull()) {
        // In a button 40 high, r is 36 high: a picture alone is 20 pixels and starts 8 below r's
        // top. With a caption it is 16 pixels at r's top, which leaves 20 rows for the text.
        const int top = caption.isEmpty() ? r.top() + (r.height() - iconSize) / 2 : r.top();
        pic.paint(&p, QRect(r.left() + (r.width() - iconSize) / 2, top, iconSize, iconSize),
                  Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        y = top + iconSize;
    }
    if (!caption.isEmpty()) {
        const QRect textRect(r.left(), pic.isNull() ? r.top() : y, r.width(),
                             pic.isNull() ? r.height() : r.bottom() - y + 1);
        style()->drawItemText(&p, textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), caption, QPalette::ButtonText);
    }
}

} // namespace qel
