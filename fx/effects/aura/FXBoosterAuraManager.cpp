/*
 * Maps each provider's address to the handle of its playing aura and turns Show and Hide into play
 * and stop calls on the effect player. The handle itself tells whether the aura still runs, so an
 * entry may outlast its effect, and both Show and HasAura test the handle as well as the key.
 */
#include "fx/effects/aura/FXBoosterAuraManager.h"

#include "app/flow/GameSignals.h"
#include "fx/effects/player/FXPlayer.h"
#include "fx/effects/player/VectorPositionProvider.h"
#include "level/interactables/providers/IFXSettingsProvider.h"
#include "platform/signals/SignalBus.h"

#include <memory>

namespace fx {

FXBoosterAuraManager::FXBoosterAuraManager(const AuraTemplate& fxAura, FXPlayer& fxPlayer,
                                           platform::signals::SignalBus& signalBus)
    : _fxAura(fxAura), _fxPlayer(fxPlayer), _signalBus(signalBus) {
    // Where the signal is not declared, the manager still works, but no level end stops its auras.
    if (_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
        _stateToken = _signalBus.Subscribe<app::GameStateChangedSignalPtr>([this](const app::GameStateChangedSignalPtr& s) {
            if (s == nullptr) return;
            if (s->NewGameState != save::GameState::GameOver && s->NewGameState != save::GameState::Victory) return;
            StopAll();
            // Nothing sets this back to false, so showing auras again takes a new manager.
            _unspawned = true;
        });
    }
}

FXBoosterAuraManager::~FXBoosterAuraManager() = default;

void FXBoosterAuraManager::Show(level::IFXSettingsProvider& provider) {
    if (_unspawned) return;
    auto it = _auras.find(&provider);
    if (it != _auras.end()) {
        if (it->second) return;
        _auras.erase(it);  // the player took it back (developer hide): not an aura any more
    }
    // Read once: the aura does not follow a provider that moves later.
    const platform::engine::Vector3 position = provider.GetFXPosition() + platform::engine::Vector3{0, 0, 2};
    FXPlayableRef aura = _fxPlayer.Play(_fxAura.Value, std::make_shared<VectorPositionProvider>(position), 0);
    // An empty handle is not stored, so a later Show tries again.
    if (aura) _auras.emplace(&provider, aura);
}

void FXBoosterAuraManager::Hide(level::IFXSettingsProvider& provider) {
    auto it = _auras.find(&provider);
    if (it == _auras.end()) return;
    it->second.Stop();
    _auras.erase(it);
}

bool FXBoosterAuraManager::HasAura(const level::IFXSettingsProvider& provider) const {
    auto it = _auras.find(&provider);
    return it != _auras.end() && static_cast<bool>(it->second);
}

void FXBoosterAuraManager::StopAll() {
    for (auto& [provider, aura] : _auras) aura.Stop();
    _auras.clear();
}

void FXBoosterAuraManager::Dispose() {
    _stateToken = {};
    StopAll();
}

}  // namespace fx
