#pragma once
// An entrance of a map tunnel (TeleporterMapEntity): plays the entrance and
// exit effects and sounds when its teleporter calls Enter and Exit. No state
// machine drives it; Init, Tick and PauseTick do nothing.
//
// Document fields: "AudioSettings" ("Interaction" on entering, "Finish" on
// leaving), "FXSettings" ("OnStarted", "OnFinished", offset "Position"),
// "PathSettings".

#include "fx/effects/player/FXPlayer.h"
#include "fx/audio/AudioManager.h"
#include "level/interactables/providers/IBounds.h"
#include "level/interactables/providers/IPathSettingsProvider.h"
#include "level/interactables/states/base/IState.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "platform/engine/objects/Behaviour.h"

#include <memory>

namespace platform::engine {
class Renderer;
}

namespace level {

class TeleporterPart;

class TeleportState : public platform::engine::Behaviour,
                      public IState,
                      public IPathSettingsProvider,
                      public IBounds {
public:
    TeleportState() = default;
    // A copy takes the designer values only; its teleporter gives it its part.
    TeleportState(const TeleportState& other)
        : Behaviour(other), AudioSettings(other.AudioSettings), FXSettings(other.FXSettings),
          PathSettings(other.PathSettings) {}

    void Construct(fx::FXPlayer* fxPlayer, fx::AudioManager* audioManager);

    void Init() override {}
    void Enter() override;
    void Tick() override {}
    void Exit() override;
    platform::engine::SceneObject* GetGameObject() override { return &gameObject(); }
    platform::engine::Vector3 GetPosition() override;
    void PauseTick() override {}
    level::PathSettings& GetPathSettings() override { return PathSettings; }
    platform::engine::Bounds GetBounds() override;

    TeleporterPart* GetTeleportPart() const { return _teleporterPart; }
    void SetTeleportPart(TeleporterPart* part) { _teleporterPart = part; }

    Game::Entities::Settings::AudioSettings AudioSettings;
    level::FXSettings FXSettings;
    level::PathSettings PathSettings;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    fx::FXPlayer* _fxPlayer = nullptr;
    platform::engine::Renderer* _renderer = nullptr;
    fx::AudioManager* _audioManager = nullptr;
    TeleporterPart* _teleporterPart = nullptr;  // owned by the teleporter
};

}  // namespace level
