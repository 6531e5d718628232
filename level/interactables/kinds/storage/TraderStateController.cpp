/*
 * Counts trades down and changes the trader's state or path attachment when the count reaches its
 * half mark or zero. Finished interactions and ForceDecreaseCount both lower CountTrading, and the
 * same counter scales the remaining cost and decides whether a hint stays visible.
 */
#include "level/interactables/kinds/storage/TraderStateController.h"

#include "level/tasks/manager/TaskManager.h"
#include "ui/hud/hints/UIHint.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void TraderStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("CountTrading", CountTrading);
    fields.Field("SwitchToNextStateAfterFinish", SwitchToNextStateAfterFinish);
}

void TraderStateController::Initialize() {
    StateController::Initialize();
    // Integer division rounds down: 3 trades give a half mark of 1, so the state steps after the
    // second trade and trading ends after the third.
    _halfCount = CountTrading / 2;
}

void TraderStateController::OnInteractionFinished(int multiplier) {
    --CountTrading;
    // The count is already lowered here, so base code that asks for the remaining cost gets it
    // without the trade just finished.
    StateController::OnInteractionFinished(multiplier);
    if (CountTrading == _halfCount) NextState();
    if (CountTrading == 0) FinishTrading();
}

void TraderStateController::FinishTrading() {
    if (SwitchToNextStateAfterFinish) {
        NextState();
    } else {
        DetachFromPath();
    }
}

void TraderStateController::ForceDecreaseCount() {
    if (_taskManager != nullptr && _taskManager->GetTaskForTarget(*this) != nullptr) return;
    --CountTrading;
    if (CountTrading == 0) FinishTrading();
}

ResourceStacks TraderStateController::GetAllConsumedResources() {
    ResourceStacks costs;
    // The base list is the price of one round: a stack of 5 with 3 trades left becomes 15.
    for (const ResourceStack& stack : StateController::GetAllConsumedResources()) costs.push_back(stack * CountTrading);
    return costs;
}

bool TraderStateController::IsInteractableOrWorking() {
    return StateController::IsInteractableOrWorking() && IsAvailable();
}

void TraderStateController::OnHintShown(ui::UIHint* hint) {
    // A trader with nothing left to trade hides the fresh bubble at once; it
    // stays recorded with the hint manager until removed.
    if (CountTrading > 0) {
        StateController::OnHintShown(hint);
    } else if (hint != nullptr) {
        hint->FadeVeryFastOut();
    }
}

}  // namespace level
