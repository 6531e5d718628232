/*
 * Pure interface that applies a bonus together with its resource stacks and removes it by bonus
 * type alone.
 */
#pragma once
// Takes the in-level bonuses.

#include "core/enums/BonusType.h"
#include "level/tasks/records/ResourceStack.h"

namespace level {

class IBonusProvider {
public:
    virtual ~IBonusProvider() = default;
    virtual void AppliedBonus(core::BonusType bonusType, const ResourceStacks& stacks) = 0;
    virtual void RemoveBonus(core::BonusType bonusType) = 0;
};

}  // namespace level
