#pragma once
// A trader counts a hammered object as a sale when that object's cost is
// exactly one stack of the one resource the trader gives: the trader's
// ForceDecreaseCount (which ignores it while the trader has an open task).
//
// Protocol: single in a trader's sub-container; Initialize reads the
// trader's Give and subscribes to HammerBonusApplied, Dispose ends it.

#include "level/interactables/handlers/HandlerSubscriptions.h"
#include "level/tasks/records/ResourceStack.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

#include <optional>

namespace meta {
struct HammerBonusApplied;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class IStateController;

class TraderHammerHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::di::Lazy<IStateController>, platform::signals::SignalBus&>;
    TraderHammerHandler(platform::di::Lazy<IStateController> stateController, platform::signals::SignalBus& signalBus)
        : _stateController(stateController), _signalBus(signalBus) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }
    void OnHammerApplied(const meta::HammerBonusApplied& signal);

private:
    platform::di::Lazy<IStateController> _stateController;
    platform::signals::SignalBus& _signalBus;
    HandlerSubscriptions _subscriptions;
    std::optional<ResourceStacks> _giveResources;
};

}  // namespace level
