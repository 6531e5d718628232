#pragma once
// Depth sorting of map entities: an entity's z follows its y and its virtual
// sorting layer (z = y - 20 x layer), so lower objects and higher layers draw
// in front. Entities register when they initialise and leave when destroyed;
// Realign sorts one again after it moved or changed its layer.

#include <vector>

namespace level {

class MapEntity;

class AlignManager {
public:
    void Register(MapEntity& entity);
    void Realign(MapEntity& entity);
    void Unregister(MapEntity& entity);
    bool IsRegistered(const MapEntity& entity) const;

private:
    std::vector<MapEntity*> _entities;
};

}  // namespace level
