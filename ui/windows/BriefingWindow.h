#pragma once
// The level briefing window (start or retry a level), opened without
// parameters or with one WindowParams.

#include "core/enums/BoosterType.h"

#include <optional>
#include <string_view>

namespace ui {

struct BriefingWindow {
    static constexpr std::string_view ClassName = "BriefingWindow";

    // The booster last advised for a level; also the profile's record.
    struct BriefingRecommendedBooster {
        int Level = -1;
        core::BoosterType BoosterType = core::BoosterType::None;
    };

    struct WindowParams {
        bool IsChallenge = false;
        std::optional<BriefingRecommendedBooster> RecommendedBooster;
        int HeaderLevelNumber = 0;
    };
};

}  // namespace ui
