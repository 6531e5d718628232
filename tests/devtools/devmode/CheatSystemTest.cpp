// The cheat registry: replacing, removing, running with its error lines for
// an unknown id, an index outside the actions and a throwing action, the
// disposed registry, and a player's build that runs nothing.
#include "devtools/devmode/CheatSystem.h"
#include "devtools/devmode/DeveloperBuild.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Registers, runs and removes cheats while two recorders watch: updates turns each signal into
// "id:on" or "id:off", and log collects the lines written through the scoped handler. SetUp
// subscribes before a test touches the registry, so updates holds the announcements from the first
// registration on. Tests compare the returned bool with these records, as a failed run has to show
// in both its result and its log lines.
class CheatSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        bus.DeclareSignal<devtools::CheatUpdatedSignal>();
        token = bus.Subscribe<devtools::CheatUpdatedSignal>([this](const devtools::CheatUpdatedSignal& s) {
            updates.push_back(s.CheatId + (s.Registered ? ":on" : ":off"));
        });
    }
    // Builds a cheat with a single action, so 0 is its only valid index.
    devtools::Cheat Button(std::string id, std::function<void(const std::any&)> action) {
        devtools::Cheat cheat;
        cheat.Id = std::move(id);
        // Reads cheat.Id because id has been moved from by now.
        cheat.LocalKitId = "ui.windows.dev_menu.cheat." + cheat.Id;
        cheat.Actions.push_back(std::move(action));
        return cheat;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const auto& entry : log->entries) lines.push_back(entry.message);
        return lines;
    }

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler scopedLog{log};
    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken token;
    std::vector<std::string> updates;
    // Declared last and so destroyed first, while the bus it points to and the updates list behind
    // the subscription still exist.
    devtools::CheatSystem cheats{nullptr, &bus};
};

TEST_F(CheatSystemTest, TheLastRegistrationWinsAndEveryRemovalIsAnnounced) {
    int first = 0, second = 0;
    cheats.RegisterCheat(Button("coins", [&](const std::any&) { ++first; }));
    cheats.RegisterCheat(Button("coins", [&](const std::any&) { ++second; }));
    ASSERT_EQ(cheats.GetCheats().size(), 1u);
    EXPECT_TRUE(cheats.TryCheatAction("coins", 0, {}));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    cheats.UnregisterCheat("never");
    // Replacing a cheat sends a second "on" with no "off" between, and removing an id that was
    // never registered still sends "off".
    EXPECT_EQ(updates, (std::vector<std::string>{"coins:on", "coins:on", "never:off"}));
}

TEST_F(CheatSystemTest, FailuresAreTwoErrorLinesAndFalse) {
    cheats.RegisterCheat(Button("crash", [](const std::any&) { throw std::runtime_error("Test exception from dev menu."); }));
    struct Case {
        const char* id;
        int index;
        std::string first;
        std::string secondPart;
    } cases[] = {
        {"nothing", 0, "Sorry... Cheat nothing no found!", "Rebuild "},
        {"crash", 0, "Sorry... No apply crash", "Exception: Test exception from dev menu."},
        {"crash", 1, "Sorry... No apply crash", "outside the cheat's 1 actions"},
        {"crash", -1, "Sorry... No apply crash", "outside the cheat's 1 actions"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the count of two covers this call alone.
        log->entries.clear();
        EXPECT_FALSE(cheats.TryCheatAction(c.id, c.index, {})) << c.id << " " << c.index;
        const auto lines = Errors();
        ASSERT_EQ(lines.size(), 2u) << c.id << " " << c.index;
        EXPECT_NE(lines[0].find(c.first), std::string::npos) << lines[0];
        EXPECT_NE(lines[1].find(c.secondPart), std::string::npos) << lines[1];
    }
    EXPECT_TRUE(cheats.HasCheat("crash")) << "the registry stays usable";
}

TEST_F(CheatSystemTest, AnActionMayRemoveItsOwnCheat) {
    // The action removes the registry entry it was started from while it is still running, so
    // TryCheatAction must not rely on that entry once the action has begun.
    cheats.RegisterCheat(Button("once", [this](const std::any&) { cheats.UnregisterCheat("once"); }));
    EXPECT_TRUE(cheats.TryCheatAction("once", 0, {}));
    EXPECT_FALSE(cheats.HasCheat("once"));
}

TEST_F(CheatSystemTest, ADisposedRegistryKeepsNothingAndRunsNothing) {
    cheats.RegisterCheat(Button("coins", [](const std::any&) {}));
    cheats.Dispose();
    // Drops what was announced up to and including Dispose, so the check below sees only the calls
    // made afterwards.
    updates.clear();
    cheats.RegisterCheat(Button("coins", [](const std::any&) {}));
    cheats.UnregisterCheat("coins");
    EXPECT_TRUE(cheats.GetCheats().empty());
    EXPECT_TRUE(updates.empty());
    EXPECT_FALSE(cheats.TryCheatAction("coins", 0, {}));
    // The log is not cleared in this test, so finding the message at index 0 also shows that the
    // earlier calls, the late registration among them, logged nothing.
    EXPECT_NE(Errors().at(0).find("Sorry... Cheat coins no found!"), std::string::npos);
}

TEST_F(CheatSystemTest, APlayersBuildRunsNoCheat) {
    int runs = 0;
    cheats.RegisterCheat(Button("coins", [&](const std::any&) { ++runs; }));
    // Switched on after the registration, so the cheat is in the registry and it is the run itself
    // that is refused.
    devtools::ScopedPlayerBuild playerBuild;
    EXPECT_FALSE(cheats.TryCheatAction("coins", 0, {}));
    EXPECT_EQ(runs, 0);
}

}  // namespace
