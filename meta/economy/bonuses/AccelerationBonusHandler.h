#pragma once
// The acceleration bonus's effect in a level scene: while it runs, every
// worker of type Worker (on every sub-level) walks faster by the bonus's
// Multiplier, a Movement modifier with id "bonus.acceleration".
//
// Protocol: StartBonusSignal of Acceleration gives each such worker the
// modifier (a second start replaces it: one modifier per worker); its
// StopBonusSignal removes it from them. Workers that appear while it runs
// get none; a cancel only pauses the countdown. The multiplier is read once,
// when the handler is made (1 when the bonus is not loaded).

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace platform::signals {
class SignalBus;
}
namespace level {
class WorkerManager;
}

namespace meta {

class IBonusManager;

class AccelerationBonusHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* kModifierId = "bonus.acceleration";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, level::WorkerManager*, IBonusManager*>;
    AccelerationBonusHandler(platform::signals::SignalBus& bus, level::WorkerManager* workers = nullptr,
                             IBonusManager* bonuses = nullptr);

    void Initialize() override;
    void Dispose() override;
    float Multiplier() const { return _multiplier; }

private:
    void OnStart();
    void OnStop();

    platform::signals::SignalBus& _bus;
    level::WorkerManager* _workers;
    float _multiplier = 1;
    platform::signals::SubscriptionToken _start;
    platform::signals::SubscriptionToken _stop;
};

}  // namespace meta
