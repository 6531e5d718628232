/*
 * Queues a complete carry for one worker, from picking the object up to putting it down at another
 * waypoint, and switches the object's visuals off and on along the way. ProvisionCustomPipeline
 * fixes the destination and timings up front; the queued steps then change the task status, the
 * visuals and the controller's path attachment one after another. _isHidden links the steps to
 * cancellation, which shows the object again if it was already hidden. Work steps come from
 * factories when present.
 */
#include "level/interactables/states/portable/PortableState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/kinds/movers/PortableStateController.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"

#include <algorithm>

namespace level {

using platform::engine::ObjectRef;
using platform::engine::Vector3;

void PortableState::Construct(AIFunctionTask::Factory* aiFunctionTaskFactory,
                              AIInteractTask::Factory* aiInteractTaskFactory,
                              AIFakeInteractTask::Factory* aiFakeInteractTaskFactory,
                              AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory,
                              AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory, TaskManager* taskManager) {
    _aiFunctionTaskFactory = aiFunctionTaskFactory;
    _aiInteractTaskFactory = aiInteractTaskFactory;
    _aiFakeInteractTaskFactory = aiFakeInteractTaskFactory;
    _aiMoveToPositionTaskFactory = aiMoveToPositionTaskFactory;
    _aiMoveToObjectTaskFactory = aiMoveToObjectTaskFactory;
    _taskManager = taskManager;
}

void PortableState::Awake() {
    BaseState::Awake();
    // Without a parent the controller stays null, and ProvisionCustomPipeline falls back to the
    // state controller.
    if (auto* parent = transform().parent()) _controller = parent->gameObject().GetComponent<PortableStateController>();
}

void PortableState::AppliedBooster(const meta::BoosterSceneHandler::Settings& settings) {
    BaseState::AppliedBooster(settings);
    // Has to follow the base call, or an entry added there would survive. It removes every
    // super-worker entry, not just the one now applied.
    std::erase_if(_appliedBoosters, [](const meta::BoosterSceneHandler::Settings& applied) {
        return applied.BoosterType == core::BoosterType::SuperWorker;
    });
}

void PortableState::OnInteractionCancelled() {
    BaseState::OnInteractionCancelled();
    // The pick-up was cut short: the object stays where it was, so it is seen there again.
    if (_isHidden) ShowState();
}

void PortableState::SetLooksActive(bool flag) {
    // Whole game objects are switched, so anything else placed on them or below them goes dark
    // too. Each source is optional, and null entries in the list are skipped.
    for (platform::anim::SkeletonAnimation* animation : _animators) {
        if (animation != nullptr) animation->gameObject().SetActive(flag);
    }
    if (_animator != nullptr) _animator->gameObject().SetActive(flag);
    if (_renderer != nullptr) _renderer->gameObject().SetActive(flag);
}

void PortableState::HideState() {
    SetLooksActive(false);
    _isHidden = true;
}

void PortableState::ShowState() {
    SetLooksActive(true);
    _isHidden = false;
}

// Tries three ways in turn: the factory, then a direct step with the signal bus, then one without
// it.
std::unique_ptr<AITask> PortableState::MakeWork(float time, float interactionType, IInteractableTarget* target,
                                                IAIFacade* aiFacade, Task* task) {
    if (_aiInteractTaskFactory != nullptr) return _aiInteractTaskFactory->Create(time, interactionType, target, aiFacade, task);
    if (_signalBus != nullptr) {
        return std::make_unique<AIInteractTask>(time, interactionType, target, aiFacade, task, *_signalBus);
    }
    return std::make_unique<AIInteractTask>(time, interactionType, target, aiFacade, task);
}

void PortableState::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                            bool isPrimaryMode) {
    (void)isPrimaryMode;
    PortableStateController* controller =
        _controller != nullptr ? _controller : dynamic_cast<PortableStateController*>(&*_stateController);
    WayPoint* next = controller != nullptr ? controller->GetNextWaypoint() : nullptr;
    // Checked before anything is queued: without a destination the worker gets no steps at all and
    // the task status is not touched.
    if (next == nullptr) {
        core::LogSystem::Error("[PortableState] no waypoint to carry the object to",
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // The steps run later, when the state or its controller may be gone, so each lambda tests its
    // reference before use.
    ObjectRef<PortableState> self(this);
    ObjectRef<PortableStateController> owner(controller);
    PipelineTask pipelineTask(_taskManager, task, aiFacade);
    Task* taskPtr = &task;
    auto* target = dynamic_cast<IInteractableTarget*>(&task.GetTarget());
    auto balance = GetBalanceSettings();
    // Turns enum values into the floats that the steps take, by way of int.
    const auto number = [](auto value) { return static_cast<float>(static_cast<int>(value)); };
    const float before = balance != nullptr ? number(balance->MoveTypeBefore) : number(EMoveType::None);
    const float carrying = balance != nullptr ? number(balance->MoveType) : number(EMoveType::None);
    const float time = balance != nullptr ? balance->InteractionTime : 0.0f;
    const float pickUp = balance != nullptr ? number(balance->InteractionType) : 0.0f;
    // Copied now, so a waypoint that moves during the carry is not followed.
    const Vector3 destination = next->transform().position();

    aiController.PushTask(
        MakeStep<AIMoveToObjectTask>(_aiMoveToObjectTaskFactory, task.GetTarget().GetGameObject(), before, false));
    // Runs on arrival, before the pick-up work, so from here a cancelled interaction has to bring
    // the visuals back.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self, pipelineTask](IAIFacade&) {
        pipelineTask.SetStatus(ETaskStatus::Running);
        if (auto* state = self.Get()) state->HideState();
    }));
    aiController.PushTask(MakeWork(time, pickUp, target, &aiFacade, taskPtr));
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [owner, pipelineTask](IAIFacade&) {
        pipelineTask.SetStatus(ETaskStatus::Finished);
        // From this step on the object is hidden and off its waypoint. A cancel during the carry
        // would leave it belonging to neither place, so cancelling is shut off before the walk
        // begins.
        pipelineTask.Get().SetIgnoreCancel(true);
        if (auto* carried = owner.Get()) carried->DetachFromPath();
    }));
    aiController.PushTask(MakeStep<AIMoveToPositionTask>(_aiMoveToPositionTaskFactory, destination, carrying, false));
    aiController.PushTask(
        MakeStep<AIFakeInteractTask>(_aiFakeInteractTaskFactory, time, pickUp + 1.0f, target, &aiFacade));
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self, owner, pipelineTask](IAIFacade&) {
        pipelineTask.SetStatus(ETaskStatus::Done);
        // The release comes before ShowState, so the object is already at its new waypoint when it
        // appears. State and controller are tested separately, as either may be gone while the
        // other remains.
        if (auto* carried = owner.Get()) carried->ReleasePoint();
        if (auto* state = self.Get()) {
            state->Init();
            state->ShowState();
        }
    }));
}

}  // namespace level
