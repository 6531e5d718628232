/*
 * Turns a staircase pass into a queued ride between two paired trolleys. ProvisionCustomPipeline
 * does its lookups at once, then pushes steps that the AIController runs later, in push order.
 * Because the two moments differ, the steps capture pointers and ObjectRefs by copy and test the
 * references again when they run. The steps queued here that change the fade, the shown sub-level
 * and the task status are pushed for the primary worker alone.
 */
#include "level/workers/teleports/TrolleyState.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/anim/AnimationState.h"
#include "platform/engine/objects/FieldVisitor.h"

#include <algorithm>

namespace level {

using platform::engine::ObjectRef;
using platform::engine::Vector3;

namespace {
// Seats get in one after another, this far apart by worker index.
constexpr float kSeatInterval = 0.3f;
// The get-out order counts down from this index (a fixed figure, not a worker count).
constexpr int kLastExitIndex = 2;
}  // namespace

void DescribeFields(platform::engine::FieldVisitor& fields, TrolleyAnimation& record) {
    fields.Field("AnimationHandlers", record.AnimationHandlers);
    fields.Field("EnterAnimation", record.EnterAnimation);
    fields.Field("ExitAnimation", record.ExitAnimation);
}

// With three seats, index 2 gives the last one, while 3 and -1 give nullptr. A listed seat whose
// reference is empty gives nullptr too, so callers test the result in both cases.
TrolleyWorkerAnimationHandler* TrolleyState::Seat(int index) const {
    const auto& seats = _trolleyAnimations.AnimationHandlers;
    if (index < 0 || index >= static_cast<int>(seats.size())) return nullptr;
    return seats[static_cast<std::size_t>(index)].Get();
}

void TrolleyState::Enter() {
    StaircaseState::Enter();
    if (_trolleyAnimations.AnimationHandlers.empty() || _trolleyAnimations.EnterAnimation.empty() ||
        _trolleyAnimations.ExitAnimation.empty()) {
        core::LogSystem::Error("[TrolleyState][Pelcor] Empty animations params! Check TrolleyAnimations!");
    }
    auto balance = GetBalanceSettings();
    // Without balance settings the count is 0 and no seat is shown.
    const int shown = balance != nullptr ? balance->WorkerCount : 0;
    for (std::size_t i = 0; i < _trolleyAnimations.AnimationHandlers.size(); ++i) {
        TrolleyWorkerAnimationHandler* seat = _trolleyAnimations.AnimationHandlers[i].Get();
        if (seat == nullptr) continue;
        // Each seat goes inactive first, then those below the count come back: with a WorkerCount
        // of 2 and three seats, 0 and 1 show and 2 stays hidden. Play on a hidden seat calls back
        // at once, so it holds no worker up.
        seat->gameObject().SetActive(false);
        if (static_cast<int>(i) < shown) seat->gameObject().SetActive(true);
    }
}

void TrolleyState::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                           bool isPrimaryMode) {
    StaircaseEntity* target = _staircaseEntity->TargetStaircase();
    // Returns before the first push, so without a pair this call queues nothing.
    if (target == nullptr) {
        core::LogSystem::Error("[TrolleyState] No target trolley at " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    const bool primary = isPrimaryMode;
    // Two indexes are in play. This one follows the count of assigned workers (with two assigned,
    // 2 - 1 = 1) and picks the stand; workerIndex belongs to the worker itself and picks the seats
    // and their delays.
    const int index = task.GetAssignedWorkersCount() - 1;
    const Vector3 stand = GetWorkerPosition(index);
    const std::vector<Vector3> stands = GetWorkerPositions();
    const Vector3 firstStand = stands.empty() ? transform().position() : stands.front();
    const ESubLevelType targetSubLevel = _staircaseEntity->TargetSubLevel();
    platform::engine::SceneObject* own = _staircaseEntity->GetGameObject();
    ObjectRef<StaircaseEntity> targetRef(target);
    ObjectRef<TrolleyState> self(this);
    PipelineTask pipelineTask(_taskManager, task, aiFacade);
    auto* facade = dynamic_cast<WorkerFacade*>(&aiFacade);
    const int workerIndex = facade != nullptr ? facade->GetWorkerIndex() : -1;

    // Both helpers capture by reference and live only for this call, so a step must not capture
    // them.
    auto push = [&aiController](std::unique_ptr<AITask> step) { aiController.PushTask(std::move(step)); };
    auto function = [&](AIFunctionTask::Action action) {
        push(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, std::move(action)));
    };

    QueueWayIn(aiController, primary, stand, task, pipelineTask, own);

    // Seats exist only for WorkerFacade workers; an index without a seat rides without one.
    ObjectRef<TrolleyWorkerAnimationHandler> seat(facade != nullptr ? Seat(workerIndex) : nullptr);
    if (TrolleyWorkerAnimationHandler* enter = seat.Get()) {
        // Set now, not when the step runs: Play reads it later and leaves a boarding seat in its
        // place.
        enter->SetState(true);
        // Index 0 starts at once, index 2 after 2 * 0.3 = 0.6 s.
        push(MakeStep<AITimeoutTask>(_aiTimeoutTaskFactory, static_cast<float>(workerIndex) * kSeatInterval));
        push(MakeStep<AIWaitPlayingAnimationTask>(_aiWaitPlayingAnimationTaskFactory, enter,
                                                  std::vector<std::string>{_trolleyAnimations.EnterAnimation}, facade));
    }
    app::TransitionManager* fade = _fadeManager;
    if (primary) {
        function([pipelineTask, fade, firstStand](IAIFacade&) {
            pipelineTask.SetStatus(ETaskStatus::Running);
            if (fade != nullptr) fade->Circle(firstStand.x, firstStand.y, 35.0f, 0.0f, 0.0f, 60.0f);
        });
    }
    // Pushed for each worker, not just the primary, so that none moves on while the transition
    // runs. Without a fade manager the condition is false from the start.
    push(MakeStep<AIWaitWhileTask>(_aiWaitWhileTaskFactory,
                                   [fade] { return fade != nullptr && !fade->IsTransitionsCompleted(); }));
    function([seat](IAIFacade&) {
        if (auto* s = seat.Get()) s->Stop();
    });
    push(MakeStep<AIMoveToObjectTask>(_aiMoveToObjectTaskFactory, &target->gameObject(), 0.0f, true));
    function([](IAIFacade& worker) { RemoveStaircaseSpeed(worker); });

    // The pair's state is looked up while queueing. If it is not a trolley, both references stay
    // empty and the exit seat steps below do nothing.
    ObjectRef<TrolleyState> targetTrolley(dynamic_cast<TrolleyState*>(target->CurrentState()));
    ObjectRef<TrolleyWorkerAnimationHandler> exitSeat;
    if (facade != nullptr) {
        if (TrolleyState* arrival = targetTrolley.Get()) {
            // Not to be tapped while a ride towards it is under way.
            arrival->Interactable = false;
            exitSeat = arrival->Seat(workerIndex);
        }
    }
    function([exitSeat](IAIFacade&) {
        if (auto* s = exitSeat.Get()) s->PrePlay();
    });
    SubLevelManager* subLevels = _subLevelManager;
    if (primary) {
        function([subLevels, targetSubLevel, targetRef, fade](IAIFacade&) {
            if (subLevels != nullptr) subLevels->SetSubLevel(targetSubLevel);
            StaircaseEntity* to = targetRef.Get();
            if (fade != nullptr && to != nullptr) {
                const Vector3 at = to->transform().position();
                fade->Circle(at.x, at.y, 3.0f, 35.0f, 0.1f, 40.0f);
            }
        });
    }
    BuildingManager* buildings = _buildingManager;
    function([buildings, targetSubLevel, exitSeat](IAIFacade& worker) {
        EnterHomeAt(worker, buildings, targetSubLevel);
        if (auto* s = exitSeat.Get()) s->PrePlay();
    });
    if (TrolleyWorkerAnimationHandler* leave = exitSeat.Get()) {
        // With false, Play shifts the arrival seat by its offset; the Stop step after the clip
        // brings it back.
        leave->SetState(false);
        // Index 2 gets out first; an index above 2 does not wait.
        const float wait = static_cast<float>(std::max(0, kLastExitIndex - workerIndex)) * kSeatInterval;
        // Index 0 waits 2 * 0.3 = 0.6 s and index 1 waits 0.3 s.
        push(MakeStep<AITimeoutTask>(_aiTimeoutTaskFactory, wait));
        push(MakeStep<AIWaitPlayingAnimationTask>(_aiWaitPlayingAnimationTaskFactory, leave,
                                                  std::vector<std::string>{_trolleyAnimations.ExitAnimation}, facade));
    }
    function([exitSeat](IAIFacade&) {
        if (auto* s = exitSeat.Get()) s->Stop();
    });
    AIMoveToPositionTask::Factory* moveFactory = _aiMoveToPositionTaskFactory;
    AIController* queue = &aiController;
    function([targetRef, targetTrolley, moveFactory, queue](IAIFacade& worker) {
        StepOutAt(worker, targetRef.Get(), *queue, moveFactory);
        if (TrolleyState* arrival = targetTrolley.Get()) arrival->Interactable = true;
    });
    // Pushed for the primary only and last of all, so the ride is reported once, after its step
    // out has run.
    if (primary) {
        ObjectRef<StaircaseEntity> ownEntity(dynamic_cast<StaircaseEntity*>(&_staircaseEntity.Get()));
        function([ownEntity](IAIFacade&) {
            if (StaircaseEntity* entity = ownEntity.Get()) entity->OnInteractionFinished(1);
        });
    }
}

void TrolleyState::DescribeFields(platform::engine::FieldVisitor& fields) {
    StaircaseState::DescribeFields(fields);
    fields.Field("_trolleyAnimations", _trolleyAnimations);
}

}  // namespace level
