#pragma once
// One pooled outline: a sprite around a map object. Spawned and
// reinitialised with a type, thickness, custom set and size: its scale is
// the constructed scale times the size, and a sprite image is asked for once
// per type, thickness and set: again only when one of them changed, or the
// sprite lost the image it was given. An empty answer stands (the icons do
// not change while the level runs), so no image means no more asking, for
// every outline of the same pool: they share the looks answered empty. Only the
// image of the latest request is put on the sprite; an older answer that
// arrives later is dropped. Taken back, it is switched off at its
// constructed scale. From construction to destruction it is transparent
// while a comics bubble is open (alpha 0 on ComicsOpenSignal, 1 on
// ComicsCloseSignal, colour kept), where the level declares those signals.

#include "fx/effects/outline/EOutlineType.h"
#include "level/tasks/settings/SettingsEnums.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::engine {
class SpriteRenderer;
}
namespace platform::signals {
class SignalBus;
}
namespace ui {
class IUIIconLocator;
}

namespace fx {

class FXOutline : public platform::engine::Behaviour {
public:
    using EOutlineType = fx::EOutlineType;
    using EOutlineThickness = level::EOutlineThickness;

    // The looks (type, thickness, custom set) answered with no image.
    struct EmptyImageLooks {
        std::vector<std::uint32_t> looks;
    };

    class Pool : public platform::di::ComponentMemoryPool<FXOutline, EOutlineType, EOutlineThickness,
                                                          level::CustomOutlineType, float> {
    protected:
        void OnCreated(FXOutline* item) override;
        void OnDespawned(FXOutline* item) override;

    private:
        std::shared_ptr<EmptyImageLooks> _emptyImageLooks = std::make_shared<EmptyImageLooks>();
    };

    // Without an icon locator (tools, benches) the sprite keeps the template's image.
    void Construct(ui::IUIIconLocator* uiIconLocator, platform::signals::SignalBus& signalBus);
    void Reinitialize(EOutlineType type, EOutlineThickness thickness, level::CustomOutlineType customOutlineType,
                      float size);
    void Despawned();
    EOutlineType GetCurrentType() const { return _currentType; }
    EOutlineThickness GetCurrentThickness() const { return _currentThickness; }
    level::CustomOutlineType GetCurrentOutlineType() const { return _currentOutlineType; }
    platform::engine::SpriteRenderer* GetSprite() const { return _spriteRenderer.Get(); }

protected:
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);

    platform::engine::ObjectRef<platform::engine::SpriteRenderer> _spriteRenderer;
    ui::IUIIconLocator* _uiIconLocator = nullptr;
    platform::engine::Vector3 _initializedScale{1, 1, 1};
    EOutlineType _currentType = EOutlineType::Green;
    EOutlineThickness _currentThickness = EOutlineThickness::Fat;
    level::CustomOutlineType _currentOutlineType = level::CustomOutlineType::None;
    enum class ImageAnswer : std::uint8_t { NotAsked, Pending, Empty, Image };
    ImageAnswer _imageAnswer = ImageAnswer::NotAsked;
    std::uint32_t _imageRequest = 0;
    std::shared_ptr<EmptyImageLooks> _emptyImageLooks;  // the pool's, for outlines it made
    platform::signals::SubscriptionToken _comicsOpen;
    platform::signals::SubscriptionToken _comicsClose;
};

}  // namespace fx
