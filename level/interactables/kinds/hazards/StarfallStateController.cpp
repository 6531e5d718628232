/*
 * Runs a loop of waiting, flying and resetting, driven by Tick while the current state is 0. When
 * the wait is over, StartFlight builds a freshly randomised path and a tween whose updates switch
 * animations at the trigger points and whose completion calls Restart. A finished interaction in
 * state 0 breaks into the loop: it kills the flight, shrinks the object, drops the resource and
 * steps the state before the same Restart. _isMoving keeps a second flight from starting and
 * _isInteracted blocks repeated interactions; Restart clears both, together with _path.
 */
#include "level/interactables/kinds/hazards/StarfallStateController.h"

#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/math/WeightedRandom.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/states/animation/AnimationAfterInteractState.h"
#include "level/interactables/states/tap/ResourceTapState.h"
#include "level/tasks/settings/SettingsFields.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/host/Time.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"

#include <algorithm>

namespace level {

using platform::engine::Vector3;

void DescribeFields(platform::engine::FieldVisitor& fields, StarfallStateController::PointTrigger& record) {
    fields.Field("PointIndex", record.PointIndex);
    fields.Field("anim", record.anim);
}

void StarfallStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("Duration", Duration);
    fields.Field("TimeoutBiasFrom", TimeoutBiasFrom);
    fields.Field("TimeoutBiasTo", TimeoutBiasTo);
    fields.Field("PathBiasFrom", PathBiasFrom);
    fields.Field("PathBiasTo", PathBiasTo);
    fields.Field("Path", Path);
    fields.Field("TriggerPoints", TriggerPoints);
    fields.Field("ResourceDropSettings", ResourceDropSettings);
}

// Adds a random bias to the balance value, or to 0 without balance settings. With FloatParam0 at 4
// and a bias from 1 to 3 the wait is 5 to 7 seconds; equal or reversed bounds add nothing.
float StarfallStateController::GetTimeout() {
    auto balance = GetBalanceSettings();
    float timeout = balance != nullptr ? balance->FloatParam0 : 0.0f;
    if (TimeoutBiasFrom < TimeoutBiasTo) timeout += platform::random::GlobalRandom::Get().Range(TimeoutBiasFrom, TimeoutBiasTo);
    return timeout;
}

std::vector<platform::engine::SceneObject*> StarfallStateController::GetChildren(platform::engine::Transform& parent) {
    std::vector<platform::engine::SceneObject*> children;
    for (int i = 0; i < parent.childCount(); ++i) children.push_back(&parent.GetChild(i).gameObject());
    return children;
}

void StarfallStateController::Initialize() {
    StateController::Initialize();
    _timeout = GetTimeout();
    _defaultPosition = transform().localPosition();
    _isContainsAfterState = std::any_of(States.begin(), States.end(), [](IState* state) {
        return dynamic_cast<AnimationAfterInteractState*>(state) != nullptr;
    });
    // Changes Path in place from offsets to local positions: a start of (2, 1) and a point of (3,
    // 0) give (5, 1). A second run would add the start position again.
    for (Vector3& point : Path) point += _defaultPosition;
    _path.clear();
    _animations.clear();
    // The children of the first state's object are the animations ShowOnly switches between;
    // Restart treats the first child as the resting one.
    if (!States.empty() && States[0] != nullptr && States[0]->GetGameObject() != nullptr) {
        _animations = GetChildren(States[0]->GetGameObject()->transform());
    }
    _pauseChanged = _signalBus->Subscribe<app::GamePauseChangedSignal>([this](const app::GamePauseChangedSignal& s) {
        if (s.Flag) {
            _sequence.Pause();
        } else {
            _sequence.Play();
        }
    });
}

void StarfallStateController::Tick() {
    StateController::Tick();
    if (_gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    if (_gamePauseManager == nullptr || _gamePauseManager->IsPaused()) return;
    if (_currentState != 0 || _isMoving) return;
    _timeout -= platform::engine::Time::deltaTime();
    if (_timeout < 0) StartFlight();
}

void StarfallStateController::StartFlight() {
    _isMoving = true;
    auto& random = platform::random::GlobalRandom::Get();
    for (const Vector3& point : Path) {
        Vector3 offset;
        // Each point gets its own x and y shift while z stays as designed. With a bias from 0 to
        // 1, the point (5, 1) lands between (5, 1) and (6, 2). Path itself is not changed, so
        // shifts do not add up over flights.
        if (PathBiasFrom < PathBiasTo) {
            offset.x = random.Range(PathBiasFrom, PathBiasTo);
            offset.y = random.Range(PathBiasFrom, PathBiasTo);
        }
        _path.push_back(point + offset);
    }
    // Without designer points the object spends Duration at its start position, and completion
    // still leads to Restart.
    if (_path.empty()) _path.push_back(_defaultPosition);
    _sequence = platform::tween::Tween::Sequence()
                    .Append(platform::tween::DOLocalPath(transform(), _path, Duration,
                                                         platform::tween::PathType::CatmullRom, 10))
                    .OnUpdate([this] { CheckTriggerPoints(); })
                    .OnComplete([this] { Restart(); })
                    .SetTarget(&gameObject());
}

void StarfallStateController::CheckTriggerPoints() {
    for (const PointTrigger& trigger : TriggerPoints) {
        // PointIndex counts in _path, which has the order of Path but holds the shifted points; an
        // index outside it is skipped.
        if (trigger.PointIndex < 0 || trigger.PointIndex >= static_cast<int>(_path.size())) continue;
        if (Vector3::Distance(_path[trigger.PointIndex], transform().localPosition()) <= 0.1f) ShowOnly(trigger.anim);
    }
}

void StarfallStateController::ShowOnly(platform::engine::SceneObject* shown) {
    for (auto* animation : _animations) animation->SetActive(false);
    // Null leaves the whole set hidden, which is what Restart asks for when there are no
    // animations.
    if (shown != nullptr) shown->SetActive(true);
}

void StarfallStateController::Restart() {
    transform().SetLocalPosition(_defaultPosition);
    _timeout = GetTimeout();
    // StartFlight appends to _path, so points left here would be flown again in the next flight.
    _path.clear();
    _isMoving = false;
    _isInteracted = false;
    ShowOnly(_animations.empty() ? nullptr : _animations.front());
}

void StarfallStateController::OnInteractionFinished(int multiplier) {
    (void)multiplier;
    if (_isInteracted) return;
    _isInteracted = true;
    if (_currentState != 0) return;
    // The flight has to end before the shrink starts, or it would go on moving the object and its
    // completion could call Restart in the middle of the catch.
    _sequence.Pause();
    _sequence.Kill();
    auto finish = [this] {
        NextState();
        Restart();
        transform().SetLocalScale(Vector3::one());
    };
    // With an after-interact state the drop and the first step come at once, and finish takes a
    // second step after the 0.7 second shrink. Otherwise there is one step, after 0.3 seconds.
    if (_isContainsAfterState) {
        DropResource();
        NextState();
        _shrink = platform::tween::DOScale(transform(), 0.2f, 0.7f).OnComplete(finish);
    } else {
        _shrink = platform::tween::DOScale(transform(), 0.2f, 0.3f).OnComplete([this, finish] {
            // Drops before finish, because DropResource reads the current position and Restart
            // moves the object back to its start.
            DropResource();
            finish();
        });
    }
}

const AdditionalResourceDropSettingsWeighed* StarfallStateController::ChooseDropSettings() const {
    if (ResourceDropSettings.empty()) return nullptr;
    std::vector<int> indices(ResourceDropSettings.size());
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    const int chosen = core::WeightedRandom::Choose(
        indices, [this](int i) { return ResourceDropSettings[i].RandomWeight; }, platform::random::GlobalRandom::Get());
    // Points into ResourceDropSettings, so the result is valid only while that vector is not
    // changed.
    return &ResourceDropSettings[chosen];
}

void StarfallStateController::DropResource() {
    const AdditionalResourceDropSettingsWeighed* settings = ChooseDropSettings();
    if (settings == nullptr || _container == nullptr || settings->ResourcePrefab.empty()) return;
    auto& drop = _container->InstantiatePrefab(platform::engine::Template::Load(settings->ResourcePrefab), nullptr);
    drop.transform().SetPosition(transform().position());
    drop.transform().SetLocalScale(Vector3{settings->ResourceScale, settings->ResourceScale, 0});
    if (auto* tap = drop.GetComponent<ResourceTap>()) {
        auto* tapState = dynamic_cast<ResourceTapState*>(tap->CurrentState());
        // The flag is read from the prefab's own state and handed back with the new stack, so
        // replacing the resource keeps it.
        const bool additional = tapState != nullptr && tapState->IsAdditional();
        tap->SetOverrideIcon(settings->OverrideIcon);
        tap->SetResourceStack({ResourceStack(settings->Count, settings->ResourceType)}, additional);
    }
}

void StarfallStateController::OnDestroyed() {
    StateController::OnDestroyed();
    _pauseChanged.Reset();
}

}  // namespace level
