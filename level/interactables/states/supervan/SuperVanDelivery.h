#pragma once
// One delivery of the production van: as many tap drops as the van has
// delivery entries, all of the current entry, one world unit apart along x
// from the spawn point, each popping in (scale 0.2, then 1.2, 0.8 and 1 in
// 0.2 s each). Shared by the van state and its sub-level handler.

#include "level/tasks/records/EResourceType.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class Template;
}

namespace level {

class ResourceTap;

struct SuperVanResourcesSettings {
    EResourceType Type = EResourceType::Food;
    std::int32_t Count = 0;
    // The icon shown on the dropped tap.
    std::string Sprite;
};

class SuperVanDelivery {
public:
    // Drops taps of resources[current]; nothing without a template, a
    // container or entries. The answer holds the taps made.
    static std::vector<platform::engine::ObjectRef<ResourceTap>> SpawnResources(
        platform::di::DiContainer& container, const platform::engine::Template& tapResourcePrefab,
        const platform::engine::Vector3& spawnPosition, const std::vector<SuperVanResourcesSettings>& resources,
        int current);
};

}  // namespace level
