// The server clock's arithmetic and triggers, through frames of the host,
// with a backend whose answers the test gives.

#include "online/network/NetworkTimeManager.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

namespace {

using online::NetworkTimeManager;

// Each request stays pending until the test settles it, and the number of entries is the number of
// requests sent. The returned promise shares its state with the stored one, so resolving the
// stored one answers the clock.
struct HeldBackend final : online::IServiceTimeBackend {
    platform::promise::Promise<std::string> GetNtpTime() override {
        requests.emplace_back();
        return requests.back();
    }
    // Needs an earlier request and answers the latest. The milliseconds go in as a JSON string,
    // not a number: Answer(0) sends "data":"0".
    void Answer(long long ms) {
        requests.back().Resolve(R"({"status":200,"data":{"response":{"data":")" + std::to_string(ms) +
                                R"("},"success":true}})");
    }
    std::vector<platform::promise::Promise<std::string>> requests;
};

class ServerTimeTest : public ::testing::Test, public test_support::HostHarness {
protected:
    ServerTimeTest() {
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        token = bus.Subscribe<online::NetworkTimeReloadedSignal>([this](const auto&) { ++reloads; });
        clock = std::make_unique<NetworkTimeManager>(bus, &devMode, &saves, backend);
        // Set before Initialize, which sends the first request. The lambda reads the member on
        // each call, so a test moves the device clock by changing device.
        clock->SetDeviceClock([this] { return device; });
        clock->Initialize();
    }
    ~ServerTimeTest() override { clock->Dispose(); }
    void Frames(int count, float dt = 0.5f) {
        for (int i = 0; i < count; ++i) {
            Step(1, dt);
            clock->Tick();
        }
    }
    void EnterMenu() {
        auto change = std::make_shared<app::GameStateChangedSignal>();
        change->NewGameState = save::GameState::Menu;
        bus.Fire(change);
    }

    platform::signals::SignalBus bus;
    platform::signals::SubscriptionToken token;
    int reloads = 0;
    double device = 1700000000.0;
    devtools::DevModeManager devMode;
    test_support::ProfileSaveManager saves;
    HeldBackend backend;
    std::unique_ptr<NetworkTimeManager> clock;
};

TEST_F(ServerTimeTest, AnAnswerIsATrustedSampleThatTheFrameTimeAdvances) {
    EXPECT_FALSE(clock->IsTimeLoaded());
    EXPECT_FALSE(clock->IsTrustedTime());
    backend.Answer(0);
    EXPECT_TRUE(clock->IsTrustedTime());
    EXPECT_EQ(reloads, 1);
    // 2208988800 is the number of seconds from 1900 to 1970: totals count from 1900, while the
    // backend's 0 ms means 1970.
    EXPECT_DOUBLE_EQ(clock->GetTotalSeconds(), 2208988800.0);
    EXPECT_EQ(clock->GetUTCDateTime(), std::chrono::system_clock::time_point{});
    Frames(21);  // 10.5 s since the request was sent
    EXPECT_DOUBLE_EQ(clock->GetTotalSeconds(), 2208988810.5);
}

TEST_F(ServerTimeTest, TheDeveloperOffsetCountsOnlyInDeveloperMode) {
    backend.Answer(86400000);
    // The offset is in hours: 5 adds 18000 s once the flag is on.
    saves.profile.SetDevTimeOffset(5);
    EXPECT_DOUBLE_EQ(clock->GetTotalSeconds(), 2208988800.0 + 86400.0);
    devMode.DevModeFlag = true;
    EXPECT_DOUBLE_EQ(clock->GetTotalSeconds(), 2208988800.0 + 86400.0 + 18000.0);
}

TEST_F(ServerTimeTest, WhilePendingTheClockGoesOnFromTheLastSampleByTheDeviceClock) {
    backend.Answer(1700000000000);
    Frames(4);
    // Three hours in the background, then back: untrusted, never set back.
    device += 3 * 3600.0;
    bus.Fire(app::ApplicationPauseSignal{false});
    EXPECT_FALSE(clock->IsTrustedTime());
    // The 2 s of the four frames are not in this sum. The device clock stood still during them,
    // and after the pause the time is the sample plus the advance of the device clock.
    const double expected = 1700000000.0 + 2208988800.0 + 3 * 3600.0;
    EXPECT_DOUBLE_EQ(clock->GetTotalSeconds(), expected);
    Frames(2);
    EXPECT_DOUBLE_EQ(clock->GetTotalSeconds(), expected + 1.0);
    // The new sample is 3 h later, and the 1 s of the two frames since the request is added to it,
    // so the clock does not jump when the answer arrives.
    backend.Answer(1700000000000 + 3 * 3600000LL);
    EXPECT_TRUE(clock->IsTrustedTime());
    EXPECT_DOUBLE_EQ(clock->GetTotalSeconds(), expected + 1.0);
    EXPECT_EQ(reloads, 2);
}

TEST_F(ServerTimeTest, TheStableClockDifferenceKeepsWholeSecondsOfTodaysDates) {
    backend.Answer(1700000000000);
    // Near 1.7 billion a 32-bit float has steps of 128, so a calculation in that type would lose
    // this single second.
    device += 1.0;
    const auto stable = clock->GetUTCDateTimeStable();
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(stable.time_since_epoch()).count(), 1700000001);
}

TEST_F(ServerTimeTest, TheMenuAsksAgainOnlyWhileUntrustedAndAfterTheFirstAnswer) {
    EnterMenu();
    EXPECT_EQ(backend.requests.size(), 1u);
    // A failure also ends the loading and raises the reload signal, but it leaves the time
    // untrusted, which is what lets the next menu entry ask again.
    backend.requests.back().Reject(std::runtime_error("down"));
    EXPECT_TRUE(clock->IsTimeLoaded());
    EXPECT_FALSE(clock->IsTrustedTime());
    EXPECT_EQ(reloads, 1);
    EnterMenu();
    EXPECT_EQ(backend.requests.size(), 2u);
    backend.Answer(0);
    EnterMenu();
    EXPECT_EQ(backend.requests.size(), 2u);
    bus.Fire(app::ApplicationPauseSignal{true});
    EXPECT_EQ(backend.requests.size(), 2u);
}

TEST_F(ServerTimeTest, TheZoneAddsOnlyWholeStandardHours) {
    backend.Answer(0);
    clock->SetZoneHours(5);
    EXPECT_EQ(clock->GetUTCDateTimeWithTimeZone() - clock->GetUTCDateTime(), std::chrono::hours(5));
    // POSIX zone strings have the opposite sign: IST-5:30 is 5:30 ahead of UTC and gives 5.
    // NST3:30NDT is 3:30 behind and gives -3, cut toward zero, and its daylight part adds nothing.
    setenv("TZ", "IST-5:30", 1);
    EXPECT_EQ(NetworkTimeManager::StandardZoneHours(), 5);
    setenv("TZ", "NST3:30NDT", 1);
    EXPECT_EQ(NetworkTimeManager::StandardZoneHours(), -3);
    unsetenv("TZ");
    tzset();
}

}  // namespace
