// Level time items: a gift of seconds flies as clock icons, one second per
// icon as each lands, and what still flies when the level ends adds nothing.

#include "app/flow/GameSignals.h"
#include "meta/economy/LevelTimeBoosterManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace meta_test {
namespace {

class LevelTimeItemsTest : public test_support::HostFixture {
protected:
    // The icons still flying after each of `frames` frames of `dt`.
    std::vector<std::size_t> Flying(int frames, float dt) {
        std::vector<std::size_t> counts;
        for (int i = 0; i < frames; ++i) {
            Step(1, dt);
            items.Tick();
            counts.push_back(items.FlyingIcons());
        }
        return counts;
    }

    // Made by a container whose bus declares the state change before a level
    // exists, as the game's does; bound as itself so that only the test ticks it.
    static meta::LevelTimeBoosterManager& Made(platform::di::DiContainer& container) {
        container.DeclareSignal<app::GameStateChangedSignalPtr>();
        container.Bind<meta::LevelTimeBoosterManager>().AsSingle();
        container.Build();
        return container.Resolve<meta::LevelTimeBoosterManager>();
    }
    platform::di::DiContainer container;
    platform::signals::SignalBus& bus = container.Bus();
    meta::LevelTimeBoosterManager& items = Made(container);
};

TEST_F(LevelTimeItemsTest, IconsLeaveHalfASecondApartInAllAndLandHalfASecondLater) {
    struct Case {
        float seconds;
        std::vector<std::size_t> flying;  // after each 0.125 s frame
    };
    const std::vector<Case> cases = {
        {4, {4, 4, 4, 3, 2, 1, 0}},   // leaving at 0, 0.125, 0.25, 0.375: landing at 0.5 .. 0.875
        {2.5f, {3, 3, 3, 2, 2, 1, 1, 0}},  // 3 icons 0.2 s apart: landing at 0.5, 0.7, 0.9 (ceil of 2.5)
        {0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        items.PushBoosterTime({1, 2, 0}, c.seconds);
        EXPECT_EQ(Flying(static_cast<int>(c.flying.size()), 0.125f), c.flying);
        EXPECT_FLOAT_EQ(items.Pushes().back().Seconds, c.seconds);
    }
}

TEST_F(LevelTimeItemsTest, IconsStillFlyingWhenTheLevelEndsAddNothing) {
    items.PushBoosterTime({}, 5);
    Step(1, 0.125f);
    items.Tick();
    auto ended = std::make_shared<app::GameStateChangedSignal>();
    ended->OldGameState = save::GameState::Gameplay;
    ended->NewGameState = save::GameState::Victory;
    bus.Fire<app::GameStateChangedSignalPtr>(ended);
    EXPECT_EQ(items.FlyingIcons(), 0u);
}

}  // namespace
}  // namespace meta_test
