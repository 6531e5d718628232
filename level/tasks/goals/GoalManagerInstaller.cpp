/*
 * Chooses which goal classes the scene gets. The three goal factories are bound either to display
 * kinds or to live ones, and GoalManager works through those factories without knowing which it
 * has. Only the live branch adds the win sequence and the highlight, through two virtual steps
 * that a derived installer can replace. The scene is searched for the exit while the bindings are
 * installed, so the tagged object must already be in the active scene by then.
 */
#include "level/tasks/goals/GoalManagerInstaller.h"
#include "devtools/devmode/DeveloperBuild.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "fx/effects/goals/FXFlyingGoalManager.h"
#include "fx/effects/player/FXPlayer.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "level/tasks/goals/GoalCount.h"
#include "level/tasks/goals/GoalCountMenu.h"
#include "level/tasks/goals/GoalEvent.h"
#include "level/tasks/goals/GoalEventMenu.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/GoalTask.h"
#include "level/tasks/goals/GoalTaskMenu.h"
#include "level/tasks/highlight/GoalAudioHandler.h"
#include "level/tasks/highlight/GoalHighlightHandler.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/tasks/timer/TimeManager.h"
#include "level/tasks/win/AllGoalsCompletedHandler.h"
#include "level/tasks/win/DevModeWinHandler.h"
#include "level/tasks/win/WinScene.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/IAudioLoader.h"
#include "meta/economy/IEconomicSystem.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/transform/Transform.h"

namespace level {

namespace {

// Searches depth first, the object itself before its children: with children A and B, everything
// below A is looked at before B. When several objects carry the tag, this order decides which one
// is returned.
platform::engine::SceneObject* FindTagged(platform::engine::SceneObject& object, const std::string& tag) {
    if (object.tag() == tag) return &object;
    auto& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        if (auto* found = FindTagged(transform.GetChild(i).gameObject(), tag)) return found;
    }
    return nullptr;
}

// The first object of the active scene with the tag, or nullptr.
platform::engine::SceneObject* FindWithTag(const std::string& tag) {
    for (platform::engine::SceneObject* root : platform::engine::Scenes::GetActiveScene().GetRootGameObjects()) {
        if (auto* found = FindTagged(*root, tag)) return found;
    }
    return nullptr;
}

}  // namespace

void GoalManagerInstaller::InstallBindings() {
    auto& c = Container();
    c.DeclareSignal<GoalEventSignalPtr>();
    c.DeclareSignal<WorkerMovingToHomeSignal>();
    c.DeclareSignal<WorkerMovedToHomeSignal>();
    // Both branches must bind all three factories, because GoalManager takes them as references
    // and is created in either scene.
    if (Settings().MenuSceneContext) {
        c.BindFactory<GoalTaskFactory>().To<GoalTaskMenu>();
        c.BindFactory<GoalCountFactory>().To<GoalCountMenu>();
        c.BindFactory<GoalEventFactory>().To<GoalEventMenu>();
    } else {
        c.BindFactory<GoalTaskFactory>().To<GoalTask>();
        c.BindFactory<GoalEventFactory>().To<GoalEvent>();
        c.BindFactory<GoalCountFactory>().To<GoalCount>();
        BindWinSequence();
        BindGoalHighlight();
        // A player's build has no developer commands, whatever the level allows.
        if (Settings().IsDevModeAllowed && devtools::IsDeveloperBuild()) c.BindInterfacesAndSelfTo<DevModeWinHandler>().AsSingle().NonLazy();
    }
    c.BindInterfacesAndSelfTo<GoalAudioHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<GoalManager>().AsSingle().NonLazy();
}

void GoalManagerInstaller::BindWinSequence() {
    auto& c = Container();
    // A scene without the tagged object gets no "ExitTarget" binding at all, rather than a null
    // one.
    if (platform::engine::SceneObject* exit = FindWithTag(kExitTag)) {
        c.Bind<platform::engine::SceneObject>().WithId("ExitTarget").FromInstance(*exit).WhenInjectedInto<WinScene>();
    }
    // A plain string says nothing about its use, so the id and the restriction to WinScene keep it
    // from being injected elsewhere. The value is bound even when it is empty.
    c.Bind<std::string>().WithId("WinEffect").FromInstance(Settings().WinEffect).WhenInjectedInto<WinScene>();
    c.Bind<IWinScene>().To<WinScene>().AsSingle().WhenInjectedInto<AllGoalsCompletedHandler>();
    c.BindInterfacesAndSelfTo<AllGoalsCompletedHandler>().AsSingle().NonLazy();
}

void GoalManagerInstaller::BindGoalHighlight() {
    auto& c = Container();
    // As a bare float, the time is told apart only by its id and by the one class it is meant for.
    c.Bind<float>()
        .WithId("GoalsHighlightTime")
        .FromInstance(Settings().GoalsHighlightTime)
        .WhenInjectedInto<GoalHighlightHandler>();
    c.BindInterfacesAndSelfTo<GoalHighlightHandler>().AsSingle().NonLazy();
}

}  // namespace level
