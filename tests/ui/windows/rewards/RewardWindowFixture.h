/*
 * Builds the world a reward window runs in and records what the window sends out of it. The
 * constructor prepares the host, the log and the async manager; BuildWorld then builds the project
 * container, subscribes the recorders to its bus and creates the menu container as its child. A
 * test calls BuildWorld once, shows windows through Menu(), runs frames with Settle() and reads
 * the recorded vectors or the fakes. The fakes are fixture members bound by instance, so a test
 * can change them while a window is open.
 */
#pragma once
// The reward windows of the menu from their shipped templates: a project
// container with the common manager, the services the windows take (fakes
// of the wallet, lives and boosters, the real icon flights) and a menu
// scene's container with its MenuWindowManager, where a test binds its
// window. Records sounds, achievement facts, opened chests and life packs.

#include "app/async/AsyncManager.h"
#include "app/input/InputSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/rewards/FXDroppableItem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "fx/effects/rewards/UIDisplayEffectSignals.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/EconomyFakes.h"
#include "tests/ui/windows/WindowFixture.h"
#include "tests/ui/windows/level/LevelWindowFakes.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/rewards/RewardWindowRows.h"

#include <functional>
#include <optional>
#include <vector>

namespace ui_test {

// A window row without the menu's canvas: the window has no parent.
inline ui::WindowPlacement NoParent() {
    // The lookup ignores its container and both names and returns null for whatever is asked, so
    // no canvas has to exist in the test scene.
    return ui::WindowPlacement{"test", [](DiContainer&, const std::string&, const std::string&) -> SceneObject* { return nullptr; },
                               ""};
}

// Until BuildWorld has run, menu is null and the services are not bound, so Menu(), FlyingIcons()
// and the dialog helpers may be used only after it.
class RewardWindowFixture : public WindowFixture {
protected:
    RewardWindowFixture() {
        // The content folder has to be set before BuildWorld, which loads the icon and dialog
        // templates.
        host().Application().streamingAssetsPath = test_support::ContentDir();
        // The component types are registered before any template is loaded, since the templates
        // are built from them.
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        fx::RegisterEffectComponents(host().Components());
        // BuildWorld dereferences this optional when it binds the log, so it has to be filled
        // here.
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        async = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        // The manager is bound by reference and kept as a raw pointer, so its object must survive
        // a change of scene.
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
        gameState.state = save::GameState::Menu;
    }
    ~RewardWindowFixture() override {
        // The menu container is a child of the project's, so it is disposed here, while the base
        // fixture still holds the project. The checks allow for a test that never called
        // BuildWorld or has already disposed of the menu itself.
        if (menu != nullptr && !menu->IsDisposed()) menu->Dispose();
    }

    // The project (with `more`), then the menu's container with `window`.
    void BuildWorld(const std::function<void(DiContainer&)>& more, const std::function<void(DiContainer&)>& window) {
        BuildProject([&](DiContainer& c) {
            // Signals are declared while the project is being built, ahead of the subscriptions
            // below. A window that needs another signal gets it declared through `more`.
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            c.DeclareSignal<fx::UIAudioStopSignalMusicCrowdingIn>();
            c.DeclareSignal<meta::AchievementEventSignal>();
            c.DeclareSignal<meta::ChestOpenSignal>();
            c.DeclareSignal<meta::PushEnergyToStorageSignal>();
            c.DeclareSignal<meta::EnergyStorageUpdatedSignal>();
            c.DeclareSignal<meta::DailyRewardsUpdatedSignal>();
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<fx::UIDisplayEffectRegisterSignal>();
            c.DeclareSignal<fx::UIDisplayEffectUnregisterSignal>();
            c.Bind<core::ILocalizationSystem>().FromInstance(localization);
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<app::AsyncManager>().FromInstance(*async);
            c.Bind<meta::ICoinManager>().FromInstance(coins);
            c.Bind<meta::IEnergyManager>().FromInstance(lives);
            c.Bind<meta::IBoosterManager>().FromInstance(stock);
            c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analyticsGroup.Group());
            // Two icons are made ahead and kept under an "Icons" group. FlyingIcons counts the
            // active ones of this same pool, so zero means that every flight has ended.
            c.BindMemoryPool<fx::FXDroppableItem::Pool>()
                .WithInitialSize(2)
                .FromComponentInNewPrefab(platform::engine::Template::Load("fx/FXDroppableItem"))
                .UnderTransformGroup("Icons");
            c.BindInterfacesAndSelfTo<fx::FXDroppableItemManager>().AsSingle();
            // One binding covers the dialog and its two lifecycle interfaces, so all three resolve
            // to one instance. NonLazy creates it during the build instead of at the first
            // resolve.
            c.Bind<ui::GenericDialogWindow, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/GenericDialogWindow"))
                .AsSingle()
                .NonLazy();
            // Runs last, after the common bindings. An empty function is allowed, here and for
            // `window`.
            if (more) more(c);
        });
        auto& bus = project->Bus();
        // The recorders can subscribe only once the project and its bus exist. They do so before
        // the menu container is built, so signals fired while the window is being created are
        // recorded too.
        tokens.push_back(bus.Subscribe<fx::UIAudioPlaySignal>([this](const fx::UIAudioPlaySignal& s) { sounds.push_back(s.AudioClip); }));
        tokens.push_back(bus.Subscribe<fx::UIAudioStopSignalMusicCrowdingIn>(
            [this](const fx::UIAudioStopSignalMusicCrowdingIn& s) { stopped.push_back(s.AudioClip); }));
        tokens.push_back(bus.Subscribe<meta::AchievementEventSignal>([this](const meta::AchievementEventSignal& s) {
            achievements.emplace_back(s.EventType, s.Count);
        }));
        tokens.push_back(bus.Subscribe<meta::ChestOpenSignal>([this](const meta::ChestOpenSignal& s) { opened.push_back(s.ChestType); }));
        // Both vectors grow together, so packs[i] and sources[i] describe the same push.
        tokens.push_back(bus.Subscribe<meta::PushEnergyToStorageSignal>([this](const meta::PushEnergyToStorageSignal& s) {
            packs.push_back(s.Count);
            sources.push_back(s.SourceType);
        }));
        // With the project as parent, the window can take the shared services from there and the
        // managers from its own container. Its binding must be added before Build, which creates
        // the non-lazy objects.
        menu = std::make_unique<DiContainer>(project.get());
        menu->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        menu->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        if (window) window(*menu);
        menu->Build();
    }

    ui::MenuWindowManager& Menu() { return menu->Resolve<ui::MenuWindowManager>(); }
    int FlyingIcons() { return project->Resolve<fx::FXDroppableItem::Pool>().NumActive(); }
    bool DialogShows() { return project->Resolve<ui::GenericDialogWindow>().IsShowing(); }
    // A hidden dialog gives an empty string, so text left from an earlier message cannot satisfy a
    // check.
    std::string DialogText() {
        auto& dialog = project->Resolve<ui::GenericDialogWindow>();
        return dialog.IsShowing() ? dialog.CurrentParams().DescriptionText : std::string();
    }
    // Frames until the show (or hide) animations are over.
    void Settle() { StepSeconds(1.0f); }

    app_test::RecordedLog log;
    core::BaseLogHandler logHandler;
    // Declared after the handler it is given, so the handler is constructed first and destroyed
    // last.
    std::optional<core::LogSystem> logSystem;
    KeyLocalization localization;
    test_support::ProfileSaveManager saves;
    test_support::FakeBoosterManager stock;
    FakeCoins coins;
    FakeLives lives;
    // Takes the address of saves, which therefore has to stay declared above it.
    test_support::AnalyticsWire analyticsGroup{&saves};
    app::AsyncManager* async = nullptr;
    // Null until BuildWorld; the destructor relies on that.
    std::unique_ptr<DiContainer> menu;
    std::vector<fx::AudioUIHandler::EUIAudioClip> sounds;
    std::vector<fx::AudioUIHandler::EUIAudioClip> stopped;
    std::vector<std::pair<meta::EAchievementEventType, int>> achievements;
    std::vector<core::EChestType> opened;
    std::vector<int> packs;
    std::vector<meta::EnergyStorage::ESourceType> sources;
    // Declared last and so destroyed first, while the vectors that the callbacks write to still
    // exist.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

}  // namespace ui_test
