#pragma once
// One flying resource icon on the level's game canvas, shared by the
// resource drops, the win collection and the booster effects. Spawned with a
// position, a stack and a type (Simple and Mixed show the flying icon,
// Golden the gold one); the icon and the type's resource sound arrive from
// their loaders when they arrive (GetAudio is nothing until then).

#include "level/tasks/records/ResourceStack.h"
#include "platform/audio/AudioClip.h"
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

class IAudioLoader;

class FXDroppableResource : public platform::engine::Behaviour {
public:
    enum class EType : std::int32_t { Simple = 0, Mixed = 1, Golden = 2 };

    class Pool
        : public platform::di::ComponentMemoryPool<FXDroppableResource, platform::engine::Vector3, level::ResourceStack, EType> {
    protected:
        void OnDespawned(FXDroppableResource* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct(ui::IUIIconLocator* uiIconLocator, IAudioLoader* audioLoader);
    // Spawned: on, at the position, opaque white, scale 1, the type's flying icon asked for.
    void Reinitialize(platform::engine::Vector3 position, level::ResourceStack resourceStack, EType type);
    // The same, showing the icon of that name.
    void Spawned(platform::engine::Vector3 position, const std::string& iconName);
    void Despawned();
    platform::ui::Image* GetImage() const { return _image; }
    const platform::audio::AudioClipPtr& GetAudio() const { return _clip; }

    // The look of a flying icon: one of five for food, wood and time, else 0.
    static int RandomResources(const level::ResourceStack& stack);

private:
    void Show(platform::engine::Vector3 position);
    void SetIconLater(const std::string& sprite, std::uint64_t spawn);

    platform::ui::Image* _image = nullptr;
    ui::IUIIconLocator* _uiIconLocator = nullptr;
    IAudioLoader* _audioLoader = nullptr;
    platform::audio::AudioClipPtr _clip;
    std::uint64_t _spawnSerial = 0;
};

}  // namespace fx
