// The desktop's theme sounds (the freedesktop sound theme's names), played through its sound
// server with libcanberra. The library is loaded when the first sound plays, so a start pays
// nothing for it; a build without it, or a desktop without a sound server, plays nothing here.
#pragma once

namespace qel {

// Starts the theme's sound `eventId` ("bell", "alarm-clock-elapsed") and returns at once; false
// when it cannot play (no library, no sound server, no such sound), so that the caller can fall
// back on the X bell.
bool playThemeSound(const char *eventId, const char *description);

} // namespace qel
