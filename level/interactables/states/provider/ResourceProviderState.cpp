#include "level/interactables/states/provider/ResourceProviderState.h"

#include "level/interactables/handlers/AviabilityHandler.h"
#include "platform/engine/Time.h"

#include <limits>

namespace level {
namespace {

float Period(BaseState& state) {
    auto balance = state.GetBalanceSettings();
    return balance != nullptr ? balance->FloatParam0 : 0.0f;
}

}  // namespace

void ResourceProviderState::Enter() {
    BaseState::Enter();
    _timeout = Period(*this);
}

void ResourceProviderState::Tick() {
    if (_aviabilityHandler != nullptr && !_aviabilityHandler->IsFrozenAvailable()) return;
    _timeout -= platform::engine::Time::deltaTime();
    if (_timeout > 0) return;
    // A zero period would give every frame; it gives once and waits.
    const float period = Period(*this);
    _timeout = period > 0 ? period : std::numeric_limits<float>::max();
}

float ResourceProviderState::GetLastTime() {
    if (_aviabilityHandler != nullptr && !_aviabilityHandler->IsFrozenAvailable()) {
        return std::numeric_limits<float>::max();
    }
    return _timeout;
}

}  // namespace level
