// The interface's skeleton: read from a template's fields, found by its own
// type, and playing its starting animation once through frames.

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using platform::anim::SkeletonAnimation;
using platform::anim::SkeletonGraphic;
using platform::anim::TrackEntry;
using platform::engine::SceneObject;

class SkeletonGraphicTest : public test_support::HostFixture {};

TEST_F(SkeletonGraphicTest, TheBoxPlaysItsStartingAnimationOnceAndIsFoundByItsType) {
    platform::anim::RegisterAnimInterfaceComponents(host().Components());
    EXPECT_TRUE(host().Components().Contains("SkeletonGraphic"));

    SceneObject& box = SceneObject::Create("FXQuickResourcesBox");
    SceneObject& world = SceneObject::Create("worker");
    world.transform().SetParent(&box.transform());
    // This skeleton of another type sits under the same parent and was attached before the figure,
    // so the search by type has to pass over it to reach the graphic.
    world.AddComponent<SkeletonAnimation>();
    SceneObject& figure = SceneObject::Create("Box");
    figure.transform().SetParent(&box.transform());
    // The object stays inactive until the fields are read, so the component already has its data
    // and starting animation when it is activated.
    figure.SetActive(false);
    auto& graphic = figure.AddComponent<SkeletonGraphic>();
    graphic.ReadFields(nlohmann::json::parse(R"({"skeletonData": {"name": "box",
        "animations": {"open": {"duration": 0.5}}}, "animation": "open", "loop": false})"));
    figure.SetActive(true);

    EXPECT_EQ(box.GetComponentInChildren<SkeletonGraphic>(true), &graphic);
    EXPECT_EQ(graphic.startingAnimation(), "open");
    ASSERT_TRUE(graphic.valid());

    int completions = 0;
    TrackEntry& entry = graphic.animationState()->SetAnimation(0, graphic.startingAnimation(), false);
    // The callback deactivates the parent of the object whose animation is just completing, so the
    // step has to survive that.
    entry.Complete = [&](TrackEntry&) {
        ++completions;
        box.SetActive(false);
    };
    // Three steps make 0.375 s, short of the 0.5 s length. 0.125 is exact in binary, so the one
    // step after the pause lands on 0.5 without rounding.
    Step(3, 0.125f);
    EXPECT_EQ(completions, 0);
    graphic.SetTimeScale(0.0f);  // paused: no time passes
    // Four more steps would add 0.5 s and complete the animation if the time scale were ignored.
    Step(4, 0.125f);
    EXPECT_EQ(completions, 0);
    graphic.SetTimeScale(1.0f);
    Step(1, 0.125f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(box.activeSelf());

    // A copy keeps its type.
    SceneObject& copy = platform::engine::Object::Instantiate(figure);
    EXPECT_NE(copy.GetComponent<SkeletonGraphic>(), nullptr);
}

}  // namespace
