// The system clipboard's plain text. Text crossing this boundary uses CR LF on our side.
#pragma once

#include <QString>

namespace qel {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual void clear() = 0;
    // False where the desktop shows the clipboard only to the focused window, so that a history
    // records nothing while Qel is hidden.
    virtual bool readsWhileHidden() const { return true; }
};

} // namespace qel
