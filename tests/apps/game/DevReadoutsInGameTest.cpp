// The developer read-outs where the assembled game places them: hidden while
// developer mode is off, the menu's boost line in the menu, the assist text
// written once the level's timer is set up, and the paused level's progress
// on the global canvas.
#include "devtools/DevModeChangedSignal.h"
#include "platform/engine/input/InputDevice.h"
#include "platform/engine/input/KeyCode.h"
#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/menu/overlays/DevReadouts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <class T>
T* Find() {
    return platform::engine::Object::FindObjectOfType<T>(true);
}

std::string TextOf(const ui::UIDevReadout* readout) {
    return readout != nullptr && readout->Label() != nullptr ? readout->Label()->text() : "<no label>";
}

TEST(DevReadoutsInGameTest, MenuAndPausedLevelReadOutsFollowDeveloperMode) {
    game_test::LevelRoad road;
    ASSERT_TRUE(road.Boot());
    ASSERT_TRUE(road.ToMenu());
    // This version starts in developer mode; a tester's switch turns it off first.
    road.Project().Bus().Fire(devtools::DevModeChangedSignal{false});
    road.Step(60);
    auto* boost = Find<ui::UIDevMenuAssistDisplay>();
    ASSERT_NE(boost, nullptr);
    EXPECT_FALSE(boost->gameObject().activeSelf()) << "developer mode is off";
    EXPECT_EQ(TextOf(boost), "Boost used previously: False");
    road.Project().Bus().Fire(devtools::DevModeChangedSignal{true});
    EXPECT_TRUE(boost->gameObject().activeSelf());

    ASSERT_TRUE(road.LoadLevel()) << road.LevelState();
    ASSERT_TRUE(road.StartLevel());
    auto* assist = Find<ui::UIDevAssistDisplay>();
    ASSERT_NE(assist, nullptr);
    EXPECT_EQ(TextOf(assist).rfind("ASSIST: ", 0), 0u) << TextOf(assist);
    auto* progress = Find<ui::UIDevProgressDisplay>();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(TextOf(progress), "");
    road.host().Input().QueueKey(platform::engine::KeyCode::Escape, true);
    road.Step();
    road.host().Input().QueueKey(platform::engine::KeyCode::Escape, false);
    road.Step();
    EXPECT_EQ(TextOf(progress).rfind("Level progress: ", 0), 0u) << TextOf(progress);
}

}  // namespace
