/*
 * Spreads the children over the loop and moves them with one tween per child. Initialize orders
 * and places them and records a key point for each in _statePointDictionary; Click reads these
 * keys, moves them on and starts the tweens, whose end callbacks decide which child is activated.
 * _sequence keeps the latest tween of each child so that a pause or a new press can reach it.
 * Virtual hooks supply the offsets, steps and time shares.
 */
#include "level/interactables/kinds/rotation/RotationController.h"

#include "app/flow/GameSignals.h"
#include "level/interactables/kinds/buttons/InfinityButtonController.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <stdexcept>

namespace level {

using platform::engine::ObjectRef;
using platform::engine::Vector3;

void RotationController::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("Buttons", Buttons);
    fields.Field("ChildrenControllers", ChildrenControllers);
    fields.Field("RadiusX", RadiusX);
    fields.Field("RadiusY", RadiusY);
    fields.Field("Offset", Offset);
    fields.Field("PointsCount", PointsCount);
    fields.Field("Points", Points);
    fields.Field("Position", Position);
}

void RotationController::Initialize() {
    StateController::Initialize();
    const std::string name = gameObject().name();
    // These checks must precede InitializeInternal, which divides by the number of children, and
    // the first Click, which reads Points[0].
    if (Buttons.empty()) throw std::logic_error("RotationController " + name + " has no buttons");
    if (ChildrenControllers.empty()) throw std::logic_error("RotationController " + name + " has no children");
    if (Points.empty()) throw std::logic_error("RotationController " + name + " has no points");
    for (InfinityButtonController* button : Buttons) {
        if (button != nullptr) button->Subscrube(ButtonAction{this, 0, [this](IButton& b) { Click(b); }});
    }
    InitializeInternal();
    // Fired once the children stand at their start points, so receivers find the new positions.
    _signalBus->TryFire(PathChangedSignal{});
    _pauseChanged = _signalBus->Subscribe<app::GamePauseChangedSignal>(
        [this](const app::GamePauseChangedSignal& signal) { OnGamePauseChanged(signal.Flag); });
    _gameStateChanged = _signalBus->Subscribe<app::GameStateChangedSignalPtr>(
        [this](const app::GameStateChangedSignalPtr& signal) { OnGameStateChanged(signal); });
}

void RotationController::OnDestroyed() {
    // Both handlers capture this, so the subscriptions end before the base class is torn down.
    _pauseChanged.Reset();
    _gameStateChanged.Reset();
    StateController::OnDestroyed();
}

int RotationController::Wrap(int index) const {
    if (PointsCount <= 0) return 0;
    // The remainder keeps the sign of the index in C++, so negatives are shifted up: with 30
    // points, -3 becomes 27 and 32 becomes 2.
    index %= PointsCount;
    return index < 0 ? index + PointsCount : index;
}

std::vector<Vector3> RotationController::GetPath(int startIndex, int endIndex) const {
    std::vector<Vector3> path;
    // The start point is left out because the move begins there. With PointsCount 30, a call with
    // 28 and 32 gives the points 29, 0, 1 and 2. PointsCount is set separately from Points, so
    // indices without a point are skipped.
    for (int i = startIndex + 1; i <= endIndex; ++i) {
        const int index = Wrap(i);
        if (index < static_cast<int>(Points.size())) path.push_back(Points[index]);
    }
    return path;
}

int RotationController::GetKeyPoint(const StateController* child) const {
    auto it = _statePointDictionary.find(child);
    return it == _statePointDictionary.end() ? -1 : it->second;
}

void RotationController::InitializeInternal() {
    // c0, c1, ..., cn-1 become c0, cn-1, ..., c1.
    std::reverse(ChildrenControllers.begin(), ChildrenControllers.end());
    // Reversing c0, c1, c2 gives c2, c1, c0; this rotation by one place brings the last to the
    // front: c0, c2, c1.
    std::rotate(ChildrenControllers.rbegin(), ChildrenControllers.rbegin() + 1, ChildrenControllers.rend());
    for (StateController* child : ChildrenControllers) DetachChild(*child);
    _step = static_cast<int>(Points.size()) / static_cast<int>(ChildrenControllers.size());
    for (std::size_t i = 0; i < ChildrenControllers.size(); ++i) {
        StateController& child = *ChildrenControllers[i];
        // With 30 points and 3 children the step is 10 and the keys are 0, 10 and 20. At a start
        // offset of 5 the children are placed at 25, 5 and 15, and the first press brings them
        // onto their keys.
        const int key = static_cast<int>(i) * _step;
        const int start = Wrap(key - StartOffset());
        if (start < static_cast<int>(Points.size())) {
            Vector3 position = Points[start];
            // Only x and y come from the loop; each child keeps its own depth.
            position.z = child.transform().position().z;
            child.transform().SetPosition(position);
        }
        _statePointDictionary[&child] = key;
    }
}

void RotationController::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    // Within this class the children then stay detached until a move ends in ActivateChild.
    if (signal == nullptr || signal->NewGameState != save::GameState::BoosterApplying) return;
    for (StateController* child : ChildrenControllers) DetachChild(*child);
}

void RotationController::OnGamePauseChanged(bool flag) {
    for (auto& [child, sequence] : _sequence) {
        if (flag) {
            sequence.Pause();
        } else {
            sequence.Play();
        }
    }
}

void RotationController::DetachChild(StateController& child) {
    child.DetachFromPath();
    child.InputToggle(false);
}

void RotationController::ActivateChild(StateController& child) {
    if (RecalculatesSubLevel()) child.RecalculateSubLevel();
    // The state is initialised before the child is attached and taps are let in, so a tap does not
    // meet the state left from the previous round.
    if (IState* state = child.CurrentState()) state->Init();
    child.AttachToPath();
    child.InputToggle(true);
}

float RotationController::InteractionTime() {
    auto balance = GetBalanceSettings();
    return balance != nullptr ? balance->InteractionTime : 0.0f;
}

void RotationController::StartMove(StateController& child, std::vector<Vector3> path, float duration,
                                   platform::tween::PathType type, std::function<void(StateController&)> onEnd) {
    auto running = _sequence.find(&child);
    // The old tween is stopped before its entry is replaced, so that two moves do not drive the
    // same transform.
    if (running != _sequence.end()) running->second.Kill();
    const float z = child.transform().position().z;
    for (Vector3& point : path) point.z = z;
    // An empty path becomes a move to the child's own position, so there is still a tween whose
    // completion calls onEnd.
    if (path.empty()) path.push_back(child.transform().position());
    OnChildMove(path, duration);
    ObjectRef<StateController> ref(child);
    auto move = platform::tween::DOPath(child.transform(), path, duration, type, 10).OnComplete([ref, onEnd] {
        if (StateController* c = ref.Get()) onEnd(*c);
    });
    _sequence[&child] = platform::tween::Tween::Sequence().Append(move);
}

void RotationController::Click(IButton& button) {
    (void)button;
    // Must come first: a subclass counts the press here, and the step, time and unlock hooks below
    // depend on that count.
    BeforePress();
    // A separate pass, so that every child is detached and has its task cancelled before the first
    // move starts.
    for (StateController* child : ChildrenControllers) {
        DetachChild(*child);
        if (_taskManager != nullptr) _taskManager->TryCancelTask(*child, false);
    }
    const float time = InteractionTime();
    const bool unlockAll = UnlocksAllOnThisPress();
    for (StateController* child : ChildrenControllers) {
        const int key = _statePointDictionary[child];
        if (_isFirstInteraction) {
            // The first press leaves the keys as they are and only closes the start offset: key 0
            // with offset 5 runs through 26 to 29 and then 0. The child whose key point lies on
            // point 0 is activated on arrival.
            const bool atStart = Vector3::SqrDistance(Points[Wrap(key)], Points[0]) < 1e-10f;
            StartMove(*child, GetPath(key - StartOffset(), key), time * FirstPressTimeShare(),
                      platform::tween::PathType::CatmullRom, [this, atStart](StateController& c) {
                          if (atStart) ActivateChild(c);
                      });
        } else {
            const int step = LaterStep();
            int next = key + step;
            if (next >= PointsCount) next -= PointsCount;
            // The new key is stored at once, not on arrival, so a press during the move continues
            // from it. The path below takes the unwrapped end: key 20 and step 10 run through 21
            // to 30, where 30 wraps to 0, and the child becomes usable.
            _statePointDictionary[child] = next;
            StartMove(*child, GetPath(key, key + step), time * LaterTimeShare(), platform::tween::PathType::Linear,
                      [this, next, unlockAll](StateController& c) {
                          if (next == 0 || unlockAll) ActivateChild(c);
                      });
        }
    }
    _isFirstInteraction = false;
}

}  // namespace level
