/*
 * Announces the totem effect as the last step of entering the state, after the base entry. Without
 * a signal bus nothing is sent; without balance settings the signal still goes out, with 0 as its
 * value.
 */
#include "level/interactables/states/switchable/TotemState.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"

namespace level {

void TotemState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("TotemType", TotemType);
}

void TotemState::Enter() {
    BaseState::Enter();
    ApplyTotem(TotemType);
}

void TotemState::ApplyTotem(ETotemType totemType) {
    (void)totemType;
    if (_signalBus == nullptr) return;
    auto balance = GetBalanceSettings();
    _signalBus->TryFire(TotemEffectStartedSignal{TotemType, balance != nullptr ? balance->FloatParam0 : 0.0f});
}

}  // namespace level
