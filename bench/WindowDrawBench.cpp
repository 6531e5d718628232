#include "BenchLevelRoad.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/OffscreenCanvas.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>

namespace window_draw_bench {
namespace {

using namespace platform::engine;
using namespace platform::window;

// One frame of the busy level's size drawn with SDL's software renderer on
// one core, offscreen at 1280x720: a map sprite, 20 workers and 300
// interactables with a 64x64 texture each, 40 boxes on a second camera, and
// the HUD's canvas: 12 images (a time bar filled halfway among them) and 8
// counting texts, one with a coloured run. The limit is 4 ms a frame.
void BM_WindowDrawBusyLevel(benchmark::State& state) {
    Host host;
    host.SetScreenSize(1280, 720);
    test_support::TempDir folder;
    {
        // The texture: a 64x64 image, drawn as a camera's background.
        OffscreenCanvas tile(64, 64);
        auto& painter = SceneObject::Create("painter").AddComponent<Camera>();
        painter.SetBackgroundColor({0.8f, 0.6f, 0.2f, 1.0f});
        host.SetScreenSize(64, 64);
        TextureCache none(tile.renderer(), folder.path());
        SceneDrawer(tile.renderer(), none).Draw();
        tile.SavePng(folder.path() / "tile.png");
        SceneObject::Destroy(&painter.gameObject());
        host.Step(1.0f / 60.0f);
        host.SetScreenSize(1280, 720);
    }
    SceneObject& cameraObject = SceneObject::Create("camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().SetOrthographicSize(10.0f);
    SceneObject& hudCamera = SceneObject::Create("hud camera");
    hudCamera.transform().SetPosition({100, 0, -10});
    auto& hud = hudCamera.AddComponent<Camera>();
    hud.SetDepth(1);
    hud.SetBackgroundColor(Color::clear());
    auto add = [](const char* name, Vector3 at, Vector2 size, int order) {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetPosition(at);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(name);
        renderer.SetSize(size);
        renderer.SetSortingOrder(order);
        return &renderer;
    };
    add("tile", {0, 0, 5}, {36, 20}, -10);
    for (int i = 0; i < 300; ++i) add("tile", {-16.0f + (i % 20) * 1.7f, -8.0f + (i / 20) * 1.1f, 0}, {1.2f, 1.2f}, i % 7);
    for (int i = 0; i < 20; ++i) add("tile", {-15.0f + i * 1.5f, 0.5f, 0}, {0.8f, 0.8f}, 10)->SetFlipX(i % 2 == 0);
    for (int i = 0; i < 40; ++i) add("hud box", {92.0f + (i % 10) * 1.6f, 4.0f - (i / 10) * 0.6f, 0}, {1.4f, 0.5f}, 20);
    SceneObject& hudCanvas = SceneObject::Create("hud canvas");
    hudCanvas.AddComponent<platform::ui::Canvas>();
    auto place = [&hudCanvas](const char* name, float x, float y, float w, float h) -> SceneObject& {
        SceneObject& object = SceneObject::Create(name);
        object.transform().SetParent(&hudCanvas.transform());
        auto& rect = object.AddComponent<platform::ui::RectTransform>();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        rect.SetSizeDelta({w, h});
        return object;
    };
    for (int i = 0; i < 12; ++i) {
        auto& image = place("hud image", 20.0f + (i % 6) * 110.0f, 600.0f + (i / 6) * 50.0f, 100, 40)
                          .AddComponent<platform::ui::Image>();
        image.SetSprite("tile");
        if (i == 0) {
            image.SetType(platform::ui::ImageType::Filled);
            image.SetFillMethod(platform::ui::FillMethod::Horizontal);
            image.SetFillAmount(0.5f);
        }
    }
    std::vector<platform::ui::Text*> counters;
    for (int i = 0; i < 8; ++i) {
        auto& text = place("hud text", 20.0f + i * 150.0f, 540.0f, 140, 50).AddComponent<platform::ui::Text>();
        text.SetFontSize(32);
        counters.push_back(&text);
    }
    host.Step(1.0f / 60.0f);

    OffscreenCanvas canvas(1280, 720);
    TextureCache textures(canvas.renderer(), folder.path());
    FontLibrary fonts(folder.path());
    TextDrawer texts(canvas.renderer(), fonts);
    SceneDrawer drawer(canvas.renderer(), textures);
    drawer.SetTextDrawer(&texts);
    DrawStats stats;
    int frame = 0;
    for (auto _ : state) {
        // The timer counts every frame: a new picture for one text each time.
        for (std::size_t i = 0; i < counters.size(); ++i)
            counters[i]->SetText(i == 0 ? "<color=#ffcc00>" + std::to_string(frame / 60) + "</color> s"
                                        : std::to_string(i) + " / 4");
        counters[1]->SetText("0:" + std::to_string(frame % 60));
        ++frame;
        stats = drawer.Draw();
    }
    state.counters["sprites"] = stats.sprites + stats.placeholders;
    state.counters["texts"] = stats.texts;
}
BENCHMARK(BM_WindowDrawBusyLevel)->Unit(benchmark::kMillisecond);

// The shipped busy level (level_2) in the assembled game, five seconds into
// its simulated play, drawn with the shipped art (content/textures, the
// resources' icons, the shipped font) offscreen at 1280x720 with the software
// renderer; a game frame is stepped between draws, untimed. The limit is
// 4 ms a frame.
void BM_WindowDrawShippedBusyLevel(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!bench_road::ToGameplay(state, road, 2)) return;
    road.Simulate();
    road.SimulateUntilFinished(60 * 5);
    road.host().SetScreenSize(1280, 720);
    road.Step();
    OffscreenCanvas canvas(1280, 720);
    TextureCache textures(canvas.renderer(), road.Content() / "textures", road.Content() / "resources");
    FontLibrary fonts(road.Content() / "fonts");
    TextDrawer texts(canvas.renderer(), fonts);
    SceneDrawer drawer(canvas.renderer(), textures);
    drawer.SetTextDrawer(&texts);
    DrawStats stats = drawer.Draw();
    for (auto _ : state) {
        state.PauseTiming();
        road.Step();
        state.ResumeTiming();
        stats = drawer.Draw();
    }
    state.counters["sprites"] = stats.sprites;
    state.counters["boxes"] = stats.placeholders;
    state.counters["meshes"] = stats.meshes;
    state.counters["images"] = stats.images;
    state.counters["texts"] = stats.texts;
}
BENCHMARK(BM_WindowDrawShippedBusyLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace window_draw_bench
