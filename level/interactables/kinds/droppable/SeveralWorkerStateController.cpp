/*
 * Moves through its states one finished interaction at a time and answers worker queries from the
 * current state. GetGiveResources is the exception, as it adds up the whole list of states.
 */
#include "level/interactables/kinds/droppable/SeveralWorkerStateController.h"

#include "level/interactables/kinds/droppable/WorkerHandlerForwarding.h"
#include "level/interactables/kinds/BonusRecheck.h"

namespace level {

// Walks the states one by one instead of jumping, so that each IWinProvider before the last gets
// its ToEndState while it is current.
void SeveralWorkerStateController::ToEndState() {
    while (!IsLastState()) {
        if (auto* provider = StateAs<IWinProvider>()) provider->ToEndState();
        NextState();
    }
    // One more step leaves the last state, which the loop stops at.
    NextState();
}

void SeveralWorkerStateController::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    NextState();
    // Rechecks the bonuses after NextState, so that the new state is the one in place.
    BonusRecheck::HammerAndFireworks(*_signalBus);
}

ResourceStacks SeveralWorkerStateController::GetGiveResources() {
    ResourceStacks gives;
    for (IState* state : States) {
        auto* provider = dynamic_cast<IWinProvider*>(state);
        // States that are not win providers, null entries included, add nothing.
        if (provider == nullptr) continue;
        // Equal resources are not merged: two states giving the same kind produce two stacks.
        // Copies keep the caller's list apart from the states' own stacks.
        for (const ResourceStack& stack : provider->GetGiveResources()) gives.push_back(stack.Copy());
    }
    return gives;
}

std::vector<platform::engine::Vector3> SeveralWorkerStateController::GetWorkerPositions() {
    if (auto* provider = StateAs<IWorkerPositionProvider>()) {
        auto positions = provider->GetWorkerPositions();
        // An empty list is treated like a missing provider, so callers get at least one position.
        if (!positions.empty()) return positions;
    }
    return std::vector<platform::engine::Vector3>(3, transform().position());
}

platform::engine::Vector3 SeveralWorkerStateController::GetWorkerPosition(int index) {
    auto* provider = StateAs<IWorkerPositionProvider>();
    // The index is passed on unchecked; without a provider every index gets the same point.
    return provider != nullptr ? provider->GetWorkerPosition(index) : transform().position();
}

platform::engine::Vector3 SeveralWorkerStateController::GetWorkerPosition(IWorker& worker) {
    auto* provider = StateAs<IWorkerPositionProvider>();
    return provider != nullptr ? provider->GetWorkerPosition(worker) : transform().position();
}

int SeveralWorkerStateController::GetCurrentWorkerCount() {
    return WorkerHandlerForwarding::GetCurrentWorkerCount(*this);
}

IWorker* SeveralWorkerStateController::GetWorker() { return WorkerHandlerForwarding::GetWorker(*this); }

platform::engine::Vector3 SeveralWorkerStateController::GetWorkerSpawnPosition() {
    return WorkerHandlerForwarding::GetWorkerSpawnPosition(*this);
}

}  // namespace level
