#pragma once
// Advances its interactable by itself once the level stock compares with
// its cost (Condition, per stack) and enough workers of its type are free.
// Only the state's default balance record counts here.
//
// Protocol: Enter listens to workers arriving home and becoming free (a
// worker of another type is ignored) and to stock changes, then checks at
// once; Exit stops listening. A condition outside the enumeration or a
// missing balance record is logged with the scene path and never passes.

#include "level/interactables/states/base/BaseState.h"
#include "level/interactables/states/waiting/Condition.h"
#include "platform/signals/SubscriptionToken.h"

namespace level {

class IWorker;
class WorkerManager;

class WaitResourceCountState : public BaseState {
public:
    using InjectBase = BaseState;
    void Construct(WorkerManager* workerManager);

    // Designer.
    level::Condition Condition = level::Condition::Equal;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void Enter() override;
    void Exit() override;

    // `worker` is the one that arrived home or became free; nullptr: none.
    void CheckResources(IWorker* worker);

protected:
    void OnDestroy() override;

private:
    bool IsStockMet() const;
    void Unsubscribe();

    WorkerManager* _workerManager = nullptr;
    platform::signals::SubscriptionToken _movedToHome;
    platform::signals::SubscriptionToken _workerFree;
    platform::signals::SubscriptionToken _resourceChanged;
    bool _isCurrent = false;
    bool _reported = false;
};

}  // namespace level
