#pragma once
// The base of the cross-promotion buttons (the home screen's and the
// store's): it shows the manager's state when injected, again on every
// promotion and level-settings update, and a click hands its Source to the
// manager.
// UpdateState: the button's object is active only for NotClicked,
// RewardReady and Finished while IsEnabled holds; every state object is
// hidden, then those of the state shown.

#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <vector>

namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}

namespace ui {

class UIButton2022;

class BasePromoButton : public platform::engine::Behaviour {
public:
    using EState = meta::CrossPromoButtonManager::EState;
    using ESource = meta::CrossPromoButtonManager::ESource;
    struct PromoButtonState {
        EState State = EState::NotInitialized;
        platform::engine::ObjectRef<platform::engine::SceneObject> Object;
    };

    void Construct(platform::signals::SignalBus& signalBus, meta::CrossPromoButtonManager* crossPromoButtonManager);

    virtual bool IsEnabled() const;
    virtual void UpdateState(EState state);
    void OnClick();
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;
    void OnStateUpdated();

    platform::engine::ObjectRef<UIButton2022> TargetButton;
    std::vector<PromoButtonState> StateObjects;
    ESource Source = ESource::Main;
    meta::CrossPromoButtonManager* CrossPromoButtonManager = nullptr;

private:
    platform::engine::CallbackToken _click;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

void DescribeFields(platform::engine::FieldVisitor& fields, BasePromoButton::PromoButtonState& stateObject);

}  // namespace ui
