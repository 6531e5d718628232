#pragma once
// An object that shakes now and then (a trash can): after 10 to 20 s of idle
// play its shaking animation runs once at 0.9 speed with the target state's
// Special1 sound; at the end of the run the animation rests (time scale 0)
// and the next wait is drawn. The wait counts only in unpaused Gameplay
// while the interactable stands idle in TargetBaseState.
//
// Protocol: a component injected with its services; the first frame takes
// the track-0 entry of SkeletonAnimation, listens to its completion and
// rests. Missing designer references (bad level data) are logged with the
// scene path and the component does nothing. Document fields:
// "TargetBaseState", "SkeletonAnimation", "StateController" (scene paths),
// "MinTimeout", "MaxTimeout".

#include "core/time/Timer.h"
#include "fx/audio/PlayableAudioRef.h"
#include "platform/engine/objects/Behaviour.h"

#include <memory>
#include <string>

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace fx {
class AudioManager;
class PlayableAudio;
}  // namespace fx
namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class BaseState;
class StateController;

class TrashcanShakingAudioComponent : public platform::engine::Behaviour {
public:
    BaseState* TargetBaseState = nullptr;
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;
    level::StateController* StateController = nullptr;
    float _maxTimeout = 20;
    float _minTimeout = 10;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(fx::AudioManager* audioManager, app::GamePauseManager* gamePauseManager,
                   app::IGameStateSource* gameManager);

    void Play();
    void Stop();
    float GetTimeout() const;

    const core::Timer& GetTimer() const { return _timer; }

protected:
    void Start() override;
    void Update() override;

private:
    bool IsWaiting() const;

    core::Timer _timer{1, 1};
    fx::AudioManager* _audioManager = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    bool _isReady = false;
    fx::PlayableAudioRef _playable;
};

}  // namespace level
