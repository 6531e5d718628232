#pragma once
// Opens and closes the booster phase of a level start, for the
// BoosterApplying state.
//
// Protocol: Start(level, onDone) keeps level + 1, puts that level's promo
// boosters in the applied list and fires BoostersStartAppliedSignal with the
// list itself (boosters the manager applies on the same frame land in it).
// BoosterAppliedSignal adds its type (once); the third type fires the
// AllBoostersUsedSimultaneously achievement. BoostersStopAppliedSignal
// closes the phase: onDone runs, the level's promo pairs are removed and the
// promo record is written with a save at the end of the frame. Clear (the
// state's end) empties the list, drops onDone and the stop subscription.

#include "meta/economy/IBoosterHandler.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

#include "core/enums/BoosterType.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace meta {

class BoosterPromoHandler;

class BoosterHandler final : public IBoosterHandler, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<IBoosterHandler, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, BoosterPromoHandler&, save::ISaveManager*>;
    BoosterHandler(platform::signals::SignalBus& bus, BoosterPromoHandler& promo, save::ISaveManager* saveManager = nullptr);

    void Start(int level, std::function<void()> onComplete) override;
    void Clear() override;
    void Dispose() override;

    const std::vector<core::BoosterType>& AppliedBoosters() const { return *_applied; }
    int Level() const { return _level; }

private:
    void Add(core::BoosterType type);
    void OnStop();

    platform::signals::SignalBus& _bus;
    BoosterPromoHandler& _promo;
    save::ISaveManager* _saveManager;
    std::shared_ptr<std::vector<core::BoosterType>> _applied = std::make_shared<std::vector<core::BoosterType>>();
    std::vector<core::BoosterType> _promoTypes;
    int _level = 0;
    std::function<void()> _onComplete;
    platform::signals::SubscriptionToken _appliedToken;
    platform::signals::SubscriptionToken _stopToken;
};

}  // namespace meta
