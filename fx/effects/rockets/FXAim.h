#pragma once
// The aim marker of the fireworks strike (a template's component, no data).

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"

namespace fx {

class FXAim : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<FXAim> {};
};

}  // namespace fx
