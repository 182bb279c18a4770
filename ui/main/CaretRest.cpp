/*
 * Sets the application's cursor flash time to 0 when the idle timer runs out, and puts back the
 * time read at construction on the next key, click or window activation.
 */
#include "CaretRest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace qel {

CaretRest::CaretRest(QObject *parent, int restAfterMs)
    : QObject(parent), flashTime_(QGuiApplication::styleHints()->cursorFlashTime())
{
    idle_.setSingleShot(true);
    idle_.setInterval(restAfterMs);
    connect(&idle_, &QTimer::timeout, this, [this] {
        // Where the desktop's caret does not blink there is nothing to stop or restore.
        if (flashTime_ <= 0)
            return;
        resting_ = true;
        QGuiApplication::styleHints()->setCursorFlashTime(0); // shown, not blinking
    });
    QCoreApplication::instance()->installEventFilter(this);
    idle_.start();
}

bool CaretRest::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::WindowActivate:
        if (resting_) {
            resting_ = false;
            QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
        }
        idle_.start();
        break;
    default: break;
    }
    // The filter only watches, so each event still reaches its receiver.
    return false;
}

} // namespace qel
