#pragma once
// The working state of a staircase: every assigned worker walks to its stand,
// waits there while a fireworks strike aims, waits for the team, walks into
// the staircase hidden, and (behind a closing and an opening circle and the
// switch of the shown sub-level, which the primary worker drives) walks to
// the paired staircase, enters its new home there and steps out, one after
// another. With the AnimationComplete trigger the going-in and coming-out
// clips are waited for.
//
// Protocol: the worker core calls ProvisionCustomPipeline once per assigned
// worker (primary first) and appends its closing steps. Stand positions
// beyond the last one take the last one (logged). A worker reaching the
// hand-over after the primary released the target's animation does not lock
// it again, so nobody waits for ever.
//
// Document fields: those of BaseState, "_subLevelTriggerType",
// "_exitPosition", "_animationTriggerSettings", "_animation", "_idle",
// "_onWorkerEnter", "InteractPositionSettings".

#include "app/transitions/TransitionManager.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/ai/moving/AIMoveToObjectTask.h"
#include "level/workers/ai/moving/AIMoveToPositionTask.h"
#include "level/workers/ai/waiting/AITimeoutTask.h"
#include "level/workers/ai/waiting/AIWaitForOtherWorkers.h"
#include "level/workers/ai/waiting/AIWaitPlayingAnimationTask.h"
#include "level/workers/ai/waiting/AIWaitWhileTask.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/teleports/IStaircaseProvider.h"
#include "level/workers/teleports/IStaircaseStateProvider.h"
#include "level/workers/teleports/StaircaseAnimationTriggerSettings.h"
#include "meta/economy/IFireworksStrikeHandler.h"
#include "platform/di/Lazy.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::anim {
class SkeletonAnimation;
}

namespace level {

class StaircaseEntity;

class StaircaseState : public BaseState, public IStaircaseStateProvider, public IWorkerPositionProvider {
public:
    using InjectBase = BaseState;

    StaircaseState() = default;
    StaircaseState(const StaircaseState& other);

    void Construct(AIFunctionTask::Factory* aiFunctionTaskFactory, AIMoveToObjectTask::Factory* aiMoveToObjectTaskFactory,
                   AIMoveToPositionTask::Factory* aiMoveToPositionTaskFactory, AITimeoutTask::Factory* aiTimeoutTaskFactory,
                   AIWaitForOtherWorkers::Factory* aiWaitingForOtherWorkersFactory,
                   AIWaitWhileTask::Factory* aiWaitWhileTaskFactory,
                   AIWaitPlayingAnimationTask::Factory* aiWaitPlayingAnimationTaskFactory,
                   BuildingManager* buildingManager, app::TransitionManager* fadeManager,
                   platform::di::Lazy<IStaircaseProvider> staircaseEntity, SubLevelManager* subLevelManager,
                   TaskManager* taskManager, meta::IFireworksStrikeHandler* strikeHandler);

    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade, bool isPrimaryMode) override;

    // IStaircaseStateProvider
    platform::engine::Vector3 GetExitPoint() override { return GetPosition() + _exitPosition; }
    const StaircaseAnimationTriggerSettings* GetAnimationTriggerSettings() override;
    // IWorkerPositionProvider
    std::vector<platform::engine::Vector3> GetWorkerPositions() override;
    platform::engine::Vector3 GetWorkerPosition(int index) override;
    // Not supported: throws core::NotImplementedException.
    platform::engine::Vector3 GetWorkerPosition(IWorker& worker) override;

    EStaircaseTriggerType GetTriggerType() const { return _subLevelTriggerType; }

    EStaircaseTriggerType _subLevelTriggerType = EStaircaseTriggerType::PathPoint;
    platform::engine::Vector3 _exitPosition;
    StaircaseAnimationTriggerSettings _animationTriggerSettings;
    platform::engine::ObjectRef<platform::anim::SkeletonAnimation> _animation;
    std::string _idle;
    std::string _onWorkerEnter;
    level::InteractPositionSettings InteractPositionSettings;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    // Pieces of the pass that the trolley's ride shares.
    static std::vector<std::string> SplitClips(const std::string& text);
    // Hidden, between sub-levels, and (a WorkerFacade) 50 times as fast.
    static void HideForPass(IAIFacade& worker);
    static void RemoveStaircaseSpeed(IAIFacade& worker);
    // The worker's sub-level becomes the target one and its home there takes it in.
    static void EnterHomeAt(IAIFacade& worker, BuildingManager* buildings, ESubLevelType subLevel);
    // Queues the walk to its stand at the target (a worker home) or to the
    // target's exit point; shows the worker and ends its pass.
    static void StepOutAt(IAIFacade& worker, StaircaseEntity* target, AIController& queue,
                          AIMoveToPositionTask::Factory* moveFactory);
    // Queues the way in: the primary starts the entrance's clip, the worker
    // walks to its stand, waits out a fireworks strike's aim and the rest of
    // the team, then walks into the entrance and is hidden for the pass.
    void QueueWayIn(AIController& aiController, bool primary, const platform::engine::Vector3& stand, Task& task,
                    const PipelineTask& pipelineTask, platform::engine::SceneObject* entrance);

    AIFunctionTask::Factory* _aiFunctionTaskFactory = nullptr;
    AIMoveToObjectTask::Factory* _aiMoveToObjectTaskFactory = nullptr;
    AIMoveToPositionTask::Factory* _aiMoveToPositionTaskFactory = nullptr;
    AITimeoutTask::Factory* _aiTimeoutTaskFactory = nullptr;
    AIWaitForOtherWorkers::Factory* _aiWaitingForOtherWorkersFactory = nullptr;
    AIWaitWhileTask::Factory* _aiWaitWhileTaskFactory = nullptr;
    AIWaitPlayingAnimationTask::Factory* _aiWaitPlayingAnimationTaskFactory = nullptr;
    BuildingManager* _buildingManager = nullptr;
    app::TransitionManager* _fadeManager = nullptr;
    // Lazy: the staircase is built from this state among its others.
    platform::di::Lazy<IStaircaseProvider> _staircaseEntity;
    SubLevelManager* _subLevelManager = nullptr;
    TaskManager* _taskManager = nullptr;
    meta::IFireworksStrikeHandler* _strikeHandler = nullptr;

private:
    // One team's pass: whether the primary has released the target's animation.
    struct PassHandOver {
        const Task* task = nullptr;
        bool released = false;
    };

    // Falls back to PathPoint for good when the animations are not set up.
    void CheckTrigger();

    std::shared_ptr<PassHandOver> _pass;
};

void DescribeFields(platform::engine::FieldVisitor& fields, StaircaseAnimationTriggerSettings& record);

}  // namespace level
