#pragma once

namespace qel {

class Sound {
public:
    virtual ~Sound() = default;
    // The short warning of a refused key or command, an error.
    virtual void beep() = 0;
    // An alarm rings.
    virtual void alarm() = 0;
};

} // namespace qel
