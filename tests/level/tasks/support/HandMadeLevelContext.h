/*
 * Fills a container in three stages: the signals, then the bindings written out by hand, then the
 * rigs and installers for the remaining managers. Nothing here builds the container, so the caller
 * can add bindings of its own before doing that. The window manager and the way point root come in
 * by reference and stay the caller's, so both have to live as long as the container may use them.
 */
#pragma once
// What a level scene's context holds, bound by hand into a test's container
// (the level's managers over the scene's "WayPoints", the level window
// manager the test keeps, the signals its map objects use), for tests that
// build the level's container themselves rather than from the game's
// installers.

#include "app/input/InputManagerSettings.h"
#include "app/input/InputSignals.h"
#include "tests/support/FlyingGoalsRig.h"
#include "tests/support/EffectsRig.h"
#include "level/tasks/goals/GoalManagerInstaller.h"
#include "level/tasks/registry/InteractableManagerInstaller.h"
#include "level/tasks/resources/ResourceChangedSignal.h"
#include "level/tasks/resources/ResourceManagerInstaller.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/tasks/timer/TimeManagerInstaller.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerCreatedSignal.h"
#include "level/workers/manager/WorkerFromPrefabFactory.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/PathServiceInstaller.h"
#include "level/workers/worker/WorkerSignals.h"
#include "meta/economy/BonusAppliedSignal.h"
#include "meta/economy/BonusSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "ui/windows/managers/GameWindowManager.h"

#include <memory>
#include <optional>

namespace tasks_test {

// Asks the bus first, so a signal the test declared before this call is not declared a second
// time. The guard works one way only: a plain DeclareSignal that comes later gets no such check.
template <class TSignal>
void DeclareOnce(platform::di::DiContainer& c) {
    if (!c.Bus().IsDeclared<TSignal>()) c.DeclareSignal<TSignal>();
}

inline void BindHandMadeLevel(platform::di::DiContainer& c, ui::GameWindowManager& levelWindows,
                              platform::engine::SceneObject& wayPoints,
                              std::optional<level::GoalManagerInstallerSettings> goals = std::nullopt) {
    // The instantiations all share one function pointer type, which lets a single braced list hold
    // them and auto deduce its element. A further signal for the level needs only another entry
    // here.
    for (auto declare : {&DeclareOnce<app::InputDownSignal>, &DeclareOnce<app::InputOverSignal>,
                         &DeclareOnce<app::InputPreDownSignal>, &DeclareOnce<app::WorkerDragedSignal>,
                         &DeclareOnce<app::WorkerDropedSignal>, &DeclareOnce<level::PathChangedSignal>,
                         &DeclareOnce<meta::UpdateBonusSignal>, &DeclareOnce<meta::CancelBonusSignal>,
                         &DeclareOnce<meta::BonusAppliedSignal>, &DeclareOnce<level::WorkerBusySignal>,
                         &DeclareOnce<level::WorkerFreeSignal>, &DeclareOnce<level::WorkerCreatedSignal>,
                         &DeclareOnce<level::WorkerSpeedUpdatedSignal>, &DeclareOnce<level::TaskStatusChangedSignal>,
                         &DeclareOnce<level::TaskRemovedSignal>, &DeclareOnce<level::ResourceChangedSignal>}) {
        declare(c);
    }
    c.Bind<ui::GameWindowManager>().FromInstance(levelWindows);
    c.Bind<app::InputManagerSettings>().FromInstance(app::InputManagerSettings{});
    c.BindInterfacesAndSelfTo<level::SubLevelManager>().AsSingle();
    // The lambda below copies this pointer, so it stays valid after the function has returned. The
    // scene object itself is not copied and must still exist when the container calls the lambda
    // to make the graph.
    platform::engine::SceneObject* root = &wayPoints;
    // Class and interface are bound together as a single, so code asking for either one works on
    // the same graph and sees the same attachments.
    c.Bind<level::PathGraph, level::IPathGraph>()
        .FromMethod([root](platform::di::DiContainer& container) {
            return std::make_unique<level::PathGraph>(level::PathServiceInstaller::CollectWayPoints(*root),
                                                      container.Bus());
        })
        .AsSingle();
    c.Bind<level::BuildingManager>().AsSingle();
    c.Bind<level::WorkerFromPrefabFactory>().AsSingle();
    c.BindInterfacesAndSelfTo<level::WorkerManager>().AsSingle();
    test_support::InstallEffectsRig(c);
    test_support::InstallFlyingGoalsRig(c);
    c.Install<level::InteractableManagerInstaller>();
    c.Install<level::ResourceManagerInstaller>();
    c.Install<level::TimeManagerInstaller>();
    // Without goal settings the installer is constructed with no arguments and falls back on its
    // own defaults; an engaged optional passes its settings on.
    if (goals) {
        c.Install<level::GoalManagerInstaller>(*goals);
    } else {
        c.Install<level::GoalManagerInstaller>();
    }
}

}  // namespace tasks_test
