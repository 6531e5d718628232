#pragma once
// An idle controller for an interactable's state: it waits only while its
// state is the current one, its state's sub-level is shown and the game is
// not paused (the wait resumes where it stopped), and each idle plays the
// state's Special1 sound once.
//
// Protocol: injected in the interactable's sub-container; Awake takes the
// skeletal animation on the object, the first BaseState on the object or
// above and draws the first wait; the first frame gives the track-0 entry a
// random phase and takes its animation as the rest animation. Outside an
// interactable's state (bad level data) it logs an error with the scene path
// and does nothing. Document fields: "TrackList", "MinTimeout", "MaxTimeout".

#include "core/time/Timer.h"
#include "platform/engine/objects/Behaviour.h"

#include <string>
#include <vector>

namespace app {
class GamePauseManager;
}
namespace fx {
class AudioManager;
}
namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class BaseState;
class StateController;
class SubLevelManager;

class SkeletonAnimationIdleWithAudioController : public platform::engine::Behaviour {
public:
    float _maxTimeout = 20;
    float _minTimeout = 10;
    std::vector<std::string> _trackList;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(fx::AudioManager* audioManager, StateController* stateController,
                   app::GamePauseManager* gamePauseManager, SubLevelManager* subLevelManager);

    float GetTimeout() const;
    virtual void StartIdle();

    const core::Timer& GetTimer() const { return _timer; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool IsWaiting() const;

    core::Timer _timer{1, -1};
    std::string _emptyAnimation;
    platform::anim::SkeletonAnimation* _skeletonAnimation = nullptr;
    fx::AudioManager* _audioManager = nullptr;
    StateController* _stateController = nullptr;
    BaseState* _baseState = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    SubLevelManager* _subLevelManager = nullptr;
    bool _reported = false;
};

}  // namespace level
