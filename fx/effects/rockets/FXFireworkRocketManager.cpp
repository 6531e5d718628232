/*
 * Lends rockets and aim markers from two pools and tracks both through object references, which
 * may outlive their objects. A launched rocket stays in the flying list until its hit signal leads
 * to Return; markers stay in their own list until the hide signal clears them together. Both
 * signals arrive through subscriptions made in the constructor and ended by Dispose.
 */
#include "fx/effects/rockets/FXFireworkRocketManager.h"

#include "fx/effects/rockets/FXFireworkRocketSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace fx {

namespace tween = platform::tween;

FXFireworkRocketManager::FXFireworkRocketManager(platform::signals::SignalBus& signalBus, RocketPool& rocketsPool,
                                                 FXAim::Pool& aimsPool)
    : _signalBus(signalBus), _rocketsPool(rocketsPool), _aimsPool(aimsPool) {
    _hitToken = _signalBus.Subscribe<FXFireworkRocketHitsTargetSignal>(
        [this](const FXFireworkRocketHitsTargetSignal& signal) { Return(signal.Rocket); });
    _hideToken = _signalBus.Subscribe<FXHideAllAimsSignal>([this](const FXHideAllAimsSignal&) { HideAllAims(); });
}

FXFireworkRocketManager::~FXFireworkRocketManager() = default;

void FXFireworkRocketManager::LaunchRocket(platform::engine::SceneObject* target, float launchTimeout,
                                           bool isPreLevelBooster) {
    FXFireworkRocket* rocket = _rocketsPool.Spawn();
    rocket->Launch(target, launchTimeout, isPreLevelBooster);
    // Without a target it would fall for ever and never hit: back at once.
    if (target == nullptr) {
        _rocketsPool.Despawn(rocket);
        return;
    }
    _flying.emplace_back(rocket);
}

void FXFireworkRocketManager::Return(FXFireworkRocket* rocket) {
    // A reference to a destroyed rocket yields null, so a null argument could otherwise match such
    // an entry.
    if (rocket == nullptr) return;
    auto it = std::find_if(_flying.begin(), _flying.end(), [rocket](const auto& ref) { return ref.Get() == rocket; });
    // Only rockets of this manager in flight go back, once.
    if (it == _flying.end()) return;
    // The entry goes before the despawn, so a second hit signal from the same flight finds nothing
    // and the rocket is not despawned twice.
    _flying.erase(it);
    _rocketsPool.Despawn(rocket);
}

std::vector<FXFireworkRocket*> FXFireworkRocketManager::Rockets() const {
    std::vector<FXFireworkRocket*> rockets;
    for (const auto& ref : _flying) {
        // Rockets destroyed in flight are skipped, so the result can be shorter than the flying
        // list.
        if (FXFireworkRocket* rocket = ref.Get()) rockets.push_back(rocket);
    }
    return rockets;
}

void FXFireworkRocketManager::DrawAim(const platform::engine::Vector3& position) {
    FXAim* aim = _aimsPool.Spawn();
    platform::engine::Transform& t = aim->transform();
    t.SetPosition(position);
    tween::Sequence pulse = tween::Tween::Sequence();
    pulse.Append(tween::DOScale(t, 1.2f, 0.25f));
    pulse.Append(tween::DOScale(t, 0.8f, 0.25f));
    pulse.Append(tween::DOScale(t, 1.0f, 0.25f));
    // Ties the pulse to the marker's transform, which is what lets HideAllAims kill it by that
    // transform.
    pulse.SetTarget(t);
    _aimsList.emplace_back(aim);
}

void FXFireworkRocketManager::HideAllAims() {
    // The loop works on a local list, so the member is already empty while markers are being
    // despawned.
    auto aims = std::move(_aimsList);
    _aimsList.clear();
    for (const auto& ref : aims) {
        if (FXAim* aim = ref.Get()) {
            // Ends a pulse still running; otherwise it would go on scaling a marker already back
            // in the pool.
            tween::Kill(aim->transform());
            _aimsPool.Despawn(aim);
        }
    }
}

void FXFireworkRocketManager::Dispose() {
    _aimsList.clear();
    // Both handlers capture this, so they are released here, before the manager goes away.
    _hitToken.Reset();
    _hideToken.Reset();
}

}  // namespace fx
