// The Rename sequence of a tab, for the tab pop-up's Rename command and the Options window's tab
// list: the input box, the answer cleaned up, the beep and the notice of what was left out.
#pragma once

#include "notepad/NotePad.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

namespace qel {

struct Services;
struct Session;

// Asks for a new caption in the input box titled `title`, starting from `caption`, its corner at
// `corner` on the screen (pixels). The answer is cleaned up as renameCaption does: a beep when it
// had to be cut to 64 characters, a notice of the characters a NotePad file cannot hold.
// `closed` runs as soon as the input box is gone, whatever the answer. Nothing when the user
// cancelled or the answer leaves the caption unchanged.
// Characters beyond the code page bring the question of the form when it is due; its answer
// switches `workingForm` (the Options window's copy), or the NotePad itself without one.
std::optional<QString> askTabCaption(Services &services, Session &session, const QString &title,
                                     const QString &caption, QPoint corner,
                                     const std::function<void()> &closed = {},
                                     FileForm *workingForm = nullptr);

} // namespace qel
