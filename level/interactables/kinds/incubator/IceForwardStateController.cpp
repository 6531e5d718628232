/*
 * Switches a spot on the walk graph between frozen and thawed. Tick picks one action per frame
 * from the objects at the waypoint, the remaining time and the taps: count down to Frost, step on,
 * or Unfrost. Frost and Unfrost mirror each other in visibility, path attachment, _isFrozen and
 * the signal they fire. OnPathChanged feeds the countdown by deciding whether the spot can be
 * reached well enough for the timer to run.
 */
#include "level/interactables/kinds/incubator/IceForwardStateController.h"

#include "app/pause/GamePauseManager.h"
#include "level/interactables/handlers/AviabilityHandler.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/signals/SignalBus.h"

namespace level {

void IceForwardStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    fields.Field("IsCooldown", IsCooldown);
    fields.Field("IsFrozenOnStart", IsFrozenOnStart);
    fields.Field("FreezingTime", FreezingTime);
}

void IceForwardStateController::Initialize() {
    ForwardStateController::Initialize();
    if (auto* manyTap = StateAs<ManyTapState>()) manyTap->IsCooldown = IsCooldown;
    // With a FreezingTime above 0 the ice starts hidden and off the path. At 0 both are left as
    // they are, and the timer, which needs a value above 0, does not run.
    if (FreezingTime > 0) {
        if (IState* state = CurrentState(); state != nullptr && state->GetGameObject() != nullptr) {
            state->GetGameObject()->SetActive(false);
        }
        DetachFromPath();
    }
    if (IsFrozenOnStart) {
        // Starting from 0 makes a freeze put off by Frost wait exactly 2 seconds.
        _timeout = 0;
        Frost();
    } else {
        _timeout = FreezingTime;
    }
    _aviabilityHandler->SetCheckPathOnWayPoint(true);
    _pathChanged = _signalBus->Subscribe<PathChangedSignal>([this] { OnPathChanged(); });
}

void IceForwardStateController::OnStart() {
    ForwardStateController::OnStart();
    // The signal reports only later changes, so the first value is worked out here.
    OnPathChanged();
}

void IceForwardStateController::OnPathChanged() {
    IWorkerProviderBuilding* home =
        _buildingManager != nullptr ? _buildingManager->GetBuildingForWorkerType(GetWorkerType(), ESubLevelType::Main)
                                    : nullptr;
    if (home == nullptr) {
        _isThreePointBlockedBefore = false;
        return;
    }
    PathPtr path = _pathGraph->SearchPath(home->GetGameObject().transform().position(), transform().position());
    // Despite the name the limit is 5: a path with 4 blocked points lets the timer run, one with 5
    // stops it, as does having no path.
    _isThreePointBlockedBefore = path != nullptr && path->CountBlockedPoints() < 5;
}

std::vector<platform::engine::SceneObject*> IceForwardStateController::AttachedObjects() const {
    std::vector<platform::engine::SceneObject*> objects;
    if (_wayPoint == nullptr) return objects;
    for (const auto& handle : _wayPoint->ConnectedGameObjects) {
        // Handles whose object is gone are skipped, so a spot with only dead handles counts as
        // empty and Tick steps the ice on.
        if (auto* object = handle.Get()) objects.push_back(object);
    }
    return objects;
}

void IceForwardStateController::Tick() {
    ForwardStateController::Tick();
    if (_gamePauseManager == nullptr || _gamePauseManager->IsPaused()) return;
    const auto attached = AttachedObjects();
    if (_isThreePointBlockedBefore && !attached.empty() && _timeout > 0) {
        _timeout -= platform::engine::Time::deltaTime();
        // At 0 too: a timer landing exactly on 0 would otherwise stop there and never freeze.
        if (_timeout <= 0) Frost();
    } else if (attached.empty()) {
        NextState();
    } else if (auto* manyTap = StateAs<ManyTapState>(); manyTap != nullptr && manyTap->IsCompleted()) {
        Unfrost();
    }
}

void IceForwardStateController::Frost() {
    const auto attached = AttachedObjects();
    if (!attached.empty()) {
        auto* worked = attached.front()->GetComponent<StateController>();
        auto* state = worked != nullptr ? dynamic_cast<BaseState*>(worked->CurrentState()) : nullptr;
        // Only the first attached object is checked for work. The added 2 seconds lift _timeout
        // above 0 again, so Tick counts down and retries: -0.01 becomes 1.99.
        if (state != nullptr && state->IsInteractaion()) {
            _timeout += 2;
            return;
        }
    }
    if (IState* state = CurrentState(); state != nullptr && state->GetGameObject() != nullptr) {
        state->GetGameObject()->SetActive(true);
    }
    AttachToPath();
    _isFrozen = true;
    FireFrozen(true);
}

void IceForwardStateController::Unfrost() {
    // The taps are reset first, since a state left completed would make Tick thaw the ice again
    // right after the next freeze.
    if (auto* manyTap = StateAs<ManyTapState>()) manyTap->ResetState();
    if (IState* state = CurrentState(); state != nullptr && state->GetGameObject() != nullptr) {
        state->GetGameObject()->SetActive(false);
    }
    DetachFromPath();
    _isFrozen = false;
    FireFrozen(false);
    _timeout = FreezingTime;
}

void IceForwardStateController::NextState() {
    ForwardStateController::NextState();
    // The thawed signal goes out on every step, even if the ice was not frozen at the time.
    _isFrozen = false;
    FireFrozen(false);
}

void IceForwardStateController::FireFrozen(bool flag) { _signalBus->Fire(FrozenStateChangedSignal{_wayPoint, flag}); }

void IceForwardStateController::OnDestroyed() {
    _pathChanged.Reset();
    ForwardStateController::OnDestroyed();
}

}  // namespace level
