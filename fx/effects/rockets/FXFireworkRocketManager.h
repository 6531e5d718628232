#pragma once
// The fireworks strike's aim markers and rockets. DrawAim pulses a marker at
// a world position (1.2, 0.8, 1.0 over 0.75 s) and keeps it until
// FXHideAllAimsSignal returns every marker. LaunchRocket takes a rocket from
// its pool and launches it; a rocket is returned when its hit signal
// arrives, and at once when it was launched without a target (it would never
// hit). Listens from its creation until Dispose, which forgets the markers.
// Main thread only.

#include "fx/effects/rockets/FXAim.h"
#include "fx/effects/rockets/FXFireworkRocket.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"

#include <vector>

namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}

namespace fx {

class FXFireworkRocketManager : public platform::di::IDisposable {
public:
    class RocketPool : public platform::di::ComponentMemoryPool<FXFireworkRocket> {};

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, RocketPool&, FXAim::Pool&>;
    FXFireworkRocketManager(platform::signals::SignalBus& signalBus, RocketPool& rocketsPool, FXAim::Pool& aimsPool);
    ~FXFireworkRocketManager() override;

    void LaunchRocket(platform::engine::SceneObject* target, float launchTimeout, bool isPreLevelBooster);
    void DrawAim(const platform::engine::Vector3& position);
    void Dispose() override;

    // The markers shown, in the order drawn.
    const std::vector<platform::engine::ObjectRef<FXAim>>& Aims() const { return _aimsList; }
    // The rockets launched and not yet returned, in launch order.
    std::vector<FXFireworkRocket*> Rockets() const;

private:
    void Return(FXFireworkRocket* rocket);
    void HideAllAims();

    platform::signals::SignalBus& _signalBus;
    RocketPool& _rocketsPool;
    FXAim::Pool& _aimsPool;
    std::vector<platform::engine::ObjectRef<FXAim>> _aimsList;
    std::vector<platform::engine::ObjectRef<FXFireworkRocket>> _flying;
    platform::signals::SubscriptionToken _hitToken;
    platform::signals::SubscriptionToken _hideToken;
};

}  // namespace fx
