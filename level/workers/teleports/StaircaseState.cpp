/*
 * Turns a worker's assignment into a queue of AI steps that ends at the paired staircase.
 * ProvisionCustomPipeline settles the trigger, stand and target at once and pushes the steps,
 * whose lambdas run later, when the worker reaches them. QueueWayIn supplies the first part, and
 * the static helpers are the bodies of single steps. Workers of one team meet through the Task,
 * the lock on the target's animation handler and a shared PassHandOver. What HideForPass changes
 * is put back in two places: RemoveStaircaseSpeed restores the speed, StepOutAt the visibility and
 * the between-sub-levels flag.
 */
#include "level/workers/teleports/StaircaseState.h"

#include "core/logging/LogSystem.h"
#include "core/runtime/Exceptions.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/InjectionDeps.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/teleports/SimpleAnimationHandler.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"

#include <memory>
#include <sstream>

namespace level {

using platform::engine::Vector3;

namespace {
constexpr float kHiddenMultiplier = 50.0f;
constexpr float kArrivalPause = 0.5f;
constexpr float kStepOutInterval = 0.15f;

}  // namespace

// Empty pieces are dropped but blanks are kept: "a,,b" gives "a" and "b", while "a, b" gives "a"
// and " b". An empty text gives an empty list.
std::vector<std::string> StaircaseState::SplitClips(const std::string& text) {
    std::vector<std::string> clips;
    std::stringstream in(text);
    std::string clip;
    while (std::getline(in, clip, ',')) {
        if (!clip.empty()) clips.push_back(clip);
    }
    return clips;
}

void StaircaseState::HideForPass(IAIFacade& worker) {
    worker.GetViewController().SetVisibility(false);
    worker.GetMovementController().SetBetweenSubLevel(true);
    if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) {
        // RemoveStaircaseSpeed finds this entry by its type and the id "staircase", so the id has
        // to stay the same in both; StaircaseEntity::Teleported uses it as well.
        facade->AddSpeedMultiplier({WorkerSpeedMultiplierType::Movement, "staircase", kHiddenMultiplier, false, 0.0f});
    }
}

void StaircaseState::QueueWayIn(AIController& aiController, bool primary, const platform::engine::Vector3& stand, Task& task,
                                const PipelineTask& pipelineTask, platform::engine::SceneObject* entrance) {
    // The steps run after this function has returned, so they hold a reference they can test
    // instead of a bare this.
    platform::engine::ObjectRef<StaircaseState> self(this);
    Task* taskPtr = &task;
    platform::engine::SceneObject* own = entrance;
    // These two helpers capture by reference because they are called only while this function
    // runs. The actions handed to them outlive it and must capture by value.
    auto push = [&aiController](std::unique_ptr<AITask> step) { aiController.PushTask(std::move(step)); };
    auto function = [&](AIFunctionTask::Action action) {
        push(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, std::move(action)));
    };

    if (primary) {
        function([self](IAIFacade&) {
            StaircaseState* state = self.Get();
            platform::anim::SkeletonAnimation* animation = state != nullptr ? state->_animation.Get() : nullptr;
            if (animation == nullptr || animation->animationState() == nullptr) return;
            // The enter clip plays once on track 0, and the idle clip queued behind it then loops,
            // so the entrance does not stay on the last frame.
            animation->animationState()->SetAnimation(0, state->_onWorkerEnter, false);
            animation->animationState()->AddAnimation(0, state->_idle, true, 0.0f);
        });
    }
    function([](IAIFacade& worker) { worker.GetViewController().SetVisibility(true); });
    // The status changes as the worker sets out for its stand, not when it gets there.
    function([pipelineTask](IAIFacade&) { pipelineTask.SetStatus(ETaskStatus::WaitingOthers); });
    push(MakeStep<AIMoveToPositionTask>(_aiMoveToPositionTaskFactory, stand, 0.0f, false));
    // The team does not set off while a fireworks strike aims at the map.
    const meta::IFireworksStrikeHandler* strike = _strikeHandler;
    // Without a strike handler the condition is false from the start and the worker does not wait.
    push(MakeStep<AIWaitWhileTask>(_aiWaitWhileTaskFactory, [strike] { return strike != nullptr && strike->IsAimFirework(); }));
    push(MakeStep<AIWaitForOtherWorkers>(_aiWaitingForOtherWorkersFactory, taskPtr));
    // Raised once the wait for the team is over and before this worker walks in; no step queued
    // here lowers it again.
    function([taskPtr](IAIFacade&) { taskPtr->SetIgnoreCancel(true); });
    push(MakeStep<AIMoveToObjectTask>(_aiMoveToObjectTaskFactory, own, 0.0f, true));
    // Queued behind the walk, so the worker is seen right up to the entrance. In the other order
    // it would vanish at its stand and cover that stretch at the raised speed.
    function([](IAIFacade& worker) { HideForPass(worker); });
}

void StaircaseState::RemoveStaircaseSpeed(IAIFacade& worker) {
    if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) {
        // Matching both type and id leaves the worker's other movement multipliers in place.
        facade->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) {
            return m.type == WorkerSpeedMultiplierType::Movement && m.id == "staircase";
        });
    }
}

// The sub-level is set first and stays changed even when no home is found; only WorkerEnter is
// skipped then. A worker that is not a WorkerFacade is left as it was.
void StaircaseState::EnterHomeAt(IAIFacade& worker, BuildingManager* buildings, ESubLevelType subLevel) {
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    if (facade == nullptr) return;
    facade->SetSubLevelType(subLevel);
    IWorkerProviderBuilding* home =
        buildings != nullptr ? buildings->GetBuildingForWorkerType(facade->GetWorkerType(), subLevel) : nullptr;
    if (home != nullptr) home->WorkerEnter(*facade);
}

// Runs as a step after EnterHomeAt, so a worker home is asked for the position when the worker
// already belongs to the target sub-level. With a null target no walk is queued, but the worker is
// still shown and its flag cleared, so it cannot stay hidden.
void StaircaseState::StepOutAt(IAIFacade& worker, StaircaseEntity* target, AIController& queue,
                               AIMoveToPositionTask::Factory* moveFactory) {
    if (target != nullptr) {
        Vector3 exit = target->GetExitPoint();
        auto* home = dynamic_cast<IWorkerPositionProvider*>(target);
        auto* facade = dynamic_cast<IWorker*>(&worker);
        if (target->IsWorkerBuilding() && home != nullptr && facade != nullptr) exit = home->GetWorkerPosition(*facade);
        queue.PushTask(MakeStep<AIMoveToPositionTask>(moveFactory, exit, 0.0f, true));
    }
    worker.GetViewController().SetVisibility(true);
    worker.GetMovementController().SetBetweenSubLevel(false);
}

// Of this class's own members only the document fields are copied. Factories, managers and the
// pass record start out empty, so a copy needs its own Construct call before it can serve workers.
StaircaseState::StaircaseState(const StaircaseState& other)
    : BaseState(other),
      _subLevelTriggerType(other._subLevelTriggerType),
      _exitPosition(other._exitPosition),
      _animationTriggerSettings(other._animationTriggerSettings),
      _animation(other._animation),
      _idle(other._idle),
      _onWorkerEnter(other._onWorkerEnter),
      InteractPositionSettings(other.InteractPositionSettings) {}

// Must come before ProvisionCustomPipeline. The building, transition, sub-level and strike
// pointers may be null, as their uses test for it; the step factories and the lazy staircase are
// required.
void StaircaseState::Construct(AIFunctionTask::Factory* aiFunctionTaskFactory,
                               AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                               AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory,
                               AITimeoutTask::Factory* aiTimeoutTaskFactory,
                               AIWaitForOtherWorkers::Factory* aiWaitingForOtherWorkersFactory,
                               AIWaitWhileTask::Factory* aiWaitWhileTaskFactory,
                               AIWaitPlayingAnimationTask::Factory* aiWaitPlayingAnimationTaskFactory,
                               BuildingManager* buildingManager, app::TransitionManager* fadeManager,
                               platform::di::Lazy<IStaircaseProvider> staircaseEntity, SubLevelManager* subLevelManager,
                               TaskManager* taskManager, meta::IFireworksStrikeHandler* strikeHandler) {
    _aiFunctionTaskFactory = aiFunctionTaskFactory;
    _aiMoveToObjectTaskFactory = aiMoveToObjectTaskFactory;
    _aiMoveToPositionTaskFactory = aiMoveToPositionTaskFactory;
    _aiTimeoutTaskFactory = aiTimeoutTaskFactory;
    _aiWaitingForOtherWorkersFactory = aiWaitingForOtherWorkersFactory;
    _aiWaitWhileTaskFactory = aiWaitWhileTaskFactory;
    _aiWaitPlayingAnimationTaskFactory = aiWaitPlayingAnimationTaskFactory;
    _buildingManager = buildingManager;
    _fadeManager = fadeManager;
    _staircaseEntity = staircaseEntity;
    _subLevelManager = subLevelManager;
    _taskManager = taskManager;
    _strikeHandler = strikeHandler;
}

// Null under PathPoint even when the settings are filled in. The paired staircase reads this
// through StaircaseEntity, so after a fallback here its own CheckTrigger finds no provider at its
// target and falls back too.
const StaircaseAnimationTriggerSettings* StaircaseState::GetAnimationTriggerSettings() {
    return _subLevelTriggerType == EStaircaseTriggerType::AnimationComplete ? &_animationTriggerSettings : nullptr;
}

// Points take precedence and are positions in themselves, while Positions are offsets from this
// transform: a state at x 10 with an offset of 1 gives 11. Null points are left out, which moves
// later ones up: A, null, C puts C at index 1. If all points are null the result is empty, and
// Positions is not consulted.
std::vector<Vector3> StaircaseState::GetWorkerPositions() {
    std::vector<Vector3> positions;
    if (!InteractPositionSettings.Points.empty()) {
        for (WayPoint* point : InteractPositionSettings.Points) {
            if (point != nullptr) positions.push_back(point->transform().position());
        }
        return positions;
    }
    for (const Vector3& offset : InteractPositionSettings.Positions) positions.push_back(transform().position() + offset);
    return positions;
}

// With three stands, index 2 gets the last one normally, and index 5 or -1 gets the same one with
// an error logged. Without stands the state's own position is returned and nothing is logged.
Vector3 StaircaseState::GetWorkerPosition(int index) {
    std::vector<Vector3> positions = GetWorkerPositions();
    if (positions.empty()) return transform().position();
    if (index < 0 || index >= static_cast<int>(positions.size())) {
        core::LogSystem::Error("[StaircaseState] No stand position " + std::to_string(index) + " at " +
                               core::GameObjectExtensions::GetScenePath(gameObject()) + ": the last one is taken");
        return positions.back();
    }
    return positions[index];
}

Vector3 StaircaseState::GetWorkerPosition(IWorker&) {
    throw core::NotImplementedException("StaircaseState: stand positions are given by index");
}

// Runs for each worker, but after a fallback the first test returns at once, so the error is not
// repeated for the rest of the team. Only the first problem found is reported, and a missing
// target counts as a missing provider there.
void StaircaseState::CheckTrigger() {
    if (_subLevelTriggerType != EStaircaseTriggerType::AnimationComplete) return;
    const char* error = nullptr;
    StaircaseEntity* target = _staircaseEntity->TargetStaircase();
    const StaircaseAnimationTriggerSettings* targetSettings =
        target != nullptr ? target->GetAnimationTriggerSettings() : nullptr;
    if (_animationTriggerSettings.AnimationProvider.Get() == nullptr) {
        error = "[StaircaseState][Pelcor] Trigger is [AnimationComplete] but no provider detected";
    } else if (targetSettings == nullptr || targetSettings->AnimationProvider.Get() == nullptr) {
        error = "[StaircaseState][Pelcor] Trigger is [AnimationComplete] but no provider at target detected";
    } else if (_animationTriggerSettings.ShowAnimation.empty() || _animationTriggerSettings.HideAnimation.empty()) {
        error = "[StaircaseState][Pelcor] Trigger is [AnimationComplete] but no show/hide animation detected";
    }
    if (error == nullptr) return;
    core::LogSystem::Error(error);
    _subLevelTriggerType = EStaircaseTriggerType::PathPoint;
}

void StaircaseState::ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                             bool isPrimaryMode) {
    // Has to come first, since it may change the trigger that decides below whether the animated
    // steps are queued.
    CheckTrigger();
    StaircaseEntity* target = _staircaseEntity->TargetStaircase();
    // Tested before anything is pushed, so no worker is hidden by a pass that has nowhere to let
    // it out.
    if (target == nullptr) {
        // The worker core still closes the task: the team stays on this sub-level.
        core::LogSystem::Error("[StaircaseState] No target staircase at " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    const bool primary = isPrimaryMode;
    const bool animated = _subLevelTriggerType == EStaircaseTriggerType::AnimationComplete;
    // The worker must already be counted in the task: the first sees a count of 1 and gets index
    // 0, the third gets 2. The index picks both the stand and the delay before stepping out.
    const int index = task.GetAssignedWorkersCount() - 1;
    const Vector3 stand = GetWorkerPosition(index);
    const std::vector<Vector3> stands = GetWorkerPositions();
    const Vector3 firstStand = stands.empty() ? transform().position() : stands.front();
    const ESubLevelType targetSubLevel = _staircaseEntity->TargetSubLevel();
    platform::engine::SceneObject* own = _staircaseEntity->GetGameObject();
    platform::engine::ObjectRef<StaircaseEntity> targetRef(target);
    platform::engine::ObjectRef<StaircaseState> self(this);
    PipelineTask pipelineTask(_taskManager, task, aiFacade);
    Task* taskPtr = &task;

    // The primary is asked first: it opens the team's hand-over record.
    if (primary || _pass == nullptr || _pass->task != taskPtr) {
        // A fresh record instead of a reset one: steps still queued for an earlier team share the
        // old record, and its released flag must not change under them.
        _pass = std::make_shared<PassHandOver>();
        _pass->task = taskPtr;
    }
    std::shared_ptr<PassHandOver> pass = _pass;

    auto push = [&aiController](std::unique_ptr<AITask> step) { aiController.PushTask(std::move(step)); };
    auto function = [&](AIFunctionTask::Action action) {
        push(MakeStep<AIFunctionTask>(_aiFunctionTaskFactory, std::move(action)));
    };

    QueueWayIn(aiController, primary, stand, task, pipelineTask, own);
    SimpleAnimationHandler* ownProvider = _animationTriggerSettings.AnimationProvider.Get();
    const StaircaseAnimationTriggerSettings* targetSettings = target->GetAnimationTriggerSettings();
    // Held as a reference that is read again inside each step, because the target's handler may be
    // gone by the time the worker arrives.
    platform::engine::ObjectRef<SimpleAnimationHandler> targetProvider(
        targetSettings != nullptr ? targetSettings->AnimationProvider.Get() : nullptr);
    if (primary && animated) {
        platform::engine::ObjectRef<SimpleAnimationHandler> provider(ownProvider);
        function([provider](IAIFacade&) {
            if (auto* p = provider.Get()) p->PrePlay();
        });
        // ownProvider is not null here: CheckTrigger keeps AnimationComplete only when both ends
        // have a provider. Only the primary waits for this clip; the others go straight on to the
        // hidden walk.
        push(MakeStep<AIWaitPlayingAnimationTask>(_aiWaitPlayingAnimationTaskFactory, ownProvider,
                                                  SplitClips(_animationTriggerSettings.HideAnimation), nullptr));
    }
    app::TransitionManager* fade = _fadeManager;
    if (primary) {
        function([pipelineTask, fade, firstStand](IAIFacade&) {
            pipelineTask.SetStatus(ETaskStatus::Running);
            // The circle closes on the first stand, whichever stand the primary itself was given.
            if (fade != nullptr) fade->Circle(firstStand.x, firstStand.y, 35.0f, 0.0f, 0.0f, 60.0f);
        });
        // Holds the primary until the circle has closed, so that the sub-level is switched behind
        // it. Without a transition manager there is no wait.
        push(MakeStep<AIWaitWhileTask>(_aiWaitWhileTaskFactory,
                                       [fade] { return fade != nullptr && !fade->IsTransitionsCompleted(); }));
    }
    push(MakeStep<AIMoveToObjectTask>(_aiMoveToObjectTaskFactory, &target->gameObject(), 0.0f, true));
    // The speed is taken off as soon as the hidden walk ends; otherwise the worker would also step
    // out at 50 times its pace.
    function([](IAIFacade& worker) { RemoveStaircaseSpeed(worker); });
    push(MakeStep<AITimeoutTask>(_aiTimeoutTaskFactory, kArrivalPause));
    // The other workers wait for neither the hide clip nor the closing circle, so they may arrive
    // before the primary. The lock set here then holds them at the IsLocked wait further down
    // until the primary has played the show clip.
    if (animated) {
        function([targetProvider, pass](IAIFacade&) {
            // Locking after the primary's release would leave this worker waiting for ever.
            if (pass->released) return;
            if (auto* p = targetProvider.Get()) p->Lock(true);
        });
    }
    SubLevelManager* subLevels = _subLevelManager;
    if (primary) {
        function([subLevels, targetSubLevel, targetRef, fade](IAIFacade&) {
            // The switch comes before the opening circle, so the circle opens on the new
            // sub-level. If the target has gone by then, the sub-level still changes and only the
            // circle is left out.
            if (subLevels != nullptr) subLevels->SetSubLevel(targetSubLevel);
            StaircaseEntity* to = targetRef.Get();
            if (fade != nullptr && to != nullptr) {
                const Vector3 at = to->transform().position();
                fade->Circle(at.x, at.y, 3.0f, 35.0f, 0.1f, 40.0f);
            }
        });
    }
    if (animated) {
        if (primary) {
            function([targetProvider](IAIFacade&) {
                if (auto* p = targetProvider.Get()) p->PrePlay();
            });
            // Going in uses this state's HideAnimation, coming out the target's ShowAnimation,
            // read now and not when the worker arrives.
            const std::string show = targetSettings != nullptr ? targetSettings->ShowAnimation : std::string();
            push(MakeStep<AIWaitPlayingAnimationTask>(_aiWaitPlayingAnimationTaskFactory, targetProvider.Get(),
                                                      SplitClips(show), nullptr));
            function([targetProvider, pass](IAIFacade&) {
                // Set before the unlock and outside the handler test, so that a worker arriving
                // later finds the pass released even if the handler has gone.
                pass->released = true;
                if (auto* p = targetProvider.Get()) {
                    p->PrePlay();
                    p->Lock(false);
                }
            });
        } else {
            // A handler that has gone ends the wait, as does one that was not locked because the
            // primary had already released it.
            push(MakeStep<AIWaitWhileTask>(_aiWaitWhileTaskFactory, [targetProvider] {
                SimpleAnimationHandler* p = targetProvider.Get();
                return p != nullptr && p->IsLocked();
            }));
        }
    }
    // Spreads the team out: index 0 leaves at once, index 3 after 3 * 0.15 = 0.45 seconds.
    push(MakeStep<AITimeoutTask>(_aiTimeoutTaskFactory, static_cast<float>(index) * kStepOutInterval));
    BuildingManager* buildings = _buildingManager;
    // Must stay ahead of the StepOutAt step, which may ask the target home for this worker's
    // position.
    function([buildings, targetSubLevel](IAIFacade& worker) { EnterHomeAt(worker, buildings, targetSubLevel); });
    AIMoveToPositionTask::Factory* moveFactory = _aiMoveToPositionTaskFactory;
    AIController* queue = &aiController;
    function([targetRef, moveFactory, queue](IAIFacade& worker) { StepOutAt(worker, targetRef.Get(), *queue, moveFactory); });
    if (primary) {
        platform::engine::ObjectRef<StaircaseEntity> ownEntity(dynamic_cast<StaircaseEntity*>(&_staircaseEntity.Get()));
        // Only the primary reports the finish, so the staircase counts one interaction per pass
        // and not one per worker. Because of the stagger, later workers may still be inside at
        // that moment. If the provider is not a StaircaseEntity, the reference is empty and the
        // step does nothing.
        function([ownEntity](IAIFacade&) {
            if (StaircaseEntity* entity = ownEntity.Get()) entity->OnInteractionFinished(1);
        });
    }
}

// The quoted names are the document's field names, so a member can be renamed freely but its
// string has to stay.
void StaircaseState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("_subLevelTriggerType", _subLevelTriggerType);
    fields.Field("_exitPosition", _exitPosition);
    fields.Field("_animationTriggerSettings", _animationTriggerSettings);
    fields.Field("_animation", _animation);
    fields.Field("_idle", _idle);
    fields.Field("_onWorkerEnter", _onWorkerEnter);
    fields.Field("InteractPositionSettings", InteractPositionSettings);
}

void DescribeFields(platform::engine::FieldVisitor& fields, StaircaseAnimationTriggerSettings& record) {
    fields.Field("AnimationProvider", record.AnimationProvider);
    fields.Field("ShowAnimation", record.ShowAnimation);
    fields.Field("HideAnimation", record.HideAnimation);
}

}  // namespace level
