// The clan window from its shipped template with its views, bound as the menu
// window installer binds it, for a device in the clan it founded on the
// in-process local server (bench/ClanWorld.h): one show through the menu
// window manager, from the Show call through the frames of its opening until
// the panel stands at full size and full opacity (the chat tab's layout
// rebuilt at the end). The hide to its end between shows is untimed. The
// limit: under 3 ms a show.

#include "ClanWorld.h"

#include "analytics/AnalyticsUserSignals.h"
#include "app/flow/IGameStateSource.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/community/ClansSignals.h"
#include "online/community/LeaderboardManager.h"
#include "online/community/LeaderboardSignals.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/RandomNameBuilder.h"
#include "online/community/social/ISocialSystem.h"
#include "platform/engine/objects/Object.h"
#include "platform/signals/SubscriptionToken.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WalletInstall.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "ui/menu/clans/MainMenuWindowRow.h"
#include "ui/menu/clans/rows/MainMenuListItem.h"
#include "ui/menu/tabs/TabsManager.h"
#include "ui/windows/base/WindowSignals.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/managers/WindowManagerMirrors.h"
#include "ui/windows/managers/WindowRegisterSignals.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::di::DiContainer;

// Opens and closes the clan window over and over and times the opening. The world adds profile and
// leaderboard services to the clan world, then builds two containers: a project one with the
// services and window managers, and a scene one under it with the menu manager, the tabs, the chat
// pools and the window itself. The services fire on the world's bus and the window listens on the
// project container's, so a few signals are relayed across. The bench shows the window once
// untimed, then alternates timed shows with untimed hides, each driven frame by frame until the
// window reports its state.
struct ClanWindowBenchMenuState final : app::IGameStateSource {
    save::GameState GetCurrentState() const override { return save::GameState::Menu; }
};

// The window goes under the menu canvas, as under the sub-canvas's windows.
platform::engine::SceneObject* ClanWindowBenchParent(DiContainer&, const std::string&, const std::string&) {
    // Takes the first canvas found in the scene and ignores the arguments. The base world has
    // created the menu canvas by the time the window is made; with no canvas the result is null.
    auto* canvas = platform::engine::Object::FindObjectOfType<platform::ui::Canvas>();
    return canvas != nullptr ? &canvas->gameObject() : nullptr;
}

// The base constructors run first, so the clan, the help service, the texts and the canvas exist
// before this body binds them. The base destructors run last, so those services outlive both
// containers.
struct ClanWindowBenchWorld : bench_world::ClanWorld {
    static constexpr int kMaxLevel = 500;

    ClanWindowBenchWorld() {
        // The base world has already declared a set of clan signals on this bus, so these three
        // are declared only if they are not there yet.
        if (!bus.IsDeclared<online::ProfileChangedSignal>()) bus.DeclareSignal<online::ProfileChangedSignal>();
        if (!bus.IsDeclared<online::MedalUpdatedSignal>()) bus.DeclareSignal<online::MedalUpdatedSignal>();
        if (!bus.IsDeclared<analytics::AnalyticsSetUserInfoSignal>()) {
            bus.DeclareSignal<analytics::AnalyticsSetUserInfoSignal>();
        }
        profile.emplace(names, saves, bus, *async, nullptr, *manager);
        profile->Initialize();
        // The leaderboard takes a pointer to the profile manager, so the profile is created before
        // it and disposed after it.
        leaderboard.emplace(online::LeaderboardManager::Settings{}, bus, saves, manager.get(), &*profile,
                            std::vector<online::ISocialSystem*>{});
        leaderboard->Initialize();
        // Twenty frames give the requests started by the two Initialize calls time to move on
        // before the window is built.
        for (int i = 0; i < 20; ++i) Frame();
        pools = &platform::engine::SceneObject::Create("Pools");
        pools->SetParent(canvas, false);

        DiContainer& c = project;
        test_support::DeclareProjectWindowSignals(c);
        c.DeclareSignal<ui::WindowShowSignal>();
        c.DeclareSignal<ui::WindowHideSignal>();
        c.DeclareSignal<ui::GameWindowRegisterSignal>();
        c.DeclareSignal<ui::MenuWindowRegisterSignal>();
        c.DeclareSignal<fx::UIAudioPlaySignal>();
        c.DeclareSignal<level::LevelSettingsUpdatedSignal>();
        c.DeclareSignal<online::TeamUpdatedSignal>();
        c.DeclareSignal<online::ChatMessageUpdatedSignal>();
        c.DeclareSignal<online::ChatMessageDeleteSignal>();
        c.Bind<app::IGameStateSource>().FromInstance(gameState);
        c.Bind<app::GamePauseManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::WindowManager>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::GameWindowManagerMirror>().AsSingle();
        c.BindInterfacesAndSelfTo<ui::MenuWindowManagerMirror>().AsSingle();
        // The rig is built on the container's bus once the signals above are declared, and before
        // the next line, which binds the game object the rig owns.
        groups.emplace(c.Bus(), saves, kMaxLevel);
        c.Bind<app::GameManager>().FromInstance(*groups->game);
        c.Bind<core::LogSystem>().FromInstance(*logSystem);
        c.Bind<app::LocalizationSystem>().FromInstance(*localization);
        c.Bind<core::ILocalizationSystem>().FromInstance(*localization);
        c.Bind<save::ISaveManager>().FromInstance(saves);
        c.Bind<app::AsyncManager>().FromInstance(*async);
        c.Bind<online::BackendManager>().FromInstance(*manager);
        // The services are bound as existing instances, so the container hands out the very
        // objects the world drives and disposes.
        c.Bind<online::ClansManager>().FromInstance(*clans);
        c.Bind<online::HelpManager>().FromInstance(*help);
        c.Bind<online::INetworkTimeManager>().FromInstance(clock);
        c.Bind<online::ProfileManager>().FromInstance(*profile);
        c.Bind<online::IProfileManager>().FromInstance(*profile);
        c.Bind<online::LeaderboardManager>().FromInstance(*leaderboard);
        test_support::InstallWallet(c);
        // NonLazy has the five starting rows made with the container, outside any timed show.
        c.BindMemoryPool<ui::MainMenuListItem::Pool>()
            .WithInitialSize(5)
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/MainMenuListItem"))
            .UnderTransformGroup("MainMenuRows")
            .NonLazy();
        c.Build();
        // The services fire on the world's bus, the windows hear the container's.
        Relay<online::TeamUpdatedSignal>();
        Relay<online::ChatMessageUpdatedSignal>();
        Relay<online::ChatMessageDeleteSignal>();

        // The scene container is a child of the project one, so the window can resolve the
        // services bound above. The project container must therefore be built first and disposed
        // last.
        scene.emplace(&project);
        scene->BindInterfacesAndSelfTo<ui::MenuWindowManager>().AsSingle().NonLazy();
        scene->BindInterfacesAndSelfTo<ui::TabsManager>().AsSingle();
        BindChatPools(*scene, pools);
        ui::BindMainMenuWindowRow(*scene, platform::engine::Template::Load("ui/windows/clans/MainMenuWindow"),
                                  ui::WindowPlacement{"ClanWindowBench", &ClanWindowBenchParent, ""});
        scene->Build();
        window = &scene->Resolve<ui::MainMenuWindow>();
        menu = &scene->Resolve<ui::MenuWindowManager>();
        // The panel and the canvas group are looked up once here, as Opened reads both after every
        // frame.
        panel = window->gameObject().Find("Window");
        fade = window->gameObject().GetComponent<platform::ui::CanvasGroup>();
        Frame();
    }
    ~ClanWindowBenchWorld() override {
        // The relays go first, because their callbacks fire into the project container's bus. Then
        // the child container goes before its parent, and the services after the containers that
        // refer to them.
        relays.clear();
        if (scene) scene->Dispose();
        project.Dispose();
        leaderboard->Dispose();
        profile->Dispose();
        DestroyScenes();
    }

    template <class TSignal>
    void Relay() {
        // Forwards one way only, from the world's bus to the container's, so a signal cannot come
        // back round. The token is kept, as the subscription has to last as long as the world.
        relays.push_back(bus.Subscribe<TSignal>([this](const TSignal& signal) { project.Bus().Fire(signal); }));
    }
    bool Opened() const {
        // The comparisons with 1 are exact, so a frame at a scale or opacity of 0.999 still counts
        // as opening. The checks stop at the first that fails.
        return window->IsShowing() && window->gameObject().activeSelf() && panel->transform().localScale().x == 1.0f &&
               fade->alpha() == 1.0f;
    }
    // The show and the frames of its opening: their count, 0 when it did not open.
    int Show() {
        menu->Show<ui::MainMenuWindow>();
        // Frames count from 1, which leaves 0 free to mean failure: a window that stands open
        // after the 20th step returns 20, and one still moving after 120 steps returns 0.
        for (int frame = 1; frame <= 120; ++frame) {
            Step(1);
            if (Opened()) return frame;
        }
        return 0;
    }
    void HideToTheEnd() {
        menu->Hide<ui::MainMenuWindow>();
        // Steps until the window stops reporting itself as showing, 120 frames at most, then two
        // more so that work left for the following frames does not fall into the next timed show.
        for (int frame = 0; frame < 120 && window->IsShowing(); ++frame) Step(1);
        Step(2);
    }

    online::RandomNameBuilder names{std::vector<online::RandomNames>{{"en", {"Brave"}, {"Scout"}}}};
    std::optional<online::ProfileManager> profile;
    std::optional<online::LeaderboardManager> leaderboard;
    ClanWindowBenchMenuState gameState;
    std::optional<ui_test::LevelGroupsRig> groups;
    platform::engine::SceneObject* pools = nullptr;
    // Declared before the scene container, its child, so that the child is destroyed first.
    DiContainer project;
    std::optional<DiContainer> scene;
    ui::MainMenuWindow* window = nullptr;
    ui::MenuWindowManager* menu = nullptr;
    platform::engine::SceneObject* panel = nullptr;
    platform::ui::CanvasGroup* fade = nullptr;
    std::vector<platform::signals::SubscriptionToken> relays;
};

void BM_ClanWindowShow(benchmark::State& state) {
    ClanWindowBenchWorld world;
    // The flag comes from the base world and tells whether the device ended up in a clan; without
    // one the window would show other content and the time would mean nothing.
    if (!world.ok) return state.SkipWithError("no clan founded");
    // The first show fills what the window makes once.
    if (world.Show() == 0) return state.SkipWithError("the clan window did not open");
    if (!world.window->IsPlayerAtTeam()) return state.SkipWithError("the window does not show the clan");
    world.HideToTheEnd();
    long frames = 0;
    for (auto _ : state) {
        const int opening = world.Show();
        if (opening == 0) return state.SkipWithError("the clan window did not open");
        frames += opening;
        // The timer stands still while the window hides, and the next show starts from a fully
        // hidden window.
        state.PauseTiming();
        world.HideToTheEnd();
        state.ResumeTiming();
    }
    // The sum is divided by the iterations: 3 shows of 20 frames each add up to 60 and are
    // reported as 20 frames a show.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
// Times are printed in microseconds, so the 3 ms limit reads as 3000.
BENCHMARK(BM_ClanWindowShow)->Unit(benchmark::kMicrosecond);

}  // namespace
