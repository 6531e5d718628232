#pragma once
// The booster show of a level scene: plays the boosters of the level start
// one type after another and ends the phase.
//
// Protocol: BoostersStartAppliedSignal opens it; the list is read a frame
// later, so boosters applied on the announcing frame are in it. Its types
// go into the scene's BoosterSceneHandler (with their scene records) and
// play in the fixed order Acceleration, QuickResources, StartPack,
// UpgradeBuildings, ProductionVan, SuperWorker, FireworksStrikeBooster:
// each waits its show time, then takes effect, then a frame; the fireworks
// strike instead starts the level's strike as a booster and waits while it
// still has aimed targets, then 0.5 s. After the last
// it fires BoostersStopAppliedSignal. Dispose (the scene unloading) ends a
// running show without the stop signal. A record that lacks what its type
// needs (a multiplier, resources, a worker home) is logged and skipped.
// Runs on frame time while the game is paused.

#include "meta/economy/BoosterSceneHandler.h"
#include "meta/economy/fireworks/FireworksStrikeHandler.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace core {
class LogSystem;
}
namespace level {
class InteractableManager;
class WorkerManager;
class BuildingManager;
class ResourceManager;
}  // namespace level

namespace meta {

class BoosterSceneShow final : public platform::di::ITickable, public platform::di::IDisposable {
public:
    using SceneSettings = std::vector<BoosterSceneHandler::Settings>;
    using Interfaces = platform::di::Interfaces<platform::di::ITickable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, BoosterSceneHandler&,
                                        platform::di::Id<"BoostersSettings", const SceneSettings*>,
                                        level::InteractableManager*, level::WorkerManager*, level::BuildingManager*,
                                        level::ResourceManager*, core::LogSystem*, FireworksStrikeHandler*>;

    BoosterSceneShow(platform::signals::SignalBus& bus, BoosterSceneHandler& handler, const SceneSettings* settings,
                     level::InteractableManager* interactables = nullptr, level::WorkerManager* workers = nullptr,
                     level::BuildingManager* buildings = nullptr, level::ResourceManager* resources = nullptr,
                     core::LogSystem* log = nullptr, FireworksStrikeHandler* strike = nullptr);

    void Tick() override;
    void Dispose() override;

    bool IsRunning() const { return _phase != Phase::Idle; }
    // The first scene record of the type, or a record of the type alone.
    BoosterSceneHandler::Settings GetSceneSettings(core::BoosterType type) const;
    // Seconds a type's show waits before its effect.
    static float ShowTime(core::BoosterType type);

private:
    enum class Phase { Idle, ReadList, Wait, AfterEffect, Strike, AfterStrike };

    void NextStep();
    void Effect(core::BoosterType type);
    void GiveToProviders(const BoosterSceneHandler::Settings& record);
    void AddMultiplier(const BoosterSceneHandler::Settings& record, int type, const char* id);
    void Finish();

    platform::signals::SignalBus& _bus;
    BoosterSceneHandler& _handler;
    const SceneSettings* _settings;
    level::InteractableManager* _interactables;
    level::WorkerManager* _workers;
    level::BuildingManager* _buildings;
    level::ResourceManager* _resources;
    core::LogSystem* _log;
    FireworksStrikeHandler* _strike;
    std::shared_ptr<std::vector<core::BoosterType>> _list;
    std::vector<core::BoosterType> _queue;
    std::size_t _step = 0;
    float _wait = 0;
    Phase _phase = Phase::Idle;
    platform::signals::SubscriptionToken _start;
};

}  // namespace meta
