#pragma once
// Puts the worker at a point: it finishes in the frame it starts, and the
// move happens when the queue stops it (z is kept).

#include "level/workers/ai/AITask.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/transform/Vector2.h"

namespace level {

class AITeleportToPositionTask : public AITask {
public:
    class Factory : public platform::di::PlaceholderFactory<AITeleportToPositionTask, platform::engine::Vector2> {};

    explicit AITeleportToPositionTask(const platform::engine::Vector2& target) : _target(target) {}

    void Stop(IAIFacade& aiFacade) override;

private:
    platform::engine::Vector2 _target;
};

}  // namespace level
