#pragma once
// Once per level, as soon as the stock holds more than 99 Food or more than
// 99 Wood, the fact ResourceOver100. Bound by the level's
// ResourceManagerInstaller (a new level, a new flag). Listens to
// ResourceChangedSignal from construction to Dispose.

#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SignalBus.h"

namespace meta {

class ResourceManagerAchivementHandler : public platform::di::IDisposable {
public:
    static constexpr int kThreshold = 99;

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, level::ResourceManager&>;
    ResourceManagerAchivementHandler(platform::signals::SignalBus& signalBus, level::ResourceManager& resourceManager)
        : _signalBus(signalBus), _resourceManager(resourceManager) {
        _signalBus.Subscribe<level::ResourceChangedSignal>(this, &ResourceManagerAchivementHandler::OnResourceChanged);
    }

    void Dispose() override {
        _signalBus.TryUnsubscribe<level::ResourceChangedSignal>(this,
                                                                &ResourceManagerAchivementHandler::OnResourceChanged);
    }

private:
    void OnResourceChanged() {
        if (_fired) return;
        if (_resourceManager.GetResourceCount(level::EResourceType::Food) <= kThreshold &&
            _resourceManager.GetResourceCount(level::EResourceType::Wood) <= kThreshold) {
            return;
        }
        _fired = true;
        AchievementEventSignal signal;
        signal.EventType = EAchievementEventType::ResourceOver100;
        signal.Count = 1;
        _signalBus.TryFire(signal);
    }

    platform::signals::SignalBus& _signalBus;
    level::ResourceManager& _resourceManager;
    bool _fired = false;
};

}  // namespace meta
