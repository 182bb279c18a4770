// The desktop's font and colour dialogs.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace qel {

// Colours here are RGB values as the NotePad stores them: 0x00BBGGRR.
struct FontPick {
    QString name;
    double size = 9; // points
    bool bold = false, italic = false, strikeout = false, underline = false;
    qint32 colour = 0;
    friend bool operator==(const FontPick &, const FontPick &) = default;
};

class Pickers {
public:
    virtual ~Pickers() = default;
    // Nothing when cancelled. The dialogs list only fonts the desktop has; a starting font it
    // lacks shows as its nearest match.
    virtual std::optional<FontPick> font(const QString &title, const FontPick &initial) = 0;
    virtual std::optional<qint32> colour(const QString &title, qint32 initial) = 0;
};

} // namespace qel
