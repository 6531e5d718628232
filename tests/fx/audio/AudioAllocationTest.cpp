// A pooled clip played and taken back allocates nothing once the pool and
// the lists have warmed up; counted through this binary's replaced operator
// new, on an output that only advances the sources (the headless output's
// record allocates).

#include "fx/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "tests/fx/audio/AudioWorld.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class QuietOutput final : public platform::audio::IAudioOutput {
public:
    bool NeedsPcm() const override { return false; }
    void OnEvent(platform::audio::AudioEventKind, const platform::audio::AudioSource&) override {}
    void Mix(platform::audio::AudioSource* const* sources, int count, float dt) override {
        for (int i = 0; i < count; ++i) sources[i]->Advance(dt);
    }
};

class AudioAllocationTest : public fx_audio_test::AudioWorld {
protected:
    void SetUp() override { Build(); }
};

TEST_F(AudioAllocationTest, APooledPlayTakenBackAllocatesNothingAfterWarmUp) {
    platform::audio::AudioSystem::For(host()).SetOutput(std::make_unique<QuietOutput>());
    auto clip = Clip("click", 0.05f);
    auto playAndStop = [&] { Audio().Stop(Audio().Play(clip)); };
    for (int i = 0; i < 16; ++i) playAndStop();
    // Taken back by the manager too: a sound that ends by itself.
    Audio().Play(clip);
    Frames(10);
    EXPECT_EQ(test_support::AllocationsDuring([&] {
                  for (int i = 0; i < 100; ++i) playAndStop();
                  Audio().Play(clip);
                  Frames(10);
              }),
              0);
    EXPECT_TRUE(Audio().CurrentPlayables().empty());
}

}  // namespace
