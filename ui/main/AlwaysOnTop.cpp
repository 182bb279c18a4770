#include "ui/main/AlwaysOnTop.h"

#include "notepad/Session.h"
#include "ui/main/WindowFlags.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace qel {

namespace {
const char *const AlwaysTopmostProperty = "qelAlwaysTopmost";
}

void setStaysOnTop(QWidget *window, bool on)
{
    Qt::WindowFlags flags = window->windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    if (QWindow *handle = window->windowHandle()) {
        // QWidget::setWindowFlags re-creates a native window, which hides it and may move it;
        // the native window is told directly and the widget only records the flags.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

void markAlwaysTopmost(QWidget *window)
{
    window->setProperty(AlwaysTopmostProperty, true);
    setStaysOnTop(window, true);
}

bool isAlwaysTopmost(const QWidget *window)
{
    return window->property(AlwaysTopmostProperty).toBool();
}

void applyAlwaysOnTop(bool on)
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        // Menus, tool tips and the like belong to the window system's own layering.
        const Qt::WindowType type = w->windowType();
        if (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool)
            continue;
        if (!isAlwaysTopmost(w))
            setStaysOnTop(w, on);
    }
}

bool alwaysOnTopCommand(Session &session, const WindowFlags &flags)
{
    const bool on = !session.notepad.AlwaysOnTop;
    session.notepad.AlwaysOnTop = on;
    applyAlwaysOnTop(on);
    if (!flags.SheetDisplayPending)
        session.notepad.UnsavedChanges = true;
    return on;
}

void applyTrackSizes(QWidget *window, QSize minTrackSize, QSize maxTrackSize)
{
    // Qt limits the inner size; the limits are for the whole window.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize least = (minTrackSize - frame).expandedTo(QSize(0, 0));
    const QSize most = (maxTrackSize - frame).expandedTo(least);
    if (window->minimumSize() != least)
        window->setMinimumSize(least);
    if (window->maximumSize() != most)
        window->setMaximumSize(most);
}

} // namespace qel
