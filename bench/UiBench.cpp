// The interface toolkit on the busy level's HUD in the assembled game: the
// level HUD canvas (its scaler, panels, time bar and texts) topped up to 35
// goal and resource items from the item template (25 shown, 10 pooled and
// inactive) in row layout groups. A pointer ray cast over an item; relayout
// after a screen resize (every layout group, then every rectangle of the
// HUD); and the interface's work of a settled frame (the input module, the
// layout pass, the pointer-over check, every graphic's rectangle and every
// image's geometry as a window reads them), counted for allocations.

#include "BenchAllocations.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EnabledBehaviours.h"
#include "platform/ui/events/StandaloneInputModule.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/ImageGeometry.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/framework/canvases/UIGameCanvas.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using platform::engine::SceneObject;
namespace ui = platform::ui;

constexpr int kItems = 35;
constexpr int kPooled = 10;

struct BusyHud {
    std::unique_ptr<game_test::LevelRoad> road;
    SceneObject* canvas = nullptr;
    std::vector<SceneObject*> layoutRoots;
    std::vector<ui::RectTransform*> rects;
    std::vector<ui::Graphic*> graphics;
    std::vector<ui::Image*> images;
    platform::engine::Vector2 itemPoint;
};

// The item template without its game component (its services are the
// level's): the drawn parts only.
platform::engine::Template ItemTemplate(const std::filesystem::path& content) {
    std::ifstream in(content / "prefabs" / "ui" / "GamePlayPanelItem.json");
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json document = nlohmann::json::parse(text.str());
    auto& components = document["objects"][0]["components"];
    for (auto it = components.begin(); it != components.end();) {
        it = (*it)["type"] == "GamePlayPanelItem" ? components.erase(it) : it + 1;
    }
    return platform::engine::Template::Parse(document.dump(), "GamePlayPanelItem");
}

std::unique_ptr<BusyHud> MakeBusyHud(benchmark::State& state) {
    auto hud = std::make_unique<BusyHud>();
    hud->road = std::make_unique<game_test::LevelRoad>();
    game_test::LevelRoad& road = *hud->road;
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return nullptr;
    }
    road.Step(120);
    road.Profile().SetCurrentLevel(2);
    if (!road.LoadLevel() || !road.StartLevel()) {
        state.SkipWithError("the busy level does not reach Gameplay");
        return nullptr;
    }
    road.Simulate();
    road.SimulateUntilFinished(60 * 5);
    hud->canvas = &road.LevelContainer()->Resolve<::ui::UIGameCanvas>().gameObject();
    SceneObject* resources = hud->canvas ? hud->canvas->Find("UI2022/UI/gameplay_panel/resources") : nullptr;
    SceneObject* goals = hud->canvas ? hud->canvas->Find("UI2022/UI/gameplay_panel/goals") : nullptr;
    if (resources == nullptr || goals == nullptr || ui::EventSystem::current() == nullptr) {
        state.SkipWithError("the level has no HUD canvas with its panels and event system");
        return nullptr;
    }
    const platform::engine::Template item = ItemTemplate(road.Content());
    int existing = 0;
    for (SceneObject* panel : {resources, goals}) {
        existing += panel->childCount();
        if (panel->GetComponent<ui::HorizontalLayoutGroup>() == nullptr) {
            auto& row = panel->AddComponent<ui::HorizontalLayoutGroup>();
            row.SetSpacing(10);
            row.SetChildControlWidth(false);
            row.SetChildControlHeight(false);
            row.SetChildForceExpandWidth(false);
            row.SetChildAlignment(ui::TextAnchor::MiddleLeft);
        }
        hud->layoutRoots.push_back(panel);
    }
    for (int i = existing; i < kItems; ++i) {
        SceneObject& made = platform::engine::Object::Instantiate(item, i % 2 == 0 ? resources : goals);
        if (i >= kItems - kPooled) made.SetActive(false);
    }
    road.Step(2);
    hud->rects = hud->canvas->GetComponentsInChildren<ui::RectTransform>(true);
    hud->graphics = hud->canvas->GetComponentsInChildren<ui::Graphic>();
    hud->images = hud->canvas->GetComponentsInChildren<ui::Image>();
    // Over the first item's count: the ray cast passes every HUD graphic.
    hud->itemPoint = resources->GetChild(0).GetComponent<ui::RectTransform>()->screenRect().center();
    state.counters["rects"] = static_cast<double>(hud->rects.size());
    state.counters["graphics"] = static_cast<double>(hud->graphics.size());
    return hud;
}

// Arg 0: over an item as the template makes it (no part takes pointers,
// so no graphic is hit); arg 1: the item's background takes pointers, as a
// tappable item would, so a hit is found and ordered.
void BM_UiRaycastBusyHud(benchmark::State& state) {
    auto hud = MakeBusyHud(state);
    if (!hud) return;
    if (state.range(0) == 1) {
        for (ui::Image* image : hud->images) {
            if (image->gameObject().name() == "Background") image->SetRaycastTarget(true);
        }
    }
    const ui::EventSystem& system = *ui::EventSystem::current();
    std::size_t hits = 0;
    for (auto _ : state) {
        const std::vector<ui::RaycastResult> results = system.RaycastAll(hud->itemPoint);
        hits = results.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
    int enabled = 0, targets = 0;
    ui::detail::EnabledBehaviours<ui::Graphic>::ForEach([&](ui::Graphic& g) { ++enabled; if (g.raycastTarget() && g.isActiveAndEnabled()) ++targets; return true; });
    state.counters["enabled"] = enabled;
    state.counters["targets"] = targets;
}
BENCHMARK(BM_UiRaycastBusyHud)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

void RelayoutHud(BusyHud& hud) {
    for (SceneObject* root : hud.layoutRoots) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    ui::RectTransform::FrameCache cache;
    float sum = 0;
    for (const ui::RectTransform* rect : hud.rects) {
        sum += ui::RectTransform::ScreenRectOf(rect->gameObject(), &cache).value_or(platform::engine::Rect{}).width;
    }
    benchmark::DoNotOptimize(sum);
}

void BM_UiRelayoutAfterResize(benchmark::State& state) {
    auto hud = MakeBusyHud(state);
    if (!hud) return;
    platform::engine::Host& host = hud->road->host();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        host.SetScreenSize(wide ? 2340 : 1920, wide ? 1080 : 1200);
        RelayoutHud(*hud);
    }
    host.SetScreenSize(1920, 1080);
}
BENCHMARK(BM_UiRelayoutAfterResize)->Unit(benchmark::kMicrosecond);

// What the interface does in a frame where nothing changes.
void SettledFrame(BusyHud& hud, ui::StandaloneInputModule* module) {
    if (module != nullptr) module->Process();
    for (SceneObject* root : hud.layoutRoots) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    bool over = ui::EventSystem::current()->IsPointerOverGameObject();
    benchmark::DoNotOptimize(over);
    // A drawing pass keeps one layout cache for all its graphics.
    ui::RectTransform::FrameCache cache;
    float sum = 0;
    for (const ui::Graphic* graphic : hud.graphics) {
        sum += ui::RectTransform::ScreenRectOf(graphic->gameObject(), &cache).value_or(platform::engine::Rect{}).x;
    }
    for (const ui::Image* image : hud.images) sum += static_cast<float>(ui::ImageGeometry::Of(*image, {}, &cache).quadCount);
    benchmark::DoNotOptimize(sum);
}

void BM_UiSettledHudFrame(benchmark::State& state) {
    auto hud = MakeBusyHud(state);
    if (!hud) return;
    ui::StandaloneInputModule* module =
        ui::EventSystem::current()->GetComponent<ui::StandaloneInputModule>();
    for (auto _ : state) SettledFrame(*hud, module);
    bench_pairs::CountAllocations(state, 600, [&] { SettledFrame(*hud, module); });
}
BENCHMARK(BM_UiSettledHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
