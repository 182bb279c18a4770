// How the NotePad's stored colours and font names become the screen's.
#pragma once

#include <QColor>
#include <QPalette>

namespace qel {

// Maps a stored colour to a screen colour, system colours through the desktop's palette.
QColor toQColor(qint32 colour, const QPalette &palette);
// Installs the fallbacks for font names that the desktop may lack.
void installFontSubstitutes();

} // namespace qel
