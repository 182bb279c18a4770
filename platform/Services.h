// The platform services. The owner of the run-time state holds the program's set, filled with the
// desktop's implementations at start; tests fill theirs with fakes. The core reaches the desktop
// only through these pointers, handed to it by reference.
#pragma once

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
#include "platform/Notices.h"
#include "platform/PasswordPrompt.h"
#include "platform/Shell.h"
#include "platform/Sound.h"

namespace qel {

struct Services {
    Dialogs *dialogs = nullptr;
    Clock *clock = nullptr;
    Clipboard *clipboard = nullptr;
    Sound *sound = nullptr;
    Shell *shell = nullptr;
    PasswordPrompt *passwordPrompt = nullptr;
    DesktopTraits desktop;
    Notices *notices = nullptr;
};

} // namespace qel
