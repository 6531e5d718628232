#pragma once
// When the way to a tapped target is blocked: the first object standing on
// the path's waypoints, walked back from the second-to-last, reacts
// (NotifyPathBlocked); unless the same object was pointed at less than
// 1.5 s of real time ago, the arrow hops over it (its task-marker place
// raised by 1, else its own place) and the path is drawn as a row of knobs
// one unit apart (green or white by step), lighting up 20 ms after each
// other, each living 2 s, then back to its pool.

#include "level/workers/paths/Path.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace level {
struct TaskCreationFailedPathBlockedSignal;
}

namespace fx {

class FXArrowManager;

class TaskPathBlockedHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr float kRepeatSeconds = 1.5f;

    class KnobPool : public platform::di::ComponentMemoryPool<platform::engine::SpriteRenderer> {
    protected:
        void Reinitialize(platform::engine::SpriteRenderer*) override {}
    };
    // Two kinds, so each is its own single in the container.
    class WhiteKnobPool : public KnobPool {};
    class GreenKnobPool : public KnobPool {};

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<FXArrowManager&, platform::signals::SignalBus&,
                                        platform::di::Id<"WhiteKnob", WhiteKnobPool&>,
                                        platform::di::Id<"GreenKnob", GreenKnobPool&>>;
    TaskPathBlockedHandler(FXArrowManager& arrowManager, platform::signals::SignalBus& signalBus,
                           WhiteKnobPool& spritePool, GreenKnobPool& greenSpritePool)
        : _arrowManager(arrowManager), _signalBus(signalBus), _spritePool(spritePool), _greenSpritePool(greenSpritePool) {}

    void Initialize() override;
    void Dispose() override;
    void OnPathBlocked(const level::TaskCreationFailedPathBlockedSignal& signal);
    void ShowErrorPath(const level::Path& path);

private:
    FXArrowManager& _arrowManager;
    platform::signals::SignalBus& _signalBus;
    KnobPool& _spritePool;
    KnobPool& _greenSpritePool;
    platform::engine::ObjectRef<platform::engine::SceneObject> _latestCallObject;
    float _latestCallTime = 0.0f;
    platform::signals::SubscriptionToken _token;
};

}  // namespace fx
