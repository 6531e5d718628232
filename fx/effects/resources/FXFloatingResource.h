#pragma once
// One rising "+N" amount with its resource icon over the map (the count in
// decimal digits).
// Spawned on at the position with its text set and the
// resource icon asked for (set when it arrives, unless the object was
// spawned again meanwhile); returned off.

#include "level/tasks/records/ResourceStack.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"

#include <cstdint>

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui
namespace ui {
class IUIIconLocator;
}

namespace fx {

class FXFloatingResource : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<FXFloatingResource, platform::engine::Vector3, level::ResourceStack> {
    protected:
        void OnDespawned(FXFloatingResource* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct(ui::IUIIconLocator* uiIconLocator);
    void Reinitialize(platform::engine::Vector3 position, level::ResourceStack resourceStack);
    void Despawned();
    void ClearText();
    platform::ui::Image* GetImage() const { return _image; }
    platform::ui::Text* GetText() const { return _text; }

private:
    platform::ui::Image* _image = nullptr;
    platform::ui::Text* _text = nullptr;
    ui::IUIIconLocator* _uiIconLocator = nullptr;
    std::uint64_t _spawnSerial = 0;
};

}  // namespace fx
