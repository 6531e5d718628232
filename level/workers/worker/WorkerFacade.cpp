/*
 * Gives the rest of the game one object per worker and passes most calls on to the model, view,
 * controller and movement parts, which Construct receives as lazies. It keeps the current skin and
 * index, the speed multipliers and the looping move sound itself. Construct has to come first,
 * because most forwarding methods use the lazies without a check. Until SetSkin has chosen a skin
 * there is no icon, skin name or task sound. Changes to the multipliers are announced with
 * WorkerSpeedUpdatedSignal, and the resulting speed factor is worked out from the list on each
 * request.
 */
#include "level/workers/worker/WorkerFacade.h"

#include "level/workers/ai/working/TimedWorkSpeedRelay.h"

#include "core/logging/LogSystem.h"
#include "level/interactables/components/workericons/IconStack.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/handlers/WorkerPlayingHandler.h"
#include "level/workers/view/IComicsController.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/view/SkeletonSkin.h"
#include "level/workers/view/WorkerAnimationController.h"
#include "level/workers/worker/WorkerController.h"
#include "level/workers/worker/WorkerModel.h"
#include "level/workers/worker/WorkerMovementController.h"
#include "level/workers/worker/WorkerSignals.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/Routines.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

using platform::engine::Vector3;

namespace {
// Limits the combined product, not the single entries: two boosts of 2.0 multiply to 4.0 and come
// out as 2.5. There is no lower limit, so slowdowns take full effect.
constexpr float kMultiplierCap = 2.5f;
}

// Copies the bases and the configured fields only. The lazies, the multipliers, the current skin
// and the playing sound are not taken over, so a copy needs its own Construct and never shares the
// parts of its source.
WorkerFacade::WorkerFacade(const WorkerFacade& other)
    : platform::engine::Behaviour(other),
      IWorker(other),
      IAIFacade(other),
      app::IInputProvider(other),
      WorkerType(other.WorkerType),
      WorkerIconStack(other.WorkerIconStack),
      SimpleSkeletonSkin(other.SimpleSkeletonSkin),
      SuperSkeletonSkin(other.SuperSkeletonSkin),
      IsColliderUsed(other.IsColliderUsed) {}

WorkerFacade::~WorkerFacade() = default;

// The lazies are stored without being resolved. This matters because the controller itself takes a
// WorkerFacade reference, so the facade has to exist before its parts are built.
void WorkerFacade::Construct(platform::signals::SignalBus& signalBus,
                             save::ISaveManager*, SubLevelManager* subLevelManager,
                             platform::di::Lazy<WorkerModel> model, platform::di::Lazy<IWorkerView> view,
                             platform::di::Lazy<WorkerController> controller,
                             platform::di::Lazy<WorkerMovementController> movementController,
                             platform::di::Lazy<IAIAnimationController> animationController,
                             platform::engine::Collider2D* collider2D, fx::AudioManager* audioManager,
                             const WorkerAudioSettings& audioSettings) {
    _signalBus = &signalBus;
    _model = model;
    _view = view;
    // The cached cast belongs to the view of an earlier Construct, so it is dropped here and
    // GetViewController fills it again on first use.
    _viewController = nullptr;
    _controller = controller;
    _movementController = movementController;
    _animationController = animationController;
    _collider2D = collider2D;
    _audioManager = audioManager;
    _audioSettings = audioSettings;
    // Set only after the lazies are stored, since GetWorkerModel, GetWorkerView and
    // GetWorkerController take it as leave to resolve them.
    _constructed = true;
    // The transform must already be at the worker's starting place, as the sub-level is derived
    // from it now. Without a manager the height alone decides.
    SetSubLevelType(subLevelManager != nullptr ? subLevelManager->GetSubLevelTypeForObject(transform().position())
                                               : SubLevelManager::SubLevelTypeForHeight(transform().position().y));
    // Clears entries left from earlier use without firing a signal; the factors are back at 1.0.
    _speedMultipliers.clear();
    if (SimpleSkeletonSkin && SuperSkeletonSkin) PreloadSkeletonsAsync();
}

void DescribeFields(platform::engine::FieldVisitor& fields, IconStack& record) {
    fields.Field("Enable", record.Enable);
    fields.Field("Disable", record.Disable);
}

// The texts are the names the visitor sees and are independent of the members, so renaming
// WorkerType in code does not change "workerType". The two skin settings are not described here
// and arrive through UpdateWorkerSkins or a copy.
void WorkerFacade::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("workerType", WorkerType);
    fields.Field("WorkerIconStack", WorkerIconStack);
    fields.Field("isColliderUsed", IsColliderUsed);
}

namespace {
// Takes the settings by value, so the suspended routine keeps them alive even if UpdateWorkerSkins
// replaces the facade's pointer meanwhile. GetSkeletonData is called for its loading effect and
// the result is dropped. The waits put each of the three assets in a frame of its own, which
// spreads the cost.
platform::routines::Routine Preload(std::shared_ptr<const WorkerSkinSettings> super) {
    co_await platform::routines::NextFrame();
    if (super->WorkerSkin.Down.SkeletonDataAsset) super->WorkerSkin.Down.SkeletonDataAsset->GetSkeletonData();
    co_await platform::routines::NextFrame();
    if (super->WorkerSkin.UpRight.SkeletonDataAsset) super->WorkerSkin.UpRight.SkeletonDataAsset->GetSkeletonData();
    co_await platform::routines::NextFrame();
    if (super->WorkerSkin.DownRight.SkeletonDataAsset) super->WorkerSkin.DownRight.SkeletonDataAsset->GetSkeletonData();
}
}  // namespace

// An object that is inactive at this moment gets no preload, and there is no later retry here.
void WorkerFacade::PreloadSkeletonsAsync() {
    if (!gameObject().activeInHierarchy()) return;
    _preload = platform::routines::StartRoutine(*this, Preload(SuperSkeletonSkin));
}

// Null before Construct, which lets callers such as WorkerExit check first. GetWorkerState below
// has no such check and needs Construct to have run.
WorkerModel* WorkerFacade::GetWorkerModel() const { return _constructed ? &_model.Get() : nullptr; }
IWorkerView* WorkerFacade::GetWorkerView() const { return _constructed ? &_view.Get() : nullptr; }
WorkerController* WorkerFacade::GetWorkerController() const { return _constructed ? &_controller.Get() : nullptr; }

EWorkerState WorkerFacade::GetWorkerState() const { return _model->GetWorkerState(); }

// The sound is optional: without a skin, an audio manager or a clip the worker stays silent, and
// the task still goes to the controller.
void WorkerFacade::RunTask(const std::shared_ptr<Task>& task) {
    if (_currentWorkerSkin != nullptr && _audioManager != nullptr) {
        if (auto clip = _currentWorkerSkin->RunTask()) _audioManager->Play(*clip, fx::AudioManager::EPlayMode::Single);
    }
    _controller->RunTask(task);
}

void WorkerFacade::StartExitSequence(platform::engine::SceneObject* exitTarget, float delay) {
    _controller->StartExitSequence(exitTarget, delay);
}

void WorkerFacade::GoToSpawnPoint(const Vector3& position) { _controller->GoToSpawnPoint(position); }

// The order matters: cancelling empties the queue of steps not yet run, so a walk home queued
// before it would be lost.
void WorkerFacade::CancelTask() {
    _controller->CancelTask(true);
    _controller->GoHomeTask(1.0f);
}

std::shared_ptr<Task> WorkerFacade::GetCurrentTask() const { return _model->GetCurrentTask(); }
float WorkerFacade::GetLastTimeCurrentTask() const { return _controller->GetLastTimeCurrentTask(); }
float WorkerFacade::GetSpeed() const { return _movementController->GetSpeed(); }

const platform::engine::Sprite* WorkerFacade::GetIcon() const {
    return _currentWorkerSkin != nullptr ? _currentWorkerSkin->GetIcon(_workerIndex) : nullptr;
}

std::string WorkerFacade::GetSkinName() const {
    return _currentWorkerSkin != nullptr ? _currentWorkerSkin->GetNameForIndex(_workerIndex) : std::string();
}

// A worker without a playing handler counts as not blocked.
bool WorkerFacade::IsWorkerBlocked() const {
    return _workerPlayingHandler != nullptr && _workerPlayingHandler->IsBlockedOrWillBlocked();
}

bool WorkerFacade::IsWorkerInBuilding() const { return GetWorkerState() == EWorkerState::InBuilding; }

// Remembers the building so that WorkerExit can report to it. Visibility and the collider are not
// touched here, although WorkerExit switches the view on and may enable the collider.
void WorkerFacade::WorkerEnter(IWorkerProviderBuilding* home) {
    _workerProviderBuilding = home;
    _model->SetWorkerState(EWorkerState::InBuilding);
}

void WorkerFacade::LogMissing(const char* what) const {
    core::LogSystem::Error(std::string("[WorkerFacade] ") + what + " for worker [" + ToString(WorkerType) + "]:[" +
                           std::to_string(_workerIndex) + "] is NULL");
}

// Each part is checked on its own and a missing one is only logged, so a worker without a building
// still becomes Free and visible. The building is told first, before the model's state changes to
// Free.
void WorkerFacade::WorkerExit() {
    if (IWorkerProviderBuilding* home = _workerProviderBuilding.Get()) {
        home->WorkerExit(*this);
    } else {
        LogMissing("WorkerProviderBuilding");
    }
    if (WorkerModel* model = GetWorkerModel()) {
        model->SetWorkerState(EWorkerState::Free);
    } else {
        LogMissing("WorkerModel");
    }
    if (IWorkerView* view = GetWorkerView()) {
        view->SetVisibility(true);
    } else {
        LogMissing("WorkerView");
    }
    TryEnableCollider();
}

bool WorkerFacade::IsContainsResources() const { return _controller->IsContainsResources(); }
bool WorkerFacade::IsContainsResources(EResourceType resourceType) const {
    return _controller->IsContainsResources(resourceType);
}
void WorkerFacade::ResetContainsResources() { _controller->ResetContainsResources(); }

void WorkerFacade::UpdateWorkerSkins(const std::shared_ptr<const WorkerSkinSettings>& simple,
                                     const std::shared_ptr<const WorkerSkinSettings>& super) {
    SimpleSkeletonSkin = simple;
    SuperSkeletonSkin = super;
}

// Needs both settings although only one is applied; if either is missing, the call does nothing
// and the present skin stays.
void WorkerFacade::SetSkin(WorkerSkinType skinType) {
    if (!SimpleSkeletonSkin || !SuperSkeletonSkin) return;
    switch (skinType) {
        case WorkerSkinType::SuperWorker: _currentWorkerSkin = &SuperSkeletonSkin->WorkerSkin; break;
        case WorkerSkinType::Simple: _currentWorkerSkin = &SimpleSkeletonSkin->WorkerSkin; break;
        // An unlisted value returns before the view is touched. ToString gives empty text for it,
        // so the log falls back to the number.
        default: {
            const char* name = ToString(skinType);
            std::string shown = *name != '\0' ? std::string(name) : std::to_string(static_cast<int>(skinType));
            core::LogSystem::Error("[WorkerFacade] Skin set failed, unknown skin type \"" + shown + "\"!");
            return;
        }
    }
    GetViewController().SetSkin(*_currentWorkerSkin);
    if (_comicsController != nullptr) _comicsController->SetSkin(*_currentWorkerSkin);
}

// The index is stored even when no skin is chosen yet, and SetSkin applies the skin later. With a
// skin present, the same skin is handed over again so that the views can follow the new index.
void WorkerFacade::SetWorkerIndex(int index) {
    _workerIndex = index;
    if (_currentWorkerSkin == nullptr) return;
    GetViewController().SetSkin(*_currentWorkerSkin);
    if (_comicsController != nullptr) _comicsController->SetSkin(*_currentWorkerSkin);
}

// An entry is identified by type and id together: "boost" can be held once for Movement and once
// for Interact. A second Movement "boost" is refused, the old value stays and no signal goes out,
// so remove an entry before adding it with another value.
bool WorkerFacade::AddSpeedMultiplier(const WorkerSpeedMultiplier& multiplier) {
    for (const WorkerSpeedMultiplier& held : _speedMultipliers) {
        if (held.type == multiplier.type && held.id == multiplier.id) {
            core::LogSystem::Warning(std::string("WorkerFacade: Movement multiplier ") + ToString(multiplier.type) +
                                     " with id " + multiplier.id + " already exists");
            return false;
        }
    }
    _speedMultipliers.push_back(multiplier);
    // Entries with these three ids change the speed without switching on the boost effect.
    if (multiplier.type == WorkerSpeedMultiplierType::Movement && multiplier.id != "exit_sequence" &&
        multiplier.id != "teleport" && multiplier.id != "staircase") {
        if (IWorkerView* view = GetWorkerView()) view->ShowMovementBoostEffect(true, true);
    }
    // The kind that changed goes with the signal, so that running work picks up a new work speed.
    if (_signalBus != nullptr) _signalBus->Fire(WorkerSpeedUpdatedSignal{this, multiplier.type});
    return true;
}

// Drops every entry the predicate accepts, possibly several of both kinds, yet fires at most one
// signal per kind. The signals follow the erase, so a listener that asks for the multiplier gets
// the new product. If nothing matched, it returns false and fires nothing.
bool WorkerFacade::RemoveSpeedMultiplier(const WorkerSpeedMultiplierPredicate& predicate) {
    // The kinds are noted during the erase, because the entries are gone by the time the signals
    // are fired.
    bool removedMovement = false;
    bool removedInteract = false;
    std::erase_if(_speedMultipliers, [&](const WorkerSpeedMultiplier& m) {
        if (!predicate(m)) return false;
        (m.type == WorkerSpeedMultiplierType::Movement ? removedMovement : removedInteract) = true;
        return true;
    });
    if (!removedMovement && !removedInteract) return false;
    if (_signalBus != nullptr) {
        if (removedMovement) _signalBus->Fire(WorkerSpeedUpdatedSignal{this, WorkerSpeedMultiplierType::Movement});
        if (removedInteract) _signalBus->Fire(WorkerSpeedUpdatedSignal{this, WorkerSpeedMultiplierType::Interact});
    }
    bool movementLeft = std::any_of(_speedMultipliers.begin(), _speedMultipliers.end(), [](const auto& m) {
        return m.type == WorkerSpeedMultiplierType::Movement && m.id != "exit_sequence";
    });
    if (!movementLeft) {
        if (IWorkerView* view = GetWorkerView()) view->ShowMovementBoostEffect(false, false);
    }
    return true;
}

float WorkerFacade::GetMovementMultiplier() const {
    for (const WorkerSpeedMultiplier& m : _speedMultipliers) {
        if (m.type == WorkerSpeedMultiplierType::Movement && m.id == "teleport") return m.multiplier;
    }
    for (const WorkerSpeedMultiplier& m : _speedMultipliers) {
        if (m.type == WorkerSpeedMultiplierType::Movement && m.id == "staircase") return m.multiplier;
    }
    float product = 1.0f;
    for (const WorkerSpeedMultiplier& m : _speedMultipliers) {
        if (m.type == WorkerSpeedMultiplierType::Movement) product *= m.multiplier;
    }
    return std::min(product, kMultiplierCap);
}

// No id takes precedence here: all Interact entries multiply, and the cap applies to the result.
float WorkerFacade::GetInteractMultiplier() const {
    float product = 1.0f;
    for (const WorkerSpeedMultiplier& m : _speedMultipliers) {
        if (m.type == WorkerSpeedMultiplierType::Interact) product *= m.multiplier;
    }
    return std::min(product, kMultiplierCap);
}

// Destroys the whole game object, not just this component, so do not use the facade afterwards.
void WorkerFacade::Dispose() { platform::engine::Object::Destroy(&gameObject()); }

IAIMovementController& WorkerFacade::GetMovementController() { return _movementController.Get(); }
// The view must also implement IAIViewController: a dynamic_cast to a reference throws
// std::bad_cast on a mismatch instead of giving null.
IAIViewController& WorkerFacade::GetViewController() {
    // The animation tick asks every frame: cast once, the view stays for the worker's life.
    if (_viewController == nullptr) _viewController = &dynamic_cast<IAIViewController&>(_view.Get());
    return *_viewController;
}
IAIAnimationController& WorkerFacade::GetAnimationController() { return _animationController.Get(); }

// Created on first request and then the same object for every caller. Shared ownership lets
// running work keep it even if the facade goes first.
std::shared_ptr<TimedWorkSpeedRelay> WorkerFacade::GetTimedWorkSpeedRelay() {
    if (!_timedWorkSpeedRelay) _timedWorkSpeedRelay = std::make_shared<TimedWorkSpeedRelay>();
    return _timedWorkSpeedRelay;
}

// The argument is ignored, so every hint gets the same point: a worker at height 2.0 has its hint
// at 3.8.
Vector3 WorkerFacade::GetHintPosition(int) const { return transform().position() + Vector3(0, 1.8f, 0); }

// Without a collider the caller still gets a box, built from the worker's position and a size of 1
// on each axis.
platform::engine::Bounds WorkerFacade::GetBounds() const {
    if (_collider2D != nullptr) return _collider2D->bounds();
    return platform::engine::Bounds(transform().position(), Vector3(1, 1, 1));
}

float WorkerFacade::GetEpsilon() const { return _movementController->GetEpsilon(); }

// Only ever switches the collider on; with IsColliderUsed off it is left as it is.
void WorkerFacade::TryEnableCollider() {
    if (_collider2D != nullptr && IsColliderUsed) _collider2D->SetEnabled(true);
}

// Only one playing sound is remembered, so the old loop is stopped first; otherwise it would go on
// with nothing left to stop it.
void WorkerFacade::PlayMoveAudio() {
    StopMoveAudio();
    if (_audioManager != nullptr) {
        _currentPlayableAudio = _audioManager->Play(_audioSettings.Moving, fx::AudioManager::EPlayMode::Loop);
    }
}

// Forgetting the sound makes a second call do nothing, so callers need not know whether one is
// playing.
void WorkerFacade::StopMoveAudio() {
    if (_currentPlayableAudio == nullptr) return;
    if (_audioManager != nullptr) _audioManager->Stop(_currentPlayableAudio);
    _currentPlayableAudio = nullptr;
}

void WorkerFacade::PlayDropResourceAudio() {
    if (_audioManager != nullptr) _audioManager->Play(_audioSettings.DropResource, fx::AudioManager::EPlayMode::Single);
}

void WorkerFacade::Sad() { _controller->Sad(); }

// The view is hidden only once the comic has really started; otherwise the worker would vanish
// with nothing in its place.
void WorkerFacade::EnableComics(EComicsAnim animation) {
    if (_comicsController != nullptr && _comicsController->TryEnable(animation)) {
        if (IWorkerView* view = GetWorkerView()) view->SetVisibility(false);
    }
}

// Without a comics controller the visibility is left alone, so a view hidden for another reason
// stays hidden.
void WorkerFacade::DisableComics() {
    if (_comicsController == nullptr) return;
    _comicsController->Disable();
    if (IWorkerView* view = GetWorkerView()) view->SetVisibility(true);
}

// Does not bring the view back itself; DisableComics does that.
void WorkerFacade::SkipComics() {
    if (_comicsController != nullptr) _comicsController->Skip();
}

// The move sound loops in the audio manager, so it has to be stopped here or it could outlast the
// worker.
void WorkerFacade::OnDestroy() { StopMoveAudio(); }

}  // namespace level
