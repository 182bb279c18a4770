// Notices on the desktop's notification service: what the desktop shell shows in its bubbles and
// keeps in its list, on every workspace, where a window of the program may not come to the front.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace qel {

struct Notice {
    QString summary;
    QString body; // plain text, lines separated by LF
};

class Notices {
public:
    virtual ~Notices() = default;
    // Shows an urgent notice with the program's icon; `picked` runs when the user picks it, as
    // long as `context` lives. It replaces the notice shown before. Where the desktop has no
    // notification service nothing happens.
    virtual void show(const Notice &notice, QObject *context, std::function<void()> picked) = 0;
    // Takes the notice shown back, if there is one.
    virtual void withdraw() = 0;
};

} // namespace qel
