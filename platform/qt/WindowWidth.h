// Widths that windows need so that the desktop shows them whole: the title in the title bar, a
// label's lines unbroken.
#pragma once

#include <QMargins>
#include <QString>

class QFontMetrics;
class QWidget;

namespace qel {

// The outer width at which the desktop shows the whole title: the caption in the title-bar font
// and room for the frame's icon and buttons.
int titleWidth(const QString &title);
// The width of the longest of the text's lines.
int longestLineWidth(const QFontMetrics &metrics, const QString &text);
// Raises the window's minimum width to its title's (never beyond the screen); call it once the
// window has its layout.
void fitTitle(QWidget &window);
// Before its first showing a window's frame is unknown and a move places its inner area: the
// owner's frame, which stands in for it, so that a place meant for the outer corner is kept.
// Nothing once the window knows its frame.
QMargins frameStandIn(const QWidget &window, const QWidget &owner);

} // namespace qel
