/*
 * Turns one worker's plan into AI steps pushed on its controller in the order they are to run, and
 * resolves position settings to world points. Provision handles a single worker per call and picks
 * the branches (fetch trip, walk to the stand, primary or secondary work) while queueing; the
 * lambdas act later, when their step runs. What they capture must therefore outlive the call. The
 * workers are tied together by the Task that the waiting and work steps share.
 */
#include "level/interactables/states/bigobject/BigObjectPipeline.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "level/interactables/providers/IBalanceSettingsProvider.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/interactables/states/several/PipelineStep.h"
#include "level/interactables/states/several/PipelineTask.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "level/workers/ai/AIController.h"
#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "level/workers/paths/WayPoint.h"
#include "level/workers/worker/IAIViewController.h"
#include "level/workers/worker/WorkerFacade.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/transform/Transform.h"

#include <string>
#include <typeinfo>

namespace level {
namespace {

using platform::engine::Vector3;

// Seconds of gathering at home, counted from the creation of the task and not from the worker's
// arrival.
constexpr float kFetchTime = 0.25f;

float AsNumber(EMoveType type) { return static_cast<float>(static_cast<int>(type)); }

// A work step can be constructed with or without a signal bus, so making one directly has to
// choose by whether bus is null. When a factory is given, the bus passed here is not used.
template <class TStep, class TFactory>
std::unique_ptr<AITask> MakeWork(TFactory* factory, platform::signals::SignalBus* bus, float time, float type,
                                 IInteractableTarget* target, IAIFacade* worker, Task* task) {
    if (factory != nullptr) return factory->Create(time, type, target, worker, task);
    if (bus != nullptr) return std::make_unique<TStep>(time, type, target, worker, task, *bus);
    return std::make_unique<TStep>(time, type, target, worker, task);
}

// A plan may have no owner; the log then gets an empty path.
std::string PathOf(const platform::engine::SceneObject* owner) {
    return owner != nullptr ? core::GameObjectExtensions::GetScenePath(*owner) : std::string();
}

}  // namespace

std::vector<Vector3> BigObjectPipeline::Positions(const InteractPositionSettings& settings, const Vector3& origin,
                                                  const platform::engine::SceneObject& owner) {
    std::vector<Vector3> positions;
    // One entry in Points, even a null one, is enough for the offsets in Positions to be ignored.
    if (!settings.Points.empty()) {
        for (WayPoint* point : settings.Points) {
            if (point == nullptr) {
                core::LogSystem::Error("[BigObjectState] a stand waypoint is missing",
                                       core::GameObjectExtensions::GetScenePath(owner));
                // The placeholder keeps later indexes in place: with points A, null, C, the last
                // stays at index 2 instead of sliding to 1 and becoming another worker's stand.
                positions.push_back(origin);
            } else {
                positions.push_back(point->transform().position());
            }
        }
        return positions;
    }
    // Offsets are added as they are, without the owner's rotation or scale: origin (10, 0, 5) with
    // offset (1, 0, 0) gives (11, 0, 5).
    for (const Vector3& offset : settings.Positions) positions.push_back(origin + offset);
    return positions;
}

Vector3 BigObjectPipeline::At(const std::vector<Vector3>& positions, int index, const Vector3& fallback,
                              const char* what, const platform::engine::SceneObject& owner) {
    // The size is cast to int to keep the comparison signed, and the index is converted to size_t
    // only once it is known not to be negative.
    if (index >= 0 && index < static_cast<int>(positions.size())) return positions[static_cast<std::size_t>(index)];
    core::LogSystem::Error(std::string("[BigObjectState] no ") + what + " " + std::to_string(index) + " of " +
                               std::to_string(positions.size()),
                           core::GameObjectExtensions::GetScenePath(owner));
    return fallback;
}

void BigObjectPipeline::Provision(const Makers& makers, const Plan& plan, AIController& aiController, Task& task,
                                  IAIFacade& aiFacade, bool isPrimaryMode) {
    // Copied by value into the status lambdas below, because they run after this local is gone.
    PipelineTask pipelineTask(makers.taskManager, task, aiFacade);
    Task* taskPtr = &task;
    ITaskTarget& taskTarget = task.GetTarget();
    // Either cast may give null. The work step then receives a null target, or the balance
    // defaults below apply.
    auto* target = dynamic_cast<IInteractableTarget*>(&taskTarget);
    auto* balanceProvider = dynamic_cast<IBalanceSettingsProvider*>(&taskTarget);
    auto balance = balanceProvider != nullptr ? balanceProvider->GetBalanceSettings() : nullptr;
    // With a single stand, index 1 fails this test, so secondary workers get no walk to a stand.
    const bool hasStand = plan.index >= 0 && plan.index < static_cast<int>(plan.stands.size());
    if (!hasStand) {
        core::LogSystem::Error("[BigObjectState] no stand position " + std::to_string(plan.index) + " of " +
                                   std::to_string(plan.stands.size()) + "; the worker works where it stands",
                               PathOf(plan.owner));
    }

    aiController.PushTask(MakeStep<AIFunctionTask>(
        makers.function, [](IAIFacade& worker) { worker.GetViewController().SetVisibility(true); }));

    const bool fetch = plan.returnHome && !taskTarget.GetRequireResourceStack().empty() && isPrimaryMode;
    // The reference cast throws where a pointer cast would give null. It is evaluated only when
    // fetching, so the other workers need not be a WorkerFacade.
    IWorkerProviderBuilding* home = fetch ? dynamic_cast<WorkerFacade&>(aiFacade).WorkerProviderBuilding() : nullptr;
    // Without a home the fetch is dropped and the worker goes straight to its stand through the
    // else branch.
    if (fetch && home == nullptr) {
        core::LogSystem::Error("[BigObjectState] the primary worker has no home to fetch from", PathOf(plan.owner));
    }
    if (home != nullptr) {
        platform::engine::SceneObject& homeObject = home->GetGameObject();
        aiController.PushTask(MakeStep<AIMoveToObjectTask>(makers.moveToObject, &homeObject, AsNumber(EMoveType::Empty), false));
        const Vector3 homePosition = homeObject.transform().position();
        platform::engine::SceneObject* targetObject = taskTarget.GetGameObject();
        // When the target is within 1 unit of the home, gathering and the spending effect are left
        // out, but the walks to the home and to the stand remain.
        if (targetObject != nullptr &&
            Vector3::Distance2D(targetObject->transform().position(), homePosition) > 1.0f) {
            // Time already passed is taken off: 0.1 s after creation leaves 0.15 s of gathering,
            // and from 0.25 s on it is 0. This is measured while queueing, so the walk home does
            // not shorten it.
            const float passed = platform::engine::Time::realtimeSinceStartup() - task.GetCreateTime();
            const float time = passed > kFetchTime ? 0.0f : kFetchTime - passed;
            aiController.PushTask(MakeStep<AIFakeInteractTask>(makers.fakeInteract, time,
                                                               static_cast<float>(static_cast<int>(EInteractionType::Gathering)),
                                                               dynamic_cast<IInteractableTarget*>(home), &aiFacade));
            // A local copy lets the lambda capture the pointer alone and not the makers reference.
            // The borrowed resources are read through the task when the step runs, so the task
            // must still exist then.
            fx::FXFloatingResourcesManager* floating = makers.floating;
            aiController.PushTask(MakeStep<AIFunctionTask>(makers.function, [floating, taskPtr, homePosition](IAIFacade&) {
                if (floating != nullptr) floating->SpendResources(homePosition, taskPtr->GetBorrowedResources());
            }));
        }
        // After a fetch, a missing balance and a MoveTypeBefore of None both lead to Box; another
        // value is used as given.
        const EMoveType before = balance != nullptr ? balance->MoveTypeBefore : EMoveType::None;
        if (hasStand) {
            aiController.PushTask(MakeStep<AIMoveToPositionTask>(
                makers.moveToPosition, plan.stands[static_cast<std::size_t>(plan.index)],
                AsNumber(before == EMoveType::None ? EMoveType::Box : before), plan.inclusive));
        }
    } else if (hasStand) {
        // MoveTypeBefore plays no part without a fetch: this walk uses Empty.
        aiController.PushTask(MakeStep<AIMoveToPositionTask>(makers.moveToPosition,
                                                             plan.stands[static_cast<std::size_t>(plan.index)],
                                                             AsNumber(EMoveType::Empty), plan.inclusive));
    }

    // Both roles queue this status before waiting, but only the primary queues the change to
    // Running after it.
    aiController.PushTask(MakeStep<AIFunctionTask>(
        makers.function, [pipelineTask](IAIFacade&) { pipelineTask.SetStatus(ETaskStatus::WaitingOthers); }));
    aiController.PushTask(MakeStep<AIWaitForOtherWorkers>(makers.waitForOthers, taskPtr));

    // Both roles take the same time and type from the target's balance; without one, both values
    // are 0.
    const float time = balance != nullptr ? balance->InteractionTime : 0.0f;
    const float type = balance != nullptr ? static_cast<float>(static_cast<int>(balance->InteractionType)) : 0.0f;
    if (isPrimaryMode) {
        aiController.PushTask(MakeStep<AIFunctionTask>(
            makers.function, [pipelineTask](IAIFacade&) { pipelineTask.SetStatus(ETaskStatus::Running); }));
        aiController.PushTask(
            MakeWork<AIInteractTask>(makers.interact, makers.bus, time, type, target, &aiFacade, taskPtr));
    } else {
        aiController.PushTask(MakeWork<AISecondaryInteractTask>(makers.secondaryInteract, makers.bus, time, type, target,
                                                                &aiFacade, taskPtr));
    }

    // An empty list is a valid setup without a final walk, while a list too short for the index is
    // an error. With one after-work position, index 1 is logged and the work stays the last step
    // queued.
    if (plan.afterStands.empty()) return;
    if (plan.index < 0 || plan.index >= static_cast<int>(plan.afterStands.size())) {
        core::LogSystem::Error("[BigObjectState] no after-work position " + std::to_string(plan.index) + " of " +
                                   std::to_string(plan.afterStands.size()),
                               PathOf(plan.owner));
        return;
    }
    // This walk is not inclusive whatever plan.inclusive says; that flag applies to the walk to
    // the stand.
    aiController.PushTask(MakeStep<AIMoveToPositionTask>(
        makers.moveToPosition, plan.afterStands[static_cast<std::size_t>(plan.index)], AsNumber(EMoveType::Empty), false));
}

}  // namespace level
