#pragma once
// The super-worker bonus's effect in a level scene.
//
// Protocol: StartBonusSignal of SuperWorker tells every interactable that
// takes bonuses (IBonusProvider) AppliedBonus(SuperWorker, the bonus's
// resource stacks) and gives every worker of type Worker an Interact
// modifier "bonus.super_worker" of the bonus's Multiplier (one per worker:
// a restart replaces it). Its StopBonusSignal tells them RemoveBonus, takes
// the modifiers off, then fires PathChangedSignal and ResourceChangedSignal
// so reachability and availability are worked out again. The multiplier is
// read once, when the handler is made (1 when the bonus is not loaded).

#include "level/tasks/records/ResourceStack.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace level {
class InteractableManager;
class WorkerManager;
}  // namespace level

namespace meta {

class IBonusManager;

class SuperWorkerHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* kModifierId = "bonus.super_worker";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, level::InteractableManager*, level::WorkerManager*,
                                        IBonusManager*,
                                        platform::di::Id<"SuperWorkerBonusSettings", const level::ResourceStacks*>>;
    SuperWorkerHandler(platform::signals::SignalBus& bus, level::InteractableManager* interactables = nullptr,
                       level::WorkerManager* workers = nullptr, IBonusManager* bonuses = nullptr,
                       const level::ResourceStacks* stacks = nullptr);

    void Initialize() override;
    void Dispose() override;

private:
    void OnStart();
    void OnStop();

    platform::signals::SignalBus& _bus;
    level::InteractableManager* _interactables;
    level::WorkerManager* _workers;
    float _multiplier = 1;
    level::ResourceStacks _stacks;
    platform::signals::SubscriptionToken _start;
    platform::signals::SubscriptionToken _stop;
};

}  // namespace meta
