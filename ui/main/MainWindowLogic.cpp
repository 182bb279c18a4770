/*
 * Computes pixel rectangles, captions and case changes from plain values, keeping no state between
 * calls. computeLayout depends on its order: the bar heights come first, the tab strip is placed
 * from them, and the editor takes its place from the tab strip. The NotePad texts share
 * withoutIni, and alarmsActive judges the first alarm list through ComuneV.
 */
#include "ui/main/MainWindowLogic.h"

#include "notepad/Win1252.h"
#include "platform/Locale.h"
#include "texttools/TextCommon.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace qel {

qint64 roundHalfEven(double v)
{
    return static_cast<qint64>(std::nearbyint(v)); // the default rounding mode is to-nearest-even
}

int twipsToPixels(double twips, int twipsPerPixel)
{
    constexpr double Limit = 1 << 24;
    const double pixels = twips / std::max(1, twipsPerPixel);
    // NaN is caught here because std::clamp would let it through; the clamp then keeps the value
    // within int before the conversion. 105 twips at 15 per pixel give 7.
    if (std::isnan(pixels))
        return 0;
    return int(roundHalfEven(std::clamp(pixels, -Limit, Limit)));
}

LayoutResult computeLayout(const LayoutInput &in)
{
    LayoutResult r;
    const bool P = in.pictures, T = in.texts, B = in.toolbarBottom;
    const bool S = in.showNotePads, SB = in.notePadsBottom;
    const int W = in.innerWidth, H = in.innerHeight;

    r.bar = (P && T) ? 40 : (P || T) ? 23 : 0;
    const bool topUsed = (S && !SB) || ((P || T) && !B);
    // The height both rows take, less one pixel when either is on top. With a 40 pixel toolbar and
    // the NotePad row both on top, f is 40 + 23 - 1 = 62; the tab strip starts at 45 + 23 = 68,
    // and its height of H - 68 ends it at H.
    r.f = (!S && !P && !T) ? 0 : r.bar + (S ? 23 : 0) - (topUsed ? 1 : 0);

    r.MaxTrackSize = in.screen + in.frame;
    r.MinTrackSize = QSize(500, 149) + in.frame;
    r.curtainWidth = W + in.frame.width() + 8;

    int t;
    if (B)
        t = topUsed ? 5 : 6;
    else
        t = r.bar + 6 - (topUsed ? 1 : 0);
    r.tabQel = QRect(0, t + ((S && !SB) ? 23 : 0), W, H - (r.f + 6));

    r.editor = QRect(0, r.tabQel.top() + in.tabHeight + 9, r.tabQel.width() - 15,
                     H - (r.f + in.tabHeight + 23));

    // Bottoni
    r.toolbarVisible = P || T;
    const int u = std::max(0, (W - 14) / 9);
    r.unit = u;
    if (r.toolbarVisible) {
        // d is the width that nine units leave over, split into the gaps around the middle group.
        // For W = 914, u is 100, h 50 and l 7: the groups span 0 to 300, 307 to 607 and 614 to
        // 914. cmdSX and cmdDX take h each, rounded up when u is odd.
        const int d = W - 9 * u, h = (u + 1) / 2, l = d / 2;
        const int top = B ? H - r.bar : 1;
        const std::array<int, ToolButtonCount> lefts = {
            0,         u,         2 * u,    l + 3 * u, l + 4 * u, l + 4 * u + h, l + 4 * u + 2 * h,
            d + 6 * u, d + 7 * u, d + 8 * u};
        for (int i = 0; i < ToolButtonCount; ++i) {
            const int w = (i == cmdSX || i == cmdDX) ? h : u;
            r.buttons[i] = QRect(lefts[i], top, w, r.bar);
        }
    }
    const int n = in.notePadButtons;
    if (S && n > 0) {
        int top;
        if (SB)
            top = r.tabQel.top() + r.tabQel.height();
        else if (B || !r.toolbarVisible)
            top = 1;
        else
            top = 1 + r.bar; // the bottom edge of cmdSort
        const double share = double(r.tabQel.width()) / n;
        int right = 0;
        for (int i = 0; i < n; ++i) {
            // Each width is measured from the edge already reached, so rounding errors do not add
            // up. Three buttons over 100 pixels get 33, 34 and 33, ending exactly at 100.
            const int w = int(roundHalfEven((i + 1) * share - right));
            r.notePadButtons.append(QRect(right, top, w, 23));
            right += w;
        }
    }
    return r;
}

QString Colore(qint32 c)
{
    // Dividing as double and flooring makes every negative value nonzero here, where integer
    // division would turn -1 into 0. So -1 gives "Col.255", while 32768 gives "R0-G128-B0".
    if (std::floor(double(c) / 16777216.0) != 0)
        return QStringLiteral("Col.%1").arg(c & 255);
    return QStringLiteral("R%1-G%2-B%3").arg(c & 255).arg((c / 256) & 255).arg(c / 65536);
}

QString effectsLetters(const FontEffects &e)
{
    QString s;
    if (e.Bold)
        s += QLatin1Char('B');
    if (e.Italic)
        s += QLatin1Char('I');
    if (e.Strikethrough)
        s += QLatin1Char('S');
    if (e.Underline)
        s += QLatin1Char('U');
    return s.isEmpty() ? s : QLatin1Char(' ') + s;
}

QString shortNumber(double v)
{
    // Sizes are single precision in the file; seven significant digits show them as typed.
    return QString::number(v, 'g', 7);
}

QString limitText(qint32 maxLength)
{
    if (maxLength <= 0)
        return QStringLiteral("NO Limits");
    return Locale::current().toString(qint64(maxLength)) + QStringLiteral(" Strokes");
}

namespace {

QString unicodeInitials(const QString &text)
{
    QString out = lowerUnits(text, FileForm::Unicode);
    bool atStart = true;
    for (qsizetype i = 0; i < out.size();) {
        int units = 1;
        const char32_t c = codePointAt(out, i, &units);
        // A mark matches neither branch and leaves atStart alone, so it does not break a word. Any
        // other non-letter starts a new one: "o'neil" becomes "O'Neil".
        if (QChar::isLetter(c)) {
            const char32_t t = atStart ? simpleTitle(c) : c;
            if (t != c && QChar::requiresSurrogates(t) == QChar::requiresSurrogates(c)) {
                if (units == 2) {
                    out[i] = QChar::highSurrogate(t);
                    out[i + 1] = QChar::lowSurrogate(t);
                } else {
                    out[i] = QChar(char16_t(t));
                }
            }
            atStart = false;
        } else if (!QChar::isMark(c)) {
            atStart = true;
        }
        i += units;
    }
    return out;
}

} // namespace

QString switchCase(const QString &text, int state, FileForm form)
{
    if (form == FileForm::Unicode) {
        switch (state) {
        case 0: return upperUnits(text, form);
        case 1: return lowerUnits(text, form);
        default: return unicodeInitials(text);
        }
    }
    switch (state) {
    case 0: return cp1252::toUpper(text);
    case 1: return cp1252::toLower(text);
    default: break;
    }
    // Lower case suffices because the text is lowered before the lookup. A character outside the
    // set counts as a word break, so "søn" becomes "SøN".
    static const QString letters = QStringLiteral(
        "abcdefghijklmnopqrtsuvwxyz\u00e0\u00e1\u00e2\u00e3\u00e4\u00e5\u00e6\u00e7\u00e8\u00e9"
        "\u00ea\u00eb\u00ec\u00ed\u00ee\u00ef\u00f1\u00f2\u00f3\u00f4\u00f5\u00f6\u00f9\u00fa"
        "\u00fb\u00fc\u00fd\u00ff");
    QString out = cp1252::toLower(text);
    bool atStart = true;
    for (QChar &ch : out) {
        if (letters.contains(ch)) {
            if (atStart)
                ch = QChar(cp1252::upperChar(ch.unicode()));
            atStart = false;
        } else {
            atStart = true;
        }
    }
    return out;
}

namespace {

QString withoutIni(QString name)
{
    if (name.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

const QChar Quote = QLatin1Char('"');

} // namespace

QString notePadLabel(const QString &fileName)
{
    QString s = fileName;
    // A doubled ampersand is drawn as one instead of marking a shortcut key: "R&D.ini" becomes
    // "R&&D".
    s.replace(QLatin1Char('&'), QLatin1String("&&"));
    return withoutIni(s);
}

QString notePadButtonCaption(int index, const QString &fileName, int buttonWidth,
                             const std::function<int(const QString &)> &measure)
{
    QString cap = QStringLiteral("&%1) ").arg(index + 1) + notePadLabel(fileName);
    QString shown = cap;
    // The dots go on a copy, so each pass drops one character of the name and not a dot. The loop
    // stops at four characters, which keeps a prefix such as "&1) " however narrow the button is.
    while (cap.size() > 4 && measure(shown) > buttonWidth - 9) {
        cap.chop(1);
        shown = cap + QStringLiteral("...");
    }
    return shown;
}

QString notePadToolTip(const QString &fileName)
{
    QString t = QStringLiteral(" Open the NotePad ") + Quote + withoutIni(fileName);
    // 59 characters and the dots make 62, so the closing quote and space bring the tip to 64 at
    // most.
    if (t.size() > 62)
        t = t.left(59) + QStringLiteral("...");
    return t + Quote + QLatin1Char(' ');
}

QString notePadMenuCaption(int index, const QString &fileName)
{
    QString m =
        QStringLiteral("&%1) Open the NotePad ").arg(index + 1) + Quote + notePadLabel(fileName);
    // The limit is 63 here because only the quote follows, again giving at most 64.
    if (m.size() >= 64)
        m = m.left(60) + QStringLiteral("...");
    return m + Quote;
}

QString ComuneV(const AlarmLines &scheduled)
{
    if (scheduled.isEmpty())
        return {};
    const QString first = scheduled.first().left(3);
    for (const QString &entry : scheduled)
        if (entry.left(3) != first)
            return {};
    return first;
}

bool alarmsActive(const NotePad &np)
{
    // Only the first list can switch alarms off. If its entries differ or it is empty, ComuneV
    // returns an empty string, and one entry in either list is enough.
    return ComuneV(np.AlarmLists[0]) != QLatin1String("OFF") &&
           np.AlarmLists[0].size() + np.AlarmLists[1].size() > 0;
}

} // namespace qel
