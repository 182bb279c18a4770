#include "platform/qt/ThemeSound.h"

#ifdef QEL_HAVE_CANBERRA

#include <canberra.h>
#include <dlfcn.h>

namespace qel {

namespace {

// The few entry points of libcanberra, looked up in the library loaded at the first sound.
struct Canberra {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_set_driver) setDriver = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    bool loaded = false;

    Canberra()
    {
        void *lib = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return;
        create = reinterpret_cast<decltype(create)>(dlsym(lib, "ca_context_create"));
        setDriver = reinterpret_cast<decltype(setDriver)>(dlsym(lib, "ca_context_set_driver"));
        changeProps =
            reinterpret_cast<decltype(changeProps)>(dlsym(lib, "ca_context_change_props"));
        open = reinterpret_cast<decltype(open)>(dlsym(lib, "ca_context_open"));
        play = reinterpret_cast<decltype(play)>(dlsym(lib, "ca_context_play"));
        destroy = reinterpret_cast<decltype(destroy)>(dlsym(lib, "ca_context_destroy"));
        loaded = create && setDriver && changeProps && open && play && destroy;
        // The library stays loaded for the program's life: its sound server thread may run.
    }
};

class Player {
public:
    bool play(const char *eventId, const char *description)
    {
        static const Canberra ca;
        if (!ca.loaded || !connect(ca))
            return false;
        if (ca.play(context_, 0, CA_PROP_EVENT_ID, eventId, CA_PROP_EVENT_DESCRIPTION, description,
                    CA_PROP_CANBERRA_CACHE_CONTROL, "volatile", nullptr) == CA_SUCCESS)
            return true;
        // The server may have gone: the next sound connects afresh.
        ca.destroy(context_);
        context_ = nullptr;
        return false;
    }

private:
    // Only the desktop's sound server: libcanberra's other outputs would take the sound card
    // from it or play nowhere. A server started later is found at the next sound.
    bool connect(const Canberra &ca)
    {
        if (context_)
            return true;
        ca_context *c = nullptr;
        if (ca.create(&c) != CA_SUCCESS)
            return false;
        if (ca.setDriver(c, "pulse") != CA_SUCCESS ||
            ca.changeProps(c, CA_PROP_APPLICATION_NAME, "Qel", CA_PROP_APPLICATION_ID,
                           "org.example.qel", CA_PROP_APPLICATION_ICON_NAME, "qel",
                           nullptr) != CA_SUCCESS ||
            ca.open(c) != CA_SUCCESS) {
            ca.destroy(c);
            return false;
        }
        context_ = c;
        return true;
    }

    ca_context *context_ = nullptr;
};

} // namespace

bool playThemeSound(const char *eventId, const char *description)
{
    static Player player;
    return player.play(eventId, description);
}

} // namespace qel

#else

namespace qel {

bool playThemeSound(const char *, const char *)
{
    return false;
}

} // namespace qel

#endif
