/*
 * Turns the promotion manager's state into what the button shows, and its clicks into calls on the
 * manager. Construct stores the manager, connects the click and the declared signals, then runs
 * OnStateUpdated, which reads the state afresh and passes it to the virtual UpdateState. The
 * signals carry nothing that is used; they only trigger that same path. Click and signal callbacks
 * hold a raw this, so OnDestroy drops their tokens.
 */
#include "ui/menu/overlays/BasePromoButton.h"

#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "platform/engine/objects/FieldEnum.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/controls/UIButton2022.h"

#include <span>

template <>
struct platform::engine::FieldEnum<meta::CrossPromoButtonManager::EState> {
    // These numbers are literals, not taken from the enum, so renumbering the enum needs the same
    // edit here.
    static constexpr FieldEnumMember kMembers[] = {
        {"NotInitialized", 0}, {"NotClicked", 1}, {"RewardReady", 2}, {"Finished", 3}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};
template <>
struct platform::engine::FieldEnum<ui::CrossPromoSource> {
    static constexpr FieldEnumMember kMembers[] = {{"Main", 0}, {"Shop", 1}};
    static constexpr std::span<const FieldEnumMember> Members{kMembers};
};

namespace ui {

void DescribeFields(platform::engine::FieldVisitor& fields, BasePromoButton::PromoButtonState& stateObject) {
    fields.Field("State", stateObject.State);
    fields.Field("Object", stateObject.Object);
}

void BasePromoButton::Construct(platform::signals::SignalBus& signalBus,
                                meta::CrossPromoButtonManager* crossPromoButtonManager) {
    CrossPromoButtonManager = crossPromoButtonManager;
    if (UIButton2022* button = TargetButton.Get()) _click = button->onClick().Add([this] { OnClick(); });
    if (signalBus.IsDeclared<meta::CrossPromoButtonUpdatedSignal>()) {
        _subscriptions.push_back(
            signalBus.Subscribe<meta::CrossPromoButtonUpdatedSignal>([this](const auto&) { OnStateUpdated(); }));
    }
    if (signalBus.IsDeclared<level::LevelSettingsUpdatedSignal>()) {
        _subscriptions.push_back(signalBus.Subscribe<level::LevelSettingsUpdatedSignal>([this](const auto&) { OnStateUpdated(); }));
    }
    // Comes last because it reads the manager stored above; without this call the button would
    // keep its scene look until the first signal.
    OnStateUpdated();
}

void BasePromoButton::OnStateUpdated() {
    // Without a manager the state is NotInitialized, which UpdateState hides.
    UpdateState(CrossPromoButtonManager != nullptr ? CrossPromoButtonManager->GetState() : EState::NotInitialized);
}

bool BasePromoButton::IsEnabled() const { return CrossPromoButtonManager != nullptr && CrossPromoButtonManager->IsEnabled(); }

void BasePromoButton::UpdateState(EState state) {
    const bool shown = (state == EState::NotClicked || state == EState::RewardReady || state == EState::Finished) &&
                       IsEnabled();
    // Only the button's own object depends on IsEnabled: with RewardReady and a disabled promotion
    // it is hidden, yet the RewardReady objects are still switched on below.
    gameObject().SetActive(shown);
    // Hiding is a separate pass so that entries may share an object. With NotClicked and
    // RewardReady both naming one object, a single pass for NotClicked would switch it on and then
    // off again at the second entry.
    for (const PromoButtonState& entry : StateObjects) {
        if (auto* object = entry.Object.Get()) object->SetActive(false);
    }
    for (const PromoButtonState& entry : StateObjects) {
        if (auto* object = entry.Object.Get(); object != nullptr && entry.State == state) object->SetActive(true);
    }
}

void BasePromoButton::OnClick() {
    if (CrossPromoButtonManager != nullptr) CrossPromoButtonManager->ProcessClick(Source);
}

void BasePromoButton::OnDestroy() {
    _click = {};
    _subscriptions.clear();
}

void BasePromoButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("TargetButton", TargetButton);
    fields.Field("StateObjects", StateObjects);
    fields.Field("Source", Source);
}

}  // namespace ui
