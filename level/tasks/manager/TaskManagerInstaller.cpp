/*
 * Wires the task system into a level's container in one pass: the task signals are declared first,
 * then the prediction time, the worker view, the task manager and its companions are bound. Two
 * steps go through virtual methods, so a subclass can swap the worker source or the input handler
 * and keep the rest. TaskManager sits at the centre: it gets the configured float, while the
 * bindings after it add audio, cancelling, bonuses and achievements around it.
 */
#include "level/tasks/manager/TaskManagerInstaller.h"

#include "app/flow/IGameStateSource.h"
#include "app/input/EmptyInputHandler.h"
#include "app/input/IInputManager.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "level/tasks/cancel/CancelCommandFactory.h"
#include "level/tasks/cancel/ICancelAviability.h"
#include "level/tasks/manager/OutlineAudioHandler.h"
#include "level/tasks/manager/TaskAudioHandler.h"
#include "level/tasks/manager/TaskCancelHandler.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/manager/WorkerManagerTaskWorkers.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/tasks/tasks/TaskSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "meta/economy/bonuses/BonusAviabilityHandler.h"
#include "meta/rewards/TaskStatusAchievementHandler.h"
#include "platform/di/DiContainer.h"

namespace level {

void TaskManagerInstaller::InstallBindings() {
    auto& container = Container();
    container.DeclareSignal<TaskCreatedSignal>();
    container.DeclareSignal<TaskRemovedSignal>();
    container.DeclareSignal<TaskFirstWorkerAssignedSignal>();
    container.DeclareSignal<TaskResourcesBorrowedSignal>();
    container.DeclareSignal<TaskStatusChangedSignal>();
    container.DeclareSignal<OutlineShowSignal>();
    container.DeclareSignal<TaskCreationFailedNotEnoughWorkersSignal>();
    container.DeclareSignal<TaskCreationFailedPathBlockedSignal>();
    container.DeclareSignal<TaskCreationFailedNotEnoughFreeWorkersSignal>();
    container.DeclareSignal<TaskCreationFailedAllWorkerBoostedSignal>();
    // A bare float says nothing about its meaning, so the binding is narrowed twice: by id and by
    // the class that receives it. Another class asking for a float does not get this value.
    container.Bind<float>()
        .WithId("PredictionTimeForNewTask")
        .FromInstance(Settings().PredictionTimeForNewTask)
        .WhenInjectedInto<TaskManager>();
    // Virtual, so an override decides here which ITaskWorkers implementation the task manager
    // works with.
    BindTaskWorkers();
    container.BindInterfacesAndSelfTo<TaskManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<TaskAudioHandler>().AsSingle().NonLazy();
    BindEmptyInputHandler();
    container.BindInterfacesAndSelfTo<TaskCancelHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<meta::BonusAviabilityHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<OutlineAudioHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<meta::TaskStatusAchievementHandler>().AsSingle().NonLazy();
}

void TaskManagerInstaller::BindEmptyInputHandler() {
    Container().BindInterfacesAndSelfTo<app::EmptyInputHandler>().AsSingle().NonLazy();
}

void TaskManagerInstaller::BindTaskWorkers() {
    // Bound without NonLazy, unlike the other singles here: this binding alone does not ask for
    // the object up front. An override that replaces it has to supply ITaskWorkers in its place.
    Container().BindInterfacesAndSelfTo<WorkerManagerTaskWorkers>().AsSingle();
}

}  // namespace level
