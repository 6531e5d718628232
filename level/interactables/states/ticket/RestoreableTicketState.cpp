/*
 * Runs a ticket that a worker operates, that pays out multiplied resources and that then restores
 * itself over time. ProvisionCustomPipeline queues the worker's steps, OnInteractionProcessed
 * shows the payout and credits it, and SetRestore starts a countdown which TickInternal carries on
 * until SetReady. The empty, ready and payout skeletons are switched on and off along the way, so
 * a change to one step has to keep the looks of the others consistent. Queued steps run after the
 * provisioning call has returned and therefore reach the state through an ObjectRef.
 */
#include "level/interactables/states/ticket/RestoreableTicketState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/effects/resources/FXDropResourcesManager.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/ai/DropResources.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/worker/IAIViewController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace level {
namespace {

using platform::engine::Vector3;

// The payout animation ends this much before the work.
constexpr float kPayoutLead = 0.1667f;
// Seconds counted from the creation of the task; the stop at the home building lasts for whatever
// remains of them.
constexpr float kFetchTime = 0.25f;

// Ignores z, so a difference in depth does not count as distance.
float PlaneDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

void RestoreableTicketState::Construct(AIFunctionTask::Factory* aiFunctionTaskFactory,
                                       AIInteractTask::Factory* aiInteractTaskFactory,
                                       AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory,
                                       AIWaitForOtherWorkers::Factory* aiWaitForOtherWorkersFactory,
                                       AIWaitTapOnWorker::Factory* aiWaitTapOnWorkerFactory,
                                       AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                                       AIFakeInteractTask::Factory* aiFakeInteractTaskFactory,
                                       AIMoveToTicketTask::Factory* aiMoveToTicketTaskFactory,
                                       TaskManager* taskManager) {
    // The pointers are stored as given and used whenever a pipeline is provisioned, so the objects
    // behind them must still exist then.
    _aiFunctionTaskFactory = aiFunctionTaskFactory;
    _aiInteractTaskFactory = aiInteractTaskFactory;
    _aiMoveToPositionTaskFactory = aiMoveToPositionTaskFactory;
    _aiWaitForOtherWorkersFactory = aiWaitForOtherWorkersFactory;
    _aiWaitTapOnWorkerFactory = aiWaitTapOnWorkerFactory;
    _aiMoveToObjectTaskFactory = aiMoveToObjectTaskFactory;
    _aiFakeInteractTaskFactory = aiFakeInteractTaskFactory;
    _aiMoveToTicketTaskFactory = aiMoveToTicketTaskFactory;
    _taskManager = taskManager;
}

void RestoreableTicketState::DescribeFields(platform::engine::FieldVisitor& fields) {
    RestoreableState::DescribeFields(fields);
    fields.Field("EmptyState", EmptyState);
    fields.Field("ReadyState", ReadyState);
    fields.Field("InteractAnimation", InteractAnimation);
    fields.Field("IsPunchOnReady", IsPunchOnReady);
    fields.Field("MinSpeed", MinSpeed);
    fields.Field("MaxSpeed", MaxSpeed);
    fields.Field("WorkerPoint", WorkerPoint);
}

void RestoreableTicketState::SetLookActive(platform::anim::SkeletonAnimation* look, bool flag) {
    // Tolerates empty designer slots, so callers pass the skeleton fields without checking them.
    if (look != nullptr) look->gameObject().SetActive(flag);
}

void RestoreableTicketState::HideInteractAnimations() {
    for (auto* animation : InteractAnimation) SetLookActive(animation, false);
}

void RestoreableTicketState::Created() {
    HideInteractAnimations();
    SetLookActive(EmptyState, false);
    SetLookActive(ReadyState, true);
    RestoreableState::Created();
}

void RestoreableTicketState::SetReady(bool isSilently) {
    RestoreableState::SetReady(isSilently);
    SetLookActive(EmptyState, false);
    SetLookActive(ReadyState, true);
}

void RestoreableTicketState::SetRestore() {
    _currentState = EState::Restore;
    _currentTimeout = _maxTimeout;
    SetWorkingAnimationActive(false);
    // Look 1 belongs to restore stage 0. TickInternal shows stage + 1, so child 0 takes no part in
    // the progress.
    ShowLook(1);
    const ResourceStacks give = GetProvidedResources();
    if (give.empty()) {
        // Broken level data: no bar for a restore of nothing.
        core::LogSystem::Error("[RestoreableTicketState] the balance gives nothing",
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        // The state, timer and look are already set, so the countdown still runs; only the start
        // event is left out.
        return;
    }
    // Only the type of the first stack is announced, even when the balance gives several.
    FireStartRestore(give.front().ResourceType, _currentTimeout, _maxTimeout);
}

void RestoreableTicketState::TickInternal() {
    if (_currentState != EState::Restore) return;
    // The multiplier speeds up the countdown: at 2, a timeout of 10 s is over in 5 s.
    _currentTimeout -= platform::engine::Time::deltaTime() * _currentMultiplier;
    if (_currentTimeout <= 0) {
        SetReady(false);
        if (IsPunchOnReady) Punch();
        // Leaves before the stage code, which would otherwise put a restore look over the ready
        // one.
        return;
    }
    const int n = static_cast<int>(_childGameObjects.size());
    // With fewer than two children there is no stage to show, and a timeout of zero or less can't
    // be used as the divisor below.
    if (n < 2 || _maxTimeout <= 0) return;
    // Maps the elapsed share to stages 0 to n - 2, which are looks 1 to n - 1. With 5 children and
    // 4 s left of 10, the share is 0.6, times 3 is 1.8, rounded to stage 2 and look 3. In the
    // default rounding mode halves go to the even number, so 0.5 becomes 0 and 1.5 becomes 2.
    const int stage = static_cast<int>(std::nearbyint((1.0f - _currentTimeout / _maxTimeout) * (n - 2)));
    // The look changes only when the stage does, not on each tick.
    if (GetShownLook() != stage + 1) ShowLook(stage + 1);
}

std::shared_ptr<level::DropResources> RestoreableTicketState::GetDropResources() {
    auto record = std::make_shared<level::DropResources>();
    record->AdditionalResources = false;
    return record;
}

// The flip is applied to the offset alone; the ticket's own position is added afterwards and stays
// unflipped.
Vector3 RestoreableTicketState::GetWorkerPosition() { return FlipOnX(WorkerPoint) + GetPosition(); }

void RestoreableTicketState::PlayPayoutAnimation() {
    const std::string where = core::GameObjectExtensions::GetScenePath(gameObject());
    // Multiplier 1 uses entry 0. A multiplier outside the list, or an empty slot, is logged and
    // skips the animation, while the caller still pays out.
    const int index = Multiplier - 1;
    if (index < 0 || index >= static_cast<int>(InteractAnimation.size()) || InteractAnimation[index] == nullptr) {
        core::LogSystem::Error("[RestoreableTicketState] no payout animation for multiplier " + std::to_string(Multiplier),
                               where);
        return;
    }
    platform::anim::SkeletonAnimation* animation = InteractAnimation[index];
    SetLookActive(animation, true);
    animation->Initialize(false);
    platform::anim::AnimationState* state = animation->animationState();
    platform::anim::TrackEntry* entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    if (entry == nullptr) return;
    auto balance = GetBalanceSettings();
    const float time = balance != nullptr ? balance->InteractionTime : 0.0f;
    // At or below the lead the divisor further down would be zero or negative, so the animation
    // keeps its own speed. Missing balance data counts as 0 and ends here too.
    if (time <= kPayoutLead) {
        core::LogSystem::Error("[RestoreableTicketState] the interaction time must exceed 0.1667 s, it is " +
                                   std::to_string(time),
                               where);
        return;
    }
    // The skeleton is reused for later payouts, so its track is rewound each time.
    entry->SetTrackTime(0.0f);
    // A 2 s animation with an interaction time of 1.1667 s has 1 s to play in and gets a time
    // scale of 2.
    entry->SetTimeScale(entry->animationDuration() / (time - kPayoutLead));
}

void RestoreableTicketState::OnInteractionProcessed(std::string_view) {
    // Both standing looks go off so that they don't show together with the payout animation.
    SetLookActive(EmptyState, false);
    SetLookActive(ReadyState, false);
    PlayPayoutAnimation();
    ResourceStacks payout;
    // Built once and given to both effects and the resource manager, so the amount shown matches
    // the amount credited.
    for (const ResourceStack& stack : GetProvidedResources()) payout.push_back(stack * Multiplier);
    if (payout.empty()) {
        core::LogSystem::Error("[RestoreableTicketState] the balance gives nothing",
                               core::GameObjectExtensions::GetScenePath(gameObject()));
    } else {
        const Vector3 at = GetPosition();
        // Each manager is optional on its own: a missing effect does not keep the resources from
        // being pushed.
        if (_fxFloatingResourcesManager != nullptr) _fxFloatingResourcesManager->DropResources(at, payout, false);
        if (_fxDropResourcesManager != nullptr) _fxDropResourcesManager->DropResources(at, payout, false, false);
        if (_resourceManager != nullptr) _resourceManager->Push(payout);
    }
    PlayOnce(AudioSettings.Interaction);
}

void RestoreableTicketState::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                                     bool isPrimaryMode) {
    platform::engine::ObjectRef<RestoreableTicketState> self(this);
    PipelineTask pipelineTask(_taskManager, task, aiFacade);
    // The queued steps keep this raw pointer, so the task must stay alive until they have run.
    Task* taskPtr = &task;
    ITaskTarget& taskTarget = task.GetTarget();
    // Null when the task's target is not an IInteractableTarget. The distance check then uses this
    // state's position, and the interact step receives the null.
    auto* target = dynamic_cast<IInteractableTarget*>(&taskTarget);
    const Vector3 workerPoint = GetWorkerPosition();

    aiController.PushTask(MakeStep<AIFunctionTask>(
        _aiFunctionTaskFactory, [](IAIFacade& worker) { worker.GetViewController().SetVisibility(true); }));

    auto* standard = dynamic_cast<WorkerFacade*>(&aiFacade);
    // Only a WorkerFacade can name a home building; with other facades home is null and the
    // fetching branch is not taken.
    IWorkerProviderBuilding* home = standard != nullptr ? standard->WorkerProviderBuilding() : nullptr;
    const bool fetch = _isReturnHome && !taskTarget.GetRequireResourceStack().empty();
    // The primary worker first visits its home building if the task requires resources and
    // _isReturnHome is set. A fetching worker that is not primary or has no home walks straight to
    // the ticket, as does one with nothing to fetch; those two cases differ only in the last
    // argument of the move.
    if (fetch && isPrimaryMode && home != nullptr) {
        platform::engine::SceneObject& homeObject = home->GetGameObject();
        aiController.PushTask(MakeStep<AIMoveToObjectTask>(_aiMoveToObjectTaskFactory, &homeObject, 0.0f, false));
        // Measured while the steps are being queued, not when the worker arrives. A task created
        // 0.1 s ago leaves a stop of 0.15 s, and one older than 0.25 s leaves none.
        const float passed = platform::engine::Time::realtimeSinceStartup() - task.GetCreateTime();
        aiController.PushTask(MakeStep<AIFakeInteractTask>(_aiFakeInteractTaskFactory, std::max(0.0f, kFetchTime - passed),
                                                           0.0f, dynamic_cast<IInteractableTarget*>(home), &aiFacade));
        const Vector3 homePosition = homeObject.transform().position();
        const Vector3 here = target != nullptr && target->GetGameObject() != nullptr
                                 ? target->GetGameObject()->transform().position()
                                 : GetPosition();
        // The flight of the spent resources is left out when home and ticket are no more than 1
        // unit apart.
        if (PlaneDistance(homePosition, here) > 1.0f) {
            // The borrowed resources are read when the step runs, whereas the home position is
            // fixed now.
            aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self, taskPtr, homePosition](IAIFacade&) {
                auto* state = self.Get();
                if (state != nullptr && state->_fxFloatingResourcesManager != nullptr) {
                    state->_fxFloatingResourcesManager->SpendResources(homePosition, taskPtr->GetBorrowedResources());
                }
            }));
        }
        // Only this branch reports WaitingOthers, through the callback handed to the move; the
        // step queued after the branches sets WaitingAction in all three cases.
        aiController.PushTask(MakeStep<AIMoveToTicketTask>(
            _aiMoveToTicketTaskFactory, workerPoint, 3.0f, 1.0f, true,
            AIMoveToTicketTask::Callback([pipelineTask]() { pipelineTask.SetStatus(ETaskStatus::WaitingOthers); })));
    } else if (fetch) {
        aiController.PushTask(MakeStep<AIMoveToPositionTask>(_aiMoveToPositionTaskFactory, workerPoint, 0.0f, true));
    } else {
        aiController.PushTask(MakeStep<AIMoveToPositionTask>(_aiMoveToPositionTaskFactory, workerPoint, 0.0f, false));
    }
    aiController.PushTask(MakeStep<AIFunctionTask>(
        _aiFunctionTaskFactory, [pipelineTask](IAIFacade&) { pipelineTask.SetStatus(ETaskStatus::WaitingAction); }));
    aiController.PushTask(MakeStep<AIWaitForOtherWorkers>(_aiWaitForOtherWorkersFactory, taskPtr));
    // Other workers are done after waiting for each other. The tap, the interaction and the look
    // changes are queued for the primary worker alone, so they happen once per task.
    if (!isPrimaryMode) return;

    // Queued behind the wait, so the ticket keeps its ready look until that step is over.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self](IAIFacade&) {
        if (auto* state = self.Get()) {
            state->SetLookActive(state->EmptyState, true);
            state->SetLookActive(state->ReadyState, false);
        }
    }));
    // Without a factory the step is built directly, which needs the signal bus; with neither, the
    // pipeline goes on without waiting for a tap.
    if (_aiWaitTapOnWorkerFactory != nullptr) {
        aiController.PushTask(_aiWaitTapOnWorkerFactory->Create(this, &aiFacade));
    } else if (_signalBus != nullptr) {
        aiController.PushTask(std::make_unique<AIWaitTapOnWorker>(this, &aiFacade, *_signalBus));
    }
    // Multiplier is read when this step runs, after the wait for the tap, so the sound follows its
    // value at that moment.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self, pipelineTask](IAIFacade&) {
        if (auto* state = self.Get()) state->PlayOnce(state->Multiplier > 1 ? state->AudioSettings.Special2
                                                                              : state->AudioSettings.Special1);
        pipelineTask.SetStatus(ETaskStatus::Running);
    }));
    auto balance = GetBalanceSettings();
    // Missing balance data gives an interaction time and type of 0.
    const float time = balance != nullptr ? balance->InteractionTime : 0.0f;
    const float type = balance != nullptr ? static_cast<float>(static_cast<int>(balance->InteractionType)) : 0.0f;
    // Unlike the tap step, an interact step is queued in each case; without a factory and a bus it
    // is built with the shorter constructor.
    if (_aiInteractTaskFactory != nullptr) {
        aiController.PushTask(_aiInteractTaskFactory->Create(time, type, target, &aiFacade, taskPtr));
    } else if (_signalBus != nullptr) {
        aiController.PushTask(std::make_unique<AIInteractTask>(time, type, target, &aiFacade, taskPtr, *_signalBus));
    } else {
        aiController.PushTask(std::make_unique<AIInteractTask>(time, type, target, &aiFacade, taskPtr));
    }
    // The closing step brings back the ready look and hides the payout animations, which
    // PlayPayoutAnimation leaves switched on.
    aiController.PushTask(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, [self](IAIFacade&) {
        if (auto* state = self.Get()) {
            state->SetLookActive(state->EmptyState, false);
            state->SetLookActive(state->ReadyState, true);
            state->HideInteractAnimations();
        }
    }));
}

}  // namespace level
