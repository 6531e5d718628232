/*
 * Builds one delivery in a single call and keeps no state of its own: it picks the current entry,
 * instantiates the taps, places and animates them, loads each with the entry's icon and stack, and
 * returns references by which the caller can track what is still uncollected.
 */
#include "level/interactables/states/supervan/SuperVanDelivery.h"

#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/tasks/records/ResourceStack.h"
#include "level/workers/ai/DropResources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

using platform::engine::Vector3;

std::vector<platform::engine::ObjectRef<ResourceTap>> SuperVanDelivery::SpawnResources(
    platform::di::DiContainer& container, const platform::engine::Template& tapResourcePrefab,
    const Vector3& spawnPosition, const std::vector<SuperVanResourcesSettings>& resources, int current) {
    std::vector<platform::engine::ObjectRef<ResourceTap>> made;
    // An index outside the list gives an empty answer, so nothing is instantiated and
    // resources[current] below stays in range.
    if (resources.empty() || current < 0 || current >= static_cast<int>(resources.size())) return made;
    const SuperVanResourcesSettings& entry = resources[current];
    // The list's size sets only the number of taps; their content comes from one entry. With three
    // entries and current 1, three taps appear at x offsets 0, 1 and 2, all holding resources[1].
    for (std::size_t i = 0; i < resources.size(); ++i) {
        auto& object = container.InstantiatePrefab(tapResourcePrefab);
        auto& placed = object.transform();
        placed.SetParent(nullptr);
        placed.SetPosition(spawnPosition + Vector3(static_cast<float>(i), 0, 0));
        placed.SetEulerAngles(Vector3(0, 0, 0));
        placed.SetLocalScale(Vector3(0.2f, 0.2f, 0.2f));
        platform::tween::Tween::Sequence()
            .Append(platform::tween::DOScale(placed, 1.2f, 0.2f))
            .Append(platform::tween::DOScale(placed, 0.8f, 0.2f))
            .Append(platform::tween::DOScale(placed, 1.0f, 0.2f))
            .SetTarget(&object);
        if (auto* tap = object.GetComponent<ResourceTap>()) {
            tap->SetOverrideIcon(entry.Sprite);
            auto drop = tap->GetDropResources();
            tap->SetResourceStack({ResourceStack(entry.Count, entry.Type)}, drop != nullptr && drop->AdditionalResources);
            made.emplace_back(tap);
        }
    }
    return made;
}

}  // namespace level
