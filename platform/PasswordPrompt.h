// Asking for the password of an encrypted NotePad.
#pragma once

#include <QString>

#include <optional>

namespace qel {

class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    // caption is the window caption to show; nothing is returned when the user cancelled
    // or confirmed an empty box.
    virtual std::optional<QString> askPassword(const QString &caption) = 0;
};

} // namespace qel
