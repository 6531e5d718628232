/*
 * Counts portions down as interactions finish and moves the store to its next state at the half
 * mark and at zero. The amounts it reports are worked out on request from the current state's
 * gifts and Count.
 */
#include "level/interactables/kinds/storage/StorageStateController.h"

#include "level/interactables/states/base/BaseState.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

void StorageStateController::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("ActiveFromState", ActiveFromState);
    fields.Field("Count", Count);
    fields.Field("CustomHalfCount", CustomHalfCount);
}

void StorageStateController::Initialize() {
    // Whole-number division: a Count of 5 gives a half mark of 2. It is taken here, before any
    // portion is used, since Count itself shrinks later.
    _halfResourceCount = CustomHalfCount != 0 ? CustomHalfCount : Count / 2;
    if (ActiveFromState < StartState || ActiveFromState > static_cast<int>(States.size())) ActiveFromState = StartState;
    StateController::Initialize();
}

void StorageStateController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    SendFsmEvent("ON_RESOURCE_TASK_FINISHED");
    if (_currentState < ActiveFromState) return;
    --Count;
    // From 5 with a half mark of 2, the store steps on after the third portion and again after the
    // fifth. With a Count of 1 both marks are 0 and it steps once.
    if (Count == _halfResourceCount || Count == 0) NextState();
}

ResourceStacks StorageStateController::GetGiveResources() {
    ResourceStacks gives;
    if (auto* provider = StateAs<IWinProvider>()) {
        for (const ResourceStack& stack : provider->GetGiveResources()) gives.push_back(stack * Count);
    }
    return gives;
}

void StorageStateController::ToEndState() {
    Count = 0;
    while (!IsLastState()) {
        // Each state that provides gifts is brought to its own end before the store leaves it.
        if (auto* provider = StateAs<IWinProvider>()) provider->ToEndState();
        NextState();
    }
}

bool StorageStateController::CurrentGives(ResourceStacks& give) {
    auto* state = StateAs<BaseState>();
    auto balance = state != nullptr ? state->GetBalanceSettings() : nullptr;
    // give is filled only when the result is true, and then holds at least one stack, which lets
    // GetRestCount read front().
    if (balance == nullptr || balance->Give.empty()) return false;
    give = balance->Give;
    return true;
}

int StorageStateController::GetRestStacksCount() {
    ResourceStacks give;
    return CurrentGives(give) ? Count : 0;
}

int StorageStateController::GetRestCount() {
    ResourceStacks give;
    return CurrentGives(give) ? give.front().ResourceCount * Count : 0;
}

}  // namespace level
