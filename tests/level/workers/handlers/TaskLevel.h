/*
 * Puts the task signals and task bindings into the container of WorkerFixture and then has
 * BuildLevel finish the level. A derived test calls BuildTaskLevel once from its SetUp, after
 * placing its waypoints and objects. From then on targets are reported over the bus with Announce,
 * and the bound singletons are reached by resolving them from the same container.
 */
#pragma once
// The worker test level with the real task manager, its cancel stack and
// the interactable registry: what the tap and cloud handlers ask for work.

#include "fx/CancelTaskSignal.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/cancel/CancelManagerInstaller.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/manager/WorkerManagerTaskWorkers.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "meta/economy/BonusSignals.h"
#include "tests/level/workers/worker/WorkerFixture.h"

namespace worker_test {

class TaskLevel : public WorkerFixture {
protected:
    // Replaces BuildLevel.
    void BuildTaskLevel() {
        auto& c = container;
        auto& bus = c.Bus();
        // The bus learns these signals before BuildLevel runs, so whatever is built there can
        // subscribe or fire at once.
        bus.DeclareSignal<level::TaskCreatedSignal>();
        bus.DeclareSignal<level::TaskRemovedSignal>();
        bus.DeclareSignal<level::TaskFirstWorkerAssignedSignal>();
        bus.DeclareSignal<level::TaskResourcesBorrowedSignal>();
        bus.DeclareSignal<level::TaskCreationFailedNotEnoughWorkersSignal>();
        bus.DeclareSignal<level::TaskCreationFailedNotEnoughFreeWorkersSignal>();
        bus.DeclareSignal<level::TaskCreationFailedPathBlockedSignal>();
        bus.DeclareSignal<level::TaskCreationFailedNotEnoughResourcesSignal>();
        bus.DeclareSignal<level::TaskCreationFailedAllWorkerBoostedSignal>();
        bus.DeclareSignal<level::InteractableCreatedSignal>();
        bus.DeclareSignal<level::InteractableDestroyedSignal>();
        bus.DeclareSignal<level::DroppableTargetCreatedSignal>();
        bus.DeclareSignal<fx::CancelTaskSignal>();
        bus.DeclareSignal<meta::UpdateBonusSignal>();
        bus.DeclareSignal<meta::StartBonusSignal>();
        bus.DeclareSignal<meta::StopBonusSignal>();
        c.Install<level::CancelManagerInstaller>();
        // Bound by id and for TaskManager alone, so no other float injection picks it up. A test
        // that wants another value sets predictionTime before calling BuildTaskLevel.
        c.Bind<float>().WithId("PredictionTimeForNewTask").FromInstance(predictionTime).WhenInjectedInto<level::TaskManager>();
        c.BindInterfacesAndSelfTo<level::WorkerManagerTaskWorkers>().AsSingle();
        // NonLazy has the manager created even in a test that never calls Tasks().
        c.BindInterfacesAndSelfTo<level::TaskManager>().AsSingle().NonLazy();
        c.BindInterfacesAndSelfTo<level::InteractableManager>().AsSingle().NonLazy();
        BuildLevel();
    }

    level::TaskManager& Tasks() { return container.Resolve<level::TaskManager>(); }
    level::InteractableManager& Interactables() { return container.Resolve<level::InteractableManager>(); }
    // The signal carries the target's address, so the target must stay alive. Call it after
    // BuildTaskLevel, which declares the signal.
    void Announce(level::IInteractableTarget& target) {
        container.Bus().Fire(level::InteractableCreatedSignal{&target});
    }

    float predictionTime = 1.0f;
};

}  // namespace worker_test
