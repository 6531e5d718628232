/*
 * Plays the ready-made effects (punches, shakes, paths, rotations, sprite colours, snapping and
 * jumps) frame by frame and checks the values written to transforms and sprites. Tests either step
 * a known number of frames and compare exact places, or use Track to gather a position per frame
 * until the tween ends and then check bounds over the whole run. A plain Frames(1) step is a
 * quarter of a second. Tests that compare places on the way set the default ease to Linear, so the
 * values follow straight from the elapsed time.
 */
#include "TweenTestSupport.h"

#include "platform/engine/render/SpriteRenderer.h"
#include "platform/random/Random.h"
#include "platform/tween/TweenPath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform::tween;
using platform::engine::Color;
using platform::engine::SceneObject;
using platform::engine::SpriteRenderer;
using platform::engine::Transform;
using platform::engine::Vector3;
using tween_test::TweenTest;

namespace {

// Adds the helpers for effects whose course matters as much as their end.
class EffectsTest : public TweenTest {
protected:
    // Local position after each frame of `dt` until the tween is gone.
    std::vector<Vector3> Track(const Transform& t, const Tween& tween, float dt = 1.0f / 60.0f) {
        std::vector<Vector3> positions;
        // The cap stops the loop if a tween never ends. The frame that ends the tween is still
        // recorded, so the last entry is the final position.
        while (tween.IsActive() && positions.size() < 10000) {
            Frames(1, dt);
            positions.push_back(t.localPosition());
        }
        return positions;
    }
    // Measures to the nearest recorded position, not to the curve between two of them, so limits
    // must leave room for the frame step. An empty path gives 1e9, which fails any such limit.
    static float MinDistance(const std::vector<Vector3>& path, const Vector3& point) {
        float best = 1e9f;
        for (const auto& p : path) best = std::min(best, Vector3::Distance(p, point));
        return best;
    }
};

TEST_F(EffectsTest, PunchesSwingAndEndExactlyAtTheStart) {
    auto& t = NewTransform();
    t.SetLocalPosition({1, 2, 0});
    t.SetLocalScale({1, 1, 1});
    t.SetLocalEulerAngles({0, 0, 30});
    Tween position = DOPunchPosition(t, {0, 0.2f, 0}, 0.5f, 10, 1.0f);
    DOPunchScale(t, {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1.0f);
    DOPunchRotation(t, {0, 0, 5}, 0.5f, 10, 1.0f);
    float highest = 2.0f;
    float lowest = 2.0f;
    // Only the position punch is followed, but all three last 0.5 s, so the scale and rotation
    // punches are over as well when Track returns.
    for (auto& p : Track(t, position)) {
        highest = std::max(highest, p.y);
        lowest = std::min(lowest, p.y);
        EXPECT_EQ(p.x, 1.0f);
    }
    EXPECT_GT(highest, 2.1f);
    // The punch of 0.2 from y = 2 is also the limit of the swing: 2.2.
    EXPECT_LE(highest, 2.2f);
    EXPECT_LT(lowest, 1.95f);  // elasticity 1 swings past the start
    EXPECT_EQ(t.localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
    EXPECT_NEAR(t.localEulerAngles().z, 30.0f, 1e-4f);
}

// With elasticity 0 the swings come back to the start but do not cross it, so y keeps the sign of
// the punch.
TEST_F(EffectsTest, APunchWithoutElasticityStaysOnThePunchSide) {
    auto& t = NewTransform();
    Tween punch = DOPunchPosition(t, {0, 1, 0}, 1.0f, 6, 0.0f);
    for (auto& p : Track(t, punch)) EXPECT_GE(p.y, 0.0f);
    EXPECT_EQ(t.localPosition(), Vector3(0, 0, 0));
}

TEST_F(EffectsTest, ShakesStayWithinTheirStrengthEndAtTheStartAndRepeatWithTheSeed) {
    auto run = [this](std::uint64_t seed) {
        // The seeded generator stays in force until the lambda returns, so it covers both the
        // making and the playing of the shake. That is what makes two runs with seed 42
        // comparable.
        platform::random::ScopedGlobalRandom random(seed);
        auto& t = NewTransform();
        t.SetLocalPosition({3, 3, 0});
        Tween shake = DOShakePosition(t, 0.5f, Vector3(5, 5, 0), 10, 90.0f);
        std::vector<Vector3> path = Track(t, shake);
        for (auto& p : path) {
            EXPECT_LE(std::fabs(p.x - 3.0f), 5.0f + 1e-4f);
            EXPECT_LE(std::fabs(p.y - 3.0f), 5.0f + 1e-4f);
            // A strength of 0 on an axis leaves it exactly untouched.
            EXPECT_EQ(p.z, 0.0f);
        }
        EXPECT_EQ(t.localPosition(), Vector3(3, 3, 0));
        return path;
    };
    auto first = run(42);
    auto again = run(42);
    auto other = run(43);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    // A shake that stood still would pass every bound above, hence the check on the farthest
    // point.
    float farthest = 0.0f;
    for (auto& p : first) farthest = std::max(farthest, Vector3::Distance(p, Vector3(3, 3, 0)));
    EXPECT_GT(farthest, 2.0f);  // it moved

    auto& t = NewTransform("rotating");
    Tween rotation = DOShakeRotation(t, 0.5f, Vector3(0, 0, 20));
    DOShakeScale(t, 0.5f, 0.5f);
    Track(t, rotation);
    EXPECT_NEAR(t.localEulerAngles().z, 0.0f, 1e-4f);
    EXPECT_EQ(t.localScale(), Vector3(1, 1, 1));
}

TEST_F(EffectsTest, LinearPathsRunThroughTheirPointsAtConstantSpeed) {
    manager().SetDefaultEase(Ease::Linear);
    auto& t = NewTransform();
    // The path begins where the transform stands, at the origin, so it is 4 long and runs at 2
    // units a second. After seven frames, 1.75 s, it has covered 3.5: 2 to the right and 1.5 up.
    DOPath(t, {{2, 0, 0}, {2, 2, 0}}, 2.0f);
    Frames(2);  // 0.5 s: a quarter of the length
    EXPECT_EQ(t.position(), Vector3(1, 0, 0));
    Frames(2);
    EXPECT_EQ(t.position(), Vector3(2, 0, 0));
    Frames(3);
    EXPECT_EQ(t.position(), Vector3(2, 1.5f, 0));
    Frames(1);
    EXPECT_EQ(t.position(), Vector3(2, 2, 0));

    auto& round = NewTransform("round");
    round.SetPosition({1, 1, 0});
    // The last argument closes the path: 2 units out and 2 back in one second, so the far point is
    // reached after two frames.
    DOPath(round, {{3, 1, 0}}, 1.0f, PathType::Linear, 10, true);
    Frames(2);
    EXPECT_EQ(round.position(), Vector3(3, 1, 0));
    Frames(2);
    EXPECT_EQ(round.position(), Vector3(1, 1, 0));
}

TEST_F(EffectsTest, CatmullRomPathsPassThroughEveryPoint) {
    auto& t = NewTransform();
    std::vector<Vector3> points{{2, 3, 0}, {5, 1, 1}, {7, 4, 0}};
    Tween path = DOPath(t, points, 1.0f, PathType::CatmullRom, 10);
    // Small steps, because the nearest recorded position must come within 0.1 of each point.
    auto positions = Track(t, path, 1.0f / 240.0f);
    for (const auto& p : points) EXPECT_LT(MinDistance(positions, p), 0.1f) << p;
    EXPECT_EQ(positions.back(), points.back());

    // One point: a straight line.
    TweenPath line(Vector3(0, 0, 0), {{4, 2, 0}}, PathType::CatmullRom, 10, false);
    // Steps of 0.125 are exact in a float, so the loop really reaches 1.0.
    for (float f = 0.0f; f <= 1.0f; f += 0.125f) EXPECT_EQ(line.PointAt(f), Vector3(4 * f, 2 * f, 0)) << f;
    // A path without points is refused, and so is a Catmull-Rom path with 0 where the other calls
    // pass 10.
    EXPECT_THROW(TweenPath(Vector3(), {}, PathType::Linear, 10, false), std::invalid_argument);
    EXPECT_THROW(DOPath(t, {{1, 1, 0}}, 1.0f, PathType::CatmullRom, 0), std::invalid_argument);
}

TEST_F(EffectsTest, LocalPathsFollowTheParent) {
    manager().SetDefaultEase(Ease::Linear);
    auto& parent = NewTransform("parent");
    auto& child = NewTransform("child");
    child.SetParent(&parent);
    parent.SetPosition({10, 0, 0});
    DOLocalPath(child, {{0, 4, 0}}, 1.0f, PathType::CatmullRom);
    Frames(2);
    // Half of the way to the local y of 4. The parent's 10 shows up only in the world position.
    EXPECT_EQ(child.localPosition(), Vector3(0, 2, 0));
    EXPECT_EQ(child.position(), Vector3(10, 2, 0));
}

TEST_F(EffectsTest, RotationsTurnTheShortWayUnlessToldOtherwise) {
    manager().SetDefaultEase(Ease::Linear);
    auto& spinner = NewTransform("spinner");
    auto& still = NewTransform("still");
    auto& wrap = NewTransform("wrap");
    wrap.SetLocalEulerAngles({0, 0, 350});
    // FastBeyond360 keeps the full turn, so half-way is -180, read back as 180. In the default
    // mode -360 is the same direction as 0 and nothing turns.
    DOLocalRotate(spinner, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360);
    DOLocalRotate(still, {0, 0, -360}, 1.0f);
    DOLocalRotate(wrap, {0, 0, 10}, 1.0f);
    Frames(2);
    EXPECT_NEAR(spinner.localEulerAngles().z, 180.0f, 1e-3f);
    EXPECT_NEAR(still.localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(wrap.localEulerAngles().z, 0.0f, 1e-3f);  // through 360, not back through 180
    Frames(2);
    EXPECT_NEAR(spinner.localEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(wrap.localEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(EffectsTest, SpriteFadesAndColours) {
    manager().SetDefaultEase(Ease::Linear);
    auto& a = SceneObject::Create("a").AddComponent<SpriteRenderer>();
    auto& b = SceneObject::Create("b").AddComponent<SpriteRenderer>();
    a.SetColor(Color(1, 0, 0, 1));
    DOFade(a, 0.0f, 1.0f);
    DOColor(b, Color(0, 0, 1, 0.5f), 1.0f);
    Frames(2);
    EXPECT_EQ(a.color(), Color(1, 0, 0, 0.5f));
    // Half-way from opaque white, the sprite's starting colour, to (0, 0, 1, 0.5).
    EXPECT_EQ(b.color(), Color(0.5f, 0.5f, 1, 0.75f));
    EXPECT_TRUE(IsTweening(a));
    EXPECT_FALSE(IsTweening(a.gameObject()));  // a component is its own target
}

TEST_F(EffectsTest, SnappingRoundsWrittenValues) {
    manager().SetDefaultEase(Ease::Linear);
    auto& t = NewTransform();
    DOMove(t, {10, 3, 0}, 1.0f, true);
    Frames(1);
    // The half in 2.5 goes up to 3; rounding halves to even would give 2.
    EXPECT_EQ(t.position(), Vector3(3, 1, 0));  // 2.5 and 0.75
}

}  // namespace

namespace {

TEST_F(EffectsTest, JumpsHopOnTheWayAndLandExactlyOnTheEnd) {
    struct Case {
        int jumps;
        int landings;  // times the hop comes back down to the straight line inside the tween
    };
    for (const Case& c : {Case{1, 0}, Case{2, 1}}) {
        auto& t = NewTransform();
        t.SetPosition({0, 1, 5});
        // The hop is 0.5 high and the tween lasts 1 s, which is 20 frames of 0.05 s. Frame 10 is
        // the top of a single hop, and frames 5 and 15 are the tops of two, so the recorded
        // highest point can be held to 1e-3.
        Tween jump = DOJump(t, {2, 1, 5}, 0.5f, c.jumps, 1.0f).SetEase(Ease::Linear);
        float highest = 1.0f;
        int landings = 0;
        bool wasUp = false;
        for (auto& p : Track(t, jump, 0.05f)) {
            EXPECT_GE(p.y, 1.0f - 1e-5f);
            EXPECT_EQ(p.z, 5.0f);
            highest = std::max(highest, p.y);
            const bool up = p.y > 1.0f + 1e-4f;
            // A landing is a step from above the line back onto it. The limit on x leaves out the
            // final touchdown at x = 2.
            if (wasUp && !up && p.x < 2.0f) ++landings;
            wasUp = up;
        }
        EXPECT_NEAR(highest, 1.5f, 1e-3f) << c.jumps;
        EXPECT_EQ(landings, c.landings) << c.jumps;
        EXPECT_EQ(t.position(), Vector3(2, 1, 5)) << c.jumps;
    }
}

}  // namespace
