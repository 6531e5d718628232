/*
 * Answers for the staircase by asking its current state: exit point, animation settings,
 * availability and worker count all start from a dynamic_cast of CurrentState and have a fallback
 * for when it fails. Initialize ties the waypoints to this object, after which Teleported can
 * toggle the workers that pass them. Construct has to supply the worker manager before
 * GetWorkerCount can look at the registered workers.
 */
#include "level/workers/teleports/StaircaseEntity.h"

#include "level/interactables/InjectionDeps.h"
#include "level/interactables/kinds/BonusRecheck.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/settings/SettingsFields.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/teleports/StaircaseState.h"
#include "level/workers/view/IWorkerView.h"
#include "level/workers/worker/WorkerFacade.h"
#include "level/workers/worker/WorkerSpeedMultiplier.h"
#include "platform/engine/objects/FieldVisitor.h"

namespace level {

namespace {
// Special kinds walk hidden this many times faster between the staircase points.
constexpr float kStaircaseMultiplier = 50.0f;
}  // namespace

void StaircaseEntity::Construct(WorkerManager* workerManager) { _workerManager = workerManager; }

void StaircaseEntity::Initialize() {
    StateController::Initialize();
    for (WayPoint* point : GetWayPoints()) {
        if (point != nullptr) point->SetTeleport(this);
    }
}

// Outside a StaircaseState, or without a manager, the designed count stands. Otherwise the
// registered workers of the balance's type count, capped at the designed number only if
// _checkWorkerCount is set: designed 3 and registered 5 gives 3 with the flag and 5 without, while
// registered 2 gives 2 either way.
std::int32_t StaircaseEntity::GetWorkerCount() {
    const std::int32_t designed = StateController::GetWorkerCount();
    auto* state = dynamic_cast<StaircaseState*>(CurrentState());
    if (state == nullptr || _workerManager == nullptr) return designed;
    auto balance = state->GetBalanceSettings();
    const int registered = _workerManager->GetWorkerCount(balance ? balance->WorkerType : EWorkerType::Worker);
    return _checkWorkerCount && registered >= designed ? designed : registered;
}

void StaircaseEntity::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    // The cast looks at the state the base call has left behind, so a change made there is taken
    // into account.
    if (dynamic_cast<StaircaseState*>(CurrentState()) == nullptr) NextState();
    BonusRecheck::HammerAndFireworks(GetSignalBus());
}

platform::engine::Vector3 StaircaseEntity::GetExitPoint() {
    if (auto* provider = dynamic_cast<IStaircaseStateProvider*>(CurrentState())) return provider->GetExitPoint();
    return transform().position();
}

const StaircaseAnimationTriggerSettings* StaircaseEntity::GetAnimationTriggerSettings() {
    auto* provider = dynamic_cast<IStaircaseStateProvider*>(CurrentState());
    return provider != nullptr ? provider->GetAnimationTriggerSettings() : nullptr;
}

bool StaircaseEntity::IsAvailability() { return dynamic_cast<StaircaseState*>(CurrentState()) != nullptr; }

// Works as a toggle on visibility: a visible special worker is hidden and sped up, and its next
// passage shows it and takes the multiplier off. It therefore relies on passages coming in pairs.
void StaircaseEntity::Teleported(IAIFacade& aiFacade) {
    auto* facade = dynamic_cast<WorkerFacade*>(&aiFacade);
    if (facade == nullptr || facade->WorkerType == EWorkerType::Worker) return;
    IWorkerView* view = facade->GetWorkerView();
    if (view == nullptr) return;
    if (view->GetVisibility()) {
        facade->GetViewController().SetVisibility(false);
        facade->AddSpeedMultiplier({WorkerSpeedMultiplierType::Movement, "staircase", kStaircaseMultiplier, false, 0.0f});
    } else {
        facade->GetViewController().SetVisibility(true);
        facade->RemoveSpeedMultiplier([](const WorkerSpeedMultiplier& m) {
            return m.type == WorkerSpeedMultiplierType::Movement && m.id == "staircase";
        });
    }
}

void StaircaseEntity::DescribeFields(platform::engine::FieldVisitor& fields) {
    StateController::DescribeFields(fields);
    fields.Field("_targetStaircase", _targetStaircase);
    fields.Field("_targetSubLevel", _targetSubLevel);
    fields.Field("_checkWorkerCount", _checkWorkerCount);
}

}  // namespace level
