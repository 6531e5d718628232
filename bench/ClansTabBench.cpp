// The clans page of the bottom tabs from its shipped templates, installed by
// ClansTabWindowInstaller for a device in a clan of 50 members on the
// in-process local server (the network reads as failed once the clan is
// loaded, so nothing a timed step starts reaches the server):
// - a frame of the clan list's fill of five entries once the pool holds
//   them (each fill's first step untimed): under 100 us, no allocation;
// - the member list of 50 rebuilt (every entry back to the pool, 50 spawned
//   and filled): under 2 ms;
// - the page's show through the tabs manager, from the call through the
//   frames of its fade until it announces its opening: under 1 ms (the
//   hide between shows untimed).

#include "BenchAllocations.h"
#include "FacadeWorld.h"

#include "analytics/AnalyticsUserSignals.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/community/IProfileManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "app/text/LocalizationAsset.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/community/ClansManager.h"
#include "online/community/ClansSignals.h"
#include "online/community/HelpManager.h"
#include "online/community/LeaderboardSignals.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/RandomNameBuilder.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/support/ClanSignals.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WalletInstall.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "ui/framework/canvases/UISubCanvas.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "ui/menu/clans/chat/NeedHelpMessageItem.h"
#include "ui/menu/clans/chat/RequestEnterMessageItem.h"
#include "ui/menu/clans/chat/ServiceMessageItem.h"
#include "ui/menu/clans/chat/TextMessageItem.h"
#include "ui/menu/clanstab/ClansTabComponents.h"
#include "ui/menu/clanstab/ClansTabWindow.h"
#include "ui/menu/clanstab/ClansTabWindowInstaller.h"
#include "ui/menu/clanstab/MyTeamList.h"
#include "ui/menu/clanstab/TeamsList.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/installers/RegisterWindowComponents.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"
#include "ui/windows/managers/WindowRegisterSignals.h"
#include "ui/windows/tabs/TabWindowOpenedSignal.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::di::DiContainer;
using platform::engine::SceneObject;

// Sets up the clans page for a clan of 50 and times its two lists and its opening. The world
// creates the clan services on the project container's own bus, founds a clan, has 49 more players
// join on the local server, then cuts the network and builds a scene container and a page
// container below the project one. Its ok flag turns true only at the end, and every bench checks
// it before touching the page. The benches then drive the lists directly or go through the tabs
// manager, moving the world on frame by frame.
struct ClansTabBenchMenuState final : app::IGameStateSource {
    save::GameState GetCurrentState() const override { return save::GameState::Menu; }
};

struct ClansTabBenchNetwork final : online::INetworkManager {
    // Answers true throughout, even after the network error fired in the world's constructor; that
    // error reaches the services by signal and not through this object.
    bool IsNetworkAviability() const override { return true; }
};

// A loaded server clock that stands still.
struct ClansTabBenchClock final : online::INetworkTimeManager {
    // Seconds counted from a start 2208988800 s before that of system_clock, so the time point
    // below comes out at 3900000000 - 2208988800 = 1691011200 s. Both getters derive from this one
    // value and must stay in step.
    static constexpr double kNow = 3.9e9;
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override {
        return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(kNow - 2208988800.0)));
    }
    double GetTotalSeconds() const override { return kNow; }
};

// The constructor's order matters: component types, then canvas and texts, then signals, services,
// bindings, the clan and last the two child containers. If the clan cannot be founded it returns
// early, with ok still false and no scene or page container.
struct ClansTabBenchWorld : bench_world::FacadeWorld {
    // Counts the founder too, so the loop that adds players runs from 1 to 49.
    static constexpr int kMembers = 50;

    ClansTabBenchWorld() {
        host().SetScreenSize(1080, 1920);
        // Registered before the page and its entries are loaded from templates, which refer to
        // these component types.
        platform::di::RegisterContextComponents(host().Components());
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        ui::RegisterClansTabComponents(host().Components());
        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Warning,
                          core::ELogType::Warning, logHandler, core::LogSystem::Quiet{});
        std::vector<app::LocalizationSystem::LocalizationAssetParams> languages(1);
        languages[0].Asset = app::LocalizationAsset::LoadFile(test_support::ContentDir() / "texts" / "en.json");
        localization.emplace(core::ELanguage::EN, languages);

        SceneObject& canvas = SceneObject::Create("MenuCanvas");
        canvas.AddComponent<platform::ui::Canvas>();
        canvas.AddComponent<platform::ui::RectTransform>();
        // Kept in a member because the container binds it further down, where the page's installer
        // can reach it.
        subCanvas = &canvas.AddComponent<ui::UISubCanvas>();
        SceneObject& tabs = SceneObject::Create("Tabs");
        tabs.SetParent(&canvas, false);
        tabs.AddComponent<platform::ui::RectTransform>().SetFullStretch();
        // A separate parent under the canvas that the chat pools below use for their entries.
        pools = &SceneObject::Create("Pools");
        pools->SetParent(&canvas, false);

        // What the backend facade fires on the world's bus.
        test_support::DeclareClanSignals(bus);
        // The container has its own bus, so the clan signals are declared there as well as on the
        // world's bus.
        DiContainer& c = project;
        test_support::DeclareProjectWindowSignals(c);
        test_support::DeclareClanSignals(c.Bus());
        c.DeclareSignal<ui::WindowShowSignal>();
        c.DeclareSignal<ui::WindowHideSignal>();
        c.DeclareSignal<ui::GameWindowRegisterSignal>();
        c.DeclareSignal<ui::MenuWindowRegisterSignal>();
        c.DeclareSignal<ui::TabWindowOpenedSignal>();
        c.DeclareSignal<fx::UIAudioPlaySignal>();
        c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
        // The helpers above may have declared this signal already, so it is declared only when it
        // is not there.
        if (!c.Bus().IsDeclared<online::ProfileChangedSignal>()) c.DeclareSignal<online::ProfileChangedSignal>();
        if (!c.Bus().IsDeclared<analytics::AnalyticsSetUserInfoSignal>()) {
            c.DeclareSignal<analytics::AnalyticsSetUserInfoSignal>();
        }
        // The services get the container's bus, the same one the page listens on, so no relay
        // between buses is needed. The help service takes the clans manager by reference and so
        // comes after it.
        clans.emplace(*async, c.Bus(), online::ClansManager::Settings{}, saves, up, *manager);
        help.emplace(saves, clock, nullptr, c.Bus(), nullptr, *clans);
        profile.emplace(names, saves, c.Bus(), *async, nullptr, *manager);
        groups.emplace(c.Bus(), saves, 500);
        c.Bind<app::IGameStateSource>().FromInstance(gameState);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::WindowManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::GameWindowManagerMirror>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::MenuWindowManagerMirror>().AsSingle();
        c.Bind<app::GameManager>().FromInstance(*groups->game);
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        c.Bind<app::LocalizationSystem>().FromInstance(*localization);
        c.Bind<core::ILocalizationSystem>().FromInstance(*localization);
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<app::AsyncManager>().FromInstance(*async);
        c.Bind<online::BackendManager>().FromInstance(*manager);
        c.Bind<online::INetworkManager>().FromInstance(up);
        c.Bind<online::ClansManager>().FromInstance(*clans);
        c.Bind<online::HelpManager>().FromInstance(*help);
        c.Bind<online::INetworkTimeManager>().FromInstance(clock);
        c.Bind<online::ProfileManager>().FromInstance(*profile);
        c.Bind<online::IProfileManager>().FromInstance(*profile);
        c.Bind<ui::UISubCanvas>().FromInstance(*subCanvas);
        test_support::InstallWallet(c);
        c.Build();
        // The services start only once the container is built. Clans come before help, which
        // depends on them; the destructor disposes the three in the opposite order.
        clans->Initialize();
        help->Initialize();
        profile->Initialize();

        // The device founds a clan that 49 players join.
        Until([&] { return clans->_currentState() == online::EClansState::OutClan; });
        // The call returns a pending result, and the frames run by Until carry it to its end. It
        // is made only after the clan service has settled outside a clan.
        auto made = clans->CreateTeam("Bench", "en", true, 0, "");
        Until([&] { return !made.IsPending(); });
        // Leaves ok false, so the benches report an error instead of timing a page without a clan.
        // The destructor copes with this exit by testing the scene and page containers before it
        // disposes them.
        if (!clans->IsTeam()) return;
        const std::string group = clans->GetTeam()->id;
        // Each player signs in separately and joins by a server script, so the device's own
        // service takes no part. The last one, for i = 49, is called Mate49 and has a last level
        // of 49.
        for (int i = 1; i < kMembers; ++i) {
            players.push_back(std::make_unique<test_support::BackendPlayer>(server));
            players.back()->SignInAnonymous();
            players.back()->Script("team/team_join",
                                   {{"groupId", group},
                                    {"profileId", players.back()->profileId},
                                    {"jsonAttributes", {{"name", "Mate" + std::to_string(i)}, {"lastLevel", i}}}});
        }
        // The joins went straight to the server, so the device's copy of the clan is behind. The
        // signal goes out first, and the wait then lasts until that copy holds all 50 members.
        c.Bus().Fire(online::LeaderboardUpdatedSignal{});
        Until([&] { return clans->IsTeam() && clans->GetTeam()->members.size() == kMembers; });
        // Fired on the world's bus, and only after the members have arrived; fired earlier, it
        // would hold up the reload the wait above depends on.
        bus.Fire(online::NetworkErrorSignal{});

        scene.emplace(&project);
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle().NonLazy();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        ChatPool<ui::ServiceMessageItem::Pool>("ServiceMessageItem");
        ChatPool<ui::TextMessageItem::Pool>("TextMessageItem");
        ChatPool<ui::NeedHelpMessageItem::Pool>("NeedHelpMessageItem");
        ChatPool<ui::RequestEnterMessageItem::Pool>("RequestEnterMessageItem");
        scene->Bind<ui::MessagesPool>().AsSingle();
        scene->Build();

        // The third level of containers: the page resolves its own parts here, the tabs and chat
        // pools from the scene, and the services from the project.
        page.emplace(&*scene);
        page->Install<ui::ClansTabWindowInstaller>(ui::ClansTabWindowInstaller::Layouts{
            "ui/menu/clanstab/ClansTabWindow", "ui/menu/clanstab/TeamItem", "ui/menu/clanstab/UserItem"});
        page->Build();
        window = &page->Resolve<ui::ClansTabWindow>();
        tabsManager = &scene->Resolve<ui::TabsManager>();
        // Counts the page's opening announcements. The page show bench compares this count before
        // and after a call, so it is not reset between shows.
        opened = project.Bus().Subscribe<ui::TabWindowOpenedSignal>([this](const ui::TabWindowOpenedSignal&) { ++openings; });
        Frame();
        // Set last, so a true value means that the clan, the containers and the page are all in
        // place.
        ok = true;
    }
    ~ClansTabBenchWorld() override {
        // The subscription goes first, as its callback writes to this object. The containers
        // follow from child to parent.
        opened.Reset();
        if (page) page->Dispose();
        if (scene) scene->Dispose();
        project.Dispose();
        // The services must be disposed here and not left to their destructors: they are declared
        // before the project container, so they are destroyed after it, when the bus they were
        // given no longer exists.
        profile->Dispose();
        help->Dispose();
        clans->Dispose();
        DestroyScenes();
    }

    template <class TPool>
    void ChatPool(const std::string& name) {
        // Copied into a local so that the callback captures the pointer itself and not the world.
        SceneObject* parent = pools;
        scene->BindMemoryPool<TPool>()
            .WithInitialSize(1)
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/chat/" + name))
            .UnderTransform([parent](DiContainer&) { return parent; });
    }
    template <class T>
    T& List() {
        // Searches inactive children too, because a list can be asked for while the page is
        // hidden. The result is dereferenced at once, so the page must contain a component of the
        // type.
        return *window->gameObject().GetComponentInChildren<T>(true);
    }

    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    std::optional<app::LocalizationSystem> localization;
    ClansTabBenchNetwork up;
    ClansTabBenchClock clock;
    ClansTabBenchMenuState gameState;
    online::RandomNameBuilder names{std::vector<online::RandomNames>{{"en", {"Brave"}, {"Scout"}}}};
    std::optional<online::ClansManager> clans;
    std::optional<online::HelpManager> help;
    std::optional<online::ProfileManager> profile;
    std::optional<ui_test::LevelGroupsRig> groups;
    std::vector<std::unique_ptr<test_support::BackendPlayer>> players;
    ui::UISubCanvas* subCanvas = nullptr;
    SceneObject* pools = nullptr;
    // The three containers are declared from parent to child, so they are destroyed from child to
    // parent.
    DiContainer project;
    std::optional<DiContainer> scene;
    std::optional<DiContainer> page;
    ui::ClansTabWindow* window = nullptr;
    ui::TabsManager* tabsManager = nullptr;
    platform::signals::SubscriptionToken opened;
    int openings = 0;
    bool ok = false;
};

// Five clans as the server lists them, of different activity.
std::vector<online::TeamDescription> ClansTabBenchFive() {
    std::vector<online::TeamDescription> teams;
    // Taken from the same fixed time as the world's clock, so the activity ages do not drift from
    // run to run.
    const auto now = ClansTabBenchClock().GetUTCDateTimeWithTimeZone();
    for (int i = 0; i < 5; ++i) {
        online::TeamDescription team;
        team.id = "clan" + std::to_string(i);
        team.name = "Clan number " + std::to_string(i);
        // Clan i has 10 + i members, of whom the first i were active an hour ago and the rest two
        // days ago. Clan 3 has 13 members, 3 of them recent and 10 not; clan 0 has none recent.
        team.member_count = 10 + i;
        for (int m = 0; m < team.member_count; ++m) {
            online::UserDescription member;
            member.id = team.id + "-" + std::to_string(m);
            member.last_active_at = std::chrono::time_point_cast<std::chrono::milliseconds>(
                now - std::chrono::hours(m < i ? 1 : 48));
            team.members.push_back(member);
        }
        teams.push_back(std::move(team));
    }
    return teams;
}

// Times single frames of a fill, not whole fills: an iteration is one frame, and a new fill begins
// whenever the last one has ended.
void BM_ClansTabTeamsFillFrame(benchmark::State& state) {
    ClansTabBenchWorld world;
    if (!world.ok) return state.SkipWithError("no clan of 50 members");
    auto& list = world.List<ui::ClansTabWindow::Lists::TeamsList>();
    const std::vector<online::TeamDescription> five = ClansTabBenchFive();
    // The first fill spawns the five entries the later ones reuse.
    list.Fill(five);
    // The fill spreads over frames, so the world has to move on for it to finish. Ten frames are
    // the limit, and the size check below catches a fill that did not get there.
    for (int i = 0; i < 10 && list.IsFilling(); ++i) world.Frame();
    if (list.Items().size() != 5) return state.SkipWithError("the list did not fill");
    long frames = 0;
    for (auto _ : state) {
        if (!list.IsFilling()) {
            // Fill does its first step within the call, so it is kept out of the measured time;
            // the frame after it is timed as usual.
            state.PauseTiming();
            list.Fill(five);
            state.ResumeTiming();
        }
        world.Frame();
        ++frames;
    }
    // The frames of ten fills, each fill's start outside the count.
    long allocations = 0;
    int counted = 0;
    // Allocations are counted in a separate pass after the timed loop, so that counting does not
    // affect the times.
    for (int fill = 0; fill < 10; ++fill) {
        list.Fill(five);
        while (list.IsFilling()) {
            // The counter is cleared and switched on just around the frame, so neither the start
            // of a fill nor the bench's own bookkeeping is counted.
            bench_pairs::g_allocations = 0;
            bench_pairs::g_countingAllocations = true;
            world.Frame();
            bench_pairs::g_countingAllocations = false;
            allocations += bench_pairs::g_allocations.load();
            ++counted;
        }
    }
    // An average per frame: 20 allocations over 40 counted frames give 0.5. The test avoids
    // dividing by zero if no frame was counted.
    state.counters["allocs"] = counted > 0 ? static_cast<double>(allocations) / counted : 0.0;
    // The plain total of timed frames, unlike the page show bench, which reports an average.
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_ClansTabTeamsFillFrame)->Unit(benchmark::kMicrosecond);

void BM_ClansTabMemberListRebuild(benchmark::State& state) {
    ClansTabBenchWorld world;
    if (!world.ok) return state.SkipWithError("no clan of 50 members");
    auto& members = world.List<ui::MyTeamList>();
    // The first update spawns the entries, so the timed ones work with a pool that already holds
    // them. The size check then makes sure that 50 entries are really being rebuilt.
    members.UpdateTeamInfo();
    if (members.Items().size() != ClansTabBenchWorld::kMembers) return state.SkipWithError("not 50 entries");
    for (auto _ : state) {
        members.UpdateTeamInfo();
        benchmark::DoNotOptimize(members.Items().data());
    }
    // Ten more rebuilds after the timed loop are run for the allocation count alone.
    bench_pairs::CountAllocations(state, 10, [&] { members.UpdateTeamInfo(); });
}
BENCHMARK(BM_ClansTabMemberListRebuild)->Unit(benchmark::kMicrosecond);

void BM_ClansTabPageShow(benchmark::State& state) {
    ClansTabBenchWorld world;
    if (!world.ok) return state.SkipWithError("no clan of 50 members");
    // Returns the number of frames until the page announces its opening, or 0 if 60 frames pass
    // without that. With 4 openings before the call, it waits for the count to pass 4.
    auto show = [&] {
        const int before = world.openings;
        world.tabsManager->Show(*world.window);
        for (int frame = 1; frame <= 60; ++frame) {
            world.Frame();
            if (world.openings > before) return frame;
        }
        return 0;
    };
    // The first show is left out of the timing, as it may do work that later shows need not
    // repeat, and it proves that the page opens at all.
    if (show() == 0) return state.SkipWithError("the page did not open");
    world.window->Hide();
    long frames = 0;
    for (auto _ : state) {
        const int opening = show();
        if (opening == 0) return state.SkipWithError("the page did not open");
        frames += opening;
        // The hide and the frame after it run with the timer paused, so the next show starts from
        // a hidden page.
        state.PauseTiming();
        world.window->Hide();
        world.Frame();
        state.ResumeTiming();
    }
    // Reported per show: 45 frames over 3 shows are given as 15.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClansTabPageShow)->Unit(benchmark::kMicrosecond);

}  // namespace
