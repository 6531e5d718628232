#pragma once
// Applies activated totems: each activation adds its value to the level's
// factor of its type, gives every worker of the main floor a "totem"
// multiplier of that factor and, for work speed, hands the factor to the
// work progress bars. Factors only grow during a level.

#include "level/workers/buildings/ETotemType.h"
#include "level/workers/manager/WorkerManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

#include <map>

namespace level {

class IWorker;

class TotemManager : public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, WorkerManager&>;
    TotemManager(platform::signals::SignalBus& signalBus, WorkerManager& workerManager);
    void Dispose() override;

    void OnTotemEffectStarted(const TotemEffectStartedSignal& signal);
    void ApplyTotemEffectWorker(IWorker& worker, ETotemType type);
    void ApplyTotemEffectBars(ETotemType type);
    float GetFactor(ETotemType type) const { return _dictionaryTotemValues.at(type); }
    // The work-speed factor the progress bars show (the bars read it from here).
    float TotemMultiplier() const { return _barTotemMultiplier; }

private:
    platform::signals::SignalBus& _signalBus;
    WorkerManager& _workerManager;
    std::map<ETotemType, float> _dictionaryTotemValues;
    float _barTotemMultiplier = 1.0f;
};

}  // namespace level
