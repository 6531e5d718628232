/*
 * Plays the boosters of a level start as a small state machine that Tick moves forward, at most
 * one phase per frame. The start signal stores the list, the first Tick turns it into an ordered
 * queue, and NextStep then opens each entry with its wait, sparkles and upgrade flights. When the
 * wait is over, Effect applies the booster through the level's managers, and an empty or used-up
 * queue ends in Finish. Most collaborators are optional pointers, so each effect checks for its
 * own and the show goes on without it.
 */
#include "meta/economy/boosters/BoosterSceneShow.h"

#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "level/interactables/providers/IBoosterProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/sublevels/ESubLevelType.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/worker/EWorkerType.h"
#include "level/workers/worker/IWorker.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "meta/economy/boosters/BoosterSignals.h"
#include "meta/economy/fireworks/FireworksStrikeHandler.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/player/VectorPositionMovementProvider.h"
#include "level/workers/buildings/IBuilding.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/random/UnitPoints.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <array>

namespace meta {

namespace {
// This table is both the play order and the filter. The queue is built by walking it, so a list of
// SuperWorker, Acceleration, SuperWorker plays Acceleration, then SuperWorker once, and a type
// that is not in the table is not played. A new booster type has to be added here as well as in
// ShowTime and Effect.
constexpr std::array<core::BoosterType, 7> kOrder{
    core::BoosterType::Acceleration,  core::BoosterType::QuickResources, core::BoosterType::StartPack,
    core::BoosterType::UpgradeBuildings, core::BoosterType::ProductionVan, core::BoosterType::SuperWorker,
    core::BoosterType::FireworksStrikeBooster};
// The fireworks step's wait once its last rocket has landed.
constexpr float kAfterStrike = 0.5f;
}  // namespace

BoosterSceneShow::BoosterSceneShow(platform::signals::SignalBus& bus, BoosterSceneHandler& handler,
                                   const SceneSettings* settings, level::InteractableManager* interactables,
                                   level::WorkerManager* workers, level::BuildingManager* buildings,
                                   level::ResourceManager* resources, core::LogSystem* log,
                                   FireworksStrikeHandler* strike, fx::FXPlayer* fxPlayer,
                                   const std::string* sparkleSphere, const std::string* sparkleUp,
                                   fx::FXUpgradeBuilding* upgradeBuilding, app::AsyncManager* asyncManager)
    : _bus(bus),
      _handler(handler),
      _settings(settings),
      _interactables(interactables),
      _workers(workers),
      _buildings(buildings),
      _resources(resources),
      _log(log),
      _strike(strike),
      _fxPlayer(fxPlayer),
      _sparkleSphere(sparkleSphere != nullptr ? *sparkleSphere : std::string("SparkleSphere")),
      _sparkleUp(sparkleUp != nullptr ? *sparkleUp : std::string("SparkleUp")),
      _upgradeBuilding(upgradeBuilding),
      _asyncManager(asyncManager) {
    // Only the shared pointer is kept, not a copy of the list, which is how entries added after
    // the signal still show up when Tick reads it. Queue and step are reset here because Finish
    // leaves them filled.
    _start = _bus.Subscribe<BoostersStartAppliedSignal>([this](const BoostersStartAppliedSignal& s) {
        _list = s.ListBoosterType;
        _queue.clear();
        _step = 0;
        _phase = Phase::ReadList;
    });
}

// The same value sets the wait before the effect and the flight time of the sparkles, so a sparkle
// lands at about the moment its booster takes effect. A time of 0 lets the step through on the
// next Tick.
float BoosterSceneShow::ShowTime(core::BoosterType type) {
    switch (type) {
        case core::BoosterType::Acceleration:
        case core::BoosterType::SuperWorker: return 0.7f;
        case core::BoosterType::QuickResources:
        case core::BoosterType::StartPack:
        case core::BoosterType::ProductionVan: return 2.0f;
        case core::BoosterType::UpgradeBuildings: return 4.0f;
        case core::BoosterType::FireworksStrikeBooster: return 0.0f;
        default: return 0.0f;
    }
}

BoosterSceneHandler::Settings BoosterSceneShow::GetSceneSettings(core::BoosterType type) const {
    if (_settings != nullptr) {
        for (const BoosterSceneHandler::Settings& record : *_settings) {
            if (record.BoosterType == type) return record;
        }
    }
    // The fallback has its type set and everything else at its defaults, so callers have to check
    // the fields they need, as Effect and AddMultiplier do.
    BoosterSceneHandler::Settings record;
    record.BoosterType = type;
    return record;
}

void BoosterSceneShow::Tick() {
    switch (_phase) {
        case Phase::Idle: return;
        case Phase::ReadList:
            // A frame after the announcement: the boosters applied on it are in.
            if (_list != nullptr) {
                for (const core::BoosterType type : kOrder) {
                    if (std::find(_list->begin(), _list->end(), type) == _list->end()) continue;
                    _queue.push_back(type);
                    // Every booster of the show is recorded before the first one plays, so readers
                    // of the handler see the whole set at once and not one entry per step.
                    _handler.AppliedBoosters.push_back(GetSceneSettings(type));
                }
            }
            // With a null or empty list the queue is empty and this call goes straight to Finish,
            // so the stop signal still fires for whoever waits on it.
            NextStep();
            return;
        case Phase::Wait:
            // Time past zero is not carried into the next step: a 0.7 s wait at 0.25 s per frame
            // ends on the third frame, after 0.75 s.
            _wait -= platform::engine::Time::deltaTime();
            if (_wait > 0) return;
            // The time has to run out first; after that the step holds until the last flight has
            // ended, however long that takes.
            if (_upgrading && UpgradesRunning()) return;
            Effect(_queue[_step]);
            // The strike is the one effect that goes on after Effect returns, so it gets a phase
            // that polls it instead of the single frame the others get.
            _phase = _queue[_step] == core::BoosterType::FireworksStrikeBooster ? Phase::Strike : Phase::AfterEffect;
            return;
        case Phase::Strike:
            // Without a strike handler this falls through at once, and the step still spends its
            // closing 0.5 s.
            if (_strike != nullptr && _strike->IsAimFirework()) return;
            _wait = kAfterStrike;
            _phase = Phase::AfterStrike;
            return;
        case Phase::AfterStrike:
            _wait -= platform::engine::Time::deltaTime();
            if (_wait > 0) return;
            ++_step;
            NextStep();
            return;
        case Phase::AfterEffect:
            ++_step;
            NextStep();
            return;
    }
}

// Opens the step that _step points to, or ends the show when none is left. Callers advance _step
// first, except for the first step, which starts at 0.
void BoosterSceneShow::NextStep() {
    if (_step >= _queue.size()) {
        Finish();
        return;
    }
    if (_log != nullptr) _log->LogTrace("[BoosterSceneHandler] Start booster " + core::EnumToString(_queue[_step]));
    _wait = ShowTime(_queue[_step]);
    _phase = Phase::Wait;
    // StartUpgrades runs only for its own type. For other types the short circuit writes false,
    // which also clears the flag left by an earlier upgrade step.
    _upgrading = _queue[_step] == core::BoosterType::UpgradeBuildings && StartUpgrades();
    SendSparkles(_queue[_step]);
}

// The result decides who hands out the booster. True means the flights do it and Effect stays out,
// even if no flight is left running; false makes Effect give the record to the buildings directly
// after the wait.
bool BoosterSceneShow::StartUpgrades() {
    if (_upgradeBuilding == nullptr || _asyncManager == nullptr || _buildings == nullptr) return false;
    // The callback captures this record by value because it runs long after this function has
    // returned.
    const BoosterSceneHandler::Settings record = GetSceneSettings(core::BoosterType::UpgradeBuildings);
    for (level::IBoosterProvider* provider : _buildings->GetAllBoosterProvider()) {
        auto* building = dynamic_cast<level::IBuilding*>(provider);
        if (building == nullptr) continue;
        // The flight ends without its callback when the building goes first.
        platform::routines::RoutineHandle handle = _asyncManager->StartRoutine(
            _upgradeBuilding->Show(*building, [provider, record] { provider->AppliedBooster(record); }));
        // A routine that is already over when StartRoutine returns is not tracked, so the step
        // does not wait for it.
        if (_asyncManager->IsRunning(handle)) _upgrades.push_back(handle);
    }
    return true;
}

// Drops the handles of ended flights, then reports whether some remain. It uses the runner without
// a null check, which holds because _upgrading is true only after StartUpgrades has found one.
bool BoosterSceneShow::UpgradesRunning() {
    std::erase_if(_upgrades, [this](const auto& handle) { return !_asyncManager->IsRunning(handle); });
    return !_upgrades.empty();
}

void BoosterSceneShow::StopUpgrades() {
    // Dispose also comes here when the level has no runner; no flight was started then, so
    // clearing the list is enough.
    if (_asyncManager != nullptr) {
        for (const platform::routines::RoutineHandle& handle : _upgrades) _asyncManager->StopRoutine(handle);
    }
    _upgrades.clear();
    _upgrading = false;
}

void BoosterSceneShow::Finish() {
    // The phase goes idle before the signal fires, so a listener sees IsRunning as false, and a
    // new show started from inside a listener is not overwritten. AppliedBoosters is kept, since
    // the boosters stay in force until Dispose.
    _phase = Phase::Idle;
    _list.reset();
    _bus.Fire(BoostersStopAppliedSignal{});
}

// Applies one booster at the end of its wait. Missing data or a missing manager only makes it
// return early; Tick moves on either way, so one bad record cannot stall the show.
void BoosterSceneShow::Effect(core::BoosterType type) {
    const BoosterSceneHandler::Settings record = GetSceneSettings(type);
    switch (type) {
        case core::BoosterType::Acceleration:
            GiveToProviders(record);
            // The id differs per booster, so the movement and interaction multipliers stay
            // distinguishable on the same worker.
            AddMultiplier(record, static_cast<int>(level::WorkerSpeedMultiplierType::Movement), "booster.acceleration");
            return;
        case core::BoosterType::SuperWorker:
            GiveToProviders(record);
            AddMultiplier(record, static_cast<int>(level::WorkerSpeedMultiplierType::Interact), "booster.super_worker");
            return;
        case core::BoosterType::QuickResources:
            if (record.Resources.empty()) {
                if (_log != nullptr) _log->LogError("[BoosterSceneHandler] No ResourceStack for " + core::EnumToString(type));
                return;
            }
            if (_resources != nullptr) _resources->Push(record.Resources);
            return;
        case core::BoosterType::StartPack: GiveToProviders(record); return;
        case core::BoosterType::UpgradeBuildings:
            // The flights gave it to their buildings.
            if (_upgrading || _buildings == nullptr) return;
            // Buildings gone since the list was taken are simply not in it.
            for (level::IBoosterProvider* building : _buildings->GetAllBoosterProvider()) {
                if (building != nullptr) building->AppliedBooster(record);
            }
            return;
        case core::BoosterType::ProductionVan: {
            level::IWorkerProviderBuilding* home =
                _buildings != nullptr
                    ? _buildings->GetBuildingForWorkerType(level::EWorkerType::Worker, level::ESubLevelType::Main)
                    : nullptr;
            // Casting a null pointer gives null, so a missing home and a home that takes no
            // boosters both end in the error below.
            auto* provider = dynamic_cast<level::IBoosterProvider*>(home);
            if (provider == nullptr) {
                if (_log != nullptr) _log->LogError("[BoosterSceneHandler] No Worker home for ProductionVan");
                return;
            }
            provider->AppliedBooster(record);
            return;
        }
        case core::BoosterType::FireworksStrikeBooster:
            if (_strike != nullptr) {
                _strike->OnBoosterActivation();
            } else if (_log != nullptr) {
                _log->LogError("[BoosterSceneHandler] No fireworks strike in the level");
            }
            return;
        default: return;
    }
}

void BoosterSceneShow::GiveToProviders(const BoosterSceneHandler::Settings& record) {
    if (_interactables == nullptr) return;
    // A copy: a provider's reaction may add or remove interactables.
    const std::vector<level::IInteractableTarget*> targets = _interactables->GetInteractableTargets();
    for (level::IInteractableTarget* target : targets) {
        // The cast picks out the targets that also accept boosters; the rest are passed over.
        if (auto* provider = dynamic_cast<level::IBoosterProvider*>(target)) provider->AppliedBooster(record);
    }
}

// Gives the record's first float to each worker of type Worker in the main sub-level: FloatParams
// of 1.5 and 2 adds a multiplier of 1.5, and the 2 is not read. Only workers present at this
// moment get it. The type travels as an int and is cast back to the enum below.
void BoosterSceneShow::AddMultiplier(const BoosterSceneHandler::Settings& record, int type, const char* id) {
    // Checked before the workers, so a bad record is logged even in a level without a worker
    // manager.
    if (record.FloatParams.empty()) {
        if (_log != nullptr) {
            _log->LogError("[BoosterSceneHandler] No FloatParams for " + core::EnumToString(record.BoosterType));
        }
        return;
    }
    if (_workers == nullptr) return;
    for (level::IWorker* worker : _workers->GetAllWorkers(level::ESubLevelType::Main)) {
        if (worker == nullptr || worker->GetWorkerType() != level::EWorkerType::Worker) continue;
        level::WorkerSpeedMultiplier multiplier;
        multiplier.type = static_cast<level::WorkerSpeedMultiplierType>(type);
        multiplier.id = id;
        multiplier.multiplier = record.FloatParams.front();
        worker->AddSpeedMultiplier(multiplier);
    }
}

// Runs when a step opens, ahead of Effect, and picks its targets anew. QuickResources,
// UpgradeBuildings and FireworksStrikeBooster fall to the default and send nothing.
void BoosterSceneShow::SendSparkles(core::BoosterType type) {
    if (_fxPlayer == nullptr) return;
    const float time = ShowTime(type);
    const platform::engine::Vector3 up(0, 1, 0);
    switch (type) {
        case core::BoosterType::Acceleration:
        case core::BoosterType::SuperWorker:
            if (_workers == nullptr) return;
            for (level::IWorker* worker : _workers->GetAllWorkers(level::ESubLevelType::Main)) {
                if (worker == nullptr || worker->GetWorkerType() != level::EWorkerType::Worker) continue;
                const platform::engine::Vector3 at = worker->GetGameObject().transform().position();
                // The flight aims one unit above the worker while the burst uses the worker's own
                // position: for a worker at (3, 1, 0) those are (3, 2, 0) and (3, 1, 0).
                SendSparkle(at + up, at, time);
            }
            return;
        case core::BoosterType::StartPack: {
            if (_interactables == nullptr) return;
            const std::vector<level::IInteractableTarget*> targets = _interactables->GetInteractableTargets();
            for (level::IInteractableTarget* target : targets) {
                auto* balance = dynamic_cast<level::IBalanceSettingsProvider*>(target);
                platform::engine::SceneObject* object = target->GetGameObject();
                if (balance == nullptr || object == nullptr || !target->IsAvailable()) continue;
                const auto settings = balance->GetBalanceSettings();
                // Only available targets whose balance settings list something in Give get a
                // sparkle. That is narrower than GiveToProviders, which offers the record to each
                // booster provider.
                if (settings == nullptr || settings->Give.empty()) continue;
                const platform::engine::Vector3 at = object->transform().position();
                SendSparkle(at, at, time);
            }
            return;
        }
        case core::BoosterType::ProductionVan: {
            level::IWorkerProviderBuilding* home =
                _buildings != nullptr
                    ? _buildings->GetBuildingForWorkerType(level::EWorkerType::Worker, level::ESubLevelType::Main)
                    : nullptr;
            if (home == nullptr) return;
            const platform::engine::Vector3 at = home->GetGameObject().transform().position();
            SendSparkle(at, at, time);
            return;
        }
        default: return;
    }
}

void BoosterSceneShow::SendSparkle(const platform::engine::Vector3& target, const platform::engine::Vector3& arrival,
                                   float time) {
    const platform::engine::Vector3 start(0, 0, -500);
    platform::engine::Vector3 bend = platform::random::InsideUnitSphere();
    const float length = bend.magnitude();
    // Scaling to length 1 gives every flight the same amount of bend in a random direction. A
    // random point almost at the centre has no usable direction, and dividing by its length could
    // blow up, so straight up is used instead.
    bend = length > 1e-5f ? bend / length : platform::engine::Vector3(0, 1, 0);
    // The effect and the tween share this provider: the tween writes a position into it on each
    // update, and the effect follows it.
    auto provider = std::make_shared<fx::VectorPositionMovementProvider>(start);
    fx::FXPlayableRef sphere = _fxPlayer->Play(_sparkleSphere, provider, 0);
    fx::FXPlayable* playing = sphere.Get();
    // If no effect came out of Play there is no object to tie the tween to, so neither the flight
    // nor the burst happens.
    if (playing == nullptr) return;
    const platform::tween::TweenPath path(start, {start + target * 0.5f + bend, start + target},
                                          platform::tween::PathType::CatmullRom, 10, false);
    // Player and name are copied into locals so that the completion callback does not capture the
    // show itself.
    fx::FXPlayer* player = _fxPlayer;
    const std::string up = _sparkleUp;
    // The burst sits 2 units towards negative z from the arrival point: an arrival at (3, 1, 0)
    // bursts at (3, 1, -2).
    const platform::engine::Vector3 burst = arrival + platform::engine::Vector3(0, 0, -2);
    // Tied to the effect's object: a scene that goes takes the flight with it.
    platform::tween::Tween::VirtualFloat(0, 1, time, [provider, path](float f) { provider->SetPosition(path.PointAt(f)); })
        .SetTarget(&playing->gameObject())
        .OnComplete([sphere, player, up, burst] {
            sphere.Stop();
            player->Play(up, burst, 0);
        });
}

// Drops the subscription first, so no new show can open while the rest is taken down. Stopping the
// flights keeps their callbacks from giving boosters to buildings of a scene that is going away,
// and the handler's list is emptied because this show filled it.
void BoosterSceneShow::Dispose() {
    _start.Reset();
    StopUpgrades();
    _phase = Phase::Idle;
    _list.reset();
    _handler.AppliedBoosters.clear();
}

}  // namespace meta
