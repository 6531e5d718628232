/*
 * Gives one entrance of a map tunnel its effects, sounds and extent. Construct supplies the
 * players and the renderer; before it, Enter and Exit play nothing and the bounds are a point.
 */
#include "level/workers/teleports/TeleportState.h"

#include "fx/effects/player/FXPlayer.h"
#include "fx/audio/AudioManager.h"
#include "level/tasks/settings/SettingsFields.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Renderer.h"

namespace level {

using platform::engine::Vector3;

namespace {
// Effects show in front of the tunnel.
const Vector3 kTeleportEffectDepth(0.0f, 0.0f, -2.0f);
constexpr float kTeleportEffectTimeout = 0.5f;
}  // namespace

void TeleportState::Construct(fx::FXPlayer* fxPlayer, fx::AudioManager* audioManager) {
    _fxPlayer = fxPlayer;
    _audioManager = audioManager;
    // Searched with inactive children included, so the result does not depend on which of them are
    // switched on at this moment.
    _renderer = GetComponentInChildren<platform::engine::Renderer>(true);
    gameObject().SetActive(true);
}

Vector3 TeleportState::GetPosition() { return transform().position(); }

platform::engine::Bounds TeleportState::GetBounds() {
    // Without a renderer the box has no size but still lies at the entrance, so the tunnel's
    // joined bounds reach it.
    return _renderer != nullptr ? _renderer->bounds() : platform::engine::Bounds(GetPosition(), Vector3());
}

void TeleportState::Enter() {
    if (_fxPlayer != nullptr && !FXSettings.OnStarted.empty()) {
        // With the entrance at (3, 1, 0) and an offset of (0, 1, 0) the effect plays at (3, 2,
        // -2); Exit leaves the offset out and plays at (3, 1, -2).
        _fxPlayer->Play(FXSettings.OnStarted, GetPosition() + FXSettings.Position + kTeleportEffectDepth,
                        kTeleportEffectTimeout);
    }
    if (_audioManager != nullptr && !AudioSettings.Interaction.empty()) _audioManager->Play(AudioSettings.Interaction);
}

void TeleportState::Exit() {
    if (_fxPlayer != nullptr && !FXSettings.OnFinished.empty()) {
        _fxPlayer->Play(FXSettings.OnFinished, GetPosition() + kTeleportEffectDepth, kTeleportEffectTimeout);
    }
    if (_audioManager != nullptr && !AudioSettings.Finish.empty()) _audioManager->Play(AudioSettings.Finish);
}

void TeleportState::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("AudioSettings", AudioSettings);
    fields.Field("FXSettings", FXSettings);
    fields.Field("PathSettings", PathSettings);
}

}  // namespace level
