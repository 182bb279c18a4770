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
// A sheet's look on a box that shows its text: back colour, font colour and font. With
// installedFamily, the font names the family it is drawn in (see drawnFont).
void applySheetLook(QWidget *box, const Sheet &s, bool installedFamily = false);
// Installs the fallbacks for font names that the desktop may lack.
void installFontSubstitutes();
// f, naming the installed family it is drawn in: the first of its substitutes when its own family
// is not installed. The face is the one the font system would choose, but it is found without
// the system's search for fallbacks of a name that is not there. For fonts whose family nobody
// reads back.
QFont drawnFont(QFont f);

} // namespace qel
