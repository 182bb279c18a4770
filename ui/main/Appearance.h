// How the NotePad's stored colours and font names become the screen's.
#pragma once

#include "notepad/NotePad.h"

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace qel {

// Maps a stored colour to a screen colour, system colours through the desktop's palette.
QColor toQColor(qint32 colour, const QPalette &palette);
// A sheet's font; Courier New at 9 points when the NotePad names none.
QFont fontOf(const QString &name, double size, const FontEffects &e);
// A sheet's look on a box that shows its text: back colour, font colour and font.
void applySheetLook(QWidget *box, const Sheet &s);
// Installs the fallbacks for font names that the desktop may lack.
void installFontSubstitutes();

} // namespace qel
