/*
 * Runs the chat's services and view in one process and moves them frame by frame from the test's
 * thread. Start builds the project container, signs in, creates the services in order of
 * dependence and then the scene container with the view; JoinNewClan wraps it with a clan to join.
 * The server answers on its own threads, so results are awaited by running frames with
 * FramesUntil, Await, Settle or PassEnds. Messages reach the view through the server, from the
 * BackendPlayer helpers, or straight over the bus with Announce. Subscriptions made in Start
 * record signals in vectors the tests read, and TearDown takes the services down before the scene
 * objects they run on.
 */
#pragma once
// The clan chat's screens against the local backend server: a project
// container with the window framework (the real dialog and toast), the
// localisation of content/texts (English), the reward flights and one bus
// that the device's backend facade, server clock, clan and help services and
// coin wallet share; then the menu scene's container from the menu window
// installer (the chat entries' pools under "UI2022/Windows/Pools/Chat" and
// the chat input window) with the chat view from its template, on a
// 1080x1920 menu canvas. Other players are BackendPlayer objects on the same
// server; JoinNewClan makes their clan through the server's own scripts
// before the device joins it.

#include "analytics/AnalyticsUserSignals.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "app/input/InputSignals.h"
#include "app/text/LocalizationAsset.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "devtools/ICheatSystem.h"
#include "fx/audio/AudioSignals.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/rewards/FXDroppableItem.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "fx/effects/rewards/UIDisplayEffectSignals.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "meta/economy/wallet/CoinManager.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/backend/records/ChatMessageService.h"
#include "online/backend/records/ChatMessageText.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/community/ClansManager.h"
#include "online/community/ClansSignals.h"
#include "online/community/HelpManager.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/RandomNameBuilder.h"
#include "online/community/SocialSignals.h"
#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "save/SaveSignals.h"
#include "tests/support/FixedLives.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/canvases/UIGlobalCanvas.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/clans/chat/MainMenuChatView.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "ui/menu/clans/chat/NeedHelpMessageItem.h"
#include "ui/menu/clans/chat/RequestEnterMessageItem.h"
#include "ui/menu/clans/chat/ServiceMessageItem.h"
#include "ui/menu/clans/chat/TextMessageItem.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/dialogs/FastMessageWindow.h"
#include "ui/windows/dialogs/GenericDialogWindow.h"
#include "ui/windows/installers/MenuWindowManagerInstaller.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace chat_test {

using nlohmann::json;
using platform::di::DiContainer;
using platform::engine::SceneObject;
using test_support::BackendPlayer;

// Reports a connection at all times, so the clan service never sees the device as offline.
struct ChatNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return true; }
};

// The same for the network manager, which asks the device for its kind of connection.
struct ChatReachability final : platform::net::IDeviceReachability {
    platform::net::NetworkReachability Current() const override {
        return platform::net::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
};

// The life storage with `stored` packs of the game's capacity of 10.
struct ChatLifeStorage final : meta::IEnergyStorageManager {
    // The packs are default-made and only their number matters. `stored` must not be negative: the
    // cast would turn -1 into a huge size and the vector would throw.
    std::vector<meta::EnergyStorage> GetStoredEnergy() const override {
        return std::vector<meta::EnergyStorage>(static_cast<std::size_t>(stored));
    }
    std::size_t Capacity() const override { return 10; }
    // Consuming leaves `stored` as it is, so the count changes only when a test sets it.
    void ConsumeEnergy(std::string_view) override {}
    int stored = 0;
};

// Hands out a reference to its own member, so a value a test changes in `economy.economy` is what
// the next call of CurrentEconomy gives.
struct ChatEconomy final : meta::IEconomicSystem {
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

class ChatFixture : public ui_test::WindowFixture {
protected:
    static constexpr float kScreenWidth = 1080.0f;

    ChatFixture() {
        host().SetScreenSize(1080, 1920);
        host().Application().streamingAssetsPath = test_support::ContentDir();
        // The component types are registered before anything is built from a template. Start loads
        // windows, chat entries and the view by template, and their components come from these
        // registrations.
        platform::di::RegisterContextComponents(host().Components());
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        fx::RegisterEffectComponents(host().Components());
        server::BackendServerOptions options;
        // Several players poll the server at once.
        options.requestsPerSecond = 1e6;
        options.requestBurst = 1e6;
        options.contentDir = test_support::ContentDir() / "remote";
        server = std::make_unique<test_support::BackendServerFixture>(options);
        // The initializer keeps its wrapper and signed-in flag in statics that outlive a test. The
        // reset comes before the new component so that this test does not start with the state of
        // the previous one.
        online::BrainCloudInitializer::Reset();
        SceneObject::Create("BrainCloud").AddComponent<online::BrainCloudInitializer>();
        // Wrapper is used right after the component is added, and the address comes from the
        // server started above, so these steps cannot change places.
        online::BrainCloudInitializer::Wrapper->Initialize({server->BaseUrl(), 5});
        // The runner and the async manager belong to their scene objects. The fixture keeps plain
        // pointers, which are dead after DestroyScenes.
        runner = &SceneObject::Create("Runner").AddComponent<platform::routines::RoutineRunner>();
        async = &SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        prefs = std::make_unique<platform::storage::PreferenceStore>(dataPath() / "prefs.sqlite");
        credentials = std::make_unique<platform::storage::CredentialStore>(dataPath() / "credentials");
        economy.economy.ClansSettings.CoinsForHelp = 3;
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);

        SceneObject& canvas = SceneObject::Create("MenuCanvas");
        canvas.AddComponent<platform::ui::Canvas>();
        canvas.AddComponent<platform::ui::RectTransform>();
        subCanvas = &canvas.AddComponent<ui::UISubCanvas>();
        SceneObject* parent = &canvas;
        // Each object becomes the parent of the next, which gives the path
        // "UI2022/Windows/Pools/Chat" under the canvas. The names must match the path under which
        // the pools keep their idle entries.
        for (const char* name : {"UI2022", "Windows", "Pools", "Chat"}) {
            SceneObject& child = SceneObject::Create(name);
            child.SetParent(parent, false);
            child.AddComponent<platform::ui::RectTransform>().SetFullStretch();
            parent = &child;
        }
        // The clan window's tab area the view fills.
        chatParent = &SceneObject::Create("ChatTab");
        chatParent->SetParent(&canvas, false);
        chatParent->AddComponent<platform::ui::RectTransform>().SetFullStretch();
    }

    // The services go before the scenes: they stop their routines on the
    // shared runner, which the scenes' teardown destroys.
    void TearDown() override {
        // The scene container goes first because the project container is its parent. Either may
        // be null when a test ended before Start had made it.
        for (DiContainer* c : {scene.get(), project.get()}) {
            if (c != nullptr && !c->IsDisposed()) c->Dispose();
        }
        // Each service is checked for null, since a failed assertion can leave Start halfway. Help
        // and clans are disposed before the clock, the backend manager and the network they were
        // built on.
        if (coins) coins->Dispose();
        if (help) help->Dispose();
        if (clans) clans->Dispose();
        if (time) time->Dispose();
        if (manager) manager->Dispose();
        if (network) network->Dispose();
        tokens.clear();
        DestroyScenes();
        // Disposing and destroying are separate steps: the services stop first but stay in memory
        // until the scenes are gone, because the view's components were given references to them.
        profile.reset();
        // The help service holds references to the clan service, the clock and the coins, so it is
        // destroyed before them. The network goes last, as the backend manager refers to it.
        help.reset();
        coins.reset();
        clans.reset();
        time.reset();
        manager.reset();
        network.reset();
        online::BrainCloudInitializer::Reset();
        WindowFixture::TearDown();
    }

    // The device signs in; the server clock is asked and answered; the
    // services start; the menu's container makes the chat's pools and view.
    // `mySettings` are the clan service's.
    void Start(online::ClansManager::Settings mySettings = {}) {
        // The list of signals includes those the fixture subscribes to further down and those the
        // tests fire themselves. A new subscription or a new fired signal needs its declaration
        // here as well.
        BuildProject([this](DiContainer& c) {
            c.DeclareSignal<online::NetworkErrorSignal>();
            c.DeclareSignal<online::NetworkForceCheckSignal>();
            c.DeclareSignal<online::NetworkStatusChangedSignal>();
            c.DeclareSignal<online::ServerApiLoadedSignal>();
            c.DeclareSignal<online::LocationInfoUpdatedSignal>();
            c.DeclareSignal<online::UserRegisteredOnBackendSignal>();
            c.DeclareSignal<online::NetworkTimeReloadedSignal>();
            c.DeclareSignal<online::ChatMessageUpdatedSignal>();
            c.DeclareSignal<online::PrivateMessageUpdatedSignal>();
            c.DeclareSignal<online::ChatMessageDeleteSignal>();
            c.DeclareSignal<online::ChatUpdatedSignalPtr>();
            c.DeclareSignal<online::InboxChangedSignal>();
            c.DeclareSignal<online::ClanUpdatedSignal>();
            c.DeclareSignal<online::TeamUpdatedSignal>();
            c.DeclareSignal<online::WaitingTeamUpdatedSignal>();
            c.DeclareSignal<online::LeaderboardUpdatedSignal>();
            c.DeclareSignal<online::SocialSystemLoginChangedSignal>();
            c.DeclareSignal<online::FacebookLoginChangedSignal>();
            c.DeclareSignal<online::ProfileChangedSignal>();
            c.DeclareSignal<analytics::AnalyticsSetTeamInfoSignal>();
            c.DeclareSignal<meta::AchievementEventSignal>();
            c.DeclareSignal<meta::PushEnergyToStorageSignal>();
            c.DeclareSignal<meta::CoinsUpdatedSignalPtr>();
            c.DeclareSignal<meta::CoinsSaveSignal>();
            c.DeclareSignal<save::SaveReloadSignal>();
            c.DeclareSignal<app::ApplicationPauseSignal>();
            c.DeclareSignal<app::GameStateStartChangeSignalPtr>();
            c.DeclareSignal<app::InputUIBlockedSignal>();
            c.DeclareSignal<app::InputUIUnblockedSignal>();
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            c.DeclareSignal<fx::UIDisplayEffectRegisterSignal>();
            c.DeclareSignal<fx::UIDisplayEffectUnregisterSignal>();
            // The localisation is made inside the factory because it needs the container's bus,
            // which does not exist earlier. The fixture's optional owns the object and the
            // container gets a pointer to it.
            c.BindInterfacesAndSelfTo<app::LocalizationSystem>().FromMethod([this](DiContainer& container) {
                localization.emplace(core::ELanguage::EN, Languages(), container.Bus(), nullptr, nullptr);
                return &*localization;
            });
            // Objects bound with FromInstance stay owned by the fixture or the scene, so they have
            // to outlive the container's use of them.
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<app::AsyncManager>().FromInstance(*async);
            c.Bind<analytics::IGameAnalyticsGroup>().FromInstance(analytics.Group());
            c.Bind<ui::UISubCanvas>().FromInstance(*subCanvas);
            c.BindMemoryPool<fx::FXDroppableItem::Pool>()
                .WithInitialSize(1)
                .FromComponentInNewPrefab(platform::engine::Template::Load("fx/FXDroppableItem"))
                .UnderTransformGroup("Icons");
            c.BindInterfacesAndSelfTo<fx::FXDroppableItemManager>().AsSingle();
            // NonLazy creates the window together with the container instead of on its first
            // Resolve, so it is already there when a service asks for a dialog. The toast below is
            // bound the same way.
            c.Bind<ui::GenericDialogWindow, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/GenericDialogWindow"))
                .AsSingle()
                .NonLazy();
            c.Bind<ui::FastMessageWindow, platform::di::IInitializable, platform::di::IDisposable>()
                .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/FastMessageWindow"))
                .AsSingle()
                .NonLazy();
        });
        auto& bus = project->Bus();
        gameState.state = save::GameState::Menu;
        // The subscriptions are made before SignIn, so signals from the start-up are recorded too.
        // The signal is a pointer and its list may also be missing: both give -1, whereas an empty
        // list gives 0 and three messages give 3.
        tokens.push_back(bus.Subscribe<online::ChatUpdatedSignalPtr>([this](const online::ChatUpdatedSignalPtr& s) {
            updates.push_back(s && s->Messages ? static_cast<int>(s->Messages->size()) : -1);
        }));
        tokens.push_back(bus.Subscribe<meta::PushEnergyToStorageSignal>(
            [this](const meta::PushEnergyToStorageSignal& s) { grants.push_back(s); }));
        tokens.push_back(bus.Subscribe<fx::UIAudioPlaySignal>(
            [this](const fx::UIAudioPlaySignal& s) { sounds.push_back(s.AudioClip); }));
        tokens.push_back(
            bus.Subscribe<online::ChatMessageUpdatedSignal>([this](const online::ChatMessageUpdatedSignal& s) {
                // Batches are joined into one list, so the limits between two signals are not
                // kept.
                for (const auto& m : s.NewMessages) chat.push_back(m);
            }));

        // SignIn creates the network and backend managers, and the services below take a reference
        // to the latter.
        SignIn();
        time = std::make_unique<online::NetworkTimeManager>(bus, nullptr, &saves, *manager);
        time->Initialize();
        // The message times made by ServerNow come from this clock, so nothing goes on until the
        // server has answered for it.
        ASSERT_TRUE(FramesUntil([&] { return time->IsTrustedTime(); }));
        // The order of construction follows the arguments: the clan service takes the clock, and
        // the help service takes the clock, the clans and the coins.
        clans = std::make_unique<online::ClansManager>(*async, bus, mySettings, saves, networkState, *manager, nullptr,
                                                       &lives, nullptr, &analytics.Group(), time.get());
        coins = std::make_unique<meta::CoinManager>(bus, saves, economy);
        help = std::make_unique<online::HelpManager>(saves, *time, &cheats, bus, &lives, *clans, coins.get(), &economy,
                                                     &analytics.Group());
        names.emplace(std::vector<online::RandomNames>{});
        profile.emplace(*names, saves, bus, *async, nullptr, *manager);
        // Initialising waits until all three objects exist, as they talk to each other over the
        // shared bus and through the references just given.
        coins->Initialize();
        clans->Initialize();
        help->Initialize();

        // The scene container is a child of the project container, so the view can also resolve
        // what was bound there, such as the dialog and the toast. The services are bound here
        // because they were made after the project container had been built.
        scene = std::make_unique<DiContainer>(project.get());
        DiContainer& s = *scene;
        s.Bind<online::ClansManager>().FromInstance(*clans);
        s.Bind<online::HelpManager>().FromInstance(*help);
        s.Bind<online::INetworkTimeManager>().FromInstance(*time);
        s.Bind<online::IProfileManager>().FromInstance(*profile);
        s.Bind<meta::ICoinManager>().FromInstance(*coins);
        s.Bind<meta::IEnergyStorageManager>().FromInstance(storage);
        s.BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        ui::MenuWindowManagerInstallerSettings menuWindows;
        // Templates are named by path. The four entry templates each feed one pool, and
        // ThePoolsStartWithOneEntryEach... relies on every one of them being set.
        menuWindows.ChatInputWindow = "ui/windows/clans/ChatInputWindow";
        menuWindows.ServiceMessageItem = "ui/windows/clans/chat/ServiceMessageItem";
        menuWindows.TextMessageItem = "ui/windows/clans/chat/TextMessageItem";
        menuWindows.NeedHelpMessageItem = "ui/windows/clans/chat/NeedHelpMessageItem";
        menuWindows.RequestEnterMessageItem = "ui/windows/clans/chat/RequestEnterMessageItem";
        s.Install<ui::MenuWindowManagerInstaller>(menuWindows);
        // The parent is given as a function that reads `chatParent` when the view is made. NonLazy
        // makes that happen during Build, with no Resolve needed.
        s.Bind<ui::MainMenuChatView, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/MainMenuChatView"))
            .UnderTransform([this](DiContainer&) { return chatParent; })
            .AsSingle()
            .NonLazy();
        s.Build();
        Frame();
    }

    // The language is fixed to EN where the system is created, so the texts the tests expect are
    // those of en.json.
    static std::vector<app::LocalizationSystem::LocalizationAssetParams> Languages() {
        std::vector<app::LocalizationSystem::LocalizationAssetParams> assets(2);
        assets[0].Asset = app::LocalizationAsset::LoadFile(test_support::ContentDir() / "texts" / "en.json");
        assets[1].Asset = app::LocalizationAsset::LoadFile(test_support::ContentDir() / "texts" / "ru.json");
        return assets;
    }

    void SignIn() {
        // Authentication is a routine on the runner and moves on only while frames run. The
        // managers do not exist yet at this point, which is one reason why Frame checks them for
        // null.
        platform::routines::StartRoutine(*runner, online::BrainCloudInitializer::Authenticate());
        ASSERT_TRUE(FramesUntil([] { return online::BrainCloudInitializer::IsAuthenticated; }));
        online::UrlSettings urls;
        urls.UrlGcdnPackServer = server->BaseUrl() + "/cdn/";
        network =
            std::make_unique<online::NetworkManager>(*async, nullptr, nullptr, project->Bus(), urls, &reachability);
        manager =
            std::make_unique<online::BackendManager>(project->Bus(), async, nullptr, saves, urls, nullptr, nullptr,
                                                     *network, &analytics.Group(), prefs.get(), credentials.get());
        manager->Initialize();
        // No frame lies between Initialize and this check: with the sign-in already done, the
        // manager's promise must be settled on return.
        ASSERT_TRUE(manager->CurrentPromise().IsResolved());
        Settle();
    }

    // ---- frames ----
    void Frame(float dt = kDefaultDt) {
        // The engine steps first, then the services that no container ticks get their turn. The
        // null checks let the same function serve during Start, while they come into being one
        // after another. LateTick follows the ticks of all three.
        Step(1, dt);
        if (network) network->Tick();
        if (manager) manager->Tick();
        if (time) time->Tick();
        if (network) network->LateTick();
    }
    // The server answers on its own threads: generous for a loaded machine.
    template <class Done>
    bool FramesUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        // The limit is real time, not a number of frames, because the server's threads do not
        // follow the game's clock.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first frame, so a state that already holds costs no
        // frame and no game time.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asking once more lets a result count that came with the last frame before the deadline.
        // The condition may therefore run twice in a row and should have no side effects.
        return done();
    }
    // Frames until the calls under way have been answered.
    void Settle() {
        // This is a fixed span and not a check: 20 frames with 2 ms of sleep each give the server
        // at least 40 ms, and the game's clock moves on by 20 frames.
        for (int i = 0; i < 20; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    template <class P>
    bool Await(const P& promise) {
        // True means the promise is no longer pending, which includes a failure. Callers check
        // IsResolved separately.
        return FramesUntil([&] { return !promise.IsPending(); });
    }
    // Frames until the view's pass is over and the calls it made, and what
    // the server still had on its way, have been answered with no new pass.
    bool PassEnds() {
        // An answer that arrives during Settle can start a new pass, and then the next round waits
        // for that one too. After five rounds without rest the result is false, the same as for a
        // pass that never ends.
        for (int round = 0; round < 5; ++round) {
            if (!FramesUntil([&] { return !View().IsSpawning(); })) return false;
            Settle();
            if (!View().IsSpawning()) return true;
        }
        return false;
    }
    // The game time of `seconds` in whole frames.
    void FramesFor(float seconds) {
        // Adding one half rounds to the nearest frame. With a step of 0.02 s, 2.1 s is 105 frames,
        // but a float quotient slightly below 105 would be cut to 104 without it.
        const int frames = static_cast<int>(seconds / kDefaultDt + 0.5f);
        for (int i = 0; i < frames; ++i) Frame();
    }

    // ---- players and their clan ----
    static json Summary() {
        return {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0}, {"description", ""}};
    }
    static std::string Found(BackendPlayer& player, const std::string& name, bool open,
                             json attributes = json::object()) {
        // The group id is taken from the script's reply by conversion to a string, so a reply that
        // holds no string there throws at this line.
        return player.Script("team/team_create", {{"name", name},
                                                  {"isOpenGroup", open},
                                                  {"summaryData", Summary()},
                                                  {"ownerAttributes", attributes}})["data"]["groupId"];
    }
    static void JoinOpen(BackendPlayer& player, const std::string& group, json attributes = json::object()) {
        // In an open clan the player becomes a member at once. The script is also used on a closed
        // clan, where it leaves a request for the owner to answer.
        player.Script("team/team_join",
                      {{"groupId", group}, {"profileId", player.profileId}, {"jsonAttributes", attributes}});
    }
    static void Named(BackendPlayer& player, const std::string& name) {
        player.Call("playerstate/update_name", {{"playerName", name}});
    }
    // A post of `player` to the clan's channel; its message id.
    static std::string Post(BackendPlayer& player, const std::string& group, const json& rich,
                            const std::string& text = "") {
        // The structured part and the plain text travel side by side. Service lines and help
        // requests use `rich` alone, and Say adds the words in `text`.
        return player.Call("chat/post",
                           {{"channelId", "gr:" + group}, {"content", {{"rich", rich}, {"text", text}}}})["msgId"];
    }
    static std::string Say(BackendPlayer& player, const std::string& group, const std::string& text) {
        return Post(player, group, {{"messageType", 1}}, text);
    }
    static std::string AskHelp(BackendPlayer& player, const std::string& group) {
        return Post(player, group, {{"messageType", 2}, {"helpCount", 0}, {"fromUsers", json::array()}});
    }
    static void Give(BackendPlayer& giver, const std::string& group, const std::string& id) {
        // The giver signs the call and is also named in it, so the player must have signed in for
        // profileId to be set.
        giver.Script("chat/chat_help_give",
                     {{"channelId", "gr:" + group}, {"messageId", id}, {"fromUserId", giver.profileId}});
    }
    // `owner` (named `ownerName`) founds an open clan that `mates` join
    // (named "Mate0", ...); `before` runs; then the device starts and joins it,
    // and the history it brings has been shown.
    std::string JoinNewClan(BackendPlayer& owner, const std::string& ownerName, std::vector<BackendPlayer*> mates = {},
                            const std::function<void(const std::string&)>& before = {},
                            online::ClansManager::Settings mySettings = {}) {
        owner.SignInAnonymous();
        Named(owner, ownerName);
        // The clan's name is derived from the owner's: "Owner" founds "Owners". The name is also
        // given as a member attribute, since the account name set above is a separate value.
        const std::string group = Found(owner, ownerName + "s", true, {{"name", ownerName}});
        for (std::size_t i = 0; i < mates.size(); ++i) {
            mates[i]->SignInAnonymous();
            Named(*mates[i], "Mate" + std::to_string(i));
            JoinOpen(*mates[i], group, {{"name", "Mate" + std::to_string(i)}});
        }
        // At this point the clan is complete but the device has not started, so whatever `before`
        // posts reaches the device as history and not as a live message.
        if (before) before(group);
        Start(mySettings);
        // These checks are EXPECT and not ASSERT because GoogleTest's fatal assertions need a
        // function that returns void, and this one returns the group id.
        EXPECT_TRUE(FramesUntil([&] { return clans->_currentState() == online::EClansState::OutClan; }));
        auto join = clans->JoinTeam(group);
        EXPECT_TRUE(Await(join));
        EXPECT_TRUE(join.IsResolved());
        EXPECT_TRUE(PassEnds());
        return group;
    }
    // Valid only after Start has signed in, as it reads the backend manager.
    const std::string& Me() { return manager->AuthDescription.userDescription.id; }
    std::string Channel() { return clans->IsTeam() ? clans->GetTeam()->chat_id : std::string(); }

    // ---- messages made here, for what the server cannot send ----
    // The server clock now, as the messages' times are kept.
    core::DateTime ServerNow() const {
        // The network clock counts its seconds from 1900 while sys_time counts from 1970, so the
        // distance between the two is taken off first. The cast then cuts the fraction down to
        // whole milliseconds.
        const std::chrono::duration<double> since1970(time->GetTotalSeconds() -
                                                      online::NetworkTimeManager::kSecondsFrom1900To1970);
        return std::chrono::time_point_cast<std::chrono::milliseconds>(
            std::chrono::sys_time<std::chrono::duration<double>>(since1970));
    }
    online::ChatMessageUtilM Info(const std::string& id, online::EChatMessageType type,
                                  std::chrono::milliseconds age = {}, std::string channel = {}) {
        online::ChatMessageUtilM info;
        // An empty channel stands for the device's own clan. Outside a clan that is empty too, as
        // in the pool test, where the messages never pass through the clan service.
        info.channel_id = channel.empty() ? Channel() : std::move(channel);
        info.id = id;
        info.type = type;
        // An age of 58 s puts the creation 58 s before the server's present time. The clock has to
        // exist, so messages can only be made after Start.
        info.created_at = ServerNow() - age;
        return info;
    }
    std::shared_ptr<const online::IChatMessageDescription> Text(const std::string& id, const std::string& text,
                                                                online::ChatMessageUtilU author = {"mate", "Mate", ""},
                                                                std::chrono::milliseconds age = {},
                                                                std::string channel = {}) {
        return std::make_shared<const online::ChatMessageText>(
            Info(id, online::EChatMessageType::Text, age, std::move(channel)), std::move(author), text);
    }
    std::shared_ptr<const online::ChatMessageHelp> Help(const std::string& id, int count,
                                                        online::ChatMessageUtilU author = {"mate", "Mate", ""},
                                                        std::vector<std::string> givers = {},
                                                        std::chrono::milliseconds age = {}) {
        // The count and the list of givers are passed on as given and not matched with each other,
        // so a test that needs them to agree must set both.
        return std::make_shared<const online::ChatMessageHelp>(Info(id, online::EChatMessageType::RequestHelp, age),
                                                               std::move(author), count, 0, std::move(givers));
    }
    void Announce(std::vector<std::shared_ptr<const online::IChatMessageDescription>> messages) {
        // This is the same signal the fixture listens to, so announced messages also end up in
        // `chat`. The server never hears of them.
        project->Bus().Fire(online::ChatMessageUpdatedSignal{std::move(messages)});
    }

    // ---- the view ----
    ui::MainMenuChatView& View() { return scene->Resolve<ui::MainMenuChatView>(); }
    std::vector<ui::MessageItem*> Entries() { return View().Entries(); }
    template <class T>
    std::vector<T*> EntriesOf() {
        // The cast filters by the entry's class and keeps the order in which the view lists them,
        // which is why the last element is the last one shown of its kind.
        std::vector<T*> found;
        for (ui::MessageItem* entry : Entries()) {
            if (auto* typed = dynamic_cast<T*>(entry)) found.push_back(typed);
        }
        return found;
    }
    ui::MessageItem* EntryOf(const std::string& messageId) {
        // An entry without a message is passed over, so the search can run at any moment, also
        // between frames while the view is still at work.
        for (ui::MessageItem* entry : Entries()) {
            if (entry->GetMessage() != nullptr && entry->GetMessage()->Message().id == messageId) return entry;
        }
        return nullptr;
    }
    // The ids of the shown messages, in the list's order.
    std::vector<std::string> ShownIds() {
        std::vector<std::string> ids;
        for (ui::MessageItem* entry : Entries()) ids.push_back(entry->GetMessage()->Message().id);
        return ids;
    }
    SceneObject& ViewPart(const std::string& path) {
        SceneObject* found = View().gameObject().Find(path);
        // A missing part throws with its path, which names the wrong template or typing error in
        // the test's output.
        if (found == nullptr) throw std::runtime_error("no part " + path);
        return *found;
    }
    ui::UIButton2022& AskButton() { return *ViewPart("Buttons/RequestHelp").GetComponent<ui::UIButton2022>(); }
    ui::UIButton2022& WriteButton() { return *ViewPart("Buttons/NewMessage").GetComponent<ui::UIButton2022>(); }
    static std::string TextAt(platform::engine::Component& owner, const std::string& path) {
        SceneObject* found = owner.gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error("no text at " + path);
        return found->GetComponent<platform::ui::Text>()->text();
    }
    static bool Shows(platform::engine::Component& owner, const std::string& path) {
        SceneObject* found = owner.gameObject().Find(path);
        // Active in the hierarchy means that the parents are active too, so a part of a hidden
        // view does not count as shown. A path that does not exist gives false as well.
        return found != nullptr && found->activeInHierarchy();
    }
    static bool Press(ui::UIButton2022& button) { return button.ToolkitButton()->Press(); }
    ui::GenericDialogWindow& Dialog() { return project->Resolve<ui::GenericDialogWindow>(); }
    ui::FastMessageWindow& Toast() { return project->Resolve<ui::FastMessageWindow>(); }
    // The toast's line while it is on screen, else empty.
    std::string ToastText() {
        ui::FastMessageWindow& toast = Toast();
        // The window object is kept between toasts, so its text alone would not tell whether a
        // message is on screen now.
        return toast.gameObject().activeSelf() ? TextAt(toast, "Window/Message") : std::string();
    }
    // The channel's messages as the server keeps them, oldest first.
    json ServerChat(BackendPlayer& member, const std::string& group) {
        // One call returns at most 100 messages, which also bounds what ServerCount can find.
        return member.Call("chat/get_recent", {{"channelId", "gr:" + group}, {"maxReturn", 100}})["messages"];
    }
    int ServerCount(BackendPlayer& member, const std::string& group, int messageType) {
        int count = 0;
        for (const json& m : ServerChat(member, group)) {
            // The comparison adds 1 or 0. A message without a messageType reads as -1 and matches
            // none of the types posted here.
            count += m["content"]["rich"].value("messageType", -1) == messageType;
        }
        return count;
    }
    template <class TPool>
    TPool& PoolOf() {
        return scene->Resolve<TPool>();
    }

    core::BaseLogHandler logHandler;
    // The log system uses the handler declared above it. Members are destroyed in reverse order,
    // so the handler outlives it.
    std::optional<core::LogSystem> logSystem;
    std::unique_ptr<test_support::BackendServerFixture> server;
    platform::routines::RoutineRunner* runner = nullptr;
    app::AsyncManager* async = nullptr;
    ChatReachability reachability;
    ChatNetwork networkState;
    test_support::FixedLives lives{0, 2, "energy"};
    ChatLifeStorage storage;
    ChatEconomy economy;
    // The help service takes a cheat system, and this one drops whatever it registers.
    struct NoCheats final : devtools::ICheatSystem {
        void RegisterCheat(devtools::Cheat) override {}
        void UnregisterCheat(std::string_view) override {}
    } cheats;
    test_support::ProfileSaveManager saves;
    test_support::AnalyticsWire analytics;
    std::unique_ptr<platform::storage::PreferenceStore> prefs;
    std::unique_ptr<platform::storage::CredentialStore> credentials;
    std::optional<app::LocalizationSystem> localization;
    // The services are pointers because Start creates them one by one with arguments that exist
    // only then, and TearDown has to choose when each of them goes.
    std::unique_ptr<online::NetworkManager> network;
    std::unique_ptr<online::BackendManager> manager;
    std::unique_ptr<online::NetworkTimeManager> time;
    std::unique_ptr<online::ClansManager> clans;
    std::unique_ptr<meta::CoinManager> coins;
    std::unique_ptr<online::HelpManager> help;
    std::optional<online::RandomNameBuilder> names;
    std::optional<online::ProfileManager> profile;
    ui::UISubCanvas* subCanvas = nullptr;
    SceneObject* chatParent = nullptr;
    // Each token stands for one subscription whose handler captures the fixture, so TearDown
    // clears them before the members they write to are gone.
    std::vector<platform::signals::SubscriptionToken> tokens;
    // What was announced: per ChatUpdatedSignal its entry count (-1 without a list).
    std::vector<int> updates;
    std::vector<meta::PushEnergyToStorageSignal> grants;
    // Kept in the order of playing, so the last element is the latest sound. A test may read it
    // only after something has been played.
    std::vector<fx::AudioUIHandler::EUIAudioClip> sounds;
    std::vector<std::shared_ptr<const online::IChatMessageDescription>> chat;
};

}  // namespace chat_test
