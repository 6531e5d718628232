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
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <array>

namespace meta {

namespace {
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
                                   FireworksStrikeHandler* strike)
    : _bus(bus),
      _handler(handler),
      _settings(settings),
      _interactables(interactables),
      _workers(workers),
      _buildings(buildings),
      _resources(resources),
      _log(log),
      _strike(strike) {
    _start = _bus.Subscribe<BoostersStartAppliedSignal>([this](const BoostersStartAppliedSignal& s) {
        _list = s.ListBoosterType;
        _queue.clear();
        _step = 0;
        _phase = Phase::ReadList;
    });
}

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
                    _handler.AppliedBoosters.push_back(GetSceneSettings(type));
                }
            }
            NextStep();
            return;
        case Phase::Wait:
            _wait -= platform::engine::Time::deltaTime();
            if (_wait > 0) return;
            Effect(_queue[_step]);
            _phase = _queue[_step] == core::BoosterType::FireworksStrikeBooster ? Phase::Strike : Phase::AfterEffect;
            return;
        case Phase::Strike:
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

void BoosterSceneShow::NextStep() {
    if (_step >= _queue.size()) {
        Finish();
        return;
    }
    if (_log != nullptr) _log->LogTrace("[BoosterSceneHandler] Start booster " + core::EnumToString(_queue[_step]));
    _wait = ShowTime(_queue[_step]);
    _phase = Phase::Wait;
}

void BoosterSceneShow::Finish() {
    _phase = Phase::Idle;
    _list.reset();
    _bus.Fire(BoostersStopAppliedSignal{});
}

void BoosterSceneShow::Effect(core::BoosterType type) {
    const BoosterSceneHandler::Settings record = GetSceneSettings(type);
    switch (type) {
        case core::BoosterType::Acceleration:
            GiveToProviders(record);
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
            if (_buildings == nullptr) return;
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
        if (auto* provider = dynamic_cast<level::IBoosterProvider*>(target)) provider->AppliedBooster(record);
    }
}

void BoosterSceneShow::AddMultiplier(const BoosterSceneHandler::Settings& record, int type, const char* id) {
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

void BoosterSceneShow::Dispose() {
    _start.Reset();
    _phase = Phase::Idle;
    _list.reset();
    _handler.AppliedBoosters.clear();
}

}  // namespace meta
