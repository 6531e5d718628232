/*
 * Checks EvaluateEase in three steps: points inside the curves against a table of known values,
 * the ends and out-of-range input for the whole enum, and the extra arguments of the Back and
 * Elastic curves. Inner points are compared with a tolerance, but the ends must match exactly, so
 * that a finished tween lands on its end value without a rounding error.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::tween::Ease;
using platform::tween::EvaluateEase;

// One row of the table: the curve, the progress t and the value due there. OutQuad at 0.25, for
// example, is 1 - 0.75 * 0.75 = 0.4375.
struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValueTest : public ::testing::TestWithParam<EaseCase> {};

// Back and Elastic rows lie outside 0 to 1 on purpose, as those curves overshoot. The bounce rows
// build on one another: OutBounce(0.5) is 0.765625, InBounce(0.5) is 1 - 0.765625 = 0.234375, and
// InOutBounce(0.25) is half of that, 0.1171875.
TEST_P(EaseValueTest, MatchesTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << platform::tween::ToString(c.ease) << " at " << c.t;
}

// Reference values worked out by hand from each curve's closed form.
INSTANTIATE_TEST_SUITE_P(Curves, EaseValueTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f},
                                           EaseCase{Ease::InSine, 0.5f, 0.29289322f},
                                           EaseCase{Ease::OutSine, 0.5f, 0.70710678f},
                                           EaseCase{Ease::InOutSine, 0.25f, 0.14644661f},
                                           EaseCase{Ease::InQuad, 0.5f, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::OutQuad, 0.25f, 0.4375f},
                                           EaseCase{Ease::InOutQuad, 0.25f, 0.125f},
                                           EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
                                           EaseCase{Ease::InCubic, 0.5f, 0.125f},
                                           EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                                           EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                                           EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                                           EaseCase{Ease::OutQuart, 0.5f, 0.9375f},
                                           EaseCase{Ease::InOutQuart, 0.25f, 0.03125f},
                                           EaseCase{Ease::InQuint, 0.5f, 0.03125f},
                                           EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
                                           EaseCase{Ease::InOutQuint, 0.75f, 0.984375f},
                                           EaseCase{Ease::InExpo, 0.5f, 0.03125f},
                                           EaseCase{Ease::OutExpo, 0.5f, 0.96875f},
                                           EaseCase{Ease::InOutExpo, 0.25f, 0.015625f},
                                           EaseCase{Ease::InCirc, 0.5f, 0.13397460f},
                                           EaseCase{Ease::OutCirc, 0.5f, 0.86602540f},
                                           EaseCase{Ease::InOutCirc, 0.25f, 0.06698730f},
                                           EaseCase{Ease::InBack, 0.5f, -0.0876975f},
                                           EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                                           EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
                                           EaseCase{Ease::InElastic, 0.5f, -0.015625f},
                                           EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
                                           EaseCase{Ease::InOutElastic, 0.25f, 0.011969444f},
                                           EaseCase{Ease::OutBounce, 0.2f, 0.3025f},
                                           EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                                           EaseCase{Ease::InBounce, 0.5f, 0.234375f},
                                           EaseCase{Ease::InOutBounce, 0.25f, 0.1171875f}));

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // Walks the enum by number, so it reaches every curve only while Linear comes first,
    // InOutBounce last and the values between have no gaps. A curve added after InOutBounce would
    // be skipped.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << platform::tween::ToString(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << platform::tween::ToString(ease);
        // Progress before the start or past the end is held at 0 or 1, also for curves that
        // overshoot in between.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << platform::tween::ToString(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << platform::tween::ToString(ease);
        // NaN fails every ordered comparison, so a range check written with < and > can let it
        // through. It has to give the start value.
        EXPECT_EQ(EvaluateEase(ease, std::nanf("")), 0.0f) << platform::tween::ToString(ease);
    }
}

// The trailing arguments are the overshoot for Back, and the amplitude and period for Elastic.
TEST(EaseTest, BackAndElasticTakeTheirParameters) {
    // No overshoot: InBack is a plain cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
    // Amplitude 2, period 0.3 at t = 0.5: 1 + 2 * 2^-5 * sin((0.5 - s) * 2pi / 0.3), s = 0.3 / 2pi * asin(0.5).
    const float s = 0.3f / (2.0f * 3.14159265f) * std::asin(0.5f);
    // Here s is 0.025, so the sine is taken at 0.475 / 0.3 = 1.5833 turns, which is 210 degrees
    // and gives -0.5. The result is 1 + 0.0625 * -0.5 = 0.96875.
    const float expected = 1.0f + 2.0f * 0.03125f * std::sin((0.5f - s) * 2.0f * 3.14159265f / 0.3f);
    EXPECT_NEAR(EvaluateEase(Ease::OutElastic, 0.5f, 2.0f, 0.3f), expected, 1e-5f);
}

}  // namespace
