/*
 * Counts down play time in Tick and, when it runs out, lets SelectState pick another entry of
 * States. The pick is made at once, but while a switch animation runs SetState waits for the
 * completion handler, which first checks that no later pick has replaced its own. Task and
 * game-flow signals steer this only through the pause flag that Tick reads. The start pick runs
 * before the base class is initialized, so ApplyState merely stores its index.
 */
#include "level/interactables/components/controllers/RandomStateController.h"

#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <memory>
#include <string>

namespace level {

namespace {
// Random draws before the selection falls back to stepping through the states.
constexpr int kMaxRandomDraws = 5;
}  // namespace

// Describes the designer settings on top of the base fields; the countdown, pause flag and switch
// generation are runtime state and stay out.
void RandomStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("Timeout", Timeout);
    fields.Field("SwitchAnimation", SwitchAnimation);
    fields.Field("IgnoreStates", IgnoreStates);
    fields.Field("SelectStateByRandom", SelectStateByRandom);
}

void RandomStateController::Initialize() {
    // The start state is drawn before the states are entered, so the drawn one
    // is the first to be entered.
    SelectState(true);
    // The countdown starts full but held; a change to Gameplay or the removal of a task on this
    // interactable releases it.
    _pause = true;
    _time = Timeout;
    // The start pick may already have activated the animation's object through StartAnimation, so
    // it is hidden and rewound here until the first timed switch.
    if (SwitchAnimation != nullptr) {
        SwitchAnimation->Initialize(false);
        StopAnimation(SwitchAnimation);
    }
    _signalBus->Subscribe<TaskCreatedSignal>(this, &RandomStateController::OnTaskCreated);
    _signalBus->Subscribe<TaskRemovedSignal>(this, &RandomStateController::OnTaskRemoved);
    _signalBus->Subscribe<app::GameStateChangedSignalPtr>(this, &RandomStateController::OnGameStateChanged);
    StateController::Initialize();
    _initialized = true;
}

// The index must be valid for States. An entry that is null or not a BaseState is never ignored.
bool RandomStateController::IsIgnored(int index) const {
    const auto* state = dynamic_cast<const BaseState*>(States[static_cast<std::size_t>(index)]);
    return state != nullptr && std::find(IgnoreStates.begin(), IgnoreStates.end(), state) != IgnoreStates.end();
}

// Lets the loop in SelectState rely on finding an end. At the start the current index counts as a
// choice too: with three states, current 0 and states 1 and 2 ignored, the answer is true at the
// start but false for a timed switch.
bool RandomStateController::HasChoice(int current, bool isInit) const {
    for (int i = 0; i < static_cast<int>(States.size()); ++i) {
        if (!IsIgnored(i) && (isInit || i != current)) return true;
    }
    return false;
}

void RandomStateController::SelectState(bool isInit) {
    const int count = static_cast<int>(States.size());
    const int current = _currentState;
    if (count == 0) return;
    if (!HasChoice(current, isInit)) {
        // Designer data that leaves nothing to choose must not stall the frame.
        core::LogSystem::Warning("[RandomStateController] No state to switch to from state " +
                                 std::to_string(current) + ", keeping it: " +
                                 core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    auto& random = platform::random::GlobalRandom::Get();
    int next = current;
    int draws = 0;
    // Rejected draws use up the limit, then stepping visits each index in turn. With four states,
    // current 2 and state 3 ignored, five draws of 2 are followed by 3 (ignored) and 0, which is
    // taken.
    while (true) {
        if (SelectStateByRandom && draws < kMaxRandomDraws) {
            ++draws;
            // The last state is never drawn, only stepped to.
            next = random.Range(0, count - 1);
        } else {
            next = (next + 1) % count;
        }
        if (IsIgnored(next)) continue;
        if (!isInit && next == current) continue;
        break;
    }

    platform::anim::TrackEntry* entry = StartAnimation(SwitchAnimation);
    // With no track entry to wait for, the switch happens at once; the start pick never waits.
    if (entry == nullptr || isInit) {
        ApplyState(next, isInit);
        return;
    }
    // A pick made while an earlier one still waits raises the number, say from 4 to 5, so the
    // handler holding 4 does nothing and only the newest pick is applied.
    const int generation = ++_switchGeneration;
    // Held by shared pointer so that copies of the handler see the same flag; a further completion
    // of the same entry is then ignored.
    auto fired = std::make_shared<bool>(false);
    // The handler may run after the controller is gone, so it goes through an ObjectRef and tests
    // it instead of capturing this.
    platform::engine::ObjectRef<RandomStateController> self(this);
    entry->AddComplete([self, generation, next, fired](platform::anim::TrackEntry&) {
        if (*fired) return;
        *fired = true;
        RandomStateController* controller = self.Get();
        if (controller == nullptr || controller->_switchGeneration != generation) return;
        // The state changes before the animation is hidden, so the old state is not uncovered in
        // between.
        controller->SetState(next);
        controller->StopAnimation(controller->SwitchAnimation);
    });
}

// Until Initialize has finished, a start pick is only stored, for StateController::Initialize to
// enter; a later one goes through SetState.
void RandomStateController::ApplyState(int index, bool isInit) {
    if (isInit && !_initialized) {
        _currentState = index;
        return;
    }
    SetState(index);
}

// Returns the track-0 entry to wait on, or null if there is none; the object is activated even
// then. The time scale must be restored because StopAnimation leaves it at 0.
platform::anim::TrackEntry* RandomStateController::StartAnimation(platform::anim::SkeletonAnimation* animation) {
    if (animation == nullptr) return nullptr;
    animation->gameObject().SetActive(true);
    platform::anim::AnimationState* state = animation->animationState();
    platform::anim::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    if (entry == nullptr) return nullptr;
    entry->SetTimeScale(1.0f);
    return entry;
}

// Rewinds the entry as well as freezing it, so the next StartAnimation plays from the beginning.
void RandomStateController::StopAnimation(platform::anim::SkeletonAnimation* animation) {
    if (animation == nullptr) return;
    animation->gameObject().SetActive(false);
    platform::anim::AnimationState* state = animation->animationState();
    if (platform::anim::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr) {
        entry->SetTrackTime(0.0f);
        entry->SetTimeScale(0.0f);
    }
}

void RandomStateController::Tick() {
    StateController::Tick();
    // A missing pause manager counts as paused, so the countdown stands still without one.
    const bool paused = _gamePauseManager == nullptr || _gamePauseManager->IsPaused();
    if (paused || _pause) return;
    _time -= platform::engine::Time::deltaTime();
    if (_time <= 0.0f) {
        SelectState(false);
        // The countdown restarts at the pick, not at the end of the animation, and overshoot is
        // dropped: 0.01 s left minus a 0.03 s frame gives -0.02, then a full Timeout.
        _time = Timeout;
    }
}

void RandomStateController::OnTaskCreated(const TaskCreatedSignal& signal) {
    // The cast makes both sides addresses of the ITaskTarget base, so the comparison is by
    // identity of the target.
    if (signal.Task != nullptr && &signal.Task->GetTarget() == static_cast<ITaskTarget*>(this)) _pause = true;
}

void RandomStateController::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (signal.Task != nullptr && &signal.Task->GetTarget() == static_cast<ITaskTarget*>(this)) _pause = false;
}

void RandomStateController::OnGameStateChanged(const app::GameStateChangedSignalPtr& signal) {
    if (signal == nullptr) return;
    // A change between two states that are both not Gameplay leaves the flag as it is.
    if (signal->NewGameState == save::GameState::Gameplay) {
        _pause = false;
    } else if (signal->OldGameState == save::GameState::Gameplay) {
        _pause = true;
    }
}

void RandomStateController::OnDestroyed() {
    StateController::OnDestroyed();
    if (_signalBus == nullptr) return;
    _signalBus->TryUnsubscribe<TaskCreatedSignal>(this, &RandomStateController::OnTaskCreated);
    _signalBus->TryUnsubscribe<TaskRemovedSignal>(this, &RandomStateController::OnTaskRemoved);
    _signalBus->TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &RandomStateController::OnGameStateChanged);
}

}  // namespace level
