#pragma once
// When a tap lacks resources, the one building that could provide them and
// needs the least itself is highlighted: of the registry's targets that are
// available, interactable or working and provide (for attention) a resource
// type among the missing ones, the one consuming the fewest stacks right now
// (a target that consumes nothing counts as none; ties keep registry order)
// gets NotifyCanProvideResources(false).

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace level {
class BuildingManager;
class IInteractableTarget;
class InteractableManager;
struct TaskCreationFailedNotEnoughResourcesSignal;
}  // namespace level

namespace fx {

class TaskNotEnoughResourcesHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<level::InteractableManager&, platform::signals::SignalBus&,
                                        level::BuildingManager*>;
    TaskNotEnoughResourcesHandler(level::InteractableManager& interactableManager,
                                  platform::signals::SignalBus& signalBus, level::BuildingManager* buildingManager);

    void Initialize() override;
    void Dispose() override { _token.Reset(); }
    void OnNotEnoughResources(const level::TaskCreationFailedNotEnoughResourcesSignal& signal);

private:
    level::InteractableManager& _interactableManager;
    platform::signals::SignalBus& _signalBus;
    level::BuildingManager* _buildingManager;
    // Candidates with the number of stacks each consumes; reused by every call.
    std::vector<std::pair<level::IInteractableTarget*, std::size_t>> _tmp;
    platform::signals::SubscriptionToken _token;
};

}  // namespace fx
