// The lives' reminders planned from the real lives manager over a server
// clock whose answer the test sets; the device's local clock is fixed.

#include "tests/online/community/notifications/PlannerRecord.h"

#include "app/flow/GameSignals.h"
#include "devtools/devmode/CheatSystem.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/EnergyManagerJson.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/community/notifications/planners/EnergyNotificationHandler.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/promise/Promise.h"
#include "save/SaveSignals.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The device clock, the server's answer and the saved time of the last life all use this one
// moment, so no time has passed for the lives when a test starts.
constexpr double kEnergyPlanSeconds1970 = 1773144000.0;  // 2026-03-10 12:00 UTC

class EnergyPlanServerTime final : public online::IServiceTimeBackend {
public:
    platform::promise::Promise<std::string> GetNtpTime() override {
        // Converted to a whole number first, since to_string on a double would add decimals. The
        // milliseconds go into the nested JSON as a quoted string.
        const auto ms = static_cast<long long>(kEnergyPlanSeconds1970 * 1000.0);
        return platform::promise::Promise<std::string>::Resolved(R"({"data":{"response":{"data":")" +
                                                                 std::to_string(ms) + R"("}}})");
    }
};

// A storage the tests fill directly through stored. Filling it sends no signal, so a test has to
// fire one itself before the handler looks again.
class EnergyPlanStorage final : public meta::IEnergyStorageManager {
public:
    std::vector<meta::EnergyStorage> GetStoredEnergy() const override { return stored; }
    std::size_t Capacity() const override { return 10; }
    void ConsumeEnergy(std::string_view) override {}
    std::vector<meta::EnergyStorage> stored;
};

// The bus with what the clock and the lives hear, declared before they subscribe.
struct EnergyPlanBus {
    // This is a base class so that its constructor runs before the members of the test class,
    // which are given the bus as they are built.
    EnergyPlanBus() {
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<meta::EnergyCountChangedSignal>();
        bus.DeclareSignal<devtools::CheatUpdatedSignal>();
    }
    platform::signals::SignalBus bus;
};

class EnergyNotificationHandlerTest : public test_support::HostFixture, protected EnergyPlanBus {
protected:
    // The clock is started and stepped once here, so that the lives manager made in Start is built
    // over a running clock.
    EnergyNotificationHandlerTest() {
        clock.SetDeviceClock([] { return kEnergyPlanSeconds1970; });
        clock.SetZoneHours(0);
        clock.Initialize();
        Step();
    }
    // Takes down in the reverse order of use: the handler reads the lives, and the lives read the
    // clock. One test disposes the handler itself, so Dispose has to bear a second call.
    ~EnergyNotificationHandlerTest() override {
        if (handler) handler->Dispose();
        if (lives) lives->Dispose();
        clock.Dispose();
    }

    // `count` of `max` lives, the last one back just now; a game costs `perGame`.
    void Start(int count, int max, int perGame = 1) {
        // The last value counts its seconds from 1900, so the 1970-based moment is shifted. The
        // settings are saved before the manager is initialised from them.
        saves.profile.SetEnergyManagerSettings<meta::EnergyManager::GameSettings>(
            {count, max, 0, 0, kEnergyPlanSeconds1970 + online::NetworkTimeManager::kSecondsFrom1900To1970});
        meta::EnergyManager::BalanceSettings balance;
        balance.EnergyPerGame = perGame;
        balance.MaxCount = max;
        lives = std::make_unique<meta::EnergyManager>(bus, saves, balance, clock, nullptr, &cheats);
        lives->SetLocalClock([this] { return local; });
        lives->Initialize();
        handler = std::make_unique<online::EnergyNotificationHandler>(*lives, storage, texts, bus);
        // The local clocks are set before Initialize, because the handler plans during that call
        // and not just on later signals.
        handler->SetLocalClock([this] { return local; });
        handler->Initialize();
    }

    // Listens from its construction, ahead of any handler, so the cancels and plans sent during
    // Start are recorded too.
    notification_test::PlannerRecord record{bus};
    notification_test::PlannerTexts texts;
    test_support::ProfileSaveManager saves;
    EnergyPlanServerTime backend;
    online::NetworkTimeManager clock{bus, nullptr, &saves, backend};
    devtools::CheatSystem cheats{nullptr, &bus};
    EnergyPlanStorage storage;
    // 15:00, three hours ahead of the server's moment, so a reminder worked out from the wrong
    // clock would miss the expected time.
    std::chrono::system_clock::time_point local =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 10} + std::chrono::hours(15);
    std::unique_ptr<meta::EnergyManager> lives;
    std::unique_ptr<online::EnergyNotificationHandler> handler;
};

// Each planning withdraws these three first, in this order, so no reminder survives from an
// earlier state of the lives.
const std::vector<std::string> kEnergyCancels = {"cancel energyrestored_storage", "cancel energyrestored",
                                                 "cancel energyrestored_part"};

TEST_F(EnergyNotificationHandlerTest, MoreThanHalfTheLivesPlanNothingAfterWithdrawingAllThree) {
    // Three of five is more than half, so the cancels are all there is, although two lives are
    // still missing.
    Start(3, 5);
    ASSERT_EQ(lives->GetCurrentEnergy(), 3);
    EXPECT_EQ(record.lines, kEnergyCancels);
}

TEST_F(EnergyNotificationHandlerTest, HalfOrLessPlansTheFullRestoreAndOneGameNeedsNoMore) {
    // Two lives are missing at twenty minutes each, so the full restore is due at 15:40. A game
    // costs one life and two are there, so no reminder about a single game is added.
    Start(2, 4);  // exactly half
    EXPECT_EQ(record.Plans(), (std::vector<std::string>{
                                  "plan energyrestored | ui.notification.energyrestored.title in en | "
                                  "ui.notification.energyrestored.text in en"}));
    EXPECT_EQ(record.times["energyrestored"], lives->GetRestoreTime());
    EXPECT_EQ(record.times["energyrestored"], local + 2 * 20min);
}

TEST_F(EnergyNotificationHandlerTest, LivesShortOfAGamePlanTheOneGameReminderOrTheStorageOne) {
    // Two of five is below half, and a game costs three. The full restore needs three more lives,
    // an hour; one game needs a single life more, twenty minutes.
    Start(2, 5, 3);
    std::vector<std::string> lines = kEnergyCancels;
    lines.push_back("plan energyrestored | ui.notification.energyrestored.title in en | ui.notification.energyrestored.text in en");
    lines.push_back("plan energyrestored_part | ui.notification.energyrestored_part.title in en | "
                    "ui.notification.energyrestored_part.text in en");
    EXPECT_EQ(record.lines, lines);
    EXPECT_EQ(record.times["energyrestored"], local + 3 * 20min);
    EXPECT_EQ(record.times["energyrestored_part"], local + 20min);

    // A life pack in the storage: a reminder of it five minutes from now instead.
    record.Clear();
    storage.stored.push_back({"pack", meta::EnergyStorage::ESourceType::Initial, "", 1});
    local += 1min;
    // The counts are unchanged: the signal just makes the handler plan again, and now it finds the
    // pack.
    bus.Fire(meta::EnergyCountChangedSignal{2, 5});
    // The storage reminder takes the place of the one-game reminder; the cancels and the full
    // restore stay as before.
    lines.back() = "plan energyrestored_storage | ui.notification.energyrestored_storage.title in en | "
                   "ui.notification.energyrestored_storage.text in en";
    EXPECT_EQ(record.lines, lines);
    // Counted from the moved local clock: 15:01 plus five minutes is 15:06.
    EXPECT_EQ(record.times["energyrestored_storage"], local + 5min);

    handler->Dispose();
    // Cleared after Dispose, so the check concerns the signal below and not anything sent during
    // disposal.
    record.Clear();
    bus.Fire(meta::EnergyCountChangedSignal{2, 5});
    EXPECT_TRUE(record.lines.empty()) << "unsubscribed";
}

}  // namespace
