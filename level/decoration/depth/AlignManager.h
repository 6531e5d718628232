#pragma once
// Depth sorting of map objects: z = y - LayerSize x layer, so a lower object
// and a higher layer draw in front (a smaller z is nearer the viewer).
//
// Protocol: a map object calls Register when its container initialises it
// (it is aligned at once and, unless its scene object is static, listed) and
// Unregister when it is destroyed (the first listing goes). LateTick, once per
// frame after the ticks, realigns each listed object whose transform changed
// and clears that flag. Entries are weak: an object destroyed while still
// listed (a second registration) is dropped in the next late tick, never
// touched. Registration during the late tick first counts in the next one.

#include "platform/di/Inject.h"
#include "platform/di/ILateTickable.h"
#include "platform/engine/objects/Object.h"

#include <cstddef>
#include <vector>

namespace platform::engine {
class Transform;
}

namespace level {

class IAlignableEntity;

class AlignManager : public platform::di::ILateTickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ILateTickable>;

    static constexpr float LayerSize = 20.0f;

    void Register(IAlignableEntity& entity);
    void Unregister(IAlignableEntity& entity);
    void Realign(IAlignableEntity& entity);
    void LateTick() override;

    // How often the entity is listed (0 when not, or only once aligned as static).
    int CountOf(const IAlignableEntity& entity) const;
    std::size_t ListedCount() const;

private:
    struct Entry {
        IAlignableEntity* entity = nullptr;
        platform::engine::Transform* transform = nullptr;
        // Set for a listing that may outlive its object (checked each pass);
        // empty for a map entity's single listing, which it unregisters.
        platform::engine::ObjectId id;
    };
    bool IsLive(const Entry& entry) const;
    void Compact();

    std::vector<Entry> _alignableEntities;
    bool _walking = false;
    bool _hasHoles = false;
};

}  // namespace level
