#pragma once
// A state that one worker finishes alone and more workers finish faster.
//
// Protocol: each tap adds one worker to the interactable's many-worker task
// (IsAllWorkersAtOnce is false), up to the balance's WorkerCount; right after
// each assignment ProvisionCustomPipeline queues that worker's steps: it walks
// to its own stand position (index = its place among the task's workers) and
// works there. The first worker (primary) lowers the shared work left at
// full speed, every further one at FloatParam0 - 1 of it; when it reaches 0
// the primary's step finishes the interaction and the several-worker
// controller moves on. A cancel takes off the last worker that set out
// (GetWorker); a primary cut short cancels the task and resets the work.
// The work bar hears Start, Changed and Stop.

#include "level/interactables/providers/IProgressProvider.h"
#include "level/interactables/providers/IRecoveryBonusProvider.h"
#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/interactables/providers/IWorkerPositionProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/tasks/settings/ObjectSettings.h"
#include "level/workers/ai/callbacks/AIFunctionTask.h"
#include "level/workers/worker/IAIFacade.h"
#include "level/workers/ai/moving/AIMoveToPositionWithCancelCallbackTask.h"
#include "level/workers/ai/working/AIInteractProgressOtherTask.h"
#include "level/workers/ai/working/AIInteractProgressPrimaryTask.h"

#include <vector>

namespace level {

class TaskManager;

class SeveralWorkerState : public BaseState,
                           public IProgressProvider,
                           public IRecoveryBonusProvider,
                           public IWorkerHandlerProvider,
                           public IWorkerPositionProvider {
public:
    // Stand positions, index i for the worker with index i.
    level::InteractPositionSettings InteractPositionSettings;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;
    using InjectBase = BaseState;
    // The step factories come from the custom-pipeline sub-container; absent,
    // the steps are made directly.
    void Construct(AIFunctionTask::Factory* aiFunctionTaskFactory,
                   AIMoveToPositionWithCancelCallbackTask::Factory* aiMoveToPositionWithCancelCallbackTaskFactory,
                   AIInteractProgressPrimaryTask::Factory* aiInteractProgressPrimaryTaskFactory,
                   AIInteractProgressOtherTask::Factory* aiInteractProgressOtherTaskFactory, TaskManager* taskManager);

    void Enter() override;
    void Restart();

    bool IsProvideCustomPipeline() override { return true; }
    void ProvisionCustomPipeline(AIController& aiController, Task& task, IAIFacade& aiFacade,
                                 bool isPrimaryMode) override;
    bool IsAllWorkersAtOnce() override { return false; }
    ECancelCommandType GetCancelType() override { return ECancelCommandType::ManyWorker; }
    bool IsShowingHint() override;
    bool IsShowingOutline() override;
    // "primary" and "other" are the progress steps' beats; anything else is a work beat.
    void OnInteractionProcessed(std::string_view eventName) override;

    float GetCurrentProgress() override;

    void SetSpeedMultiplier(float multiplier) override { _multiplier = multiplier; }
    bool TrySetSpeedMultiplier(float multiplier) override {
        _multiplier = multiplier;
        return true;
    }

    // Workers under way or working.
    int GetCurrentWorkerCount() override { return static_cast<int>(_workers.size()); }
    // The last worker that set out; nullptr when none.
    IWorker* GetWorker() override;
    platform::engine::Vector3 GetWorkerSpawnPosition() override;

    std::vector<platform::engine::Vector3> GetWorkerPositions() override;
    // An index past the stand positions logs an error and answers the state's position.
    platform::engine::Vector3 GetWorkerPosition(int index) override;
    // Not supported: workers stand by index here.
    platform::engine::Vector3 GetWorkerPosition(IWorker& worker) override;

    // Workers working at the object now.
    int GetWorkingCount() const { return _currentWorkerCount; }
    float GetProgressLeft() const { return _progress; }

private:
    float InteractionTime();
    float WorkerKoef();
    bool IsWorkDone() const { return _progress <= 0; }
    void RemoveWorker(IAIFacade& worker);
    bool HasWorker(IAIFacade& worker) const;
    void FireStart();
    void FireChanged();
    void FireStop();

    AIFunctionTask::Factory* _aiFunctionTaskFactory = nullptr;
    AIMoveToPositionWithCancelCallbackTask::Factory* _aiMoveToPositionWithCancelCallbackTaskFactory = nullptr;
    AIInteractProgressPrimaryTask::Factory* _aiInteractProgressPrimaryTaskFactory = nullptr;
    AIInteractProgressOtherTask::Factory* _aiInteractProgressOtherTaskFactory = nullptr;
    TaskManager* _taskManager = nullptr;
    int _currentWorkerCount = 0;
    std::vector<IAIFacade*> _workers;
    float _progress = 0;
    float _multiplier = 1;
};

}  // namespace level
