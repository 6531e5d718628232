#pragma once
// An ITaskTarget for one Worker by Tap on the main level, free of cost and
// always open to input. The scene object is left to the double's own
// component.

#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/worker/EWorkerType.h"
#include "platform/engine/objects/SceneObject.h"

#include <cstdint>
#include <string>

namespace test_support {

class StubTaskTarget : public level::ITaskTarget {
public:
    level::EWorkerType GetWorkerType() override { return level::EWorkerType::Worker; }
    level::EHandleType GetHandleType() override { return level::EHandleType::Tap; }
    level::ESubLevelType GetSubLevelType() override { return level::ESubLevelType::Main; }
    std::int32_t GetWorkerCount() override { return 1; }
    level::ResourceStacks GetRequireResourceStack() override { return {}; }
    bool IsInputAvailable() override { return true; }
    std::string GetAchievementTag() override { return {}; }
};

// The stub target standing at a scene object, for effects placed on it.
class ObjectTaskTarget final : public StubTaskTarget {
public:
    explicit ObjectTaskTarget(platform::engine::SceneObject& object) : object(object) {}
    platform::engine::SceneObject* GetGameObject() override { return &object; }
    platform::engine::SceneObject& object;
};

}  // namespace test_support
