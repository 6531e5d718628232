#pragma once
// Two process-wide cyclic sequences that spread a group of walkers around a
// point: eight unit directions (each the previous turned by 225 degrees, so
// neighbours never follow each other) and ten start delays 0.135 s apart.
// Every call takes the head and puts it back at the tail, so all callers
// share one cycle. Main thread only; nothing resets them.

#include "platform/engine/transform/Vector3.h"

namespace core {

class SequencesValueHelper {
public:
    static platform::engine::Vector3 NextValueOnRound();
    static float NextValueDelay();
};

}  // namespace core
