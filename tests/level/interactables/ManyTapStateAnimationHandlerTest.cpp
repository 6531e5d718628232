/*
 * Checks that a drum's view plays the animation that matches the value shown on its tap bar.
 * MakeDrum builds a controller with two tap states and hangs a skeleton with the handler under the
 * first; the tests then fire bar signals on the controller's own bus and read back what the
 * skeleton plays. The handler must react to its own state only, and only while it exists.
 */
#include "level/interactables/components/animation/ManyTapStateAnimationHandler.h"
#include "level/interactables/states/manytap/ManyTapState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonDataAsset.h"
#include "tests/level/interactables/InteractableFixture.h"
#include "ui/hud/bars/workers/TapableBarSignals.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace interactables_test {
namespace {

class ManyTapStateAnimationHandlerTest : public InteractableFixture {
protected:
    // A drum of two tap states; the first state's view carries the handler.
    void MakeDrum() {
        // The bar signals are not among the fixture's declarations, so they are added here before
        // the container is built.
        BuildLevel([](platform::di::DiContainer& c) {
            c.Bus().DeclareSignal<ui::TapableBarStartedSignal>();
            c.Bus().DeclareSignal<ui::TapableBarUpdatedSignal>();
        });
        drum = &MakeInteractable<level::StateController>(
            "Drum", {0, 0, 0}, {State<level::ManyTapState>(), State<level::ManyTapState>()},
            [this](level::StateController&, SceneObject& root) {
                auto& view = SceneObject::Create("view");
                // Child 0 is the object of the first state, which makes that state the handler's
                // own and the second one a stranger.
                view.transform().SetParent(&root.transform().GetChild(0));
                skeleton = &view.AddComponent<platform::anim::SkeletonAnimation>();
                skeleton->SetSkeletonDataAsset(platform::anim::SkeletonDataAsset::FromData(
                    platform::anim::SkeletonData::FromJson(nlohmann::json::parse(R"({"name": "drum",
                        "animations": {"idle": {"duration": 1}, "tap1": {"duration": 1}, "tap2": {"duration": 1}}})"))));
                skeleton->Initialize(true);
                // The bar's value is the index into this list: 0 gives idle, 1 gives tap1 and 2
                // gives tap2.
                view.AddComponent<level::ManyTapStateAnimationHandler>()._animationOrder = {"idle", "tap1", "tap2"};
            });
    }
    // Puts name and looping into one string, so a single comparison covers both; a track with
    // nothing on it gives an empty string.
    std::string Playing() {
        auto* entry = skeleton->animationState()->GetCurrent(0);
        return entry == nullptr ? "" : entry->animationName() + (entry->loop() ? " loop" : "");
    }
    level::BaseState* StateOf(int index) { return dynamic_cast<level::BaseState*>(drum->States[index]); }

    level::StateController* drum = nullptr;
    platform::anim::SkeletonAnimation* skeleton = nullptr;
};

TEST_F(ManyTapStateAnimationHandlerTest, EachStepOfItsOwnStatesBarLoopsItsAnimation) {
    MakeDrum();
    auto& bus = drum->GetSignalBus();
    bus.Fire(ui::TapableBarStartedSignal{StateOf(0), 0, 2});
    EXPECT_EQ(Playing(), "idle loop");
    bus.Fire(ui::TapableBarUpdatedSignal{StateOf(0), 2, 2});
    EXPECT_EQ(Playing(), "tap2 loop");
    // Another state's bar, a value without a name and no state change nothing.
    bus.Fire(ui::TapableBarUpdatedSignal{StateOf(1), 1, 2});
    // The list has three names, so 3 is one past its end and -1 lies before its start; both must
    // leave tap2 running.
    bus.Fire(ui::TapableBarUpdatedSignal{StateOf(0), 3, 3});
    bus.Fire(ui::TapableBarUpdatedSignal{StateOf(0), -1, 3});
    bus.Fire(ui::TapableBarUpdatedSignal{nullptr, 1, 2});
    EXPECT_EQ(Playing(), "tap2 loop");
}

TEST_F(ManyTapStateAnimationHandlerTest, ADestroyedHandlerStopsListening) {
    MakeDrum();
    auto& bus = drum->GetSignalBus();
    bus.Fire(ui::TapableBarStartedSignal{StateOf(0), 1, 2});
    // Only the handler component goes; the skeleton stays and keeps looping tap1, so a late
    // reaction to the next signal would show up as tap2.
    platform::engine::Object::DestroyImmediate(
        skeleton->gameObject().GetComponent<level::ManyTapStateAnimationHandler>());
    bus.Fire(ui::TapableBarUpdatedSignal{StateOf(0), 2, 2});
    EXPECT_EQ(Playing(), "tap1 loop");
}

}  // namespace
}  // namespace interactables_test
