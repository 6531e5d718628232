/*
 * Checks points drawn inside the unit sphere and circle: their spread over many draws, their
 * repeatability with a seeded global source, and their place when the source returns its largest
 * values.
 */
#include "platform/random/UnitPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using platform::engine::Vector2;
using platform::engine::Vector3;
using platform::random::IRandomSource;
using platform::random::ScopedGlobalRandom;
using platform::random::SeededRandom;

// Spread of many points: all inside, centred, and as many within half the
// radius as the volume (an eighth) or area (a quarter) says.
TEST(UnitPoints, SphereAndCirclePointsAreInsideAndUniform) {
    SeededRandom random(11);
    constexpr int kCount = 20000;
    int sphereInner = 0, circleInner = 0;
    Vector3 sphereSum;
    Vector2 circleSum;
    for (int i = 0; i < kCount; ++i) {
        const Vector3 p = platform::random::InsideUnitSphere(random);
        const Vector2 q = platform::random::InsideUnitCircle(random);
        // Compares squared lengths, which needs no root; the small allowance covers float rounding
        // for points on the edge.
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f + 1e-5f);
        ASSERT_LE(q.x * q.x + q.y * q.y, 1.0f + 1e-5f);
        // 0.25 is the square of half the radius. Of 20,000 points about 2,500 should pass here and
        // 5,000 in the circle test below.
        if (p.x * p.x + p.y * p.y + p.z * p.z < 0.25f) ++sphereInner;
        if (q.x * q.x + q.y * q.y < 0.25f) ++circleInner;
        sphereSum = sphereSum + p;
        circleSum = circleSum + q;
    }
    EXPECT_NEAR(sphereInner / double(kCount), 0.125, 0.01);
    EXPECT_NEAR(circleInner / double(kCount), 0.25, 0.015);
    for (float mean : {sphereSum.x, sphereSum.y, sphereSum.z, circleSum.x, circleSum.y}) {
        EXPECT_NEAR(mean / kCount, 0.0, 0.02);
    }
}

TEST(UnitPoints, ASeededGlobalSourceRepeatsItsPoints) {
    std::vector<Vector3> first, second;
    for (auto* run : {&first, &second}) {
        // Created anew for each run, so both start from the same seed; one scope around the loop
        // would let the second run continue the sequence.
        ScopedGlobalRandom seeded(7);
        for (int i = 0; i < 3; ++i) run->push_back(platform::random::InsideUnitSphere());
        run->push_back(Vector3(platform::random::InsideUnitCircle()));
    }
    EXPECT_EQ(first, second);
}

// A fake that always gives its upper bound: fixed draws, so no endless retry.
class UpperBound final : public IRandomSource {
public:
    // Integer upper bounds are exclusive, so the largest draw is one less: Next(5) gives 4. An
    // empty range gives its lower bound, while the float Range returns its maximum itself.
    int Next(int n) override { return n > 0 ? n - 1 : 0; }
    int Range(int min, int max) override { return max > min ? max - 1 : min; }
    float Range(float, float max) override { return max; }
    float Value() override { return 1.0f; }
};

TEST(UnitPoints, AFakeSourceAtItsBoundsGivesPointsOnTheEdge) {
    UpperBound fake;
    const Vector3 p = platform::random::InsideUnitSphere(fake);
    // With each draw at its maximum the sphere point is the pole (0, 0, 1), and the circle point
    // below is (1, 0).
    EXPECT_NEAR(p.z, 1.0f, 1e-6f);
    EXPECT_NEAR(std::hypot(p.x, p.y), 0.0f, 1e-3f);
    const Vector2 q = platform::random::InsideUnitCircle(fake);
    EXPECT_NEAR(q.x, 1.0f, 1e-5f);
    EXPECT_NEAR(q.y, 0.0f, 1e-5f);
}

}  // namespace
