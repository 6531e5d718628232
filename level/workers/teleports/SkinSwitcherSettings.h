#pragma once
// The skins a skin switcher gives one worker type, by the side it heads to.
// The skins are given by code, as a worker building's are.

#include "level/workers/worker/EWorkerType.h"

#include <memory>

namespace platform::engine {
class FieldVisitor;
}

namespace level {

class WorkerSkinSettings;

struct SkinSwitcherSettings {
    EWorkerType WorkerType = EWorkerType::Worker;
    std::shared_ptr<const WorkerSkinSettings> BlueSimpleSkin;
    std::shared_ptr<const WorkerSkinSettings> BlueSuperSkin;
    std::shared_ptr<const WorkerSkinSettings> RedSimpleSkin;
    std::shared_ptr<const WorkerSkinSettings> RedSuperSkin;
};

void DescribeFields(platform::engine::FieldVisitor& fields, SkinSwitcherSettings& record);

}  // namespace level
