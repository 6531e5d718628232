#pragma once
// The seats of a trolley (indexed by the worker's index) and the clips they
// play as a worker gets in and out.

#include "level/workers/teleports/TrolleyWorkerAnimationHandler.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string>
#include <vector>

namespace platform::engine {
class FieldVisitor;
}

namespace level {

struct TrolleyAnimation {
    std::vector<platform::engine::ObjectRef<TrolleyWorkerAnimationHandler>> AnimationHandlers;
    std::string EnterAnimation;
    std::string ExitAnimation;
};

void DescribeFields(platform::engine::FieldVisitor& fields, TrolleyAnimation& record);

}  // namespace level
