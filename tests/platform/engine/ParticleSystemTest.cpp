#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/platform/engine/EngineTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using platform::engine::ParticleSystem;
using platform::engine::SceneObject;
using ::testing::ElementsAreArray;

// Frames of an eighth of a second: exact in binary, so ages reach their lifetimes exactly.
constexpr float kDt = 0.125f;

class ParticleSystemTest : public engine_test::EngineTest {
protected:
    // A system read from a template's fields, woken on an active object.
    ParticleSystem& Make(const std::string& fields, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create("fx");
        if (parent != nullptr) object.transform().SetParent(&parent->transform());
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.ReadFields(nlohmann::json::parse(fields));
        object.SetActive(true);
        return system;
    }
    std::vector<int> Counts(ParticleSystem& system, int frames) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            Step(1, kDt);
            counts.push_back(system.particleCount());
        }
        return counts;
    }
};

struct EmissionCase {
    const char* name;
    const char* fields;
    std::vector<int> counts;   // live particles after each frame
    bool playingAtEnd;
};

class ParticleEmission : public ParticleSystemTest, public ::testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmission, LiveParticlesFollowTheTemplate) {
    ParticleSystem& system = Make(GetParam().fields);
    EXPECT_THAT(Counts(system, static_cast<int>(GetParam().counts.size())), ElementsAreArray(GetParam().counts));
    EXPECT_EQ(system.isPlaying(), GetParam().playingAtEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, ParticleEmission,
    ::testing::Values(
        // One a frame; the first dies as the ninth is born.
        EmissionCase{"Rate", R"({"rateOverTime": 8, "startLifetime": 1})", {1, 2, 3, 4, 5, 6, 7, 8, 8, 8}, true},
        // Half a particle a frame: the carry makes one every second frame.
        EmissionCase{"FractionalRate", R"({"rateOverTime": 4, "startLifetime": 10})", {0, 1, 1, 2, 2, 3}, true},
        // A one-shot burst: the system stops once its cycle is over and its last particle died.
        EmissionCase{"OneShotBurst",
                     R"({"rateOverTime": 0, "bursts": [{"time": 0, "count": 5}], "startLifetime": 0.5,
                         "duration": 1, "loop": false})",
                     {5, 5, 5, 5, 0, 0, 0, 0},
                     false},
        // A looping burst fires again at the start of every cycle.
        EmissionCase{"LoopingBurst",
                     R"({"rateOverTime": 0, "bursts": [{"time": 0, "count": 3}], "startLifetime": 0.25,
                         "duration": 0.5})",
                     {3, 3, 0, 0, 3, 3, 0, 0, 3},
                     true},
        // A burst later in the cycle, with a particle that outlives a non-looping cycle.
        EmissionCase{"LateBurstOutlivesItsCycle",
                     R"({"rateOverTime": 0, "bursts": [{"time": 0.25, "count": 2}], "startLifetime": 0.5,
                         "duration": 0.5, "loop": false})",
                     {0, 0, 2, 2, 2, 2, 0},
                     false},
        EmissionCase{"CappedAtMaxParticles",
                     R"({"rateOverTime": 0, "bursts": [{"time": 0, "count": 50}], "maxParticles": 10})",
                     {10, 10},
                     true},
        EmissionCase{"EmissionOffInTheTemplate", R"({"rateOverTime": 8, "emissionEnabled": false})", {0, 0, 0}, true},
        EmissionCase{"NotPlayingOnAwake", R"({"rateOverTime": 8, "playOnAwake": false})", {0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, EmissionSwitchAndStopLetLiveParticlesEndTheirLifetime) {
    ParticleSystem& system = Make(R"({"rateOverTime": 8, "startLifetime": 1})");
    Step(4, kDt);
    system.SetEmissionEnabled(false);
    EXPECT_FALSE(system.isEmitting());
    // Born on frames 1 to 4, they die on frames 9 to 12; the system keeps playing.
    EXPECT_THAT(Counts(system, 8), ElementsAreArray({4, 4, 4, 4, 3, 2, 1, 0}));
    EXPECT_TRUE(system.isPlaying());

    system.SetEmissionEnabled(true);
    Step(2, kDt);
    system.Stop();
    EXPECT_TRUE(system.isStopped());
    EXPECT_THAT(Counts(system, 8), ElementsAreArray({2, 2, 2, 2, 2, 2, 1, 0}));

    // Playing again starts a new cycle: a burst at 0 fires again.
    system.SetBursts({{0.0f, 3}});
    system.Play();
    EXPECT_EQ(system.time(), 0.0f);
    Step(1, kDt);
    EXPECT_EQ(system.particleCount(), 4);
    system.Play();  // already playing: nothing restarts
    Step(1, kDt);
    EXPECT_EQ(system.particleCount(), 5);
}

TEST_F(ParticleSystemTest, PauseFreezesAndClearEmptiesWithChildren) {
    SceneObject& root = SceneObject::Create("root");
    ParticleSystem& top = Make(R"({"rateOverTime": 8, "startLifetime": 0.5})", &root);
    ParticleSystem& below = Make(R"({"rateOverTime": 0, "bursts": [{"time": 0, "count": 4}], "startLifetime": 0.5})",
                                 &top.gameObject());
    Step(2, kDt);
    EXPECT_EQ(top.particleCount(), 2);
    EXPECT_EQ(below.particleCount(), 4);

    top.Pause();
    Step(10, kDt);
    EXPECT_TRUE(below.isPaused());
    EXPECT_EQ(top.particleCount(), 2);
    EXPECT_EQ(below.particleCount(), 4);
    EXPECT_EQ(top.particles().front().age, kDt);

    top.Play();
    Step(1, kDt);
    EXPECT_EQ(top.particleCount(), 3);
    top.Clear(false);
    EXPECT_EQ(top.particleCount(), 0);
    EXPECT_EQ(below.particleCount(), 4);
    top.Clear();
    EXPECT_EQ(below.particleCount(), 0);
    EXPECT_TRUE(top.isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesAreBornWhereTheirSystemIsAndStayThere) {
    ParticleSystem& system = Make(R"({"rateOverTime": 8})");
    system.transform().SetPosition({1, 2, 0});
    Step(1, kDt);
    system.transform().SetPosition({5, 5, 0});
    Step(1, kDt);
    ASSERT_EQ(system.particleCount(), 2);
    EXPECT_EQ(system.particles()[0].position, platform::engine::Vector3(1, 2, 0));
    EXPECT_EQ(system.particles()[1].position, platform::engine::Vector3(5, 5, 0));
}

TEST_F(ParticleSystemTest, BadTemplateFieldsAreRefusedByName) {
    SceneObject& object = SceneObject::Create("fx");
    auto& system = object.AddComponent<ParticleSystem>();
    for (const char* fields : {R"({"duration": 0})", R"({"rateOverTime": -1})", R"({"bursts": [{"time": 0, "cuont": 3}]})"}) {
        SCOPED_TRACE(fields);
        EXPECT_THROW(system.ReadFields(nlohmann::json::parse(fields)), std::exception);
    }
    EXPECT_EQ(system.duration(), 5.0f);
    EXPECT_EQ(system.rateOverTime(), 10.0f);
}

}  // namespace
