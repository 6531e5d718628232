#pragma once
// A bonus took effect on a map object (also when a firework rocket hits).
// Declared by the bonus system's installer once it is built.

#include "core/enums/BonusType.h"

namespace platform::engine {
class SceneObject;
}

namespace meta {

struct BonusAppliedSignal {
    core::BonusType Type{};
    platform::engine::SceneObject* Target = nullptr;
};

}  // namespace meta
