/*
 * Runs a delivery from announcement to arrival and tells the rest of the level about it. The
 * executor holds the amounts, while two counters of announced and arrived loads decide whether the
 * state is interactable. Each announcement must therefore be closed by one Accumulate or one
 * CancelPreAccumulate. Changes go out as signals when a bus is present, and the completing
 * delivery goes to the controller instead. The goal variant adds a goal event on leaving.
 */
#include "level/interactables/states/accumulation/AccumulatorState.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/forward/ActorStateController.h"
#include "level/tasks/goals/GoalSignals.h"
#include "level/tasks/goals/IGoalTarget.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/settings/SettingsFields.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/hints/UIHint.h"

namespace level {

// Only the designer's stock is described; the two running lists are rebuilt by SetResources.
void DescribeFields(platform::engine::FieldVisitor& fields, AccumulateExecutor& record) {
    fields.Field("ExistsResources", record.ExistsResources);
}

void AccumulatorState::DescribeFields(platform::engine::FieldVisitor& fields) {
    BaseState::DescribeFields(fields);
    fields.Field("AccumulateExecutor", AccumulateExecutor);
    fields.Field("FireworkIncreaseAllIn", FireworkIncreaseAllIn);
    fields.Field("CurrentStateController", CurrentStateController);
}

StateController* AccumulatorState::OwnController() {
    // The controller reference is followed only when a signal bus is present; otherwise callers
    // get null and have to cope with it.
    return _signalBus != nullptr ? dynamic_cast<StateController*>(&*_stateController) : nullptr;
}

void AccumulatorState::Init() {
    BaseState::Init();
    // Without a balance record the cost is empty, so nothing is needed. The executor is filled
    // before the signals, so listeners already read the new amounts.
    AccumulateExecutor.SetResources(BalanceSettings != nullptr ? CopyStacks(BalanceSettings->Cost) : ResourceStacks{});
    if (_signalBus == nullptr) return;
    _signalBus->TryFire(StateChangedSignal{});
    _signalBus->TryFire(StateChangedGlobalSignal{OwnController()});
}

void AccumulatorState::PreAccumulate(const ResourceStacks& stacks) {
    Interactable = false;
    ++_preaccumulatedCount;
    AccumulateExecutor.TryPreAccummulate(stacks);
    if (_signalBus != nullptr) _signalBus->TryFire(StateChangedGlobalSignal{OwnController()});
}

void AccumulatorState::Accumulate(const ResourceStacks& stacks) {
    ++_accumulatedCount;
    // With 2 loads announced and 1 arrived the state stays closed; the second arrival makes the
    // counts equal and opens it. This comes before the finish call, so the controller sees the
    // updated flag.
    if (_accumulatedCount == _preaccumulatedCount) Interactable = true;
    if (AccumulateExecutor.TryAccummulate(stacks)) {
        if (auto* own = dynamic_cast<IInteractableTarget*>(OwnController())) own->OnInteractionFinished(1);
    } else if (_signalBus != nullptr) {
        _signalBus->TryFire(StateChangedSignal{});
        _signalBus->TryFire(StateChangedGlobalSignal{OwnController()});
    }
    // Runs after the completing delivery as well, with the executor already reduced by these
    // stacks.
    if (auto* actor = dynamic_cast<ActorStateController*>(CurrentStateController)) {
        actor->TryAnimate(stacks, AccumulateExecutor);
    }
}

void AccumulatorState::CancelPreAccumulate(const ResourceStacks& taken) {
    // With no load on its way there is nothing to cancel, and lowering the count would break the
    // match with the arrivals.
    if (_preaccumulatedCount <= _accumulatedCount) return;
    --_preaccumulatedCount;
    AccumulateExecutor.UndoPreAccummulate(taken);
    // With 3 announced and 2 arrived, calling off the last one leaves 2 and 2, which opens the
    // state just as an arrival would.
    if (_accumulatedCount == _preaccumulatedCount) Interactable = true;
    if (_signalBus != nullptr) _signalBus->TryFire(StateChangedGlobalSignal{OwnController()});
}

ResourceStacks AccumulatorState::GetNeedResources() {
    return AccumulateExecutor.IsInitialized() ? AccumulateExecutor.GetNeedResources() : ResourceStacks{};
}

ResourceStacks AccumulatorState::GetCostResources() {
    return AccumulateExecutor.IsInitialized() ? AccumulateExecutor.GetNeedWithoutPreAccummulateResources()
                                              : ResourceStacks{};
}

// The reference points at a member that the next call overwrites, so copy the stacks to keep them
// longer.
const ResourceStacks& AccumulatorState::ReadCostResources() {
    _readCost = GetCostResources();
    return _readCost;
}

void AccumulatorState::OnHintShown(ui::UIHint* hint) {
    auto balance = GetBalanceSettings();
    if (hint == nullptr || balance == nullptr || balance->Cost.empty()) return;
    hint->SetType(ui::UIHintType::Require).SetPosition(GetHintPosition(EHintPositionType::Up));
    ui::UIRowDefinitionNegative row;
    // The row lists what has still to arrive, loads on their way included, so announcing one does
    // not change it.
    row.Resources = GetNeedResources();
    hint->AddRow(row).FitToScreen();
}

bool AccumulatorState::TryChangeStateAfterFireworkRocketHit() {
    // Only resources that are neither delivered nor announced can be hit, so a cost fully on its
    // way ignores the rocket.
    const ResourceStacks open = GetCostResources();
    if (open.empty()) return false;
    const int picked = platform::random::GlobalRandom::Get().Range(0, static_cast<int>(open.size()));
    ResourceStacks delivery;
    if (FireworkIncreaseAllIn && BalanceSettings != nullptr) {
        delivery = CopyStacks(BalanceSettings->Cost);
    } else {
        delivery.push_back(ResourceStack(1, open[picked].ResourceType));
    }
    // Announced and delivered in one go so both counters rise together; an arrival alone would put
    // them out of step and the equality test would fail.
    PreAccumulate(delivery);
    Accumulate(delivery);
    // False even when the delivery completed the cost, since Accumulate has already told the
    // controller.
    return false;
}

void AccumulatorWithGoalState::Construct(IGoalTarget* goalTarget) { _goalTarget = goalTarget; }

void AccumulatorWithGoalState::Exit() {
    // The goal is counted before the base exit runs. A bound target wins over the controller, and
    // without either no event is fired.
    CountGoal();
    AccumulatorState::Exit();
}

void AccumulatorWithGoalState::CountGoal() {
    IGoalTarget* target = _goalTarget != nullptr ? _goalTarget : dynamic_cast<IGoalTarget*>(OwnController());
    if (target == nullptr || _signalBus == nullptr) return;
    auto signal = std::make_shared<GoalEventSignal>();
    signal->String = target->GetGoalTag();
    signal->GoalTarget = target;
    _signalBus->TryFire(GoalEventSignalPtr(std::move(signal)));
}

}  // namespace level
