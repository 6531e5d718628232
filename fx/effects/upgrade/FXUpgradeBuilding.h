#pragma once
// The upgrade-buildings booster's effect on one building, as a routine the
// caller runs on one of its objects (one per building, all at once): a
// "Build" icon swells at the world origin (5x and back, 0.5 s each) and flies
// 1 s along a curve through a random point near the middle to the building;
// at its landing (2 s) FXUpgradeBuildingSignal announces the building's task
// Running, the building raises dust and its state jumps four times, 0.5 s
// apart; at 4 s the dust goes, the task is announced Finished and the
// callback runs. The task only names the effect to the interaction bars; it
// exists where the building is a task target, and the signals with it.
// A building destroyed meanwhile ends the routine without its callback.

#include "fx/effects/resources/FXDroppableResource.h"
#include "platform/di/Inject.h"
#include "platform/routines/Routine.h"

#include <functional>

namespace level {
class IBuilding;
}

namespace platform::signals {
class SignalBus;
}

namespace fx {

class FXDustManager;

class FXUpgradeBuilding {
public:
    using Inject = platform::di::Inject<FXDroppableResource::Pool&, FXDustManager&, ui::IUIIconLocator&,
                                        platform::signals::SignalBus&>;
    FXUpgradeBuilding(FXDroppableResource::Pool& resourcePool, FXDustManager& fxDustManager,
                      ui::IUIIconLocator& uiIconLocator, platform::signals::SignalBus& signalBus)
        : _resourcePool(resourcePool), _fxDustManager(fxDustManager), _uiIconLocator(uiIconLocator),
          _signalBus(signalBus) {}

    platform::routines::Routine Show(level::IBuilding& building, std::function<void()> callback);

private:
    FXDroppableResource::Pool& _resourcePool;
    FXDustManager& _fxDustManager;
    ui::IUIIconLocator& _uiIconLocator;
    platform::signals::SignalBus& _signalBus;
};

}  // namespace fx
