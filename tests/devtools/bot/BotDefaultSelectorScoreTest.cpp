// The default selector's ranking of staircases and random platforms: a
// staircase down to a deeper floor than the shown one before other
// staircases, cooldown objects after them, and last the random platforms
// and the cooldowns that block one.

#include "devtools/bot/DefaultSelector.h"
#include "level/interactables/kinds/cooldown/CooldownStateController.h"
#include "level/interactables/states/random/RestoreablePlatformRandomState.h"
#include "level/interactables/states/waiting/BlockObjectToggleState.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/teleports/StaircaseBuildingEntity.h"
#include "level/workers/teleports/StaircaseEntity.h"
#include "tests/devtools/bot/BotLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bot_test {
namespace {

using level::ESubLevelType;

class BotDefaultSelectorScoreTest : public BotLevelFixture {
protected:
    void SetUp() override { BuildBotLevel(); }

    // Every staircase shares one waypoint, so the ranking cannot come from where they stand. The
    // target staircase is null because only the floor it leads to is set for these tests.
    level::StaircaseEntity& Stairs(const std::string& name, ESubLevelType to) {
        auto& stairs = Object<level::StaircaseEntity>(name, *line[1]);
        stairs.SetTarget(nullptr, to);
        return stairs;
    }

    // Needs at least one candidate, since front() of an empty order is undefined. Each ranking
    // asked for also checks that Select and Order agree.
    std::vector<IInteractableTarget*> Ranked(const std::vector<IInteractableTarget*>& candidates) {
        std::vector<IInteractableTarget*> ordered;
        selector.Order(*scene, candidates, ordered);
        EXPECT_EQ(selector.Select(*scene, candidates), ordered.front()) << "Select takes the front of the order";
        return ordered;
    }

    // Kept for the whole test, so a ranking asked again after a floor change must follow the new
    // floor.
    devtools::DefaultSelector selector;
};

TEST_F(BotDefaultSelectorScoreTest, AStaircaseDownToADeeperFloorComesBeforeOtherStaircases) {
    auto& up = Stairs("Up", ESubLevelType::Main);
    auto& down = Stairs("Down", ESubLevelType::SubDown1);
    auto& deeper = Stairs("Deeper", ESubLevelType::SubDown2);
    auto& building = Object<level::StaircaseBuildingEntity>("StairsHome", *line[2]);
    building.SetTarget(nullptr, ESubLevelType::SubDown2);  // a staircase building never counts as going down
    auto& plain = Object<level::StateController>("Plain", *line[3]);
    // The order here matters: candidates of equal rank are expected to come out in the order they
    // went in.
    const std::vector<IInteractableTarget*> all = {&building, &up, &down, &deeper, &plain};

    // From the main floor both SubDown1 and SubDown2 are deeper, and they tie: the deeper one
    // gains nothing, so Down stays ahead of Deeper as listed.
    EXPECT_EQ(Ranked(all), (std::vector<IInteractableTarget*>{&plain, &down, &deeper, &building, &up}));
    // From the first floor down only the deeper one still leads down.
    scene->Resolve<level::SubLevelManager>().SetSubLevel(ESubLevelType::SubDown1);
    // Down now leads to the shown floor itself, which is not deeper, so it falls back among the
    // other staircases and lands behind Up, its place in the list.
    EXPECT_EQ(Ranked(all), (std::vector<IInteractableTarget*>{&plain, &deeper, &building, &up, &down}));
}

TEST_F(BotDefaultSelectorScoreTest, RandomPlatformsAndTheCooldownsThatBlockOneComeLast) {
    auto& platform = MakeInteractable<level::StateController>(
        "Platform", {0, 0, 0}, {State<level::RestoreablePlatformRandomState>(), State<ProbeState>()});
    auto& plainTarget = Object<level::StateController>("PlainTarget", *line[1]);
    // The blocking state is added only when there is something to block, and always behind the
    // probe state, so the block is not visible in the first state.
    auto cooldown = [this](const std::string& name, level::StateController* blocks) -> level::CooldownStateController& {
        std::vector<std::function<level::BaseState&(SceneObject&)>> states = {State<ProbeState>()};
        if (blocks != nullptr) {
            states.push_back(State<level::BlockObjectToggleState>(
                [blocks](level::BlockObjectToggleState& s) { s._targetObject = blocks; }));
        }
        return MakeInteractable<level::CooldownStateController>(name, {0, 0, 0}, states);
    };
    auto& lone = cooldown("Lone", nullptr);
    auto& blocksPlatform = cooldown("BlocksPlatform", &platform);
    auto& blocksPlain = cooldown("BlocksPlain", &plainTarget);
    auto& stairs = Stairs("Stairs", ESubLevelType::Main);
    // Listed with the lowest ranks in front and the plain target at the end, so an order left
    // untouched would fail.
    const std::vector<IInteractableTarget*> all = {&blocksPlatform, &platform, &lone, &stairs, &blocksPlain, &plainTarget};

    // Blocking a plain object costs a cooldown nothing: BlocksPlain ties with Lone and follows it
    // as listed. Blocking the platform drops a cooldown to the platform's own rank, where the two
    // again keep their listed order.
    EXPECT_EQ(Ranked(all),
              (std::vector<IInteractableTarget*>{&plainTarget, &stairs, &lone, &blocksPlain, &blocksPlatform, &platform}));
}

}  // namespace
}  // namespace bot_test
