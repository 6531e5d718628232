#include "level/interactables/states/switchable/TotemState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "platform/engine/SceneJson.h"
#include "platform/signals/SignalBus.h"

#include <string>

namespace level {

void TotemState::ReadFields(const nlohmann::json& fields) {
    BaseState::ReadFields(fields);
    int type = static_cast<int>(TotemType);
    if (!platform::engine::ReadField(fields, "TotemType", type)) return;
    _hasKnownType = type == static_cast<int>(ETotemType::Speed) || type == static_cast<int>(ETotemType::Interact);
    if (_hasKnownType) {
        TotemType = static_cast<ETotemType>(type);
    } else {
        _unknownType = type;
    }
}

void TotemState::Enter() {
    BaseState::Enter();
    ApplyTotem(TotemType);
}

void TotemState::ApplyTotem(ETotemType totemType) {
    (void)totemType;
    if (!_hasKnownType) {
        core::LogSystem::Error("TotemState: TotemType " + std::to_string(_unknownType) +
                               " is neither Speed (0) nor Interact (1); the totem stays off on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    if (_signalBus == nullptr) return;
    auto balance = GetBalanceSettings();
    _signalBus->TryFire(TotemEffectStartedSignal{TotemType, balance != nullptr ? balance->FloatParam0 : 0.0f});
}

}  // namespace level
