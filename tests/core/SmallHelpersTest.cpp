/*
 * Pins the exact results of small helpers: timers, platform and country lookup, chance draws,
 * shared value cycles and integer math. Tests that need frame time or application settings run on
 * a host fixture, while the chance test swaps the global random generator for the length of a
 * scope. The value cycles outlive a single test, so their test first finds the current position
 * and counts on from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/math/ChancedRandom.h"
#include "core/culture/CountryHelper.h"
#include "core/math/MathExtensions.h"
#include "core/collections/SequencesValueHelper.h"
#include "core/time/Timer.h"
#include "core/orvex/PlatformDetector.h"
#include "platform/engine/host/Time.h"
#include "tests/core/RandomSupport.h"
#include "tests/support/HostFixture.h"

namespace {

using core::Timer;

TEST(TimerTest, OneShotExpiresOnceThenStaysSpentUntilRestart) {
    Timer timer(1.0f, 1);
    EXPECT_FALSE(timer.Tick(0.4f));
    EXPECT_FALSE(timer.Tick(0.4f));
    EXPECT_TRUE(timer.Tick(0.4f));
    // Three ticks of 0.4 leave 1.0 - 1.2 = -0.2, and the new rest is the period minus that: 1.0 +
    // 0.2 = 1.2.
    EXPECT_NEAR(timer.GetRest(), 1.2f, 1e-5f);
    EXPECT_TRUE(timer.Tick(0.4f));
    // A spent timer keeps answering true and no longer counts, so even a long tick leaves the rest
    // at 1.2.
    EXPECT_TRUE(timer.Tick(5.0f));
    EXPECT_NEAR(timer.GetRest(), 1.2f, 1e-5f);

    timer.Restart(2.0f);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.0f);
    EXPECT_FALSE(timer.Tick(1.5f));
    EXPECT_FLOAT_EQ(timer.Progress(), 0.75f);
    EXPECT_TRUE(timer.Tick(0.5f));
    // An exact hit has no overshoot, so the rest is the full new period given to Restart.
    EXPECT_FLOAT_EQ(timer.GetRest(), 2.0f);
    EXPECT_TRUE(timer.Tick(0.1f));
}

TEST(TimerTest, RepeatingReportsOneExpiryPerTickAndKeepsTheOvershoot) {
    Timer timer(1.0f, -1);
    EXPECT_TRUE(timer.Tick(2.5f));
    // The rest falls to 1.0 - 2.5 = -1.5 and becomes 1.0 + 1.5 = 2.5. It is now longer than the
    // period, which is why the progress drops below zero.
    EXPECT_FLOAT_EQ(timer.GetRest(), 2.5f);
    EXPECT_LT(timer.Progress(), 0.0f);
    EXPECT_TRUE(timer.Tick(2.5f));
    // This tick brings 2.5 down to exactly 0, which counts as an expiry and starts a plain period
    // of 1.0.
    EXPECT_FLOAT_EQ(timer.GetRest(), 1.0f);
    EXPECT_FALSE(timer.Tick(0.5f));
    timer.Append(0.5f);
    // Append takes time off the rest without reporting an expiry; the zero-length tick that
    // follows reports it.
    EXPECT_FLOAT_EQ(timer.GetRest(), 0.0f);
    EXPECT_TRUE(timer.Tick(0.0f));

    // With no repeats to begin with, the timer is spent from the start and its rest stays
    // untouched.
    Timer spent(1.0f, 0);
    EXPECT_TRUE(spent.Tick(0.0f));
    EXPECT_FLOAT_EQ(spent.GetRest(), 1.0f);
}

class TimerOnHostTest : public test_support::HostFixture {};

TEST_F(TimerOnHostTest, NegativeTickTakesTheScaledFrameTime) {
    Timer timer(0.5f, 1);
    platform::engine::Time::SetTimeScale(2.0f);
    // A 0.1 s frame at time scale 2 counts as 0.2 s, so the rest goes 0.5, 0.3, 0.1 and then below
    // zero on the third frame. No argument and -1 both mean the frame's time.
    Step(1, 0.1f);
    EXPECT_FALSE(timer.Tick());
    EXPECT_NEAR(timer.GetRest(), 0.3f, 1e-5f);
    Step(1, 0.1f);
    EXPECT_FALSE(timer.Tick(-1.0f));
    Step(1, 0.1f);
    EXPECT_TRUE(timer.Tick());
}

TEST_F(TimerOnHostTest, PlatformAndLanguageComeFromTheHost) {
    // The Linux player belongs to none of the three platform groups.
    EXPECT_EQ(Orvex::Utils::PlatformDetector::GetPlatform(), "LinuxPlayer");
    EXPECT_FALSE(Orvex::Utils::PlatformDetector::IsMobileRuntimePlatform());
    EXPECT_FALSE(Orvex::Utils::PlatformDetector::IsDesktopRuntimePlatform());
    EXPECT_FALSE(Orvex::Utils::PlatformDetector::IsWebRuntimePlatform());
    // The lookup follows the host's current value, so a change shows on the next call.
    host().Application().platform = "IPhonePlayer";
    EXPECT_TRUE(Orvex::Utils::PlatformDetector::IsMobileRuntimePlatform());
    host().Application().platform = "WSAPlayerX64";
    EXPECT_TRUE(Orvex::Utils::PlatformDetector::IsDesktopRuntimePlatform());
    host().Application().platform = "WebGLPlayer";
    EXPECT_TRUE(Orvex::Utils::PlatformDetector::IsWebRuntimePlatform());

    host().Application().systemLanguage = "Hindi";
    EXPECT_EQ(core::CountryHelper::GetCountryCode(), "GB");
    host().Application().systemLanguage = "German";
    EXPECT_EQ(core::CountryHelper::GetCountryCode(), "DE");
    EXPECT_EQ(core::CountryHelper::SystemLanguageToLocaleCode(), "de");
}

TEST(ChancedRandomTest, DrawsBelowTheChanceFromTheGlobalGenerator) {
    // One draw for each of the four calls below, in this order. A chance succeeds when its draw is
    // strictly below it, so 49 passes at 50 and 50 does not.
    auto scripted = std::make_shared<core_test::ScriptedRandom>(std::vector<int>{0, 99, 49, 50});
    platform::random::ScopedGlobalRandom scope(scripted);
    EXPECT_FALSE(core::ChancedRandom::Chance(0));    // draw 0
    EXPECT_TRUE(core::ChancedRandom::Chance(100));   // draw 99
    EXPECT_TRUE(core::ChancedRandom::Chance(50));    // draw 49
    EXPECT_FALSE(core::ChancedRandom::Chance(50));   // draw 50
    // Chances of 0 and 100 ask for a draw too: four equal requests, with 100 exclusive.
    EXPECT_EQ(scripted->Ranges, (std::vector<std::pair<int, int>>(4, {0, 100})));
    // Replaces the scripted source until the test ends. Draws lie in 0 to 99, so -5 fails and 250
    // succeeds whatever is drawn.
    platform::random::ScopedGlobalRandom seeded(3);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(core::ChancedRandom::Chance(-5));
        EXPECT_TRUE(core::ChancedRandom::Chance(250));
    }
}

TEST(SequencesValueHelperTest, SharedCyclesOfEightDirectionsAndTenDelays) {
    using platform::engine::Vector3;
    const float h = 0.70710677f;
    const std::vector<Vector3> directions{{0, -1, 0}, {-h, h, 0}, {1, 0, 0}, {-h, -h, 0},
                                          {0, 1, 0},  {h, -h, 0}, {-1, 0, 0}, {h, h, 0}};
    // The cycle is process-wide: find where earlier callers left it.
    const Vector3 first = core::SequencesValueHelper::NextValueOnRound();
    std::size_t at = 0;
    while (at < directions.size() && !(directions[at] == first)) ++at;
    // A value outside the table must stop the test before its position is used below.
    ASSERT_LT(at, directions.size());
    // The lookup above already took one value, so the count starts at 1. From position 6 the next
    // are 7, then 0, and the eighth is back at 6.
    for (std::size_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(core::SequencesValueHelper::NextValueOnRound(), directions[(at + i) % 8]) << i;
    }
    const float delay = core::SequencesValueHelper::NextValueDelay();
    for (int i = 1; i <= 10; ++i) {
        // Rounds the first delay to its step and counts on from it: 0.405 is step 3, so 8 calls
        // later (3 + 8) % 10 = 1 gives 0.135.
        const float expected = static_cast<float>((static_cast<int>(delay / 0.135f + 0.5f) + i) % 10) * 0.135f;
        EXPECT_NEAR(core::SequencesValueHelper::NextValueDelay(), expected, 1e-5f) << i;
    }
}

TEST(MathHelpersTest, PowersRemapAndLoop) {
    using core::MathExtensions;
    using core::MathfHelper;
    EXPECT_EQ(MathExtensions::TwoPowThis(0), 1);
    EXPECT_EQ(MathExtensions::TwoPowThis(10), 1024);
    EXPECT_EQ(MathExtensions::TwoPowThis(30), 1 << 30);
    // The exponent wraps at 32 as a shift count does: 31 sets the sign bit, 32 acts as 0 and -1 as
    // 31.
    EXPECT_EQ(MathExtensions::TwoPowThis(31), INT32_MIN);
    EXPECT_EQ(MathExtensions::TwoPowThis(32), 1);
    EXPECT_EQ(MathExtensions::TwoPowThis(-1), INT32_MIN);
    EXPECT_FLOAT_EQ(MathExtensions::Remap(5, 0, 10, 100, 200), 150);
    // Values outside the source range are extrapolated, not clamped.
    EXPECT_FLOAT_EQ(MathExtensions::Remap(20, 0, 10, 0, 1), 2);

    // Each row is value, minimum, exclusive maximum and result. In 3 to 10 the span is 7, so 12
    // becomes 5 and 1 becomes 8; an empty or reversed range gives the minimum, as in the last two
    // rows.
    const int rows[][4] = {{12, 3, 10, 5}, {10, 3, 10, 3}, {1, 3, 10, 8}, {-5, 0, 4, 3}, {3, 3, 10, 3},
                           {9, 3, 10, 9},  {-100, 0, 7, 5}, {7, 5, 5, 5}, {7, 9, 5, 9}};
    for (const auto& row : rows) EXPECT_EQ(MathfHelper::Loop(row[0], row[1], row[2]), row[3]) << row[0];
}

}  // namespace
