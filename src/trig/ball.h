#pragma once

#include <arb.h>

namespace meshora {

// An Arb ball, held for the length of a computation.
struct Ball {
    Ball() { arb_init(value); }
    ~Ball() { arb_clear(value); }
    Ball(const Ball&) = delete;
    Ball& operator=(const Ball&) = delete;
    arb_t value;
};

} // namespace meshora
