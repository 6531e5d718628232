#pragma once
// The multifunctional hammer's icon over map objects. Show puts a pooled
// hammer sprite over a provider (once; it hops twice and fades in), Hide
// takes it back unrotated, and Apply plays the strike on a provider that
// shows one: up and back over 0.4 s, down over 0.2 s, then the hammer is
// taken back and the callback runs, 0.6 s after the call; a provider
// without a hammer never runs the callback. A Hide during a strike lets
// the strike end: the hammer goes back once and the callback runs once.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/SpriteRenderer.h"

#include <functional>
#include <unordered_map>

namespace level {
class IHammerBonusProvider;
}

namespace fx {

class FXHammerManager {
public:
    static constexpr float kStrikeDuration = 0.6f;

    class Pool : public platform::di::ComponentMemoryPool<platform::engine::SpriteRenderer> {
    protected:
        void Reinitialize(platform::engine::SpriteRenderer*) override {}
    };

    using Inject = platform::di::Inject<Pool&>;
    explicit FXHammerManager(Pool& hammerPool) : _hammerPool(hammerPool) {}

    void Show(level::IHammerBonusProvider& provider);
    void Hide(level::IHammerBonusProvider& provider);
    void Apply(level::IHammerBonusProvider& provider, std::function<void()> callback);

    bool IsShown(const level::IHammerBonusProvider& provider) const { return _hammers.count(&provider) != 0; }
    bool IsStriking() const;
    // The provider's hammer, or nullptr.
    platform::engine::SpriteRenderer* GetHammer(const level::IHammerBonusProvider& provider) const;

private:
    struct Hammer {
        platform::engine::ObjectRef<platform::engine::SpriteRenderer> Sprite;
        bool Striking = false;
    };
    void Return(const level::IHammerBonusProvider* provider);

    Pool& _hammerPool;
    std::unordered_map<const level::IHammerBonusProvider*, Hammer> _hammers;
};

}  // namespace fx
