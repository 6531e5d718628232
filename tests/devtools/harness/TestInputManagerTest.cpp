// The test input manager as the game's own input installer binds it in test
// mode: taps by world position reach the game as hover, down and up in one
// frame, on whatever object lies there.

#include "app/async/AsyncManager.h"
#include "devtools/harness/TestInputManager.h"
#include "platform/engine/scene/Scenes.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"
#include "tests/app/InputFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace devtools_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using platform::engine::Vector3;

// Each test sets marks through Click and then calls Step to let the game consume them; the
// inherited log holds the resulting events in order.
class TestInputManagerTest : public app_test::InputFixture {
protected:
    // The scene file has no objects of its own, so the two targets placed below are the ones the
    // taps can find.
    void SetUp() override {
        const auto scene = dataPath() / "scenes" / "InitTestHarness.json";
        std::filesystem::create_directories(scene.parent_path());
        std::ofstream(scene) << R"({"objects": []})";
        platform::engine::Scenes::LoadSceneFromFile(scene);
        Build();
        // TryResolve yields null where the binding is absent. The fatal assertion then makes gtest
        // skip the test body, so the tests use the pointer without checking it.
        input = container->TryResolve<devtools::TestInputManager>();
        ASSERT_NE(input, nullptr) << "test mode binds the test input manager";
        Place("house", 2, 2);
        Place("shed", -2, -2);
        // Drops whatever building and placing have logged, so the expectations list only what the
        // taps cause.
        log.clear();
    }
    // Adds a binding this test input needs beyond the fixture's own: one AsyncManager, created as
    // a component on a new game object.
    void ExtraBindings(platform::di::DiContainer& c) override {
        c.Bind<app::AsyncManager>().FromNewComponentOnNewGameObject().WithGameObjectName("AsyncManager").AsSingle();
    }

    devtools::TestInputManager* input = nullptr;
};

TEST_F(TestInputManagerTest, ATapReachesTheObjectThereAsHoverDownAndUpInOneFrame) {
    input->Click(Vector3(2, 2, 0));
    Step();
    EXPECT_THAT(log, ElementsAre("Over:house", "Down:house", "Up:house"));
    log.clear();
    Step();
    EXPECT_THAT(log, IsEmpty());  // the marks last one tick
    input->Click(Vector3(-2, -2, 0));
    Step();
    // Hover outlives the tap. The pointer was still over the house, so the move to the shed first
    // reports leaving it, and only then the new hover and press.
    EXPECT_THAT(log, ElementsAre("Out:house", "Over:shed", "Down:shed", "Up:shed"));
}

TEST_F(TestInputManagerTest, TwoTapsBeforeATickCollapseIntoOneAtTheLastPosition) {
    input->Click(Vector3(2, 2, 0));
    input->Click(Vector3(-2, -2, 0));
    Step();
    // No "Over:house" or "Out:house" appears: the second call replaces the first position before a
    // tick has read it, and the pending press is a single mark, not a queue.
    EXPECT_THAT(log, ElementsAre("Over:shed", "Down:shed", "Up:shed"));
}

TEST_F(TestInputManagerTest, ATapOnNothingFiresDownAndUpWithNoObject) {
    input->Click(Vector3(10, 10, 0));
    Step();
    // Nothing was hovered before and nothing lies here, so neither Over nor Out is reported, but
    // the press itself still is.
    EXPECT_THAT(log, ElementsAre("Down:none", "Up:none"));
}

// The pointer's world position is tested as a screen point: an interface
// graphic there hides the object below it, and leaves the others and empty
// ground as they are.
TEST_F(TestInputManagerTest, AnInterfaceGraphicAtThePointerHidesTheObjectBelowIt) {
    auto& canvas = platform::engine::SceneObject::Create("Canvas");
    canvas.AddComponent<platform::ui::Canvas>();
    auto& panel = platform::engine::SceneObject::Create("Panel");
    panel.SetParent(&canvas);
    auto& layout = panel.AddComponent<platform::ui::RectTransform>();
    // With anchors and pivot all at zero, the anchored position is the panel's lower left corner
    // measured from the canvas corner. The rectangle then runs from 1 to 1 + 2 = 3 on both axes.
    layout.SetAnchorMin({0, 0});
    layout.SetAnchorMax({0, 0});
    layout.SetPivot({0, 0});
    layout.SetAnchoredPosition({1, 1});
    layout.SetSizeDelta({2, 2});  // screen (1, 1) to (3, 3): over the house, not the shed
    panel.AddComponent<platform::ui::Image>();
    Step();

    input->Click(Vector3(2, 2, 0));
    Step();
    EXPECT_THAT(log, ElementsAre("Down:none", "Up:none"));
    log.clear();
    input->Click(Vector3(-2, -2, 0));
    Step();
    EXPECT_THAT(log, ElementsAre("Over:shed", "Down:shed", "Up:shed"));
    log.clear();
    panel.SetActive(false);  // back on the house, it is found
    input->Click(Vector3(2, 2, 0));
    Step();
    // The previous tap left the hover on the shed, hence the Out event before the house is found
    // again.
    EXPECT_THAT(log, ElementsAre("Out:shed", "Over:house", "Down:house", "Up:house"));
}

TEST_F(TestInputManagerTest, AHeldPressLastsItsLengthOfGameTimeAndALengthOfZeroIsATap) {
    // A length of zero leaves IsPointerDown false before the tick, unlike a real hold, which
    // reports true as soon as Click returns.
    input->Click(0.0f, Vector3(2, 2, 0));
    EXPECT_FALSE(input->IsPointerDown());
    Step();
    EXPECT_THAT(log, ElementsAre("Over:house", "Down:house", "Up:house"));

    log.clear();
    input->Click(0.25f, Vector3(2, 2, 0));
    EXPECT_TRUE(input->IsPointerDown());
    // No Over event this time, as the pointer already rests on the house. After one step 0.1 of
    // the 0.25 seconds has passed, so the press is still held.
    Step(1, 0.1f);
    EXPECT_THAT(log, ElementsAre("Down:house"));
    EXPECT_TRUE(input->IsPointerDown());
    // Four more steps bring the time to 0.5, well past 0.25, so rounding in the sum of steps
    // cannot matter. The log was not cleared in between, which shows that Down is sent once and
    // not on every tick.
    Step(4, 0.1f);
    EXPECT_FALSE(input->IsPointerDown());
    EXPECT_THAT(log, ElementsAre("Down:house", "Up:house"));
}

TEST_F(TestInputManagerTest, FiltersAllowTheirObjectsAndWhatLiesBelowThem) {
    // Either placed target would serve here, so the order in which they are found does not matter.
    auto& house = *platform::engine::Object::FindObjectsOfType<app_test::MapTarget>().front();
    auto& roof = platform::engine::SceneObject::Create("roof");
    roof.SetParent(&house.gameObject());
    // A new object outside the filtered one's hierarchy, not the shed placed by the fixture.
    auto& shed = platform::engine::SceneObject::Create("elsewhere");
    input->SetFilters({app::MapObjectRef(house.gameObject())});
    EXPECT_TRUE(input->IsObjectAllowed(&house.gameObject()));
    EXPECT_TRUE(input->IsObjectAllowed(&roof));
    EXPECT_FALSE(input->IsObjectAllowed(&shed));
    // With a filter set, no object counts as not allowed; a tap on empty ground does not pass.
    EXPECT_FALSE(input->IsObjectAllowed(nullptr));
    // An empty list lifts the restriction, it does not forbid everything.
    input->SetFilters({});
    EXPECT_TRUE(input->IsObjectAllowed(&shed));
    EXPECT_FALSE(input->IsPointerOverUI());
}

}  // namespace
}  // namespace devtools_test
