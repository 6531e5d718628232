#pragma once
// The pre-level booster as it reaches the map objects at level start: the
// booster handler passes each chosen booster's scene settings to every
// interactable that takes boosters.

#include "core/enums/BoosterType.h"
#include "level/tasks/records/ResourceStack.h"

#include <vector>

namespace meta {

class BoosterSceneHandler {
public:
    struct Settings {
        core::BoosterType BoosterType = core::BoosterType::None;
        level::ResourceStacks Resources;
        std::vector<float> FloatParams;
    };
};

}  // namespace meta
