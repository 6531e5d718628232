/*
 * Switches child objects and a sound according to the current game state. Construct stores the
 * services, subscribes to state changes and applies the present state; later signals go through
 * the same SetLampsState. The _playing handle is shared by the start, stop and query methods, and
 * OnDestroy undoes the playback and the subscription.
 */
#include "level/interactables/small/LampController.h"

#include "app/flow/IGameStateSource.h"
#include "fx/AudioManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace level {
namespace {

std::vector<save::GameState> ReadStates(const nlohmann::json& fields, const char* name,
                                        std::vector<save::GameState> fallback) {
    auto it = fields.find(name);
    // A missing field keeps the defaults, whereas a present but empty list replaces them and
    // matches no state.
    if (it == fields.end()) return fallback;
    std::vector<save::GameState> states;
    for (const auto& value : *it) states.push_back(static_cast<save::GameState>(value.get<int>()));
    return states;
}

}  // namespace

void LampController::ReadFields(const nlohmann::json& fields) {
    LampStates = ReadStates(fields, "LampStates", LampStates);
    SoundStates = ReadStates(fields, "SoundStates", SoundStates);
    if (auto it = fields.find("Sound"); it != fields.end()) Sound = it->get<std::string>();
}

void LampController::Construct(platform::signals::SignalBus& signalBus, app::IGameStateSource& gameState,
                               fx::AudioManager* audioManager) {
    _signalBus = &signalBus;
    _audioManager = audioManager;
    _signalBus->Subscribe<app::GameStateChangedSignalPtr>(this, &LampController::OnGameStateChanged);
    // The signal reports changes only, so the state already in force is applied by hand. Fields
    // read after this point take effect at the next change.
    SetLampsState(gameState.GetCurrentState());
}

bool LampController::IsSoundState(save::GameState state) const {
    return std::find(SoundStates.begin(), SoundStates.end(), state) != SoundStates.end();
}

bool LampController::IsSoundPlaying() const { return _playing != nullptr && _playing->IsPlaying; }

void LampController::SetLampsState(save::GameState state) {
    const bool on = std::find(LampStates.begin(), LampStates.end(), state) != LampStates.end();
    for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i).gameObject().SetActive(on);
    if (IsSoundState(state)) {
        // Going from one sound state straight to another leaves a running sound alone instead of
        // starting a second one on top.
        if (!IsSoundPlaying() && _audioManager != nullptr) _playing = _audioManager->Play(Sound);
    } else {
        StopAudioPlayback();
    }
}

void LampController::StopAudioPlayback() {
    if (_audioManager != nullptr && _playing != nullptr) _audioManager->Stop(_playing);
    // Dropping the handle makes a repeated stop do nothing.
    _playing.reset();
}

// The game manager fires the shared form of the state change.
void LampController::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal != nullptr) SetLampsState(signal->NewGameState);
}

void LampController::OnDestroy() {
    StopAudioPlayback();
    // The bus is null when Construct never ran, and then there is no subscription to remove.
    if (_signalBus != nullptr) {
        _signalBus->TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &LampController::OnGameStateChanged);
    }
}

}  // namespace level
