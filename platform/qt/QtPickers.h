// The font and colour dialogs of the desktop, over the window that is active when they open.
#pragma once

#include "platform/Pickers.h"

namespace qel {

class QtPickers final : public Pickers {
public:
    std::optional<FontPick> font(const QString &title, const FontPick &initial) override;
    std::optional<qint32> colour(const QString &title, qint32 initial) override;
};

} // namespace qel
