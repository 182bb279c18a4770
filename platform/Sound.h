/*
 * Declares the one-method interface through which a beep is sounded.
 */
#pragma once

namespace qel {

class Sound {
public:
    virtual ~Sound() = default;
    virtual void beep() = 0;
};

} // namespace qel
