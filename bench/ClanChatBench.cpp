// The clan window's chat view from its shipped templates, the device in a
// clan it founded on the in-process local server: a pass step (a text entry
// from its pool under the content of 20 entries, the layout rebuilt and
// scrolled to the newest; limit 200 us), and one host frame of the view
// with 50 entries whose ages show no new text (limit 20 us, no allocation).
// The server clock stands still, so no age and no help countdown changes.

#include "BenchAllocations.h"
#include "FacadeWorld.h"

#include "app/input/InputSignals.h"
#include "app/text/LocalizationAsset.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/BaseLogHandler.h"
#include "core/logging/LogSystem.h"
#include "meta/economy/lives/EnergyStorage.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/backend/records/ChatMessageText.h"
#include "online/community/ClansManager.h"
#include "online/community/HelpManager.h"
#include "online/community/IProfileManager.h"
#include "fx/effects/rewards/FXDroppableItemManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "platform/di/ComponentRegistration.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/UiComponents.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/ScrollRect.h"
#include "tests/support/ClanSignals.h"
#include "ui/menu/clans/chat/MainMenuChatView.h"
#include "ui/menu/clans/chat/MessagesPool.h"
#include "ui/windows/installers/RegisterWindowComponents.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using platform::di::DiContainer;

struct ChatBenchNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return true; }
};

// A loaded server clock that stands still.
struct ChatBenchClock final : online::INetworkTimeManager {
    static constexpr double kNow = 3.9e9;
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override {
        return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(kNow - 2208988800.0)));
    }
    double GetTotalSeconds() const override { return kNow; }
};

struct ChatBenchWorld : bench_world::FacadeWorld {
    ChatBenchWorld() {
        host().SetScreenSize(1080, 1920);
        platform::di::RegisterContextComponents(host().Components());
        platform::ui::RegisterComponents(host().Components());
        ui::RegisterWindowComponents(host().Components());
        test_support::DeclareClanSignals(bus);
        clans.emplace(*async, bus, online::ClansManager::Settings{}, saves, up, *manager);
        help.emplace(saves, clock, nullptr, bus, nullptr, *clans);
        clans->Initialize();
        help->Initialize();
        Until([&] { return clans->_currentState() == online::EClansState::OutClan; });
        auto made = clans->CreateTeam("Bench", "en", true, 0, "");
        Until([&] { return !made.IsPending(); });
        for (int i = 0; i < 20; ++i) Frame();
        ok = clans->IsTeam();
        // Reloads the chat would start wait on the connection from here on.
        bus.Fire(online::NetworkErrorSignal{});
        help->HelpRequestSent();

        logSystem.emplace(core::GameVersion{"1.0.0.0", core::GameVersionType::QA}, core::ELogType::Info,
                          core::ELogType::Info, logHandler);
        std::vector<app::LocalizationSystem::LocalizationAssetParams> languages(1);
        languages[0].Asset = app::LocalizationAsset::LoadFile(test_support::ContentDir() / "texts" / "en.json");
        localization.emplace(core::ELanguage::EN, languages);
        auto& canvas = platform::engine::SceneObject::Create("MenuCanvas");
        canvas.AddComponent<platform::ui::Canvas>();
        canvas.AddComponent<platform::ui::RectTransform>();
        pools = &platform::engine::SceneObject::Create("Chat");
        pools->SetParent(&canvas, false);
        tab = &platform::engine::SceneObject::Create("ChatTab");
        tab->SetParent(&canvas, false);
        tab->AddComponent<platform::ui::RectTransform>().SetFullStretch();

        context.DeclareSignal<app::InputUIBlockedSignal>();
        context.DeclareSignal<app::InputUIUnblockedSignal>();
        context.Bind<core::LogSystem>().FromInstance(*logSystem);
        context.Bind<core::ILocalizationSystem>().FromInstance(*localization);
        context.Bind<app::AsyncManager>().FromInstance(*async);
        context.Bind<online::ClansManager>().FromInstance(*clans);
        context.Bind<online::HelpManager>().FromInstance(*help);
        context.Bind<online::INetworkTimeManager>().FromInstance(clock);
        Pool<ui::ServiceMessageItem::Pool>("ServiceMessageItem");
        Pool<ui::TextMessageItem::Pool>("TextMessageItem");
        Pool<ui::NeedHelpMessageItem::Pool>("NeedHelpMessageItem");
        Pool<ui::RequestEnterMessageItem::Pool>("RequestEnterMessageItem");
        context.Bind<ui::MessagesPool>().AsSingle();
        context.Bind<ui::MainMenuChatView, platform::di::IInitializable, platform::di::IDisposable>()
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/MainMenuChatView"))
            .UnderTransform([this](DiContainer&) { return tab; })
            .AsSingle()
            .NonLazy();
        context.Build();
        view = &context.Resolve<ui::MainMenuChatView>();
        content = view->gameObject().Find("ScrollView/Viewport/Content");
    }
    ~ChatBenchWorld() override {
        context.Dispose();
        DestroyScenes();
        help->Dispose();
        clans->Dispose();
    }
    template <class TPool>
    void Pool(const std::string& name) {
        context.BindMemoryPool<TPool>()
            .WithInitialSize(1)
            .FromComponentInNewPrefab(platform::engine::Template::Load("ui/windows/clans/chat/" + name))
            .UnderTransform([this](DiContainer&) { return pools; });
    }
    // A clan mate's text of the held clan, `minutes` old (at least an hour:
    // its age text changes once a minute, never while the clock stands).
    std::shared_ptr<const online::IChatMessageDescription> Text(int number, int minutes) const {
        online::ChatMessageUtilM info;
        info.channel_id = clans->GetTeam()->chat_id;
        info.id = "bench-" + std::to_string(number);
        info.type = online::EChatMessageType::Text;
        info.created_at = std::chrono::time_point_cast<std::chrono::milliseconds>(clock.GetUTCDateTimeWithTimeZone()) -
                          std::chrono::minutes(minutes);
        return std::make_shared<const online::ChatMessageText>(
            info, online::ChatMessageUtilU{"mate", "Mate", ""},
            "a message of the bench, number " + std::to_string(number));
    }
    // The view shows `count` entries through its own pass.
    void Fill(int count) {
        std::vector<std::shared_ptr<const online::IChatMessageDescription>> messages;
        for (int i = 0; i < count; ++i) messages.push_back(Text(i, 60 + i));
        view->SpawnChatMessages(content, messages);
        for (int frame = 0; frame < count * 8 && view->IsSpawning(); ++frame) Step(1);
        for (int frame = 0; frame < 4; ++frame) Step(1);
    }

    ChatBenchNetwork up;
    ChatBenchClock clock;
    std::optional<online::ClansManager> clans;
    std::optional<online::HelpManager> help;
    core::BaseLogHandler logHandler;
    std::optional<core::LogSystem> logSystem;
    std::optional<app::LocalizationSystem> localization;
    platform::engine::SceneObject* pools = nullptr;
    platform::engine::SceneObject* tab = nullptr;
    DiContainer context;
    ui::MainMenuChatView* view = nullptr;
    platform::engine::SceneObject* content = nullptr;
    bool ok = false;
};

void BM_ChatPassStep(benchmark::State& state) {
    ChatBenchWorld world;
    if (!world.ok) return state.SkipWithError("no clan founded");
    world.Fill(20);
    if (world.view->Entries().size() != 20) return state.SkipWithError("the view did not show its entries");
    auto& pool = world.context.Resolve<ui::MessagesPool>();
    const auto message = world.Text(1000, 90);
    for (auto _ : state) {
        ui::MessageItem* entry = pool.Spawn(world.content, message);
        world.view->RefreshLayout();
        state.PauseTiming();
        pool.Despawn(entry);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChatPassStep);

void BM_ChatViewFrame50Entries(benchmark::State& state) {
    ChatBenchWorld world;
    if (!world.ok) return state.SkipWithError("no clan founded");
    world.Fill(50);
    if (world.view->Entries().size() != 50) return state.SkipWithError("the view did not show its entries");
    for (auto _ : state) world.Step(1);
    bench_pairs::CountAllocations(state, 1000, [&] { world.Step(1); });
}
BENCHMARK(BM_ChatViewFrame50Entries);

}  // namespace
