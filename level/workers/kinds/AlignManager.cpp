/*
 * Keeps a list of entities without duplicates and derives each one's z when asked. The list holds
 * plain pointers it does not own, so an entity must unregister before it is destroyed.
 */
#include "level/workers/kinds/AlignManager.h"

#include "level/tasks/entities/MapEntity.h"
#include "platform/engine/transform/Transform.h"

#include <algorithm>

namespace level {

void AlignManager::Register(MapEntity& entity) {
    // Registering again adds no second entry but still realigns.
    if (!IsRegistered(entity)) _entities.push_back(&entity);
    Realign(entity);
}

void AlignManager::Realign(MapEntity& entity) {
    platform::engine::Transform& transform = entity.GetTransform();
    platform::engine::Vector3 position = transform.position();
    // With y = 3 and layer 2, z becomes 3 - 40 = -37.
    position.z = position.y - 20.0f * static_cast<float>(static_cast<int>(entity.GetVirtualSortingLayer()));
    transform.SetPosition(position);
}

void AlignManager::Unregister(MapEntity& entity) {
    _entities.erase(std::remove(_entities.begin(), _entities.end(), &entity), _entities.end());
}

bool AlignManager::IsRegistered(const MapEntity& entity) const {
    return std::find(_entities.begin(), _entities.end(), &entity) != _entities.end();
}

}  // namespace level
