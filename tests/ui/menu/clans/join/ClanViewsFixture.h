/*
 * Sets up two nested containers over services the fixture owns and lets a test drive real views by
 * object path. SetUp prepares texts, log and game state, StartViews then signs in and makes the
 * profile and leaderboard, and BuildContainers binds these by reference, so the steps cannot be
 * swapped. The project container holds the shared services, the common window manager and the row
 * pool, and its child, the scene, holds the menu manager and the views. What views do comes back
 * through two subscriptions on the project's bus, which fill the toast journal and the sound
 * counter. TearDown takes it apart from the scene outwards.
 */
#pragma once
// The clan window's views from their shipped templates against the local
// server: the device signed in with its clan, profile and leaderboard
// services (the clan fixture's wallet, economy and analytics wire), a
// project container with the window framework, a menu scene container with
// the name window from its template and the views the test binds. Toasts
// are journaled by their text key; the clan info window is the menu
// manager's recording window, whose last show arguments the test reads.

#include "app/text/LocalizationSystem.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/community/LeaderboardManager.h"
#include "online/community/LeaderboardSignals.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/RandomNameBuilder.h"
#include "online/community/social/ISocialSystem.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/graphics/Text.h"
#include "tests/online/community/ClansFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/TestWindows.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/clans/join/ClanJoinComponents.h"
#include "ui/menu/clans/leader/ClanLeaderComponents.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/MenuWindowManagerMirror.h"
#include "tests/support/RecordingWindow.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/social/SetNameWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/store/PremiumMarketWindow.h"
#include "ui/menu/clans/MainMenuWindow.h"
#include "tests/ui/windows/WindowFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace clan_views_test {

using nlohmann::json;
using platform::di::DiContainer;
using platform::engine::SceneObject;
using test_support::BackendPlayer;

class ClanViewsFixture : public community_test::ClansFixture {
protected:
    // Handed to the level groups rig as the highest level. The level filter test is written
    // against this value: "50" followed by "1" would be 501 and ends as "500", so a change here
    // means changing its cases too.
    static constexpr int kMaxLevel = 500;

    // Component types are registered with the host before StartViews instantiates the first
    // template. Nothing here needs the server, so a test may still change settings, such as the
    // founding price, between SetUp and StartViews.
    void SetUp() override {
        ClansFixture::SetUp();
        host().SetScreenSize(1080, 1920);
        platform::di::RegisterContextComponents(host().Components());
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterClanJoinComponents(host().Components());
        ui::RegisterClanLeaderComponents(host().Components());
        // These go on the clan fixture's own bus, which the profile and leaderboard managers are
        // built on in StartViews. The project container has a separate bus, with its own
        // declarations in BuildContainers.
        bus.DeclareSignal<online::ProfileChangedSignal>();
        bus.DeclareSignal<online::MedalUpdatedSignal>();
        bus.DeclareSignal<analytics::AnalyticsSetUserInfoSignal>();
        const std::filesystem::path texts = test_support::ContentDir() / "texts";
        std::vector<app::LocalizationSystem::LocalizationAssetParams> languages(2);
        languages[0].Asset = app::LocalizationAsset::LoadFile(texts / "en.json");
        languages[1].Asset = app::LocalizationAsset::LoadFile(texts / "ru.json");
        localization.emplace(core::ELanguage::EN, languages);
        // The stored level counts from zero while the views show a number counting from one, so 11
        // here appears as "12" in the founding form.
        Profile().SetCurrentLevel(11);
        // The game's log over the suite's recorder.
        logHandler.emplace();
        // The log system is given the handler by reference, so the handler has to be emplaced
        // first and has to live as long as the system does.
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, *logHandler);
        // The containers bind this object itself as the game state source, so the state is settled
        // before they are built.
        gameState.state = save::GameState::Menu;
    }
    void TearDown() override {
        // The child goes before its parent, so the views can still use project services while they
        // are disposed. The null check covers a test that never started the views, and the second
        // check covers the disposal tests, which have already disposed the scene themselves.
        for (std::unique_ptr<DiContainer>* c : {&scene, &project}) {
            if (*c != nullptr && !(*c)->IsDisposed()) (*c)->Dispose();
        }
        // The handlers capture this fixture and belong to the project's bus. They are released
        // here, while the project container still exists; it is destroyed further down.
        tokens.clear();
        // Reverse of the order of creation: the leaderboard was constructed with a pointer to the
        // profile manager, so it is disposed while that one is still working. The objects
        // themselves stay until the views are gone.
        if (leaderboard) leaderboard->Dispose();
        if (profile) profile->Dispose();
        // Before the recorder goes; the views' objects go with the scenes,
        // after the services they were given.
        logSystem.reset();
        ClansFixture::TearDown();
        // The scene was constructed with a raw pointer to the project container, so it has to be
        // destroyed first.
        scene.reset();
        project.reset();
        leaderboard.reset();
        profile.reset();
        groups.reset();
    }

    // The device signs in and its services start (the clan service sees no
    // clan); then the containers are built with `bindViews` in the menu scene.
    void StartViews(const std::function<void(DiContainer&)>& bindViews) {
        Start();
        // A fatal assertion returns from the enclosing function, which is why this helper returns
        // void. The views are meant to start from a signed-in device without a clan, the state in
        // which founding and joining make sense.
        ASSERT_TRUE(Reaches(online::EClansState::OutClan));
        // The profile manager has to exist before the leaderboard, which takes a pointer to it,
        // and both before BuildContainers, which dereferences them for its bindings.
        profile = std::make_unique<online::ProfileManager>(names, saves, bus, *async, nullptr, *manager);
        profile->Initialize();
        leaderboard = std::make_unique<online::LeaderboardManager>(online::LeaderboardManager::Settings{}, bus, saves,
                                                                   manager.get(), profile.get(),
                                                                   std::vector<online::ISocialSystem*>{});
        leaderboard->Initialize();
        Settle();
        BuildContainers(bindViews);
    }

    // Works in three stages: the project container is declared, bound and built, then the scene on
    // top of it, and finally the window doubles are registered. The doubles come last because they
    // are handed to managers that have to be resolved from the built containers.
    void BuildContainers(const std::function<void(DiContainer&)>& bindViews) {
        project = std::make_unique<DiContainer>();
        DiContainer& c = *project;
        test_support::DeclareProjectWindowSignals(c);
        // Signals are declared before anything below uses this bus: the level rig is constructed
        // on it, and the toast and sound handlers subscribe to it.
        c.DeclareSignal<ui::WindowShowSignal>();
        c.DeclareSignal<ui::WindowHideSignal>();
        c.DeclareSignal<ui::GameWindowRegisterSignal>();
        c.DeclareSignal<ui::MenuWindowRegisterSignal>();
        c.DeclareSignal<fx::UIAudioPlaySignal>();
        c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
        c.Bind<app::IGameStateSource>().FromInstance(gameState);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::WindowManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::GameWindowManagerMirror>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::MenuWindowManagerMirror>().AsSingle();
        // Constructed in the middle of the bindings because it needs the project's bus, while the
        // next line needs the game object it holds.
        groups.emplace(c.Bus(), saves, kMaxLevel);
        c.Bind<app::GameManager>().FromInstance(*groups->game);
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        // One object is bound under both its concrete type and its interface, so code asking for
        // either gets the same texts and language.
        c.Bind<app::LocalizationSystem>().FromInstance(*localization);
        c.Bind<core::ILocalizationSystem>().FromInstance(*localization);
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<app::AsyncManager>().FromInstance(*async);
        c.Bind<online::ClansManager>().FromInstance(*clans);
        c.Bind<online::ProfileManager>().FromInstance(*profile);
        c.Bind<online::LeaderboardManager>().FromInstance(*leaderboard);
        c.Bind<meta::ICoinManager>().FromInstance(wallet);
        c.Bind<meta::IEconomicSystem>().FromInstance(economy);
        c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analytics.Group());
        // The clan lists' rows as the window installer pools them.
        c.BindMemoryPool<ui::MainMenuListItem::Pool>()
            .WithInitialSize(5)
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/MainMenuListItem"))
            .UnderTransformGroup("MainMenuRows")
            .NonLazy();
        c.Build();
        // Runs for each window shown through the project's bus and keeps just the toasts. A window
        // that is not a recording double fails the cast and is skipped, as is a double standing in
        // for another class.
        tokens.push_back(c.Bus().Subscribe<ui::WindowShowSignal>([this](const ui::WindowShowSignal& s) {
            const auto* recorded = dynamic_cast<const test_support::RecordingWindow*>(s.Window);
            if (recorded == nullptr || recorded->WindowClass() != ui::FastMessageWindow::ClassName) return;
            // The first show argument is the text key. A toast shown without arguments is
            // journaled as an empty string, so it still counts; a first argument that is not a
            // std::string makes any_cast throw.
            toasts.push_back(recorded->Args().empty() ? std::string() : std::any_cast<std::string>(recorded->Args()[0]));
        }));
        tokens.push_back(c.Bus().Subscribe<fx::UIAudioPlaySignal>([this](const fx::UIAudioPlaySignal& s) {
            // Other interface sounds are ignored, so a test can expect exactly one cancel sound
            // per refusal.
            if (s.AudioClip == fx::AudioUIHandler::EUIAudioClip::BonusCancel) ++cancelSounds;
        }));

        // Made a child of the project container, so the views bound here can be given the services
        // bound there.
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle().NonLazy();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        BindTemplate<ui::SetNameWindow>(*scene, "ui/windows/social/SetNameWindow");
        // Calling an empty std::function would throw, so a test may pass none and get a scene with
        // just the name window.
        if (bindViews) bindViews(*scene);
        scene->Build();
        // The windows the views open that are not built here, as doubles.
        test_support::RegisterRecordingWindows(Common(), project->Bus(),
                                               {ui::FastMessageWindow::ClassName, ui::GenericDialogWindow::ClassName,
                                                ui::PremiumMarketWindow::ClassName});
        // The second name is a literal, and the join test looks the window up by
        // ui::ClanInfoWindow::ClassName, so the two have to stay equal.
        test_support::RegisterRecordingWindows(Menu(), scene->Bus(), {ui::MainMenuWindow::ClassName, "ClanInfoWindow"});
        Frame();
    }

    // A component on the root of a template, bound as a single of the menu scene.
    template <class T>
    static void BindTemplate(DiContainer& c, const std::string& name) {
        // Binding the two lifecycle interfaces along with T lets the container initialize the view
        // and dispose it; the disposal tests rely on scene->Dispose() reaching the view that way.
        // NonLazy creates the view during Build, without waiting for a first Resolve.
        c.Bind<T, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load(name))
            .AsSingle()
            .NonLazy();
    }

    ui::MenuWindowManager& Menu() { return scene->Resolve<ui::MenuWindowManager>(); }
    ui::WindowManager& Common() { return project->Resolve<ui::WindowManager>(); }
    // The last show arguments of a window the menu manager stands in for (none: not shown).
    const std::vector<std::any>* MenuShownWith(std::string_view window) {
        // A window without a double and a double that is not showing both give null. The pointer
        // leads into the double itself, so it must not be kept past the scene.
        test_support::RecordingWindow* recorded = test_support::FindRecordingWindowIn(Menu(), window);
        return recorded != nullptr && recorded->IsShowing() ? &recorded->Args() : nullptr;
    }

    template <class T>
    static T& Get(platform::engine::Component& view, const std::string& path) {
        // The path is relative to the view's own object. A missing part or component throws with
        // its path, because a function that returns a reference cannot use a fatal assertion; the
        // test framework reports the exception as a failure.
        SceneObject* found = view.gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error("no part " + path);
        T* component = found->GetComponent<T>();
        if (component == nullptr) throw std::runtime_error("no component at " + path);
        return *component;
    }
    static std::string TextOf(platform::engine::Component& view, const std::string& path) {
        return Get<platform::ui::Text>(view, path).text();
    }
    // The result tells whether the button took the click: it is false while the button is not
    // interactable, which the founding test uses to show that a second press is refused.
    static bool Press(platform::engine::Component& view, const std::string& path) {
        return Get<platform::ui::Button>(view, path).Press();
    }
    ui::MainMenuListItem::Pool& Rows() { return project->Resolve<ui::MainMenuListItem::Pool>(); }
    // The texts of one kind of row, its part `path` for each row given.
    static std::vector<std::string> Column(const std::vector<ui::MainMenuListItem*>& rows, const std::string& path) {
        std::vector<std::string> texts;
        for (ui::MainMenuListItem* row : rows) texts.push_back(TextOf(*row, path));
        return texts;
    }

    // Another player, signed in under `name`.
    static void Named(BackendPlayer& player, const std::string& name) {
        player.SignInAnonymous();
        player.Call("playerstate/update_name", {{"playerName", name}});
    }
    // The device's name is its own choice from now on.
    void ChooseName(const std::string& name) {
        auto set = profile->SetUsername(name);
        ASSERT_TRUE(Await(set));
        ASSERT_TRUE(set.IsResolved()) << What(set);
        ASSERT_TRUE(profile->IsCustomName());
    }

    // Each word list has a single entry, so there is just one name to generate from them.
    online::RandomNameBuilder names{std::vector<online::RandomNames>{{"en", {"Brave"}, {"Scout"}}}};
    std::unique_ptr<online::ProfileManager> profile;
    std::unique_ptr<online::LeaderboardManager> leaderboard;
    std::optional<core::BaseLogHandler> logHandler;
    std::optional<core::LogSystem> logSystem;
    std::optional<app::LocalizationSystem> localization;
    ui_test::FixedGameState gameState;
    std::optional<ui_test::LevelGroupsRig> groups;
    // Declared after the services they refer to, and the scene after the project. Members are
    // destroyed in reverse order, so this agrees with the order TearDown follows.
    std::unique_ptr<DiContainer> project;
    std::unique_ptr<DiContainer> scene;
    // Grows over the whole test in the order shown. Tests that go through several cases clear it
    // before each one.
    std::vector<std::string> toasts;
    int cancelSounds = 0;
    std::vector<platform::signals::SubscriptionToken> tokens;
};

}  // namespace clan_views_test
