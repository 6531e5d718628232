/*
 * Sets up the leaderboard page with scripted services, so that a test decides when each backend
 * answer arrives and what it holds. A request made by the page becomes a pending promise in an
 * Asked queue, and the test settles it with Answer or Fail and then steps frames until the rows
 * are placed. The expected order is Build, then Open, which shows the page, then answers followed
 * by Fill. Build joins the scripted services to the project's signal bus, through which a change
 * of scope reaches the page. The fixture keeps the services, profile and backend as members, and
 * the containers refer to them, so they must outlive both containers.
 */
#pragma once
// The menu's leaderboard page from its shipped templates, made by its
// sub-container installer as the tabs installer makes it, on a 1080x1920
// screen under the menu sub-canvas's "Tabs": a project container with the
// window framework, the real backend facade and profile (never signed in:
// the test writes the player's ids), a network state the test sets, and
// community services whose answers the test gives one by one.

#include "app/async/AsyncManager.h"
#include "app/input/SwipeSignals.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioSignals.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/INetworkManager.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/RandomNameBuilder.h"
#include "online/community/SocialSignals.h"
#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/promise/Promise.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/WindowFixture.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/leaderboard/FacebookList.h"
#include "ui/menu/leaderboard/ILeaderboardServices.h"
#include "ui/menu/leaderboard/LeaderboardComponents.h"
#include "ui/menu/leaderboard/LeaderboardTeamButton.h"
#include "ui/menu/leaderboard/LeaderboardWindow.h"
#include "ui/menu/leaderboard/LeaderboardWindowInstaller.h"
#include "ui/menu/leaderboard/TeamsList.h"
#include "ui/menu/leaderboard/UsersList.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/menu/clans/ClanInfoWindow.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui_test {

using online::ELeaderboardType;
using online::LeaderBoardGroupDescription;
using online::LeaderBoardGroupEntry;
using online::LeaderBoardPlayerDescription;
using online::LeaderBoardPlayerEntry;
using platform::promise::Promise;

// The promises of one kind of request, oldest first; the test settles them.
template <class T>
struct Asked {
    // Keeps a copy of the promise it hands out; both stand for the same request, so settling the
    // kept one later reaches whoever asked.
    Promise<T> Ask() {
        Promise<T> promise;
        pending.push_back(promise);
        ++count;
        return promise;
    }
    // Settles the oldest request still open. It is taken off the queue before it is resolved,
    // because resolving can make the page ask again, and a new request must not be mixed up with
    // the one being answered. The fatal assertion leaves this function alone, not the test that
    // called it.
    void Answer(T value) {
        ASSERT_FALSE(pending.empty()) << "nothing was asked";
        Promise<T> promise = pending.front();
        pending.pop_front();
        promise.Resolve(std::move(value));
    }
    // Like Answer, but rejects the oldest request with a runtime_error carrying the given text, as
    // a way to play a backend that fails.
    void Fail(const std::string& why = "backend down") {
        ASSERT_FALSE(pending.empty()) << "nothing was asked";
        Promise<T> promise = pending.front();
        pending.pop_front();
        promise.Reject(std::make_exception_ptr(std::runtime_error(why)));
    }
    std::deque<Promise<T>> pending;
    // Counts the requests ever made and does not go down when one is settled, so a test can tell
    // "not asked again" from "asked and already answered".
    int count = 0;
};

// Stands in for the page's services. Each board request has its own queue per scope, so a test can
// leave one scope's answer open while it settles the other's, which is how the late-answer test
// makes its race.
class ScriptedLeaderboards final : public ui::ILeaderboardServices {
public:
    std::int32_t GetUnlockLevel() const override { return unlockLevel; }
    std::string GetCountryCode() const override { return country; }
    ELeaderboardType GetLeaderboardType() const override { return type; }
    // Fires the signal even when the value is the same as before. The bus is null until Build sets
    // it; a test that wants to start in another scope writes the type field before Build and
    // causes no reload.
    void SetLeaderboardType(ELeaderboardType value) override {
        type = value;
        if (bus != nullptr) bus->Fire(online::LeaderboardUpdatedSignal{});
    }
    Promise<LeaderBoardPlayerDescription> GetLeaderUserForWorld() override { return worldUsers.Ask(); }
    Promise<LeaderBoardPlayerDescription> GetLeaderUserForCountry() override { return countryUsers.Ask(); }
    Promise<LeaderBoardPlayerDescription> GetMyScoreForWorld() override { return worldMine.Ask(); }
    Promise<LeaderBoardPlayerDescription> GetMyScoreForCountry() override { return countryMine.Ask(); }
    Promise<LeaderBoardGroupDescription> GetLeaderTeamForWorld() override { return worldTeams.Ask(); }
    Promise<LeaderBoardGroupDescription> GetLeaderTeamForCountry() override { return countryTeams.Ask(); }
    // Team requests share one queue whatever the id, so the ids are kept in teamsAsked in the
    // order of asking.
    Promise<online::TeamDescription> GetTeamById(const std::string& teamId) override {
        teamsAsked.push_back(teamId);
        return teams.Ask();
    }
    bool IsFacebookLogged() const override { return facebookLogged; }

    // Picks the queue by scope for tests that run in both. Anything other than World is taken as
    // Country, here and in the two functions below.
    Asked<LeaderBoardPlayerDescription>& Users(ELeaderboardType scope) {
        return scope == ELeaderboardType::World ? worldUsers : countryUsers;
    }
    Asked<LeaderBoardPlayerDescription>& Mine(ELeaderboardType scope) {
        return scope == ELeaderboardType::World ? worldMine : countryMine;
    }
    Asked<LeaderBoardGroupDescription>& Teams(ELeaderboardType scope) {
        return scope == ELeaderboardType::World ? worldTeams : countryTeams;
    }

    // Lower than the level 60 the fixture writes into the profile.
    std::int32_t unlockLevel = 50;
    std::string country = "FR";
    ELeaderboardType type = ELeaderboardType::World;
    bool facebookLogged = false;
    // Not owned: it points at the project container's bus and is set in Build.
    platform::signals::SignalBus* bus = nullptr;
    Asked<LeaderBoardPlayerDescription> worldUsers, countryUsers, worldMine, countryMine;
    Asked<LeaderBoardGroupDescription> worldTeams, countryTeams;
    Asked<online::TeamDescription> teams;
    std::vector<std::string> teamsAsked;
};

class SetNetwork final : public online::INetworkManager {
public:
    bool IsNetworkAviability() const override { return online; }
    // Read at each call, so a test can change the network state while the page is open.
    bool online = true;
};

// Keys answer themselves, "{0}" keys their arguments after a colon; KeyExists
// only for the keys a test gives a text.
class LeaderboardTexts final : public core::ILocalizationSystem {
public:
    // A key without a given text comes back unchanged, which lets the tests compare a label with
    // its key, such as "ui.tabs.leaderboard.no_local_teams".
    std::string _(std::string_view key) const override {
        auto it = texts.find(std::string(key));
        return it != texts.end() ? it->second : std::string(key);
    }
    // Does not look into texts: the key "k" with the arguments "a" and "b" gives "k:a:b", so a
    // test sees both which key was used and what was passed to it.
    std::string _(std::string_view key, std::span<const std::string> args) const override {
        std::string text(key);
        for (const std::string& arg : args) text += ":" + arg;
        return text;
    }
    bool KeyExists(std::string_view key) const override { return texts.count(std::string(key)) != 0; }
    std::map<std::string, std::string> texts;
};

// Level and medals follow from the rank, so a row can be checked without spelling them out: rank
// 40 gives level 60 and 80 medals. The id is copied, not moved, because an empty name is made from
// it, as in "Player p3".
inline LeaderBoardPlayerEntry Player(std::string id, int rank, std::string name = {}) {
    LeaderBoardPlayerEntry entry;
    entry.user_id = id;
    entry.rank = rank;
    entry.level = 100 - rank;
    entry.medals = rank * 2;
    entry.name = name.empty() ? "Player " + id : std::move(name);
    return entry;
}

// The default id makes this a board that exists even when entries is empty. As an answer to an
// own-score request, that means the player has no entry.
inline LeaderBoardPlayerDescription PlayerBoard(std::vector<LeaderBoardPlayerEntry> entries, std::string id = "2_player_world") {
    LeaderBoardPlayerDescription board;
    board.board_id = std::move(id);
    board.entries = std::move(entries);
    return board;
}

// Carries a score and no rank, since the clans board numbers its rows by itself.
inline LeaderBoardGroupEntry Clan(std::string id, int score, std::string name = {}) {
    return LeaderBoardGroupEntry{id, score, name.empty() ? "Clan " + id : std::move(name)};
}

// An empty list with an id is an existing board without clans. For a missing board a test uses a
// default LeaderBoardGroupDescription instead, because the page treats the two differently.
inline LeaderBoardGroupDescription ClanBoard(std::vector<LeaderBoardGroupEntry> entries, std::string id = "group_world") {
    LeaderBoardGroupDescription board;
    board.board_id = std::move(id);
    board.entries = std::move(entries);
    return board;
}

// Holds everything the page needs and the helpers to drive it. Setup is split in two: the
// constructor makes the services and the canvas, and Build makes the containers, so a test can
// still change the scripted services between the two.
class LeaderboardFixture : public WindowFixture {
protected:
    LeaderboardFixture() {
        host().SetScreenSize(1080, 1920);
        host().Application().streamingAssetsPath = test_support::ContentDir();
        // Component types are registered first, ahead of the objects this constructor creates and
        // of the templates the installer loads in Build.
        platform::di::RegisterContextComponents(host().Components());
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterLeaderboardComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Trace,
                          core::ELogType::Info, logHandler);
        async = &SceneObject::Create("Async").AddComponent<app::AsyncManager>();
        platform::engine::Object::DontDestroyOnLoad(&async->gameObject());
        // The network and backend objects get this bus, which is separate from the project's.
        // Signals fired by a test on the project's bus do not pass through it.
        servicesBus.DeclareSignal<online::NetworkErrorSignal>();
        servicesBus.DeclareSignal<online::NetworkForceCheckSignal>();
        saves.profile.SetCurrentLevel(60);
        // The order of the next steps is fixed: the backend takes the network object, and the
        // profile manager takes the names and the backend, so each must exist before it is passed
        // on.
        network.emplace(*async, nullptr, nullptr, servicesBus, urls, nullptr);
        backend.emplace(servicesBus, async, &*logSystem, saves, urls, nullptr, nullptr, *network, nullptr);
        // The id "me" and the team "our-clan" are what the tests put into a board to get the
        // player's own row or clan. The name contains markup on purpose.
        backend->AuthDescription.userDescription.id = "me";
        backend->AuthDescription.userDescription.team_id = "our-clan";
        backend->AuthDescription.userDescription.name = "Me <b>bold</b>";
        backend->AuthDescription.userDescription.last_level = 60;
        backend->AuthDescription.userDescription.medal_count = 7;
        // Set by hand in place of a sign-in, together with the user fields above.
        backend->IsAuthenticated = true;
        names.emplace(std::vector<online::RandomNames>{});
        profile.emplace(*names, saves, servicesBus, *async, &*logSystem, *backend);

        // The canvas and its "Tabs" child have to stand before Build, which binds the sub-canvas
        // for the page to be placed under.
        SceneObject& canvas = SceneObject::Create("MenuCanvas");
        canvas.AddComponent<platform::ui::Canvas>();
        canvas.AddComponent<platform::ui::RectTransform>();
        subCanvas = &canvas.AddComponent<ui::UISubCanvas>();
        SceneObject& tabs = SceneObject::Create("Tabs");
        tabs.SetParent(&canvas, false);
        tabs.AddComponent<platform::ui::RectTransform>().SetFullStretch();
    }
    // The scene container goes first, while the services it refers to are still alive: members are
    // destroyed after this body has run. The check covers a test that built nothing or has
    // disposed of the container already.
    ~LeaderboardFixture() override {
        if (scene != nullptr && !scene->IsDisposed()) scene->Dispose();
        DestroyScenes();
    }

    // Makes the project container with the shared services and signals, then the scene container
    // as its child with the window managers and the page. Test changes that must be in place when
    // the page is made, such as the starting scope, belong before this call.
    void Build() {
        BuildProject([this](DiContainer& c) {
            c.DeclareSignal<ui::TabWindowOpenedSignal>();
            c.DeclareSignal<online::LeaderboardUpdatedSignal>();
            c.DeclareSignal<online::SocialSystemLoginChangedSignal>();
            c.DeclareSignal<online::FacebookLoginChangedSignal>();
            c.DeclareSignal<online::NetworkStatusChangedSignal>();
            c.DeclareSignal<online::ServerApiLoadedSignal>();
            c.DeclareSignal<fx::UIAudioPlaySignal>();
            c.DeclareSignal<app::InputSwipeSignal>();
            c.Bind<core::ILocalizationSystem>().FromInstance(texts);
            c.Bind<core::LogSystem>().FromInstance(*logSystem);
            c.Bind<save::ISaveManager>().FromInstance(saves);
            c.Bind<app::AsyncManager>().FromInstance(*async);
            c.Bind<online::BackendManager>().FromInstance(*backend);
            c.Bind<online::ProfileManager>().FromInstance(*profile);
            c.Bind<online::INetworkManager>().FromInstance(networkState);
            c.Bind<ui::UISubCanvas>().FromInstance(*subCanvas);
        });
        auto& bus = project->Bus();
        // Possible only now, since the bus belongs to the project container just built. It is set
        // before the scene is built, so the page meets services that can already announce a
        // change.
        services.bus = &bus;
        // Subscribed before the scene container is built, so announcements made while the page is
        // being created are recorded as well.
        tokens.push_back(bus.Subscribe<ui::TabWindowOpenedSignal>(
            [this](const ui::TabWindowOpenedSignal& s) { announced.push_back(s.Tab); }));
        tokens.push_back(bus.Subscribe<fx::UIAudioPlaySignal>([this](const fx::UIAudioPlaySignal& s) { sounds.push_back(s.AudioClip); }));
        scene = std::make_unique<DiContainer>(project.get());
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        BindWindow<ui::ClanInfoWindow>(*scene, "ClanInfoWindow", true);
        // NonLazy has the page made during scene->Build() and not at the first Resolve. The cast
        // passes the services under their interface type, as the installer's argument, and not as
        // the scripted class.
        scene->Bind<ui::LeaderboardWindow>()
            .FromSubContainerInstaller<ui::LeaderboardWindowInstaller>(
                ui::LeaderboardWindowInstaller::Layouts{"ui/menu/LeaderboardWindow", "ui/menu/LeaderboardUserItem",
                                                        "ui/menu/LeaderboardTeamItem"},
                static_cast<ui::ILeaderboardServices*>(&services))
            .AsSingle()
            .NonLazy();
        scene->Build();
        Step();
    }

    ui::LeaderboardWindow& Page() { return scene->Resolve<ui::LeaderboardWindow>(); }
    ui::TabsManager& Tabs() { return scene->Resolve<ui::TabsManager>(); }
    ui::MenuWindowManager& Menu() { return scene->Resolve<ui::MenuWindowManager>(); }
    // Looks below the page's own object and throws with the path when nothing is there, so a
    // renamed template part fails with a readable message.
    SceneObject& Part(const std::string& path) {
        SceneObject* found = Page().gameObject().Find(path);
        if (found == nullptr) throw std::runtime_error("no part " + path);
        return *found;
    }
    // Throws when the object exists but lacks the component, which keeps that case apart from a
    // missing path.
    template <class T>
    T& Get(const std::string& path) {
        T* component = Part(path).GetComponent<T>();
        if (component == nullptr) throw std::runtime_error("no component at " + path);
        return *component;
    }
    std::string TextOf(const std::string& path) { return Get<platform::ui::Text>(path).text(); }
    // Gives back the button's own result, which the tests assert so that a press without effect is
    // not mistaken for a page that did nothing.
    bool Press(const std::string& path) { return Get<platform::ui::Button>(path).Press(); }
    ui::UsersList& Users() { return Get<ui::UsersList>("Content/Content/UsersList"); }
    ui::TeamsList& Clans() { return Get<ui::TeamsList>("Content/Content/TeamsList"); }
    ui::FacebookList& Friends() { return Get<ui::FacebookList>("Content/Content/FacebookList"); }
    ui::LeaderboardTeamButton& InfoButton() { return Get<ui::LeaderboardTeamButton>("ClanInfo"); }
    bool LoadingShows() { return Part("Loading").activeSelf(); }

    // Shows the page and lets its announcement activate the current board.
    void Open() {
        // The boards wait for the tab's announcement before they load, so the quarter of a second
        // is part of opening: after it the first request is pending.
        Tabs().Show<ui::LeaderboardWindow>();
        StepSeconds(0.25f);
    }
    // Frames until a fill routine has placed everything.
    void Fill() { Step(12); }

    // Takes any component on the row, so player rows and clan rows share it. The child must exist
    // and carry a Text.
    static std::string RowText(platform::engine::Component& row, const std::string& child) {
        return row.gameObject().Find(child)->GetComponent<platform::ui::Text>()->text();
    }
    // Reads the Image on the row's own object, which is the one that carries the own-row tint.
    static platform::engine::Color RowColor(platform::engine::Component& row) {
        return row.gameObject().GetComponent<platform::ui::Image>()->color();
    }

    core::BaseLogHandler logHandler;
    // Optional, like the other services below, because they are built in the constructor's body
    // from objects that do not exist while members are initialised. They are declared in the order
    // they depend on each other, so destruction runs from the profile manager back to the log
    // system.
    std::optional<core::LogSystem> logSystem;
    LeaderboardTexts texts;
    test_support::ProfileSaveManager saves;
    // Not owned: the component lives on the "Async" scene object made in the constructor.
    app::AsyncManager* async = nullptr;
    platform::signals::SignalBus servicesBus;
    online::UrlSettings urls;
    std::optional<online::NetworkManager> network;
    std::optional<online::BackendManager> backend;
    std::optional<online::RandomNameBuilder> names;
    std::optional<online::ProfileManager> profile;
    SetNetwork networkState;
    ScriptedLeaderboards services;
    ui::UISubCanvas* subCanvas = nullptr;
    // The tabs announced on the project's bus, in order, from Build on; sounds keeps the interface
    // clips in the same way.
    std::vector<ui::ETabType> announced;
    std::vector<fx::AudioUIHandler::EUIAudioClip> sounds;
    // Declared last and so destroyed first, before the two lists that the subscribed handlers
    // write to.
    std::vector<platform::signals::SubscriptionToken> tokens;
};

}  // namespace ui_test
