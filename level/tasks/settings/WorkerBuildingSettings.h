#pragma once
// The designer record of a worker home: icon offsets over the building, the
// start positions of its workers, and the two skins they wear.

#include "core/text/EnumInfo.h"
#include "platform/engine/transform/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace level {

class WorkerSkinSettings;

struct WorkerBuildingSettings {
    struct StartPosition {
        enum class EState : int { Inside = 0, Outside = 1 };
        platform::engine::Vector3 position;
        EState state = EState::Inside;
    };

    std::vector<platform::engine::Vector3> WorkerIcons;
    std::vector<StartPosition> WorkerStartPositions;
    std::string SimpleSkinName;
    std::string SuperSkinName;
    std::shared_ptr<const WorkerSkinSettings> SimpleSkin;
    std::shared_ptr<const WorkerSkinSettings> SuperSkin;

    // Mirrors every icon offset horizontally (negates x).
    void ReverseIcon() {
        for (auto& icon : WorkerIcons) icon.x = -icon.x;
    }
};

}  // namespace level

CORE_ENUM_MEMBERS(level::WorkerBuildingSettings::StartPosition::EState, Inside, Outside)
