#pragma once
// One worker's icon over its home: two child looks, enabled (free) and
// disabled (busy), each with a sprite renderer. Enable and Disable show one
// look and set State; Unvisible hides both and keeps State. An icon whose
// looks are not set (bad level data) logs an error naming it and shows
// nothing.

#include "core/text/EnumInfo.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"

namespace platform::engine {
class SceneObject;
}

namespace level {

struct IconStack;

class WorkerIcon : public platform::engine::Behaviour {
public:
    enum class EState : int { Disable = 0, Enable = 1 };

    // Designer.
    platform::engine::SceneObject* _enable = nullptr;
    platform::engine::SceneObject* _disable = nullptr;
    EState State = EState::Disable;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void SetParametrs(const platform::engine::Vector3& position, const IconStack& iconStack);
    void SetPosition(const platform::engine::Vector3& position);
    void SetIcon(const IconStack& iconStack);
    void Enable();
    void Disable();
    void Unvisible();

private:
    bool HasLooks() const;
    void Show(bool enabled);
};

}  // namespace level

CORE_ENUM_MEMBERS(level::WorkerIcon::EState, Disable, Enable)
