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
// Runs on frame time while the game is paused. With an effect player in the
// level, the steps of Acceleration, StartPack, ProductionVan and SuperWorker
// send a sparkle ("SparkleSphere") from (0, 0, -500) to each object they
// act on over the step's time, which bursts ("SparkleUp") on arrival.
// With the upgrade-buildings effect and the shared runner, UpgradeBuildings
// starts one flight per building that takes boosters as its step begins,
// each giving the booster to its building when it ends; the step waits its
// 4 s and for the last of them (a flight ends a frame or two after its 4 s).
// Dispose stops the flights still running.

#include "meta/economy/BoosterSceneHandler.h"
#include "app/async/AsyncManager.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/upgrade/FXUpgradeBuilding.h"
#include "meta/economy/fireworks/FireworksStrikeHandler.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/di/IDisposable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstddef>
#include <memory>
#include <string>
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
                                        level::ResourceManager*, core::LogSystem*, FireworksStrikeHandler*,
                                        fx::FXPlayer*, platform::di::Id<"SparkleSphere", const std::string*>,
                                        platform::di::Id<"SparkleUp", const std::string*>, fx::FXUpgradeBuilding*,
                                        app::AsyncManager*>;

    BoosterSceneShow(platform::signals::SignalBus& bus, BoosterSceneHandler& handler, const SceneSettings* settings,
                     level::InteractableManager* interactables = nullptr, level::WorkerManager* workers = nullptr,
                     level::BuildingManager* buildings = nullptr, level::ResourceManager* resources = nullptr,
                     core::LogSystem* log = nullptr, FireworksStrikeHandler* strike = nullptr,
                     fx::FXPlayer* fxPlayer = nullptr, const std::string* sparkleSphere = nullptr,
                     const std::string* sparkleUp = nullptr, fx::FXUpgradeBuilding* upgradeBuilding = nullptr,
                     app::AsyncManager* asyncManager = nullptr);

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
    // The upgrade flights of the UpgradeBuildings step; false when the level has none to play.
    bool StartUpgrades();
    bool UpgradesRunning();
    void StopUpgrades();
    // The flying sparkles of a step, when the level has an effect player.
    void SendSparkles(core::BoosterType type);
    void SendSparkle(const platform::engine::Vector3& target, const platform::engine::Vector3& arrival, float time);

    platform::signals::SignalBus& _bus;
    BoosterSceneHandler& _handler;
    const SceneSettings* _settings;
    level::InteractableManager* _interactables;
    level::WorkerManager* _workers;
    level::BuildingManager* _buildings;
    level::ResourceManager* _resources;
    core::LogSystem* _log;
    FireworksStrikeHandler* _strike;
    fx::FXPlayer* _fxPlayer;
    std::string _sparkleSphere;
    std::string _sparkleUp;
    fx::FXUpgradeBuilding* _upgradeBuilding;
    app::AsyncManager* _asyncManager;
    std::vector<platform::routines::RoutineHandle> _upgrades;
    bool _upgrading = false;
    std::shared_ptr<std::vector<core::BoosterType>> _list;
    std::vector<core::BoosterType> _queue;
    std::size_t _step = 0;
    float _wait = 0;
    Phase _phase = Phase::Idle;
    platform::signals::SubscriptionToken _start;
};

}  // namespace meta
