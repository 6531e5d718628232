/*
 * Waits in Tick until the landing spot is free, then hands the movement to a tween sequence.
 * Initialize must store the landing point before Falling moves the object, as both ends of the
 * path derive from it. When the tween lands it calls NextState, and Tick from then on watches for
 * a completed many-tap state to step once more.
 */
#include "level/interactables/kinds/hazards/MeteorStateController.h"

#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/random/Random.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace level {

using platform::engine::Vector3;

void MeteorStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    ForwardStateController::DescribeFields(fields);
    fields.Field("IsTrigger", IsTrigger);
    fields.Field("DelayFalling", DelayFalling);
    fields.Field("TimeFalling", TimeFalling);
    fields.Field("Trigger", Trigger);
}

void MeteorStateController::Initialize() {
    ForwardStateController::Initialize();
    if (IState* state = CurrentState()) {
        if (auto* object = state->GetGameObject()) object->SetActive(false);
    }
    DetachFromPath();
    _startPos = transform().position();
}

bool MeteorStateController::IsSpotTaken() const {
    // Without a waypoint nothing can block the landing. Entries whose handle yields null are
    // ignored, so the spot can be free while the list is not empty.
    if (_wayPoint == nullptr) return false;
    return std::any_of(_wayPoint->ConnectedGameObjects.begin(), _wayPoint->ConnectedGameObjects.end(),
                       [](const auto& handle) { return handle.Get() != nullptr; });
}

void MeteorStateController::Tick() {
    ForwardStateController::Tick();
    if (_falling) {
        auto* tapped = StateAs<ManyTapState>();
        if (tapped != nullptr && tapped->IsCompleted()) NextState();
        return;
    }
    if (IsSpotTaken()) return;
    // An extra condition on top of the free spot: the trigger's current state must be a BaseState
    // that is not attached to the path. With no Trigger set, this wait is skipped.
    if (IsTrigger && Trigger != nullptr) {
        auto* state = dynamic_cast<BaseState*>(Trigger->CurrentState());
        if (state == nullptr || state->PathSettings.Attached) return;
    }
    Falling();
}

void MeteorStateController::Falling() {
    // Set before the sequence is built and not cleared afterwards, so Tick starts the fall only
    // once, even during the delay.
    _falling = true;
    const int k = platform::random::GlobalRandom::Get().Range(3, 7);
    _fall = platform::tween::Tween::Sequence()
                .AppendInterval(IsTrigger ? 0.0f : DelayFalling)
                .AppendCallback([this, k] {
                    // Places the meteor before showing it, so it is not seen at the landing point
                    // first. With a landing point of (10, 2, 0) and k = 4 it starts at (14, 17,
                    // 0).
                    transform().SetPosition(_startPos + Vector3{static_cast<float>(k), 15, 0});
                    if (IState* state = CurrentState()) {
                        if (auto* object = state->GetGameObject()) object->SetActive(true);
                    }
                    // The path is blocked only after DelayFalling has passed; with IsTrigger that
                    // delay is 0.
                    AttachToPath();
                })
                .Append(platform::tween::DOPath(transform(), {_startPos}, TimeFalling,
                                                platform::tween::PathType::CatmullRom, 10))
                .AppendCallback([this] { NextState(); })
                .SetTarget(&gameObject());
}

}  // namespace level
