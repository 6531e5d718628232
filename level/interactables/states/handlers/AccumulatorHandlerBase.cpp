/*
 * Finds the accumulating state a handler serves and searches stack lists by resource type.
 * Handlers call FindAccumulator first and go on only if it succeeds.
 */
#include "level/interactables/states/handlers/AccumulatorHandlerBase.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/providers/IAccumulatorProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

#include <string>

namespace level {

bool AccumulatorHandlerBase::FindAccumulator(std::string_view who) {
    _parentBaseState = GetComponentInParent<BaseState>(true);
    // The provider is the same object seen through its other interface. The cast of a null state
    // gives null, so one check covers both failures; a state that is no provider still stays in
    // _parentBaseState.
    _parentProvider = dynamic_cast<IAccumulatorProvider*>(_parentBaseState);
    if (_parentProvider != nullptr) return true;
    const auto* parent = transform().parent();
    const std::string parentName = parent != nullptr ? parent->gameObject().name() : std::string();
    core::LogSystem::Error(std::string(who) + " " + gameObject().name() + " on " + parentName +
                               " do not exists IAccumulatorProvider in parent",
                           core::GameObjectExtensions::GetScenePath(gameObject()));
    return false;
}

// The result points into the given list, so it holds only while that list lives unchanged.
const ResourceStack* AccumulatorHandlerBase::Find(const ResourceStacks& stacks, EResourceType type) {
    for (const auto& stack : stacks) {
        if (stack.ResourceType == type) return &stack;
    }
    return nullptr;
}

}  // namespace level
