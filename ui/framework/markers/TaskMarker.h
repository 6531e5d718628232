#pragma once
// The numbered marker over a task's target. Reinitialize (target, status,
// order) moves it onto the target's marker point (the target object's
// position when the target gives none) and paints it: in Multiclick mode
// blue with order + 1 while the task is Pending, green with order + 1 once a
// worker has taken it; in Normal mode always blue, without a number.

#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/tasks/ETaskStatus.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

namespace level {
class ITaskTarget;
}
namespace platform::engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace platform::engine

namespace ui {

class TaskMarker : public platform::engine::Behaviour {
public:
    class TaskMarkerPool
        : public platform::di::ComponentMemoryPool<TaskMarker, level::ITaskTarget*, level::ETaskStatus, int> {};

    platform::engine::ObjectRef<platform::engine::SpriteRenderer> Blue;
    platform::engine::ObjectRef<platform::engine::SpriteRenderer> Green;
    platform::engine::ObjectRef<platform::engine::TextRenderer> Number;
    platform::engine::ObjectRef<platform::engine::TextRenderer> NumberGreen;

    void Reinitialize(level::ITaskTarget* target, level::ETaskStatus status, int order);

    level::TaskManager::ETaskManagerMode Mode() const { return _mode; }
    void SetMode(level::TaskManager::ETaskManagerMode mode) { _mode = mode; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    level::TaskManager::ETaskManagerMode _mode = level::TaskManager::ETaskManagerMode::Multiclick;
};

}  // namespace ui
