// The main window's arithmetic and computed texts, kept free of widgets so they can be checked
// against the figures one by one.
#pragma once

#include "notepad/NotePad.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

namespace qel {

// Toolbar buttons in their left-to-right order.
enum ToolButton {
    cmdSort,
    cmdTros,
    cmdFind,
    cmdOptions,
    cmdSX,
    cmdDX,
    cmdAlarm,
    cmdHelp,
    cmdHide,
    cmdExit,
    ToolButtonCount
};

struct LayoutInput {
    bool pictures = true;        // P
    bool texts = true;           // T
    bool toolbarBottom = false;  // B
    bool showNotePads = false;   // S
    bool notePadsBottom = false; // SB
    int innerWidth = 0;          // W, pixels
    int innerHeight = 0;         // H, pixels
    int tabHeight = 0;           // one tab of the strip, pixels
    QSize frame;                 // outer size minus inner size, pixels
    QSize screen;                // pixels
    int notePadButtons = 0;      // n, what BottoniINI returned
};

struct LayoutResult {
    int bar = 0;
    int f = 0;
    QSize MinTrackSize;
    QSize MaxTrackSize;
    int curtainWidth = 0;
    QRect tabQel;
    QRect editor; // both boxes; left is fixed by the caller at 105 twips
    bool toolbarVisible = false;
    int unit = 0;
    std::array<QRect, ToolButtonCount> buttons{};
    QList<QRect> notePadButtons; // empty when the row is hidden
};

// The resize handler and Bottoni in one pass; pixels throughout.
LayoutResult computeLayout(const LayoutInput &in);

// Rounds half to even, as every twips-to-pixels conversion does.
qint64 roundHalfEven(double v);
// A length or place in twips as pixels, rounded half to even. A value the file allows but no screen
// has (1e300, NaN) saturates to a few million pixels or 0, which the callers then keep on the
// desktop.
int twipsToPixels(double twips, int twipsPerPixel);

// Colore, "colour":
// Colour description for menu captions: "Col.5" or "R0-G128-B255".
QString Colore(qint32 c);
// " BU" style suffix for a font's effects, empty when none.
QString effectsLetters(const FontEffects &e);
// Shortest decimal form: 9, 9.75, 8.25.
QString shortNumber(double v);
// "NO Limits" or "12,345 Strokes".
QString limitText(qint32 maxLength);

// Case switch, state 0 upper, 1 lower, 2 initial capitals; the text keeps its length. In the
// code-page form the case stays inside the code page and only the letters of a fixed set begin
// words. In the Unicode form every character goes through its simple mapping (a surrogate pair
// as one character; one whose mapping takes a different number of units stays), words are runs
// of letters, combining marks going with the letter before them, and their first letter takes
// its title case.
QString switchCase(const QString &text, int state, FileForm form = FileForm::Windows1252);

// NotePad button texts; measure returns the pixel width of a caption as drawn (an "&" before a
// character taking no room).
QString notePadLabel(const QString &fileName);
QString notePadButtonCaption(int index, const QString &fileName, int buttonWidth,
                             const std::function<int(const QString &)> &measure);
QString notePadToolTip(const QString &fileName);
QString notePadMenuCaption(int index, const QString &fileName);

// ComuneV, "common value":
// The three characters all scheduled entries begin with, or empty when they differ or there are
// none; alarms are active when this is not "OFF" and the lists hold an entry.
QString ComuneV(const AlarmLines &scheduled);
bool alarmsActive(const NotePad &np);

} // namespace qel
