/*
 * Opens child containers that each hold a leak marker, drives the game state machine and reads the
 * log to see when leaks are reported. Markers are counted per kind for the whole process: entering
 * the menu checks the game markers, entering level loading checks the menu markers, and more than
 * two of a kind is an error. The detection system has to be built before the state changes it is
 * to observe. Each test's contexts are disposed at its end so that their counts do not reach the
 * next one.
 */
#include "app/context/ContextLeakDetectionSystemInstaller.h"
#include "app/context/GameContextLeakDetectionInstaller.h"
#include "app/context/MenuContextLeakDetectionInstaller.h"
#include "core/logging/ELogType.h"
#include "tests/app/GameFlowFixture.h"
#include "tests/app/RecordedLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace app_test {
namespace {

using save::GameState;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class ContextLeakDetectionTest : public GameFlowFixture {
protected:
    void BuildSystem(bool signalCounts = false) {
        Build([signalCounts](platform::di::DiContainer& c) {
            c.Install<app::ContextLeakDetectionSystemInstaller>(signalCounts);
        });
    }
    // `count` scene contexts, each holding one marker of T's installer.
    template <class TInstaller>
    void OpenContexts(int count) {
        for (int i = 0; i < count; ++i) {
            // Each context is a child of the fixture's container, so it has to be disposed while
            // that container is still alive.
            auto& child = contexts.emplace_back(std::make_unique<platform::di::DiContainer>(container.get()));
            child->Install<TInstaller>();
            child->Build();
        }
    }
    void TearDown() override {
        for (auto& c : contexts) c->Dispose();
        contexts.clear();
    }
    std::vector<std::unique_ptr<platform::di::DiContainer>> contexts;
};

TEST_F(ContextLeakDetectionTest, MarkersCountLiveContexts) {
    OpenContexts<app::GameContextLeakDetectionInstaller>(2);
    OpenContexts<app::MenuContextLeakDetectionInstaller>(1);
    EXPECT_EQ(app::GameContextLeakDetection::GetInstanceCount(), 2);
    EXPECT_EQ(app::MenuContextLeakDetection::GetInstanceCount(), 1);
    // The game contexts were opened first, so the front one holds a game marker. Disposing it
    // brings that count from 2 to 1.
    contexts.front()->Dispose();
    contexts.erase(contexts.begin());
    EXPECT_EQ(app::GameContextLeakDetection::GetInstanceCount(), 1);
}

TEST_F(ContextLeakDetectionTest, MenuEntryReportsLevelLeakAboveTwoMarkers) {
    BuildSystem();
    OpenContexts<app::GameContextLeakDetectionInstaller>(2);
    {
        // The recorder lives only in this block, so the later one starts empty and its error line
        // can come only from the second menu entry.
        RecordedLog log;
        Game().ChangeState(GameState::Menu);
        EXPECT_THAT(log.Lines(), Not(Contains("Error: [Error] Game context leaking!")));
    }
    OpenContexts<app::GameContextLeakDetectionInstaller>(1);
    // Leaves the menu so that the next change enters it again. The check runs on entry, now with
    // three game markers instead of two.
    Game().ChangeState(GameState::Gameplay);
    RecordedLog log;
    Game().ChangeState(GameState::Menu);
    EXPECT_THAT(log.Lines(), Contains("Error: [Error] Game context leaking!"));
}

// The counts of each signal's subscriptions follow the report only when asked for.
class ContextLeakReportTest : public ContextLeakDetectionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ContextLeakReportTest, LevelLoadingAlwaysTracesTheReportAndTheSignalCountsOnRequest) {
    const bool asked = GetParam();
    BuildSystem(asked);
    OpenContexts<app::MenuContextLeakDetectionInstaller>(1);
    std::vector<platform::signals::SubscriptionToken> tokens;
    for (int i = 0; i < 5; ++i) tokens.push_back(container->Bus().Subscribe<app::HighlightGoalsSignal>([] {}));
    // Taken before the state change, because entering level loading adds two subscriptions of its
    // own. The expected line therefore names this count plus 2.
    const std::size_t subscribers = container->Bus().SubscriberCount();

    RecordedLog log;
    Game().ChangeState(GameState::LevelLoading);
    EXPECT_THAT(log.Lines(), Not(Contains("Error: [Error] Menu context leaking!")));
    // The level-loading state itself watches the attention spot and a failed load.
    EXPECT_THAT(log.Lines(), Contains("Log: [Trace] Context report: Menu = 1, Game = 0, SignalBus Subscribers: " +
                                      std::to_string(subscribers + 2)));
    const auto report = std::find_if(log.Lines().begin(), log.Lines().end(), [](const std::string& l) {
        return l.find("HighlightGoalsSignal") != std::string::npos;
    });
    // Checks both directions: the signal's line must be there when asked for and absent otherwise.
    // It is an assertion because the next step dereferences the iterator, which is only valid if
    // the line was found.
    ASSERT_EQ(report != log.Lines().end(), asked);
    if (asked) {
        EXPECT_THAT(*report, HasSubstr("HighlightGoalsSignal - 5\n"));
    }
}

// Runs the test twice, without and with the signal counts.
INSTANTIATE_TEST_SUITE_P(Asked, ContextLeakReportTest, ::testing::Bool());

TEST_F(ContextLeakDetectionTest, LevelLoadingReportsMenuLeakAboveTwoMarkers) {
    BuildSystem();
    // Three markers are one above the limit of two, the lowest number that is reported.
    OpenContexts<app::MenuContextLeakDetectionInstaller>(3);
    RecordedLog log;
    Game().ChangeState(GameState::LevelLoading);
    EXPECT_THAT(log.Lines(), Contains("Error: [Error] Menu context leaking!"));
}

}  // namespace
}  // namespace app_test
