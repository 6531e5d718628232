#pragma once
// A fresh engine Host for one test: a fake clock, the repository's content
// folder, an empty temporary data folder, and a seeded global random source.
// Step(frames, dt) advances the clock by dt and steps the host, frame by
// frame. Everything is torn down in reverse: the host first (so components'
// OnDestroy reset their statics), then the random source and the data folder.
// HostFixture destroys every scene in TearDown, before the members of the
// test's own fixture die: the scene objects' OnDestroy still reaches the
// containers and services that the fixture owns (a level container, an audio
// manager, a test's journal), as in the game, where a scene's objects go
// before its context. The host itself stays until the harness goes.
//
//   TEST_F(HostFixture, Spawns) { SceneObject::Create("a"); Step(3); ... }
//
// HostHarness is the same without GoogleTest's fixture, for helpers and
// benchmarks.

#include "platform/engine/host/Host.h"
#include "platform/random/Random.h"
#include "tests/support/FakeClock.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace test_support {

class HostHarness {
public:
    static constexpr float kDefaultDt = 1.0f / 60.0f;
    static constexpr std::uint64_t kRandomSeed = 12345;

    HostHarness() : HostHarness(ContentDir()) {}
    // A host reading another content folder (a test's own copy).
    explicit HostHarness(const std::filesystem::path& contentPath);
    virtual ~HostHarness();
    HostHarness(const HostHarness&) = delete;
    HostHarness& operator=(const HostHarness&) = delete;

    platform::engine::Host& host() { return *_host; }
    // Destroys every scene object now (their OnDestroy runs); idempotent.
    void DestroyScenes() {
        if (_host) _host->DestroyAllScenes();
    }
    FakeClock& clock() { return *_clock; }
    const std::filesystem::path& dataPath() const { return _dataDir.path(); }

    // Steps `frames` frames of `dt` seconds each.
    void Step(int frames = 1, float dt = kDefaultDt);
    // Steps whole frames of `dt` until at least `seconds` have passed; returns the frames stepped.
    int StepSeconds(float seconds, float dt = kDefaultDt);

private:
    TempDir _dataDir;
    std::shared_ptr<FakeClock> _clock;
    platform::random::ScopedGlobalRandom _random;
    std::unique_ptr<platform::engine::Host> _host;
};

class HostFixture : public ::testing::Test, public HostHarness {
protected:
    // A fixture that overrides TearDown calls this one last.
    void TearDown() override { DestroyScenes(); }
};

}  // namespace test_support
