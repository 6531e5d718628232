#pragma once
// A staircase: an interactable that takes a team of workers to its paired
// staircase on another sub-level (its StaircaseState builds each worker's
// pass). Its own waypoint carries it as a teleport, which hides and shows
// the special worker kinds passing it.
//
// Protocol: bound by StaircaseInstaller; Initialize claims its waypoint.
// After a pass it stays in its StaircaseState and can be used again.
//
// Document fields: those of StateController, "_targetStaircase" (the paired
// staircase), "_targetSubLevel", "_checkWorkerCount".

#include "level/interactables/controller/StateController.h"
#include "level/workers/kinds/ITeleport.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/teleports/IStaircaseProvider.h"
#include "level/workers/teleports/IStaircaseStateProvider.h"
#include "platform/engine/objects/ObjectRef.h"

namespace level {

class StaircaseEntity : public StateController,
                        public IStaircaseProvider,
                        public IStaircaseStateProvider,
                        public ITeleport {
public:
    using InjectBase = StateController;

    StaircaseEntity() = default;
    StaircaseEntity(const StaircaseEntity& other)
        : StateController(other),
          _targetStaircase(other._targetStaircase),
          _targetSubLevel(other._targetSubLevel),
          _checkWorkerCount(other._checkWorkerCount) {}

    void Construct(WorkerManager* workerManager);

    void Initialize() override;
    std::int32_t GetWorkerCount() override;
    void OnInteractionFinished(int multiplier) override;

    // IStaircaseProvider
    StaircaseEntity* TargetStaircase() override { return _targetStaircase.Get(); }
    ESubLevelType TargetSubLevel() override { return _targetSubLevel; }
    platform::engine::SceneObject* GetGameObject() override { return StateController::GetGameObject(); }
    // IStaircaseStateProvider: the current state's, or the staircase's own position.
    platform::engine::Vector3 GetExitPoint() override;
    const StaircaseAnimationTriggerSettings* GetAnimationTriggerSettings() override;
    // ITeleport
    void Teleported(IAIFacade& aiFacade) override;
    // Open exactly while the current state is a StaircaseState.
    bool IsAvailability() override;

    virtual bool IsWorkerBuilding() { return false; }

    void SetTarget(StaircaseEntity* target, ESubLevelType subLevel) {
        _targetStaircase = target;
        _targetSubLevel = subLevel;
    }
    void SetCheckWorkerCount(bool flag) { _checkWorkerCount = flag; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<StaircaseEntity> _targetStaircase;
    ESubLevelType _targetSubLevel{};
    bool _checkWorkerCount = false;
    WorkerManager* _workerManager = nullptr;
};

}  // namespace level
