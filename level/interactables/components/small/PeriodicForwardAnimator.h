#pragma once
// Plays a skeletal animation once, forward, at random intervals of play and
// holds it on one frame in between: a play comes between IdleTimeout / 2 and
// IdleTimeout after the end of the last one (the first within twice
// IdleTimeout of creation). With IdleTimeout of 0 or less it never plays.
//
// Protocol: Construct (injected) takes Animation, or the first skeletal
// animation on the object or below, and draws the first wait; the first
// frame holds the track-0 entry at track time 1. The wait counts only in
// unpaused Gameplay and not while a play runs; a play ends at the entry's
// completion (OnAnimationComplete), which holds it again and draws the next
// wait. Document fields: "IdleTimeout", "Animation" (a scene path; empty:
// the first skeletal animation below the object).

#include "core/time/Timer.h"
#include "platform/engine/objects/Behaviour.h"

#include <string>

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim
namespace platform::signals {
class SignalBus;
}

namespace level {

class PeriodicForwardAnimator : public platform::engine::Behaviour {
public:
    platform::anim::SkeletonAnimation* Animation = nullptr;
    float IdleTimeout = -1;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Construct(platform::signals::SignalBus& signalBus, app::GamePauseManager* gamePauseManager,
                   app::IGameStateSource* gameManager);

    void RestartTimer(float extraTime);
    void SetState();
    void OnAnimationComplete(platform::anim::TrackEntry& entry);

    bool IsAnimated() const { return _isAnimated; }
    const core::Timer& GetTimer() const { return _timer; }

protected:
    void Start() override;
    void Update() override;

private:
    platform::anim::TrackEntry* CurrentEntry() const;

    core::Timer _timer{1, -1};
    bool _isAnimated = false;
    bool _isRestart = false;
    bool _isInit = false;
    // Completion listeners of earlier plays compare against it and stay quiet.
    int _playSerial = 0;
    platform::signals::SignalBus* _signalBus = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
};

}  // namespace level
