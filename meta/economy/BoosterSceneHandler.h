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

    // The boosters applied to this level, with their scene settings.
    std::vector<Settings> AppliedBoosters;

    // The applied booster's settings; nullptr when it was not applied.
    const Settings* GetBoosterSettings(core::BoosterType boosterType) const {
        for (const Settings& settings : AppliedBoosters) {
            if (settings.BoosterType == boosterType) return &settings;
        }
        return nullptr;
    }
};

}  // namespace meta
