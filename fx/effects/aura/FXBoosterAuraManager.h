#pragma once
// The looping aura around map objects that give a resource of the applied
// start pack: at most one per object, played by the effect player at the
// object's effect position moved two units along the depth axis, with no
// time-out. Show of an object that has a live aura does nothing; Hide of one
// without an aura is ignored. When the level ends (GameOver, Victory) every
// aura stops and none is shown for the rest of the level.
//
// While the developer command hides the interface the player gives no effect
// and stops the running ones: a Show then keeps nothing, and an aura the
// player took back counts as none, so the next Show plays it again.
//
// Protocol: made with the level scene's context, which hands it its
// template; Dispose stops every aura and unsubscribes. Main thread only.

#include "fx/effects/player/FXPlayableRef.h"
#include "platform/di/IDisposable.h"
#include "platform/di/Inject.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SubscriptionToken.h"

#include <unordered_map>

namespace level {
class IFXSettingsProvider;
}

namespace platform::signals {
class SignalBus;
}

namespace fx {

class FXPlayer;

class FXBoosterAuraManager : public platform::di::IDisposable {
public:
    // The aura's template, bound for this manager only.
    struct AuraTemplate {
        platform::engine::Template Value;
    };

    using Interfaces = platform::di::Interfaces<platform::di::IDisposable>;
    using Inject = platform::di::Inject<const AuraTemplate&, FXPlayer&, platform::signals::SignalBus&>;
    FXBoosterAuraManager(const AuraTemplate& fxAura, FXPlayer& fxPlayer, platform::signals::SignalBus& signalBus);
    ~FXBoosterAuraManager() override;

    void Show(level::IFXSettingsProvider& provider);
    void Hide(level::IFXSettingsProvider& provider);
    bool HasAura(const level::IFXSettingsProvider& provider) const;

    void Dispose() override;

private:
    void StopAll();

    const AuraTemplate& _fxAura;
    FXPlayer& _fxPlayer;
    platform::signals::SignalBus& _signalBus;
    std::unordered_map<const level::IFXSettingsProvider*, FXPlayableRef> _auras;
    platform::signals::SubscriptionToken _stateToken;
    bool _unspawned = false;
};

}  // namespace fx
