/*
 * Keeps the z of listed objects in step with their y and layer. Register aligns an object and
 * lists it, LateTick realigns those whose transform is marked as changed, and Unregister takes one
 * listing away. Entries hold raw pointers, so IsLive decides whether an entry may be used before
 * its pointers are followed. While LateTick walks the list, a removal only empties the entry, and
 * Compact erases such holes afterwards.
 */
#include "level/decoration/depth/AlignManager.h"

#include "level/decoration/depth/IAlignableEntity.h"
#include "level/tasks/entities/MapEntity.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

#include <algorithm>

namespace level {

namespace {

// An entity that is no engine Object gets the default id.
platform::engine::ObjectId IdOf(IAlignableEntity& entity) {
    const auto* object = dynamic_cast<const platform::engine::Object*>(&entity);
    return object != nullptr ? object->instanceId() : platform::engine::ObjectId{};
}

// A map entity unregisters itself when destroyed, so a single listing of it
// never goes stale and needs no liveness check each frame; a second listing
// (which survives that one Unregister) and any other kind of entity are
// checked.
bool NeedsCheck(IAlignableEntity& entity, bool listedAlready) {
    return listedAlready || dynamic_cast<MapEntity*>(&entity) == nullptr;
}

}  // namespace

void AlignManager::Register(IAlignableEntity& entity) {
    Realign(entity);
    platform::engine::Transform& transform = entity.GetTransform();
    if (transform.gameObject().isStatic()) return;
    // Counted before the push below, so that a map entity's second listing is seen as such and
    // gets an id to check.
    const bool listed = CountOf(entity) > 0;
    _alignableEntities.push_back(
        {&entity, &transform, NeedsCheck(entity, listed) ? IdOf(entity) : platform::engine::ObjectId{}});
}

void AlignManager::Unregister(IAlignableEntity& entity) {
    if (entity.GetTransform().gameObject().isStatic()) return;
    // Only the first live listing goes; an entity registered twice stays listed once.
    const auto found = std::find_if(_alignableEntities.begin(), _alignableEntities.end(),
                                    [&](const Entry& entry) { return entry.entity == &entity && IsLive(entry); });
    if (found == _alignableEntities.end()) return;
    // LateTick walks by index up to a count taken beforehand, so erasing here would shift entries
    // under it and let it run past the end.
    if (_walking) {
        found->entity = nullptr;
        _hasHoles = true;
    } else {
        _alignableEntities.erase(found);
    }
    // What stays listed of it may outlive it: checked from now on.
    const platform::engine::ObjectId id = IdOf(entity);
    for (Entry& entry : _alignableEntities) {
        if (entry.entity == &entity) entry.id = id;
    }
}

void AlignManager::Realign(IAlignableEntity& entity) {
    platform::engine::Transform& transform = entity.GetTransform();
    platform::engine::Vector3 position = transform.position();
    // At y = 3 on layer 2, z is 3 - 20 * 2 = -37; at y = 5 on the same layer it is -35, which is
    // farther from the viewer.
    position.z = position.y - LayerSize * static_cast<float>(entity.GetVirtualSortingLayer());
    transform.SetPosition(position);
}

bool AlignManager::IsLive(const Entry& entry) const {
    if (entry.entity == nullptr) return false;
    // Generation 0 marks a listing that needs no check; any other id is looked up without touching
    // the object.
    return entry.id.generation == 0 || platform::engine::detail::IsAlive(entry.id);
}

void AlignManager::LateTick() {
    _walking = true;
    // Entries added by a realignment wait for the next pass.
    const std::size_t count = _alignableEntities.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = _alignableEntities[i];
        // This test comes before the transform is read, because a dead entry's pointers may
        // dangle.
        if (!IsLive(entry)) {
            entry.entity = nullptr;
            _hasHoles = true;
            continue;
        }
        if (!entry.transform->hasChanged()) continue;
        Realign(*entry.entity);
        // Cleared after Realign, so that a change mark left by its own SetPosition doesn't cause
        // another alignment in the next pass.
        entry.transform->SetHasChanged(false);
    }
    _walking = false;
    if (_hasHoles) Compact();
}

void AlignManager::Compact() {
    std::erase_if(_alignableEntities, [](const Entry& entry) { return entry.entity == nullptr; });
    _hasHoles = false;
}

// Comparing addresses alone could match a dead listing whose memory a new object now occupies;
// IsLive rules that out for listings with an id.
int AlignManager::CountOf(const IAlignableEntity& entity) const {
    return static_cast<int>(std::count_if(_alignableEntities.begin(), _alignableEntities.end(), [&](const Entry& entry) {
        return entry.entity == &entity && IsLive(entry);
    }));
}

std::size_t AlignManager::ListedCount() const {
    return static_cast<std::size_t>(std::count_if(_alignableEntities.begin(), _alignableEntities.end(),
                                                  [&](const Entry& entry) { return IsLive(entry); }));
}

}  // namespace level
