/*
 * Lets a test play level scripts by stepping the host's frames. BuildStory has to run first: it
 * makes the level, fills and builds the story container and sets the bubble pointer. Script then
 * turns a JSON document into a machine and gives its actions that container. The outcome is read
 * back through the machine's state name, the pause, the profile's skip flag and the window
 * managers.
 */
#pragma once
// A level with workers (the handlers' level), and on top of it the story's
// context: the common and the level's window manager, the comics bubble
// window with an up-right and a down-right item, an English text table, a
// profile, the routine runner and a recording analytics group. A level
// script is a machine on an object updated by the host's frames, served by
// the story context.

#include "app/async/AsyncManager.h"
#include "app/scenes/SceneManagerSignals.h"
#include "app/text/LocalizationChangedSignal.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "devtools/ICheatSystem.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/StateMachineComponent.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "story/comics/ComicsBubbleItem.h"
#include "story/comics/ComicsBubbleWindow.h"
#include "story/comics/ComicsBubbleWindowInstaller.h"
#include "story/scripts/FsmWalks.h"
#include "story/scripts/ScriptActions.h"
#include "tests/level/interactables/handlers/HandlersFixture.h"
#include "tests/story/RecordingAnalytics.h"
#include "tests/support/ProfileSaveManager.h"
#include "ui/framework/canvases/CanvasUpdateSignal.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/GameWindowManagerMirror.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowRegisterSignals.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace story_test {

using platform::engine::SceneObject;

class StoryLevelFixture : public handlers_test::HandlersFixture {
protected:
    using Texts = std::vector<std::pair<std::string, std::string>>;

    // BuildMachine creates actions by type name from this registry, so the names have to be in it
    // before the first Script call.
    StoryLevelFixture() { story::RegisterScriptActions(registry); }
    ~StoryLevelFixture() override {
        // Scene objects go first, while the container that served them still exists. The container
        // goes next, before the base class lets go of the scene container it was built over.
        DestroyScenes();
        // The pointer is null if BuildStory was never called, and a container already disposed is
        // not disposed again.
        if (story && !story->IsDisposed()) story->Dispose();
        story.reset();
    }

    // The hook runs after the fixture's own bindings and before Build, so a derived fixture's
    // signals and bindings take part in the same build.
    void BuildStory(const Texts& texts, const std::function<void(platform::di::DiContainer&)>& more = {}) {
        Line(5);
        BuildHandlersLevel();
        app::LocalizationSystem::LocalizationAssetParams en;
        en.Asset.Id = "en";
        // Keys and values are parallel lists: {"line.a", "Hello"} lands at the same index in both.
        // A key left out of the texts has no line, which tests use to provoke skipped bubbles and
        // dropped dialogue nodes.
        for (const auto& [key, value] : texts) {
            en.Asset.Keys.push_back(key);
            en.Asset.Values.push_back(value);
        }
        localization.emplace(core::ELanguage::EN, std::vector<app::LocalizationSystem::LocalizationAssetParams>{en});
        asyncManager = &SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        // The scene container is the parent, so the story's objects can reach the level's
        // bindings.
        story = std::make_unique<platform::di::DiContainer>(scene.get());
        auto& c = *story;
        c.DeclareSignal<app::SceneUnloadSignal>();
        c.DeclareSignal<app::SceneLoadedSignal>();
        c.DeclareSignal<app::LocalizationChangedSignal>();
        c.DeclareSignal<ui::WindowShowSignal>();
        c.DeclareSignal<ui::WindowHideSignal>();
        c.DeclareSignal<ui::GameWindowRegisterSignal>();
        c.DeclareSignal<ui::MenuWindowRegisterSignal>();
        c.DeclareSignal<ui::CanvasUpdateSignal>();
        story::ComicsBubbleWindowInstaller::DeclareSignals(c);
        c.Bind<app::LocalizationSystem, core::ILocalizationSystem>().FromInstance(*localization);
        // The profile manager is bound as an existing object, so a test can set a flag in
        // saves.profile and the script's actions see it, and the other way round.
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<app::AsyncManager>().FromInstance(*asyncManager);
        c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analyticsGroup);
        c.BindInterfacesAndSelfTo<ui::WindowManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::GameWindowManagerMirror>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::MenuWindowManagerMirror>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::GameWindowManager>().AsSingle();
        c.Bind<story::ComicsBubbleWindow, platform::di::IInitializable, platform::di::IDisposable>()
            .FromMethod([](platform::di::DiContainer& container) -> story::ComicsBubbleWindow& {
                SceneObject& window = SceneObject::Create("ComicsBubbleWindow");
                window.AddComponent<platform::ui::RectTransform>().SetFullStretch();
                window.AddComponent<platform::ui::Canvas>();
                // The Up item is made first, and tests rely on finding it as Items()[0].
                for (auto [name, align] : {std::pair{"Up", story::BubbleAlign::UpRight},
                                           std::pair{"Down", story::BubbleAlign::DownRight}}) {
                    SceneObject& item = SceneObject::Create(name);
                    item.SetParent(&window, false);
                    item.AddComponent<platform::ui::RectTransform>();
                    SceneObject& text = SceneObject::Create("Text");
                    text.SetParent(&item, false);
                    text.AddComponent<platform::ui::Text>();
                    // Each item has its rect and its text child before its component is added, and
                    // both items exist before the window component is.
                    container.InstantiateComponent<story::ComicsBubbleItem>(item).Align = align;
                }
                return container.InstantiateComponent<story::ComicsBubbleWindow>(window);
            })
            .AsSingle()
            .NonLazy();
        if (more) more(c);
        c.Build();
        bubble = &c.Resolve<story::ComicsBubbleWindow>();
        // Bubbles need a level in play: with the state set to Victory, for example, shows are
        // skipped or declined.
        gameState.state = save::GameState::Gameplay;
    }

    // The level script: a machine on its own object, served by the story
    // context, started by the next frame.
    platform::fsm::StateMachineComponent& Script(const std::string& document) {
        auto& object = SceneObject::Create("LevelScript");
        auto& fsm = object.AddComponent<platform::fsm::StateMachineComponent>();
        fsm.SetActionRegistry(&registry);
        fsm.SetDocument(platform::fsm::StateMachineDocument::ParseText(document, "script"));
        // The actions get their container here, before the first frame can enter a state and run
        // them.
        story::InjectMachine(*fsm.BuildMachine(), *story);
        return fsm;
    }
    // Needs a machine that has been built, as Script does; there is no null check.
    static std::string StateOf(platform::fsm::StateMachineComponent& fsm) { return fsm.Machine()->CurrentStateName(); }

    ui::GameWindowManager& LevelWindows() { return story->Resolve<ui::GameWindowManager>(); }
    bool SkipFlag() { return saves.profile.IsSkipComics(); }
    bool Paused() { return Pause().IsPaused(); }

    platform::fsm::ActionRegistry registry;
    // Optional because the texts are known only when BuildStory is called.
    std::optional<app::LocalizationSystem> localization;
    test_support::ProfileSaveManager saves;
    RecordingAnalytics analyticsGroup;
    app::AsyncManager* asyncManager = nullptr;
    std::unique_ptr<platform::di::DiContainer> story;
    story::ComicsBubbleWindow* bubble = nullptr;
};

}  // namespace story_test
