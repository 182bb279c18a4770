// The system clipboard's plain text. Text crossing this boundary uses CR LF on our side.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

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
    // Whether the desktop tells of every change of the clipboard (to watchChanges); where it
    // does not, the clipboard must be looked at regularly.
    virtual bool notifiesChanges() const { return false; }
    // Calls changed whenever the clipboard's content changes, and when notifiesChanges() turns
    // false, for as long as context lives.
    virtual void watchChanges(QObject *context, std::function<void()> changed)
    {
        Q_UNUSED(context);
        Q_UNUSED(changed);
    }
};

} // namespace qel
