#pragma once

#include <QtGlobal>

namespace meshora {

// Module records: they live for the whole run, start at zero, and are shared by every window
// that uses them. The circuit and trigonometric screens keep their results in their own
// sessions (circuits/circuitsession.h, trig/trigsession.h); no shared record holds them.

struct Repostmode {
    qint16 forwardStep = 0;
    qint16 backwardStep = 0;
};

Repostmode& repostmode();

} // namespace meshora
