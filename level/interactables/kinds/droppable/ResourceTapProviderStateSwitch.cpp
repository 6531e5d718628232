/*
 * Keeps this object's state in step with the resource set its sources use. While it is in state 0,
 * a task-status change or a fireworks hit on a linked source leads to WakeUp, which picks the
 * first working state. From then on each finished interaction advances the switch and flips all
 * its sources together.
 */
#include "level/interactables/kinds/droppable/ResourceTapProviderStateSwitch.h"

#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/kinds/BonusRecheck.h"
#include "level/interactables/states/providers/ResourceTapProviderStateSwitchable.h"
#include "level/tasks/tasks/Task.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>

namespace level {

void ResourceTapProviderStateSwitch::Initialize() {
    StateController::Initialize();
    _taskStatusChanged = _signalBus->Subscribe<TaskStatusChangedSignal>(
        [this](const TaskStatusChangedSignal& signal) { OnTaskStatusChanged(signal); });
}

void ResourceTapProviderStateSwitch::WakeUp(IStateController& controller) {
    IState* current = controller.GetCurrentState();
    auto it = std::find_if(SwitchTargets.begin(), SwitchTargets.end(), [current](ResourceTapProviderStateSwitchable* t) {
        return t != nullptr && static_cast<IState*>(t) == current;
    });
    // The source counts only while its current state is one of SwitchTargets; other objects leave
    // the switch asleep.
    if (it == SwitchTargets.end()) return;
    NextState();
    // A source already on its secondary set needs one more step: with three or more states the
    // switch goes from 0 through 1 to 2.
    if ((*it)->_useSecondarySet) NextState();
}

void ResourceTapProviderStateSwitch::OnTaskStatusChanged(const TaskStatusChangedSignal& signal) {
    // Once awake, the switch ignores further task changes, which would otherwise advance it out of
    // step with its sources.
    if (_currentState != 0 || signal.Task == nullptr) return;
    if (auto* controller = dynamic_cast<IStateController*>(&signal.Task->GetTarget())) WakeUp(*controller);
}

void ResourceTapProviderStateSwitch::OnBonusApplied(core::BonusType bonusType, platform::engine::SceneObject* target) {
    if (_currentState != 0 || bonusType != core::BonusType::FireworksStrikeBonus || target == nullptr) return;
    if (auto* controller = target->GetComponent<StateController>()) WakeUp(*controller);
}

void ResourceTapProviderStateSwitch::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    NextState();
    for (ResourceTapProviderStateSwitchable* target : SwitchTargets) {
        if (target != nullptr) target->Switch();
    }
    // Comes last, when the switch and its sources have all changed.
    BonusRecheck::Hammer(*_signalBus);
}

void ResourceTapProviderStateSwitch::NextState() {
    ExitCurrent();
    const int count = static_cast<int>(States.size());
    // With three states the order is 0, 1, 2, 1, 2. With a single state the index stays 0, and
    // that state is left and entered again.
    _currentState = _currentState + 1 < count ? _currentState + 1 : std::min(1, count - 1);
    EnterCurrent();
    _signalBus->Fire(StateChangedSignal{});
}

bool ResourceTapProviderStateSwitch::IsAvailableBonus() {
    return StateController::IsAvailableBonus() && IsInteractable();
}

bool ResourceTapProviderStateSwitch::IsCountGoals() {
    auto* target = StateAs<IInteractableTarget>();
    // A state that cannot be interacted with counts at once; an interactable one counts only if
    // its object is missing or inactive.
    if (target == nullptr || !target->IsInteractable()) return true;
    auto* object = CurrentState()->GetGameObject();
    return object == nullptr || !object->activeSelf();
}

void ResourceTapProviderStateSwitch::OnDestroyed() {
    _taskStatusChanged.Reset();
    _bonusApplied.Reset();
    StateController::OnDestroyed();
}

void ResourceTapProviderStateSwitch::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("SwitchTargets", SwitchTargets);
}

}  // namespace level
