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
    // Calls changed whenever the clipboard's content changes, for as long as context lives.
    // False when the platform does not say so: the clipboard must then be looked at regularly.
    virtual bool watchChanges(QObject *context, std::function<void()> changed)
    {
        Q_UNUSED(context);
        Q_UNUSED(changed);
        return false;
    }
};

} // namespace qel
