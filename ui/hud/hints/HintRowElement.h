#pragma once
// The common part of hint rows and row items (pooled template instances):
// placement under the parent they are spawned for, right after its first
// child, and the icon: the locator keeps no cache, so an item keeps the icon
// of the resource (or worker kind) it asked for last, answered or on its
// way, also an empty answer (no icon ships for it), and asks again only for
// another one. Of several answers only the last request's is shown: one that
// arrives after the item asked for another icon is dropped.

#include "level/tasks/records/EResourceType.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <cstdint>

namespace platform::engine {
class Transform;
}
namespace platform::ui {
class Image;
}
namespace level {
enum class EWorkerType : int;
}

namespace ui {

class IUIIconLocator;

class HintRowElement : public platform::engine::Behaviour {
public:
    int SpawnSerial() const { return _spawnSerial; }

protected:
    // Re-parented without keeping the world position, then sibling 1.
    void Place(platform::engine::Transform* parent);
    // The answer becomes the image's sprite, unless this item has been
    // spawned again (or destroyed) meanwhile.
    void LoadResourceIcon(IUIIconLocator* locator, platform::ui::Image* image, level::EResourceType type);
    void LoadWorkerIcon(IUIIconLocator* locator, platform::ui::Image* image, level::EWorkerType type);
    // The image was given its sprite some other way: the next load asks again.
    void ForgetIcon();

private:
    enum class IconKind : std::uint8_t { None, Resource, Worker };
    template <class Ask>
    void Load(platform::ui::Image* image, IconKind kind, int value, Ask ask);

    int _spawnSerial = 0;
    int _iconRequest = 0;  // grows with each request; older answers are dropped
    IconKind _iconKind = IconKind::None;
    int _iconValue = 0;
};

}  // namespace ui
