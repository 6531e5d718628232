// The bot's choice of target on the shipped levels' own objects: the
// standard performer's tap gives a tree its task; the availability filter
// then leaves it out; the time-out filter keeps a tapped object out for 30 s
// of game time after its task was first seen and forgets the level when the
// level scene unloads; the default selector puts open goals' targets first
// and cooldown objects last, keeping candidate order among equals; and two
// runs of one seed tap the same objects in the same order.

#include "tests/apps/game/LevelRoad.h"

#include "app/flow/GameManager.h"
#include "app/pause/GamePauseManager.h"
#include "devtools/bot/AviabilityFilter.h"
#include "devtools/bot/BotController.h"
#include "devtools/bot/BotLevelContainer.h"
#include "devtools/bot/DefaultSelector.h"
#include "devtools/bot/StandardBotObjectActionPerformer.h"
#include "devtools/bot/TimeoutTypeFilter.h"
#include "level/interactables/kinds/cooldown/CooldownStateController.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "level/interactables/providers/IInteractableTarget.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/registry/InteractableManager.h"
#include "platform/engine/host/Time.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "story/dialogues/DialogueWindow.h"
#include "tests/support/LogRecorder.h"
#include "ui/windows/managers/WindowManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using level::IInteractableTarget;
using save::GameState;

// The level of that number in Gameplay, its opening dialogue answered, nothing tapped yet.
platform::di::DiContainer& BotChoicePlayLevel(game_test::LevelRoad& on, int number) {
    // Failure is thrown because the function returns a reference, and gtest's fatal assertions
    // work only in functions returning void.
    if (!on.Boot() || !on.ToMenu()) throw std::runtime_error("no menu: " + on.BootError());
    on.Step(60);
    // Setting the level in the profile lets the bot open it from the menu without winning the ones
    // before it.
    on.Profile().SetCurrentLevel(number);
    auto& bot = on.Project().Resolve<devtools::BotController>();
    auto& pause = on.Project().Resolve<app::GamePauseManager>();
    auto& windows = on.Project().Resolve<ui::WindowManager>();
    for (int frame = 0; frame < 60 * 20; ++frame) {
        // The condition is tested before the bot's step, so the function returns at the first free
        // frame of play and the bot gets no chance to tap. While a dialogue or a pause is up, the
        // loop goes on and the bot deals with it.
        if (on.Game().GetCurrentState() == GameState::Gameplay && !pause.IsPaused() &&
            !windows.IsShowingWindow<story::DialogueWindow>()) {
            return *on.Project().Resolve<devtools::BotLevelContainer>().Find();
        }
        bot.Step();
        on.Step();
    }
    throw std::runtime_error("the level did not start");
}

// The bot's taps ("[Autoplay] Click on: ..."), in order, from the start of
// the level of that number until it is won.
std::vector<std::string> BotChoiceTapsToTheWin(int number) {
    // Each call boots a game of its own, so a second run inherits nothing from the first.
    game_test::LevelRoad on{apps::play::RoadMode::Game};
    BotChoicePlayLevel(on, number);
    auto log = std::make_shared<test_support::LogRecorder>();
    auto& bot = on.Project().Resolve<devtools::BotController>();
    {
        // The recorder is attached only after the level has opened and is detached at the end of
        // this block, so the log covers play alone.
        platform::log::ScopedLogHandler scope(log);
        // At most 18000 frames, 5 minutes at 60 a second. Leaving Gameplay ends the loop whether
        // the level was won or lost.
        for (int frame = 0; frame < 60 * 60 * 5 && on.Game().GetCurrentState() == GameState::Gameplay; ++frame) {
            bot.Step();
            on.Step();
        }
    }
    std::vector<std::string> taps;
    for (const auto& entry : log->entries) {
        if (entry.message.find("[Autoplay] Click on: ") != std::string::npos) taps.push_back(entry.message);
    }
    // The mark goes in as a last entry, so the caller can tell a finished run from one that was
    // lost or ran out of frames. Without it, two equal failures would pass as a match.
    if (on.Game().GetCurrentState() != GameState::Victory) taps.push_back("not won");
    return taps;
}

// The helpers are static and work on the level container they are given. They look targets up anew
// at each call and keep no pointers between calls.
class BotChoiceInGameTest : public ::testing::Test {
protected:
    platform::di::DiContainer& PlayLevel(int number) { return BotChoicePlayLevel(road, number); }
    // The filters remove entries from the list they are handed, so a test calls this again before
    // each filter to start from the full set. Targets without an object or with an inactive one
    // are left out.
    static std::vector<IInteractableTarget*> Candidates(platform::di::DiContainer& level) {
        std::vector<IInteractableTarget*> active;
        for (IInteractableTarget* target : level.Resolve<level::InteractableManager>().GetInteractableTargets()) {
            if (target->GetGameObject() != nullptr && target->GetGameObject()->activeSelf()) active.push_back(target);
        }
        return active;
    }
    // The first active candidate of that name, or null if there is none; callers must not
    // dereference it unchecked unless the level is known to hold it.
    static IInteractableTarget* Named(platform::di::DiContainer& level, const std::string& name) {
        for (IInteractableTarget* target : Candidates(level)) {
            if (target->GetGameObject()->name() == name) return target;
        }
        return nullptr;
    }
    static bool Has(const std::vector<IInteractableTarget*>& list, IInteractableTarget* target) {
        return std::find(list.begin(), list.end(), target) != list.end();
    }
    // Not every target need be a task target, so a failed cast counts as having no task. The cast
    // is tested first because GetTaskForTarget takes a reference.
    static bool HasTask(platform::di::DiContainer& level, IInteractableTarget* target) {
        auto* taskTarget = dynamic_cast<level::ITaskTarget*>(target);
        return taskTarget != nullptr && level.Resolve<level::TaskManager>().GetTaskForTarget(*taskTarget) != nullptr;
    }

    game_test::LevelRoad road{apps::play::RoadMode::Game};
};

// The performer and the filters are the test's own, and the test never steps the bot after the
// level has opened, so the only taps are the ones made here.
TEST_F(BotChoiceInGameTest, TheTapGivesATaskTheFiltersThenKeepTheObjectOutUntilItsTimeOut) {
    platform::di::DiContainer& level = PlayLevel(1);
    IInteractableTarget* oak = Named(level, "Oak");
    ASSERT_NE(oak, nullptr);
    ASSERT_FALSE(HasTask(level, oak));
    devtools::StandardBotObjectActionPerformer performer(road.Project().Bus());
    devtools::AviabilityFilter aviability;
    devtools::TimeoutTypeFilter<level::StorageStateController> timeout;
    std::vector<IInteractableTarget*> candidates = Candidates(level);
    aviability.Filter(level, candidates);
    ASSERT_TRUE(Has(candidates, oak)) << "free to tap";

    auto log = std::make_shared<test_support::LogRecorder>();
    {
        platform::log::ScopedLogHandler scope(log);
        // Only this one action is recorded, which is why the tap can be expected as the very first
        // log entry.
        performer.PerformAction(level, *oak);
    }
    EXPECT_TRUE(HasTask(level, oak)) << "the tap is a player's";
    ASSERT_FALSE(log->entries.empty());
    EXPECT_NE(log->entries.front().message.find("[Autoplay] Click on: /Oak"), std::string::npos);

    candidates = Candidates(level);
    aviability.Filter(level, candidates);
    EXPECT_FALSE(Has(candidates, oak)) << "its task is under way";
    candidates = Candidates(level);
    timeout.Filter(level, candidates);
    EXPECT_FALSE(Has(candidates, oak));
    // Read right after the filter first saw the task, with no frame between, so this equals the
    // moment from which the filter counts its 30 s.
    const float seen = platform::engine::Time::time();
    ASSERT_EQ(timeout.Pressed().Count(), 1u);

    // The task ends; the object stays out until 30 s of game time from the sighting.
    for (int frame = 0; frame < 60 * 60 && HasTask(level, oak); ++frame) road.Step();
    ASSERT_FALSE(HasTask(level, oak));
    // The task has to end within the 30 s. Otherwise the next check could not show that the
    // time-out alone, without a task, keeps the oak out.
    ASSERT_LT(platform::engine::Time::time() - seen, 30.0f) << "the task took longer than the time-out";
    candidates = Candidates(level);
    timeout.Filter(level, candidates);
    EXPECT_FALSE(Has(candidates, oak));
    // The loop runs on at exactly 30.0 s and stops only beyond it, matching the strict comparison
    // asserted next.
    for (int frame = 0; frame < 60 * 60 && platform::engine::Time::time() - seen <= 30.0f; ++frame) road.Step();
    ASSERT_GT(platform::engine::Time::time() - seen, 30.0f);
    candidates = Candidates(level);
    timeout.Filter(level, candidates);
    // The call that drops the expired entry still leaves the oak out; it is back in the list only
    // from the following call.
    EXPECT_FALSE(Has(candidates, oak)) << "the step that forgets it";
    EXPECT_EQ(timeout.Pressed().Count(), 0u);
    // The oak may be used up after its task. Then it is not a fair candidate, and this last check
    // is skipped.
    if (oak->IsInteractable() && oak->IsAvailable()) {
        candidates = Candidates(level);
        timeout.Filter(level, candidates);
        EXPECT_TRUE(Has(candidates, oak)) << "tappable again";
    }

    // An entry of this level, then the level scene unloads.
    performer.PerformAction(level, *Named(level, "Birch"));
    candidates = Candidates(level);
    timeout.Filter(level, candidates);
    ASSERT_EQ(timeout.Pressed().Count(), 1u);
    // From here on the level's container and the targets gathered from it must not be used. No
    // filter call follows, so the empty count below comes from the unloading itself.
    road.Game().ChangeState(GameState::Menu);
    ASSERT_TRUE(road.ToMenu());
    EXPECT_EQ(timeout.Pressed().Count(), 0u) << "no entry outlives its level";
}

TEST_F(BotChoiceInGameTest, OpenGoalsTargetsComeFirstTheRestInCandidateOrder) {
    platform::di::DiContainer& level = PlayLevel(1);
    devtools::DefaultSelector selector;
    std::vector<IInteractableTarget*> ordered;
    selector.Order(level, Candidates(level), ordered);
    // Guards the two index reads and the begin() + 2 below.
    ASSERT_GE(ordered.size(), 3u);
    EXPECT_EQ(ordered[0]->GetGameObject()->name(), "Oak") << "the trees goal's targets";
    EXPECT_EQ(ordered[1]->GetGameObject()->name(), "Birch");
    EXPECT_EQ(selector.Select(level, Candidates(level)), ordered[0]);
    // The rest as the level holds them.
    std::vector<IInteractableTarget*> rest;
    for (IInteractableTarget* target : Candidates(level)) {
        if (target != ordered[0] && target != ordered[1]) rest.push_back(target);
    }
    // Compared element by element without sorting, so any reordering among the remaining targets
    // fails.
    EXPECT_EQ(std::vector<IInteractableTarget*>(ordered.begin() + 2, ordered.end()), rest);
}

TEST_F(BotChoiceInGameTest, CooldownObjectsComeLastKeepingCandidateOrder) {
    platform::di::DiContainer& level = PlayLevel(2);
    const std::vector<IInteractableTarget*> candidates = Candidates(level);
    std::vector<IInteractableTarget*> plain, cooldown;
    // The candidates are split by type while keeping their order, which gives the expected tail
    // directly.
    for (IInteractableTarget* target : candidates) {
        (dynamic_cast<level::CooldownStateController*>(target) != nullptr ? cooldown : plain).push_back(target);
    }
    // If either group were empty, the order between them would prove nothing.
    ASSERT_FALSE(cooldown.empty());
    ASSERT_FALSE(plain.empty());
    devtools::DefaultSelector selector;
    std::vector<IInteractableTarget*> ordered;
    selector.Order(level, candidates, ordered);
    // Equal sizes also keep the offsets from the end, taken below, inside the list.
    ASSERT_EQ(ordered.size(), candidates.size());
    EXPECT_EQ(std::vector<IInteractableTarget*>(ordered.end() - static_cast<long>(cooldown.size()), ordered.end()),
              cooldown);
    // The front part may be rearranged by open goals, so both sides are sorted by pointer and only
    // their members are compared.
    std::vector<IInteractableTarget*> head(ordered.begin(), ordered.end() - static_cast<long>(cooldown.size()));
    std::sort(head.begin(), head.end());
    std::sort(plain.begin(), plain.end());
    EXPECT_EQ(head, plain);
}

TEST(BotReplayInGameTest, TwoRunsOfOneSeedTapTheSameObjectsInTheSameOrder) {
    const std::vector<std::string> first = BotChoiceTapsToTheWin(1);
    // More than ten entries are required so that the comparison covers a real sequence and not a
    // run that stopped at once.
    ASSERT_GT(first.size(), 10u);
    EXPECT_NE(first.back(), "not won");
    EXPECT_EQ(BotChoiceTapsToTheWin(1), first);
}

}  // namespace
