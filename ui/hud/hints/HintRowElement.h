#pragma once
// The common part of hint rows and row items (pooled template instances):
// placement under the parent they are spawned for, right after its first
// child, and a spawn serial so an icon answer that arrives after the item
// was returned and handed out again is dropped.

#include "level/tasks/records/EResourceType.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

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

private:
    template <class Ask>
    void Load(platform::ui::Image* image, Ask ask);

    int _spawnSerial = 0;
};

}  // namespace ui
