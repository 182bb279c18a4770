// The program's one set of platform services. The application installs the real ones at start;
// tests install fakes. The core reaches the desktop only through these pointers.
#pragma once

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Dialogs.h"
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
};

inline Services &services()
{
    static Services s;
    return s;
}

} // namespace qel
