// What the window draws of a debug path search: the points in their colours
// above the map, and the labels as texts, probed in an offscreen picture.

#include "devtools/devmode/DevModeManager.h"
#include "devtools/devmode/VisualDebugComponents.h"
#include "devtools/devmode/VisualDebugManager.h"
#include "devtools/devmode/VisualDebugManagerInstaller.h"
#include "level/workers/paths/PathChangedSignal.h"
#include "level/workers/paths/PathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "platform/window/FontLibrary.h"
#include "platform/window/OffscreenCanvas.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/TextDrawer.h"
#include "platform/window/TextureCache.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <vector>

namespace devtools_test {
namespace {

using platform::engine::SceneObject;
using platform::engine::Vector3;

constexpr int kSide = 200;  // 50 pixels a unit: the camera sees 4 x 4 units

class VisualDebugWindowTest : public test_support::HostFixture {
protected:
    VisualDebugWindowTest() {
        devtools::RegisterVisualDebugComponents(host().Components());
        host().SetScreenSize(kSide, kSide);
        SceneObject& eye = SceneObject::Create("camera");
        eye.transform().SetPosition({0, 0, -10});
        auto& camera = eye.AddComponent<platform::engine::Camera>();
        camera.SetOrthographicSize(2.0f);
        camera.SetBackgroundColor({0, 0, 0, 1});
        // The map: ground over the whole view, as a level's sprites are.
        SceneObject& ground = SceneObject::Create("ground");
        auto& sprite = ground.AddComponent<platform::engine::SpriteRenderer>();
        sprite.SetSprite("white");
        sprite.SetSize({4, 4});
        sprite.SetColor({0.2f, 0.4f, 0.8f, 1});
        sprite.SetSortingOrder(100);

        devMode.DevModeFlag = true;
        container.Bind<devtools::DevModeManager>().FromInstance(devMode);
        container.Install<devtools::VisualDebugManagerInstaller>();
        container.Build();
        bus.DeclareSignal<level::PathChangedSignal>();
        for (float x : {-1.0f, 0.0f, 1.0f}) {
            SceneObject& object = SceneObject::Create("wp");
            object.transform().SetPosition({x, 0, 0});
            points.push_back(&object.AddComponent<level::WayPoint>());
        }
        points[0]->ConnectedWayPoints.emplace_back(points[1]);
        points[1]->ConnectedWayPoints.emplace_back(points[2]);
    }
    void TearDown() override {
        container.Dispose();
        HostFixture::TearDown();
    }

    platform::image::Rgba32 At(int x, int y) const { return picture.GetPixel(x, y); }

    platform::window::DrawStats Draw() {
        Step();
        platform::window::TextureCache textures(canvas.renderer(), test_support::ContentDir() / "textures");
        platform::window::FontLibrary fonts(test_support::ContentDir() / "fonts");
        platform::window::TextDrawer texts(canvas.renderer(), fonts);
        platform::window::SceneDrawer drawer(canvas.renderer(), textures);
        drawer.SetTextDrawer(&texts);
        const platform::window::DrawStats stats = drawer.Draw();
        picture = canvas.ReadPixels();
        return stats;
    }

    devtools::DevModeManager devMode;
    platform::di::DiContainer container;
    platform::signals::SignalBus bus;
    std::vector<level::WayPoint*> points;
    platform::window::OffscreenCanvas canvas{kSide, kSide};
    platform::image::Texture2D picture;
};

TEST_F(VisualDebugWindowTest, TheMarkersOfADebugSearchShowAboveTheMap) {
    level::PathGraph graph(points, bus, &container.Resolve<devtools::IVisualDebugManager>());
    ASSERT_FALSE(graph.SearchPath(0, 2, true)->WayPoints.empty());
    const platform::window::DrawStats stats = Draw();

    // The ends' dots, just above their centres (the path's dots sit 0.1 lower).
    EXPECT_EQ(At(150, 99), (platform::image::Rgba32{255, 0, 0, 255})) << "end";
    EXPECT_EQ(At(50, 99), (platform::image::Rgba32{0, 255, 0, 255})) << "start";
    // The path's middle dot: a third of the way from black to red.
    EXPECT_EQ(At(100, 107), (platform::image::Rgba32{85, 0, 0, 255}));
    // The map around them.
    EXPECT_EQ(At(100, 30), (platform::image::Rgba32{51, 102, 204, 255}));
    // Three labels and the two ends' texts (the path's dots have none).
    EXPECT_EQ(stats.worldTexts, 5);
    int light = 0;
    for (int y = 84; y < 96; ++y) {
        for (int x = 85; x < 116; ++x) light += At(x, y).r > 200 && At(x, y).g > 200 ? 1 : 0;
    }
    EXPECT_GT(light, 0) << "the middle waypoint's label is drawn above its dot";

    // Cleared, only the map is left.
    container.Resolve<devtools::IVisualDebugManager>().Clear();
    const platform::window::DrawStats cleared = Draw();
    EXPECT_EQ(cleared.worldTexts, 0);
    EXPECT_EQ(At(150, 99), (platform::image::Rgba32{51, 102, 204, 255}));
}

}  // namespace
}  // namespace devtools_test
