// The clan window's chat view from its shipped templates, the device in a
// clan it founded on the in-process local server: a pass step (a text entry
// from its pool under the content of 20 entries, the layout rebuilt and
// scrolled to the newest; limit 200 us), and one host frame of the view
// with 50 entries whose ages show no new text (limit 20 us, no allocation).
// The world is bench/ClanWorld.h: the server clock stands still, so no age
// and no help countdown changes.

#include "BenchAllocations.h"
#include "ClanWorld.h"

#include "app/input/InputSignals.h"
#include "online/backend/records/ChatMessageText.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/menu/clans/chat/MainMenuChatView.h"
#include "ui/menu/clans/chat/MessagesPool.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::di::DiContainer;

struct ChatBenchWorld : bench_world::ClanWorld {
    ChatBenchWorld() {
        pools = &platform::engine::SceneObject::Create("Chat");
        pools->SetParent(canvas, false);
        tab = &platform::engine::SceneObject::Create("ChatTab");
        tab->SetParent(canvas, false);
        tab->AddComponent<platform::ui::RectTransform>().SetFullStretch();

        context.DeclareSignal<app::InputUIBlockedSignal>();
        context.DeclareSignal<app::InputUIUnblockedSignal>();
        context.Bind<core::LogSystem>().FromInstance(*logSystem);
        context.Bind<core::ILocalizationSystem>().FromInstance(*localization);
        context.Bind<app::AsyncManager>().FromInstance(*async);
        context.Bind<online::ClansManager>().FromInstance(*clans);
        context.Bind<online::HelpManager>().FromInstance(*help);
        context.Bind<online::INetworkTimeManager>().FromInstance(clock);
        BindChatPools(context, pools);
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

    platform::engine::SceneObject* pools = nullptr;
    platform::engine::SceneObject* tab = nullptr;
    DiContainer context;
    ui::MainMenuChatView* view = nullptr;
    platform::engine::SceneObject* content = nullptr;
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
