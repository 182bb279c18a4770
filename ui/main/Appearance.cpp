/*
 * Turns a sheet's stored colours, font name, size and effects into Qt colours and fonts and puts
 * them on the widget that shows its text. applySheetLook resolves both colours with toQColor,
 * builds the font with fontOf and may pass it through drawnFont, which swaps a family that is not
 * installed for its first installed substitute. installFontSubstitutes registers such substitutes,
 * and drawnFont remembers its answer per family for the rest of the run, so the registration has
 * to come before a family is first looked up.
 */
#include "ui/main/Appearance.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <QWidget>

#include <iterator>

namespace qel {

QFont fontOf(const QString &name, double size, const FontEffects &e)
{
    QFont f(name.isEmpty() ? QStringLiteral("Courier New") : name);
    f.setPointSizeF(size > 0 ? size : 9);
    f.setBold(e.Bold);
    f.setItalic(e.Italic);
    f.setStrikeOut(e.Strikethrough);
    f.setUnderline(e.Underline);
    return f;
}

void applySheetLook(QWidget *box, const Sheet &s, bool installedFamily)
{
    QPalette pal = box->palette();
    // System colours are looked up in the application's palette, not the box's: after an earlier
    // call the box's Base and Text hold the previous sheet's colours, and a system colour would
    // pick those up.
    const QPalette desktop = QApplication::palette();
    pal.setColor(QPalette::Base, toQColor(s.BackColor, desktop));
    pal.setColor(QPalette::Text, toQColor(s.FontColor, desktop));
    box->setPalette(pal);
    const QFont f = fontOf(s.FontName, s.FontSize, s.Effects);
    box->setFont(installedFamily ? drawnFont(f) : f);
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"),
                                QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Monospace")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                                QStringLiteral("Serif")});
    for (const char *sans : {"Arial", "MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Verdana"})
        QFont::insertSubstitutions(QString::fromLatin1(sans),
                                   {QStringLiteral("Liberation Sans"),
                                    QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
}

QFont drawnFont(QFont f)
{
    static QSet<QString> installed; // lower case; the desktop's fonts, read once
    static QHash<QString, QString> drawn;
    const QString family = f.family();
    auto it = drawn.constFind(family);
    if (it == drawn.constEnd()) {
        if (installed.isEmpty())
            for (const QString &name : QFontDatabase::families())
                installed.insert(name.toLower());
        QString to = family;
        // With none of the substitutes installed, the name stays as it is and the choice is left
        // to the font system.
        if (!installed.contains(family.toLower())) {
            for (const QString &substitute : QFont::substitutes(family)) {
                if (installed.contains(substitute.toLower())) {
                    to = substitute;
                    break;
                }
            }
        }
        it = drawn.insert(family, to);
    }
    if (*it != family)
        f.setFamily(*it);
    return f;
}

QColor toQColor(qint32 colour, const QPalette &pal)
{
    // The lowest byte is red: 0x4080FF gives red 255, green 128, blue 64. Values outside this
    // range, negative ones included, go on to the table.
    if (colour >= 0 && colour <= 0xFFFFFF)
        return QColor(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
    using R = QPalette::ColorRole;
    // System colour indices in the desktop's palette terms.
    static const R roles[] = {R::Button,
                              R::Window,
                              R::Highlight,
                              R::Dark,
                              R::Window,
                              R::Base,
                              R::WindowText,
                              R::WindowText,
                              R::Text,
                              R::HighlightedText,
                              R::Light,
                              R::Mid,
                              R::Dark,
                              R::Highlight,
                              R::HighlightedText,
                              R::Button,
                              R::Dark,
                              R::PlaceholderText,
                              R::ButtonText,
                              R::Mid,
                              R::Light,
                              R::Shadow,
                              R::Midlight,
                              R::ToolTipText,
                              R::ToolTipBase};
    // Only the low byte counts: 0x80000005, negative as a qint32, gives index 5 and so Base. The
    // order of the table therefore matters, and an index of 25 or more falls back to Base.
    const int index = colour & 255;
    if (index < int(std::size(roles)))
        return pal.color(QPalette::Active, roles[index]);
    return pal.color(QPalette::Active, R::Base);
}

} // namespace qel
