#pragma once
// An idle that rests on its last pose and replays once at random intervals
// (between _minTimeout and _maxTimeout seconds) while the game is played,
// not paused, its state is the controller's current one and no worker is at
// work on it.
//
// Protocol: Construct stores the pause manager and the game state; on its
// first frame the handler takes track 0's entry, hooks its completion to
// the stop step and stops once. Empty references take the skeletal
// animation and the BaseState on this object and the StateController on
// this object or above. When the entry leaves its track (a reset), the
// handler takes the new one on its next frame as on the first.

#include "core/time/Timer.h"
#include "platform/engine/objects/Behaviour.h"

#include <memory>

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim

namespace level {

class BaseState;
class StateController;

class SkeletonAnimationPauseIdleHandler : public platform::engine::Behaviour {
public:
    // Designer.
    BaseState* TargetBaseState = nullptr;
    platform::anim::SkeletonAnimation* SkeletonAnimation = nullptr;
    level::StateController* StateController = nullptr;
    float _maxTimeout = 20;
    float _minTimeout = 10;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(app::GamePauseManager* gamePauseManager, app::IGameStateSource* gameManager);

    float GetRest() const { return _timer.GetRest(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Take();
    void Stop();
    void Play();
    bool IsRunning() const;

    core::Timer _timer{1.0f, 1};
    app::GamePauseManager* _gamePauseManager = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    platform::anim::TrackEntry* _trackEntry = nullptr;
    // The build the entry belongs to: a reset frees it without ending it.
    int _takenBuild = -1;
    bool _loggedMissing = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace level
