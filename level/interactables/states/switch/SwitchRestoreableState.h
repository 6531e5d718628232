#pragma once
// A restoreable state whose yield the player chooses: a tap on the ready
// object opens the resource chooser over it (WaitingCommand); the pick
// (OnClick) queues a task (Waiting) and the finished work yields only the
// chosen resource before the restore. A hammer hit opens the chooser too,
// and its pick yields at once with the hammer's multiplier. Choosing or
// dropping the hammer in the HUD closes an open chooser.
//
// Protocol: the input handler calls Tap when the task system would allow a
// task; the chooser calls OnClick or OnCancel. The task, bonus and removal
// signals are heard only while the state is current.

#include "level/interactables/providers/ITapable.h"
#include "level/interactables/states/restoreable/RestoreableState.h"

namespace meta {
struct StartBonusSignal;
struct StopBonusSignal;
struct CancelBonusSignal;
}  // namespace meta

namespace level {

class TaskManager;
struct TaskRemovedSignal;

class SwitchRestoreableState : public RestoreableState, public ITapable {
public:
    using InjectBase = RestoreableState;
    void Construct(TaskManager* taskManager, platform::di::Lazy<IStateController> stateController);

    void Tap() override;
    void OnClick(EResourceType type);
    void OnCancel();
    bool IsWaitingCommand() const { return _currentState == EState::WaitingCommand; }
    bool IsWaiting() const { return _currentState == EState::Waiting; }
    void BonusChanged(core::BonusType bonusType);

    void OnTaskRemoved(const TaskRemovedSignal& signal);
    void OnStartBonus(const meta::StartBonusSignal& signal);
    void OnStopBonus(const meta::StopBonusSignal& signal);
    void OnCancelBonus(const meta::CancelBonusSignal& signal);

    void Enter() override;
    void Exit() override;
    void SetReady(bool isSilently) override;
    void ApplyHammerBonus(float multiplier) override;
    void OnInteractionFinished(int multiplier) override;
    std::shared_ptr<level::DropResources> GetDropResources() override;
    void DropResources(const platform::engine::Vector3& position, const ResourceStacks& resources) override;
    void OnHintShown(ui::UIHint* hint) override;

    EResourceType GetCurrentType() const { return _currentType; }
    int GetMultiplierBonus() const { return _multiplierBonus; }
    bool IsApplyBonus() const { return _isApplyBonus; }

protected:
    void OnDestroy() override;
    void Unsubscribe();
    ResourceStacks RaisedByAdditional(const ResourceStacks& stacks) const;

    TaskManager* _taskManager = nullptr;
    EResourceType _currentType{};
    bool _isApplyBonus = false;
    int _multiplierBonus = 1;
    bool _subscribed = false;
};

}  // namespace level
