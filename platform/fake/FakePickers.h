// The font and colour dialogs for tests: scripted answers (cancelled when none is left) and the
// titles and starting values they were opened with.
#pragma once

#include "../Pickers.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

namespace qel::fake {

class FakePickers final : public Pickers {
public:
    QQueue<std::optional<FontPick>> fonts;
    QQueue<std::optional<qint32>> colours;
    QStringList titles;
    QList<FontPick> fontInitials;
    QList<qint32> colourInitials;
    std::function<void()> onOpen; // looks at the windows while a dialog is up

    std::optional<FontPick> font(const QString &title, const FontPick &initial) override
    {
        titles.append(title);
        fontInitials.append(initial);
        if (onOpen)
            onOpen();
        return fonts.isEmpty() ? std::nullopt : fonts.dequeue();
    }
    std::optional<qint32> colour(const QString &title, qint32 initial) override
    {
        titles.append(title);
        colourInitials.append(initial);
        if (onOpen)
            onOpen();
        return colours.isEmpty() ? std::nullopt : colours.dequeue();
    }
};

} // namespace qel::fake
