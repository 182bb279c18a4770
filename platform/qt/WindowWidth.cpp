#include "platform/qt/WindowWidth.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qel {

int titleWidth(const QString &title)
{
    // Window managers draw titles in a font of their own, often bold; the desktop's title font
    // in bold is the wider guess.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // The icon and three buttons, each about a line high and square, and the frame's margins.
    const int button = metrics.height() + 6;
    return metrics.horizontalAdvance(title) + 4 * button + 40;
}

int longestLineWidth(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

void fitTitle(QWidget &window)
{
    int width = titleWidth(window.windowTitle());
    if (const QScreen *screen =
            window.screen() ? window.screen() : QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width() - 40);
    if (width <= window.minimumWidth())
        return;
    // A layout that sets the window's size limits itself is held by a strut across it.
    if (QLayout *layout = window.layout()) {
        const QMargins m = layout->contentsMargins();
        layout->addItem(new QSpacerItem(width - m.left() - m.right(), 0, QSizePolicy::Fixed,
                                        QSizePolicy::Minimum));
    } else {
        window.setMinimumWidth(width);
    }
}

QMargins frameStandIn(const QWidget &window, const QWidget &owner)
{
    const QRect inner = owner.geometry(), outer = owner.frameGeometry();
    if (window.frameGeometry() != window.geometry() || inner == outer)
        return {};
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace qel
