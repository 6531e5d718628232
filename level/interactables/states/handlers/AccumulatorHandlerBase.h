#pragma once
// What the accumulator view handlers share: the state they serve (the first
// BaseState on their object or above, which must provide accumulation) and
// the log line when it does not.

#include "level/tasks/records/ResourceStack.h"
#include "platform/engine/objects/Behaviour.h"

#include <string_view>

namespace level {

class BaseState;
class IAccumulatorProvider;

class AccumulatorHandlerBase : public platform::engine::Behaviour {
protected:
    // Finds the state; false (logged with `who` and the scene path) when it
    // does not provide accumulation.
    bool FindAccumulator(std::string_view who);
    // The first stack of the type; nullptr when the type needs nothing more.
    static const ResourceStack* Find(const ResourceStacks& stacks, EResourceType type);

    BaseState* _parentBaseState = nullptr;
    IAccumulatorProvider* _parentProvider = nullptr;
};

}  // namespace level
