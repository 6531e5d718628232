#pragma once
// An interactable that switches to another of its states on a timer, every
// Timeout seconds of play, drawing the next state at random (or stepping
// to the next one) and never choosing IgnoreStates. With a SwitchAnimation
// the switch waits for that animation's track-0 entry to complete.
//
// Protocol: Initialize draws the start state before the states are entered,
// holds the countdown and subscribes to task creation and removal and to
// game-state changes. The countdown is held while a task targets this
// interactable and while the game is outside Gameplay, and keeps its
// remaining time while held. When no state but the current one can be
// chosen the controller keeps its state and logs a warning.

#include "level/interactables/controller/StateController.h"

#include "app/flow/GameSignals.h"

#include <vector>

namespace platform::anim {
class SkeletonAnimation;
class TrackEntry;
}  // namespace platform::anim

namespace level {

class BaseState;
struct TaskCreatedSignal;
struct TaskRemovedSignal;

class RandomStateController : public StateController {
public:
    // Designer.
    float Timeout = 60.0f;
    platform::anim::SkeletonAnimation* SwitchAnimation = nullptr;
    std::vector<BaseState*> IgnoreStates;
    bool SelectStateByRandom = true;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    void Initialize() override;

    void SelectState(bool isInit);
    platform::anim::TrackEntry* StartAnimation(platform::anim::SkeletonAnimation* animation);
    void StopAnimation(platform::anim::SkeletonAnimation* animation);

    void OnTaskCreated(const TaskCreatedSignal& signal);
    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);

    float GetTime() const { return _time; }
    bool IsPaused() const { return _pause; }

protected:
    void Tick() override;
    void OnDestroyed() override;

private:
    bool IsIgnored(int index) const;
    bool HasChoice(int current, bool isInit) const;
    void ApplyState(int index, bool isInit);

    float _time = 0.0f;
    bool _pause = false;
    bool _initialized = false;
    // Tells a switch still waiting for its animation that a newer one took over.
    int _switchGeneration = 0;
};

}  // namespace level
