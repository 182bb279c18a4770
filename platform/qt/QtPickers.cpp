/*
 * Shows Qt's font and colour dialogs and translates between their types and the NotePad's values.
 * Each call converts the starting value, opens the dialog over the window in front, and converts
 * the choice back, or returns nothing when the user cancelled.
 */
#include "QtPickers.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>

#include <algorithm>

namespace qel {

namespace {

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
QColor toColor(qint32 bgr)
{
    return QColor(bgr & 255, (bgr >> 8) & 255, (bgr >> 16) & 255);
}

// The inverse of toColor(); the alpha value is dropped, so the top byte stays 0.
qint32 toBgr(const QColor &c)
{
    return qint32(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// A modal dialog already open comes first, so that the picker opens above it and not behind. May
// be null, and the picker then has no parent.
QWidget *owner()
{
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

} // namespace

std::optional<FontPick> QtPickers::font(const QString &title, const FontPick &initial)
{
    QFont start(initial.name);
    start.setPointSizeF(std::clamp(initial.size, 1.0, 256.0));
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    start.setStrikeOut(initial.strikeout);
    start.setUnderline(initial.underline);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, start, owner(), title);
    if (!ok)
        return std::nullopt;
    FontPick pick;
    pick.name = f.family();
    // pointSizeF() is -1 for a font sized in pixels; the starting size stands in then.
    pick.size = std::clamp(f.pointSizeF() > 0 ? f.pointSizeF() : initial.size, 1.0, 256.0);
    pick.bold = f.bold();
    pick.italic = f.italic();
    pick.strikeout = f.strikeOut();
    pick.underline = f.underline();
    // The desktop's font dialog offers no colour: the starting one stays.
    pick.colour = initial.colour;
    return pick;
}

std::optional<qint32> QtPickers::colour(const QString &title, qint32 initial)
{
    const QColor c = QColorDialog::getColor(toColor(initial), owner(), title);
    if (!c.isValid())
        return std::nullopt;
    return toBgr(c);
}

} // namespace qel
