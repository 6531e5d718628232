/*
 * Runs a repeating delivery. Tick counts down the production time and moves the building through
 * its stages, then stage 8 plays while a drone flies in, and the end of stage 8 spawns tap
 * resources and goes back to stage 1. The next countdown waits until _spawnedResources is empty,
 * which the destroyed signal brings about. Before the first cycle, the end of the stage shown at
 * Enter sets a pending flag, and Tick answers it with EnableDrone. The queue animationIndexes
 * holds the stages still to come and keeps timer and animation callbacks in step.
 */
#include "level/interactables/states/supervan/SuperVan.h"

#include "app/cameras/CameraView.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/interactables/states/supervan/SuperVanFields.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "ui/hud/hints/UIHint.h"
#include "ui/hud/hints/UIRowDefinition.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

namespace level {

using platform::anim::SkeletonAnimation;
using platform::engine::SceneObject;
using platform::engine::Vector3;

namespace {

void Show(SceneObject* object, bool flag) {
    if (object != nullptr) object->SetActive(flag);
}

}  // namespace

// The pointers are stored as given and may be null: Tick skips the gate of a missing service, and
// the spawning and camera code test theirs before use.
void SuperVan::Construct(platform::di::DiContainer& container, platform::engine::Template* tapResourcePrefab,
                         SubLevelManager* subLevelManager, app::IGameStateSource* gameManager,
                         app::GamePauseManager* gamePauseManager, app::InterfaceCamera* interfaceCamera) {
    // The level's container: a drop made in the building's own one would take the building's states as its own.
    _container = container.Parent() != nullptr ? container.Parent() : &container;
    _tapResourcePrefab = tapResourcePrefab;
    _subLevelManager = subLevelManager;
    _gameManager = gameManager;
    _gamePauseManager = gamePauseManager;
    _interfaceCamera = interfaceCamera;
}

void DescribeFields(platform::engine::FieldVisitor& fields, SkeletonStateDescription& record) {
    fields.Field("State", record.State);
    fields.Field("SkeletonAnimation", record.SkeletonAnimation);
}

void DescribeFields(platform::engine::FieldVisitor& fields, SuperVanResourcesSettings& record) {
    fields.Field("Type", record.Type);
    fields.Field("Count", record.Count);
    fields.Field("Sprite", record.Sprite);
}

void SuperVan::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_resources", _resources);
    fields.Field("_animationStates", _animationStates);
    fields.Field("_dronPrefab", _dronPrefab);
    fields.Field("_tapResourcesFireworkPrefab", _tapResourcesFireworkPrefab);
    fields.Field("_isABTest", _isABTest);
}

bool SuperVan::CheckData() {
    // The verdict is cached, so the fault is logged once and later changes to the fields are not
    // looked at again.
    if (_dataChecked) return _dataOk;
    _dataChecked = true;
    std::string fault;
    std::set<SkeletonAnimation*> animators;
    if (static_cast<int>(_animationStates.size()) < kStageCount) {
        fault = "has " + std::to_string(_animationStates.size()) + " animation stages of the " +
                std::to_string(kStageCount) + " it plays";
    } else if (_resources.empty()) {
        fault = "has no delivery entry";
    }
    // The first fault ends the loop, because the condition tests fault; the continue below gets
    // out the same way. The log therefore names one fault even if several stages are wrong.
    for (int i = 0; fault.empty() && i < kStageCount; ++i) {
        const SkeletonStateDescription& stage = _animationStates[i];
        if (stage.State == nullptr || stage.SkeletonAnimation == nullptr) {
            fault = "has no object or animator for stage " + std::to_string(i);
            continue;
        }
        // Has to come before valid(), which asks about the loaded skeleton.
        stage.SkeletonAnimation->Initialize(false);
        if (!stage.SkeletonAnimation->valid()) {
            fault = "has no skeleton data for stage " + std::to_string(i);
        } else if (!animators.insert(stage.SkeletonAnimation).second) {
            // A stage is restarted from another one's completion; one animator for two would restart under itself.
            fault = "shares the animator of stage " + std::to_string(i) + " with another stage";
        }
    }
    _dataOk = fault.empty();
    if (!_dataOk) {
        core::LogSystem::Error("SuperVan " + fault + "; the van stays idle on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
    }
    return _dataOk;
}

void SuperVan::Subscribe(bool flag) {
    if (_signalBus == nullptr || flag == _subscribed) return;
    // Leaves _subscribed false, so the next Enter can try again.
    if (flag && !_signalBus->IsDeclared<InteractableDestroyedSignal>()) return;
    _subscribed = flag;
    if (flag) {
        _signalBus->Subscribe<InteractableDestroyedSignal>(this, &SuperVan::OnInteractableDestroyed);
    } else {
        _signalBus->TryUnsubscribe<InteractableDestroyedSignal>(this, &SuperVan::OnInteractableDestroyed);
    }
}

void SuperVan::ListenComplete(SkeletonAnimation& animation, std::function<void()> action) {
    if (!action) return;
    animation.Initialize(false);
    auto* state = animation.animationState();
    if (state == nullptr) return;
    // The action usually captures a raw this. The reference lets the callback find out that the
    // van is gone and skip the action.
    platform::engine::ObjectRef<SuperVan> self(this);
    state->AddComplete([self, action = std::move(action)](platform::anim::TrackEntry&) {
        if (self.Get() != nullptr) action();
    });
}

void SuperVan::Enter() {
    BaseState::Enter();
    // Bad data stops here, before any listener or subscription is made; Tick then returns early on
    // _dataOk.
    if (!CheckData()) return;
    _isReady = false;
    _currentAnimationState = _animationStates[_currentAnimationIndex];
    // Starting the cycle re-initialises every stage, this one too: not from inside its own callback.
    ListenComplete(*_currentAnimationState.SkeletonAnimation, [this] {
        _isReady = true;
        // Picked up by the next Tick that passes its pause, game-state and sub-level gates, so the
        // cycle does not start while one of them is closed.
        _enableDronePending = true;
    });
    _currentAnimationState.SkeletonAnimation->SetTimeScale(1.0f);
    Subscribe(true);
}

void SuperVan::Exit() {
    Subscribe(false);
    BaseState::Exit();
}

void SuperVan::OnDestroy() {
    Subscribe(false);
    BaseState::OnDestroy();
}

void SuperVan::SetAnimationState(int index) {
    // Asking for the current stage does nothing: it is neither restarted nor given another
    // listener.
    if (index == _currentAnimationIndex || !CheckData()) return;
    if (index < 0 || index >= kStageCount) {
        core::LogSystem::Error("SuperVan: no animation stage " + std::to_string(index) + " on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // The old stage must be hidden before _currentAnimationState is overwritten, as that is the
    // record through which it is reached here.
    Show(_currentAnimationState.State, false);
    _currentAnimationIndex = index;
    _currentAnimationState = _animationStates[index];
    // Restarts the stage from its beginning, and has to come before the listener is added so that
    // the listener belongs to the new run.
    _currentAnimationState.SkeletonAnimation->Initialize(true);
    // Stage 8 is the delivery. Its completion closes the cycle, so without this hook no resources
    // would be spawned and stage 1 would not return.
    if (index == 8) ListenComplete(*_currentAnimationState.SkeletonAnimation, [this] { OnDeliveryComplete(); });
    Show(_currentAnimationState.State, true);
}

void SuperVan::RestartAnimationLoop() {
    // Clearing first drops stages left over from the last cycle, such as 8, which is shown without
    // being popped. The front is the next stage due.
    animationIndexes.clear();
    for (int stage = 1; stage <= 8; ++stage) animationIndexes.push_back(stage);
}

void SuperVan::EnableDrone() {
    if (!CheckData()) return;
    // Resets the stages together before the listener is added further down; in the other order the
    // reset would hit the stage just hooked.
    for (const SkeletonStateDescription& stage : _animationStates) {
        Show(stage.State, false);
        if (stage.SkeletonAnimation != nullptr) stage.SkeletonAnimation->Initialize(true);
    }
    // The drone is made once and reused by later calls while it exists.
    if (_drone.Get() == nullptr) {
        if (_dronPrefab && _container != nullptr) {
            auto& drone = _container->InstantiatePrefab(*_dronPrefab, &gameObject());
            drone.transform().SetPosition(Vector3(0, 0, 0));
            drone.transform().SetEulerAngles(Vector3(0, 0, 0));
            _drone = &drone;
            _dromAnimationStates.clear();
            // Child order gives the animation index: 0 and 1 play during the flight, 2 after
            // arrival. Children without an animator are left out and shift the later indices down.
            for (int i = 0; i < drone.transform().childCount(); ++i) {
                auto* animation = drone.transform().GetChild(i).gameObject().GetComponent<SkeletonAnimation>();
                if (animation != nullptr) _dromAnimationStates.push_back(animation);
            }
        } else {
            core::LogSystem::Error("SuperVan: no drone template; deliveries come without the drone on " +
                                   core::GameObjectExtensions::GetScenePath(gameObject()));
        }
    }
    Show(_currentAnimationState.State, true);
    // This first completion leads straight to stage 8, so the first delivery comes without a
    // production countdown.
    ListenComplete(*_currentAnimationState.SkeletonAnimation, [this] { OnProductionComplete(); });
    auto balance = GetBalanceSettings();
    // Without balance settings the time is 0, and the countdown ends on the first Tick in which
    // time has passed.
    _productionTime = balance != nullptr ? balance->FloatParam0 : 0.0f;
    _currentResource = 0;
    RestartAnimationLoop();
}

void SuperVan::Tick() {
    // A closed gate here or below freezes the countdown too, since no delta time is subtracted.
    if (_isABTest || !_dataOk) return;
    if (_gameManager != nullptr && _gameManager->GetCurrentState() != save::GameState::Gameplay) return;
    if (_subLevelManager != nullptr && _subLevelManager->GetSubLevelType() != ESubLevelType::Main) return;
    if (_gamePauseManager != nullptr && _gamePauseManager->IsPaused()) return;
    if (_enableDronePending) {
        _enableDronePending = false;
        EnableDrone();
    }
    if (_producing) {
        // The base tick runs only during production, not while taps wait to be collected or a
        // delivery plays.
        BaseState::Tick();
        _currentTimeout -= platform::engine::Time::deltaTime();
        if (_currentTimeout < 0) {
            _producing = false;
            OnProductionComplete();
            // Leaves before the stage choice, which would otherwise work with a negative rest.
            return;
        }
        const float total = _productionTime;
        const float left = _currentTimeout;
        int first = -1;
        // The smallest share is tested first, since a rest below a quarter is also below a half.
        // With a total of 20 seconds, stage 2 is due below 15, stage 4 below 10 and stage 6 below
        // 5.
        if (left < 0.25f * total) {
            first = 6;
        } else if (left < 0.5f * total) {
            first = 4;
        } else if (left < 0.75f * total) {
            first = 2;
        }
        // A stage is shown only when it is at the front of the queue. This stops it restarting on
        // each Tick of its quarter, and holds stage 4 back until stage 3 has been popped.
        if (first < 0 || animationIndexes.empty() || animationIndexes.front() != first) return;
        SetAnimationState(first);
        animationIndexes.pop_front();
        const int second = first + 1;
        // Stages come in pairs: the timer starts 2, 4 or 6, and the end of that animation brings
        // 3, 5 or 7. The hook is added after SetAnimationState has restarted the animator.
        ListenComplete(*_animationStates[first].SkeletonAnimation, [this, second] {
            // Acts only while the second stage is still next, so a repeated completion, or one
            // after the queue was rebuilt, changes nothing.
            if (animationIndexes.empty() || animationIndexes.front() != second) return;
            SetAnimationState(second);
            animationIndexes.pop_front();
        });
        return;
    }
    // Production starts from stage 1 once the taps of earlier deliveries are gone.
    if (_currentAnimationIndex != 1 || !_spawnedResources.empty()) return;
    _producing = true;
    _currentTimeout = _productionTime;
    if (!animationIndexes.empty() && animationIndexes.front() == 1) {
        SetAnimationState(1);
        // The pop is what counts here: stage 1 is already showing, so the call above returns at
        // once, but with 1 still in front the comparison with stage 2 would fail.
        animationIndexes.pop_front();
    }
}

void SuperVan::HideDroneAnimations() {
    // The animators are raw pointers to children of the drone, so they may be touched only while
    // the drone exists.
    if (_drone.Get() == nullptr) return;
    for (SkeletonAnimation* animation : _dromAnimationStates) Show(&animation->gameObject(), false);
}

void SuperVan::ShowDroneAnimation(int index, std::function<void()> completed) {
    // If the drone has no such animation, completed is not called either, so nothing essential may
    // depend on it.
    if (_drone.Get() == nullptr || index >= static_cast<int>(_dromAnimationStates.size())) return;
    SkeletonAnimation& animation = *_dromAnimationStates[index];
    Show(&animation.gameObject(), true);
    // From the start each time, so the listener hears this run only.
    animation.Initialize(true);
    ListenComplete(animation, std::move(completed));
}

void SuperVan::OnProductionComplete() {
    SetAnimationState(8);
    // The delivery hangs on stage 8, not on the drone, so resources still arrive without one.
    if (_drone.Get() == nullptr) return;
    HideDroneAnimations();
    ShowDroneAnimation(0, [this] {
        if (_drone.Get() == nullptr || _dromAnimationStates.empty()) return;
        Show(&_dromAnimationStates[0]->gameObject(), false);
        // Animation 1 has no follow-up and stays visible until FlyDrone hides the set on arrival.
        ShowDroneAnimation(1, {});
    });
    FlyDrone();
}

void SuperVan::FlyDrone() {
    SceneObject* drone = _drone.Get();
    if (drone == nullptr) return;
    auto& flying = drone->transform();
    const Vector3 van = transform().position();
    app::CameraView* view = _interfaceCamera != nullptr ? _interfaceCamera->GetView() : nullptr;
    platform::engine::Camera* camera = view != nullptr ? view->GetEngineView() : nullptr;
    // Without a camera the drone sets off from wherever it stands.
    if (camera != nullptr) {
        const float width = static_cast<float>(camera->pixelWidth());
        const float height = static_cast<float>(camera->pixelHeight());
        const Vector3 bottomLeft = camera->ScreenToWorldPoint(Vector3(0, 0, 0));
        const Vector3 topLeft = camera->ScreenToWorldPoint(Vector3(0, height, 0));
        const Vector3 topRight = camera->ScreenToWorldPoint(Vector3(width, height, 0));
        const Vector3 centre = camera->transform().position();
        // Picks the screen corner on the van's side of the camera centre. A van at (3, -2) with
        // the camera over (0, 0) gets the right edge for x and the bottom edge for y.
        const Vector3 corner(van.x < centre.x ? bottomLeft.x : topRight.x, van.y < centre.y ? bottomLeft.y : topLeft.y,
                             0.0f);
        drone->SetActive(false);
        flying.SetPosition(corner);
        drone->SetActive(true);
    }
    const Vector3 from = flying.position();
    // Three quarters of the way in x but half in y and z, which bends the path. From (8, -6, 0) to
    // a van at (0, 2, 0) the middle point is (2, -2, 0).
    const Vector3 halfway(from.x + (van.x - from.x) * 0.75f, (from.y + van.y) * 0.5f, (from.z + van.z) * 0.5f);
    platform::tween::DOPath(flying, {halfway, van}, 1.0f, platform::tween::PathType::Linear, 10).OnComplete([this] {
        HideDroneAnimations();
        ShowDroneAnimation(2, [this] {
            if (_dromAnimationStates.size() > 2) Show(&_dromAnimationStates[2]->gameObject(), false);
        });
    });
}

void SuperVan::OnDeliveryComplete() {
    // Runs before the return to stage 1, so the next Tick already finds the new taps listed and
    // holds production back. If nothing was spawned, that Tick may start the next countdown.
    SpawnResources();
    RestartAnimationLoop();
    SetAnimationState(1);
}

void SuperVan::SpawnResources() {
    if (!CheckData()) return;
    if (_tapResourcePrefab == nullptr || _container == nullptr) {
        core::LogSystem::Error("SuperVan: no tap-resource template bound; the delivery is skipped on " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
    } else {
        for (auto& tap : SuperVanDelivery::SpawnResources(*_container, *_tapResourcePrefab,
                                                         GetTapResourceSpawnPosition(), _resources, _currentResource)) {
            _spawnedResources.push_back(tap);
        }
    }
    // Moves on even when the delivery was skipped, and wraps around: three entries go 0, 1, 2, 0.
    // CheckData has ruled out an empty list, so the modulus is not zero.
    _currentResource = (_currentResource + 1) % static_cast<int>(_resources.size());
    if (!_tapResourcesFireworkPrefab) return;
    // Covers the taps still listed, and places the effect at the centre of its tap as a child.
    for (const auto& ref : _spawnedResources) {
        ResourceTap* tap = ref.Get();
        if (tap == nullptr) continue;
        auto& effect = platform::engine::Object::Instantiate(*_tapResourcesFireworkPrefab, &tap->gameObject());
        effect.transform().SetLocalPosition(Vector3(0, 0, 0));
    }
}

void SuperVan::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    if (signal.InteractableTarget == nullptr) return;
    SceneObject* object = signal.InteractableTarget->GetGameObject();
    auto it = std::find_if(_spawnedResources.begin(), _spawnedResources.end(), [&](const auto& ref) {
        ResourceTap* tap = ref.Get();
        if (tap == nullptr) return false;
        // Matches the tap itself or another target on the same scene object. The cast compares the
        // interface part of the tap, which may have a different address from the tap pointer.
        return static_cast<IInteractableTarget*>(tap) == signal.InteractableTarget ||
               (object != nullptr && &tap->gameObject() == object);
    });
    // Removing the last entry is what lets Tick start the next production.
    if (it != _spawnedResources.end()) _spawnedResources.erase(it);
}

void SuperVan::OnHintShown(ui::UIHint* hint) {
    if (hint == nullptr || _resources.empty()) return;
    // SpawnResources has already advanced the index, so the hint announces the coming delivery,
    // not the one lying on the ground.
    const ResourcesSettings& next = _resources[_currentResource];
    ui::UIRowDefinition row;
    row.Resources = {ResourceStack(next.Count, next.Type)};
    hint->SetType(ui::UIHintType::Give).SetPosition(GetHintPosition(EHintPositionType::Up)).AddRow(row).FitToScreen();
}

}  // namespace level
