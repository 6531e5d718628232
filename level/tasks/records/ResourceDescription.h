#pragma once
// Groups of resource types that the level treats apart.

#include "level/tasks/records/EResourceType.h"

namespace level {

class ResourceDescription {
public:
    // Rewards and boosts rather than building materials: HardGem, Time and
    // EnergyDrink. The end-of-level collection leaves them out.
    static bool IsMetaResource(EResourceType resourceType) {
        return resourceType == EResourceType::HardGem || resourceType == EResourceType::Time ||
               resourceType == EResourceType::EnergyDrink;
    }
    static bool IsCustomPipelineResource(EResourceType resourceType) { return resourceType == EResourceType::Flour; }
};

}  // namespace level
