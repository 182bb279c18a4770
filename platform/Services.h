// The program's one set of platform services. The application installs the real ones at start;
// tests install fakes. The core reaches the desktop only through these pointers.
#pragma once

#include "Clipboard.h"
#include "Clock.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "PasswordPrompt.h"
#include "Shell.h"
#include "Sound.h"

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
