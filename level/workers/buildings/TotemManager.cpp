/*
 * Turns each activation signal into a running factor per totem type and pushes it outwards. The
 * handler updates the map first, because the steps for the workers and for the bars both read the
 * new sum from there. The subscription made in the constructor lasts until Dispose.
 */
#include "level/workers/buildings/TotemManager.h"

#include "core/logging/LogSystem.h"
#include "level/workers/worker/IWorker.h"

#include <sstream>
#include <string>

namespace level {

namespace {
const char* const kTotemId = "totem";
}

TotemManager::TotemManager(platform::signals::SignalBus& signalBus, WorkerManager& workerManager)
    : _signalBus(signalBus), _workerManager(workerManager) {
    // Both types start at the neutral factor 1, which also lets GetFactor find an entry before any
    // totem is activated.
    _dictionaryTotemValues[ETotemType::Speed] = 1.0f;
    _dictionaryTotemValues[ETotemType::Interact] = 1.0f;
    _signalBus.Subscribe<TotemEffectStartedSignal>(this, &TotemManager::OnTotemEffectStarted);
}

void TotemManager::Dispose() {
    _signalBus.TryUnsubscribe<TotemEffectStartedSignal>(this, &TotemManager::OnTotemEffectStarted);
}

void TotemManager::OnTotemEffectStarted(const TotemEffectStartedSignal& signal) {
    std::ostringstream line;
    line << ToString(signal.TotemType) << ' ' << signal.Value;
    core::LogSystem::Trace(line.str());
    // Values add up instead of multiplying: two activations of 0.5 take the factor from 1 to 1.5
    // and then to 2.
    _dictionaryTotemValues[signal.TotemType] += signal.Value;
    for (IWorker* worker : _workerManager.GetAllWorkers(ESubLevelType::Main)) ApplyTotemEffectWorker(*worker, signal.TotemType);
    ApplyTotemEffectBars(signal.TotemType);
}

void TotemManager::ApplyTotemEffectWorker(IWorker& worker, ETotemType type) {
    if (type != ETotemType::Speed && type != ETotemType::Interact) return;
    const WorkerSpeedMultiplierType multiplierType =
        type == ETotemType::Speed ? WorkerSpeedMultiplierType::Movement : WorkerSpeedMultiplierType::Interact;
    const float factor = _dictionaryTotemValues[type];
    // A later totem raises the factor of workers that already hold one.
    worker.RemoveSpeedMultiplier([multiplierType](const WorkerSpeedMultiplier& m) {
        return m.type == multiplierType && m.id == kTotemId;
    });
    // The factor is already the running total, so it has to replace the old totem entry; standing
    // beside it, earlier totems would count twice.
    worker.AddSpeedMultiplier({multiplierType, kTotemId, factor, false, 0.0f});
}

void TotemManager::ApplyTotemEffectBars(ETotemType type) {
    if (type == ETotemType::Interact) _barTotemMultiplier = _dictionaryTotemValues[ETotemType::Interact];
}

}  // namespace level
