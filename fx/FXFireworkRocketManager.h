#pragma once
// The fireworks strike's aim markers and rockets. Stand-in until the effects
// subsystem draws them: a marker is a recorded position until
// FXHideAllAimsSignal; a rocket waits its launch delay on frame time (bonus
// rockets stand still while the game is paused, pre-level booster rockets do
// not) and announces its hit on the next frame with
// FXFireworkRocketHitsTargetSignal; the fall itself is not drawn.
// The level's stand-in installer declares both signals and binds it.

#include "app/pause/GamePauseManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SignalBus.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <vector>

namespace fx {

class FXFireworkRocket {
public:
    // The object the rocket was launched at; gone when it was destroyed.
    platform::engine::ObjectRef<platform::engine::SceneObject> Target;
    float LaunchTimeout = 0;
    bool IsPreLevelBooster = false;
};

struct FXFireworkRocketHitsTargetSignal {
    std::shared_ptr<FXFireworkRocket> Rocket;
};

struct FXHideAllAimsSignal {};

class FXFireworkRocketManager final : public platform::di::ITickable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::GamePauseManager*>;

    explicit FXFireworkRocketManager(platform::signals::SignalBus& bus, app::GamePauseManager* pause = nullptr)
        : _bus(bus), _pause(pause) {
        _hide = _bus.Subscribe<FXHideAllAimsSignal>([this](const FXHideAllAimsSignal&) { _aims.clear(); });
    }

    void DrawAim(const platform::engine::Vector3& position) { _aims.push_back(position); }
    void LaunchRocket(platform::engine::SceneObject* target, float launchTimeout, bool isPreLevelBooster) {
        auto rocket = std::make_shared<FXFireworkRocket>();
        rocket->Target = target;
        rocket->LaunchTimeout = launchTimeout;
        rocket->IsPreLevelBooster = isPreLevelBooster;
        _rockets.push_back(std::move(rocket));
    }
    const std::vector<platform::engine::Vector3>& Aims() const { return _aims; }
    const std::vector<std::shared_ptr<FXFireworkRocket>>& Rockets() const { return _rockets; }

    void Tick() override {
        const float dt = platform::engine::Time::deltaTime();
        const bool paused = _pause != nullptr && _pause->IsPaused();
        // Listeners may launch more: those wait for the next frame.
        std::vector<std::shared_ptr<FXFireworkRocket>> hits;
        for (auto it = _rockets.begin(); it != _rockets.end();) {
            FXFireworkRocket& rocket = **it;
            if (paused && !rocket.IsPreLevelBooster) {
                ++it;
                continue;
            }
            if (rocket.LaunchTimeout > 0) {
                rocket.LaunchTimeout -= dt;
                ++it;
                continue;
            }
            hits.push_back(*it);
            it = _rockets.erase(it);
        }
        for (const auto& rocket : hits) _bus.Fire(FXFireworkRocketHitsTargetSignal{rocket});
    }

    void Dispose() override {
        _hide.Reset();
        _aims.clear();
        _rockets.clear();
    }

private:
    platform::signals::SignalBus& _bus;
    app::GamePauseManager* _pause;
    std::vector<platform::engine::Vector3> _aims;
    std::vector<std::shared_ptr<FXFireworkRocket>> _rockets;
    platform::signals::SubscriptionToken _hide;
};

}  // namespace fx
