#pragma once
// One flying goal icon on the level's game canvas: the first image below
// its object shows the goal's icon, asked from the icon locator when the
// icon is spawned (it arrives when it arrives; the flight does not wait).

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>
#include <string>

namespace platform::ui {
class Image;
}
namespace ui {
class IUIIconLocator;
}

namespace fx {

class FXFlyingGoal : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<FXFlyingGoal, platform::engine::Vector3, std::string> {
    protected:
        void OnDespawned(FXFlyingGoal* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct(ui::IUIIconLocator* uiIconLocator);
    // Spawned: on, at the position, opaque white, scale 1, the icon asked for.
    virtual void Reinitialize(platform::engine::Vector3 position, std::string goalIcon);
    void Despawned();
    platform::ui::Image* GetImage() const { return _image; }

private:
    platform::ui::Image* _image = nullptr;
    ui::IUIIconLocator* _uiIconLocator = nullptr;
    // An icon that arrives after the object was pooled (and perhaps spawned again) is dropped.
    std::uint64_t _spawnSerial = 0;
};

}  // namespace fx
