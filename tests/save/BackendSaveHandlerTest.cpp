// The pace of the backend save push, driven through host frames of 0.5 s
// against a backend whose pushes the test settles by hand.

#include "SaveManagerWorld.h"

#include "core/runtime/ApplicationSignals.h"
#include "platform/engine/host/FramePhase.h"
#include "platform/engine/host/Time.h"
#include "save/BackendSaveHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace save_test {
namespace {

using platform::log::LogType;
using platform::promise::Promise;

// Each push is recorded with its own pending promise, so a test decides when the push ends,
// whether it fails, or that it never ends. Searches need no such control and are answered at once
// from Cloud.
class ControlledBackend final : public online::ISaveBackend {
public:
    struct Push {
        Promise<void> Result;
        std::string Profile;
        float Time = 0;
    };

    Promise<void> PushSaveData(save::ISaveStorage& profile) override {
        // The JSON and the clock are taken at the moment of the call, so later changes to the
        // profile don't show in the record.
        Push push{Promise<void>::Create(), profile.GetJson(), platform::engine::Time::realtimeSinceStartup()};
        // The stored copy and the returned one stand for the same promise: settling
        // Pushes[i].Result in a test is what the handler sees as the end of its push.
        Pushes.push_back(push);
        return push.Result;
    }
    Promise<std::vector<online::SaveDataDescription>> SaveDataSearchPromise() override {
        ++Searches;
        return Promise<std::vector<online::SaveDataDescription>>::Resolved(Cloud);
    }
    std::string GetStoredProfileId() const override { return {}; }

    std::vector<Push> Pushes;
    std::vector<online::SaveDataDescription> Cloud;
    int Searches = 0;
};

class BackendSaveHandlerTest : public SaveManagerWorld {
protected:
    // Every expected time is a multiple of this step, and a limit of "more than 60 s" is first met
    // one step past it.
    static constexpr float kDt = 0.5f;

    BackendSaveHandlerTest() { bus.DeclareSignal<core::ApplicationPauseSignal>(); }
    ~BackendSaveHandlerTest() override {
        // The tick callback calls through handler, so it is unregistered before the handler is
        // disposed of. The null check serves the test that has already released the handler.
        _tick.Reset();
        if (handler) handler->Dispose();
    }

    // The manager, and the handler made at the present time.
    void Start() {
        // A test that needs the manager earlier, to look at its recovered state, calls MakeManager
        // itself; that manager is then reused here.
        if (!HasManager()) MakeManager();
        handler = std::make_unique<save::BackendSaveHandler>(Manager(), bus, cloud);
        handler->Initialize();
        _tick = host().AddPhaseHandler(platform::engine::FramePhase::Tick, [this] { handler->Tick(); });
    }
    bool HasManager() { return _hasManager; }
    // Hides the base method in order to record the call, which is how Start knows that a manager
    // exists.
    save::PrefsSaveManager& MakeManager() {
        _hasManager = true;
        return SaveManagerWorld::MakeManager();
    }

    static float Now() { return platform::engine::Time::realtimeSinceStartup(); }
    // Steps whole frames until the clock reaches the given time, and does nothing if it is already
    // there. The small margin keeps a rounding error just below the target from costing an extra
    // frame.
    void RunUntil(float seconds) {
        while (Now() + 1e-3f < seconds) Step(1, kDt);
    }
    // The save falls between two frames, so the handler's tick can act on it in the next one at
    // the earliest: a save at 10 is pushed at 10.5.
    void SaveAt(float seconds) {
        RunUntil(seconds);
        Manager().Save(true);
    }

    ControlledBackend cloud;
    std::unique_ptr<save::BackendSaveHandler> handler;

private:
    platform::engine::PhaseHandlerToken _tick;
    bool _hasManager = false;
};

// The push waits until the app has run more than 3 s and the last request
// (the handler's creation at first) is more than 3 s old, or the app has run
// more than 60 s.
struct FirstPushCase {
    // All three are seconds on the host clock. Created must not be later than Saved, as RunUntil
    // cannot go back.
    float Created;
    float Saved;
    float Pushed;
};

class FirstPushTest : public BackendSaveHandlerTest, public ::testing::WithParamInterface<FirstPushCase> {};

TEST_P(FirstPushTest, WaitsForTheStartDelays) {
    const auto& c = GetParam();
    RunUntil(c.Created);
    Start();
    SaveAt(c.Saved);
    // Five more seconds show that the single save doesn't lead to a second push; the exact time
    // comes from the record.
    RunUntil(c.Pushed + 5);
    ASSERT_EQ(cloud.Pushes.size(), 1u);
    EXPECT_FLOAT_EQ(cloud.Pushes[0].Time, c.Pushed);
}

// Created at 0, the handler is not yet more than 3 s old at 3.0, so it pushes at 3.5; the save at
// 2 doesn't restart the wait. Created at 2, it passes 5.0 and pushes at 5.5. Created at 58, the 3
// s rule alone would give 61.5, but the 60 s rule lets it go at 60.5.
INSTANTIATE_TEST_SUITE_P(BackendSaveHandlerTest, FirstPushTest,
                         ::testing::Values(FirstPushCase{0, 2, 3.5f}, FirstPushCase{2, 2, 5.5f},
                                           FirstPushCase{58, 58, 60.5f}));

TEST_F(BackendSaveHandlerTest, SavesAfterAFinishedPushGiveOnePushSixtySecondsLaterWithTheProfileOfThatMoment) {
    Start();
    SaveAt(10);
    RunUntil(12);
    ASSERT_EQ(cloud.Pushes.size(), 1u);
    EXPECT_TRUE(handler->IsPushRunning());
    // The push ends here, at 12, and the next wait counts from this moment: 72 is exactly 60 s
    // later and still too early, 72.5 is the first frame beyond it.
    cloud.Pushes[0].Result.Resolve();
    EXPECT_FALSE(handler->IsPushRunning());
    EXPECT_TRUE(Logged("[SAVE] BrainCloud save pushed "));

    Manager().GetActiveStorage()->SetCoinCount(1);
    SaveAt(20);
    Manager().GetActiveStorage()->SetCoinCount(2);
    SaveAt(30);
    RunUntil(71);
    Manager().GetActiveStorage()->SetCoinCount(3);  // not saved, still pushed
    RunUntil(72);
    EXPECT_EQ(cloud.Pushes.size(), 1u) << "not before 60 s after the last push ended";
    RunUntil(100);
    ASSERT_EQ(cloud.Pushes.size(), 2u);
    EXPECT_FLOAT_EQ(cloud.Pushes[1].Time, 72.5f);
    EXPECT_NE(cloud.Pushes[1].Profile.find("\"coin_count\" : \"3\""), std::string::npos) << cloud.Pushes[1].Profile;
}

TEST_F(BackendSaveHandlerTest, AFailedPushIsLoggedAndNotRepeatedByItself) {
    Start();
    SaveAt(10);
    RunUntil(12);
    ASSERT_EQ(cloud.Pushes.size(), 1u);
    // A failure starts the same 60 s wait as a success, so the save at 30 goes up at 72.5.
    cloud.Pushes[0].Result.Reject(std::runtime_error("offline"));
    EXPECT_TRUE(Logged("[SAVE] BrainCloud save push failed. offline"));

    SaveAt(30);
    RunUntil(72);
    EXPECT_EQ(cloud.Pushes.size(), 1u) << "a save before t + 60 waits";
    RunUntil(73);
    ASSERT_EQ(cloud.Pushes.size(), 2u);
    cloud.Pushes[1].Result.Reject(std::runtime_error("offline"));
    RunUntil(300);
    EXPECT_EQ(cloud.Pushes.size(), 2u) << "no save, no push";
}

TEST_F(BackendSaveHandlerTest, GoingToTheBackgroundPushesAtOnceUnlessAPushRuns) {
    Start();
    SaveAt(10);
    RunUntil(11);
    ASSERT_EQ(cloud.Pushes.size(), 1u);
    bus.Fire(core::ApplicationPauseSignal{true});
    EXPECT_EQ(cloud.Pushes.size(), 1u) << "the running push goes on";
    cloud.Pushes[0].Result.Resolve();

    RunUntil(20);
    bus.Fire(core::ApplicationPauseSignal{false});
    EXPECT_EQ(cloud.Pushes.size(), 1u) << "coming back pushes nothing";
    bus.Fire(core::ApplicationPauseSignal{true});
    ASSERT_EQ(cloud.Pushes.size(), 2u) << "idle: at once, within 60 s of the last push";
    // No frame ran between the signal and the push, so it was made inside Fire and not by a tick.
    EXPECT_FLOAT_EQ(cloud.Pushes[1].Time, 20.0f);
}

// A push whose promise never ends used to keep every later push from
// starting; after 60 s it is given up and the next request pushes.
TEST_F(BackendSaveHandlerTest, APushThatNeverEndsIsGivenUpAfterSixtySeconds) {
    Start();
    SaveAt(10);
    RunUntil(11);
    ASSERT_EQ(cloud.Pushes.size(), 1u);
    // This request stays pending behind the hung push, which began at 10.5. At 70.5 that push is
    // exactly 60 s old and still waited for; at 71.0 it is given up.
    SaveAt(20);
    RunUntil(70.5f);
    EXPECT_EQ(cloud.Pushes.size(), 1u) << "within 60 s the running push is waited for";
    RunUntil(80);
    ASSERT_EQ(cloud.Pushes.size(), 2u);
    EXPECT_FLOAT_EQ(cloud.Pushes[1].Time, 71.0f) << "the first request more than 60 s after the hung one";
    EXPECT_TRUE(Logged("has not ended within 60 s"));

    cloud.Pushes[0].Result.Resolve();
    EXPECT_TRUE(handler->IsPushRunning()) << "the late end of the given-up push ends nothing";
    cloud.Pushes[1].Result.Resolve();
    EXPECT_FALSE(handler->IsPushRunning());
}

TEST_F(BackendSaveHandlerTest, ResultsArrivingAfterDisposalAreDropped) {
    Start();
    SaveAt(10);
    RunUntil(11);
    ASSERT_EQ(cloud.Pushes.size(), 1u);
    handler->Dispose();
    // The tick callback is still registered and would call through the empty pointer, so no frame
    // may run after this.
    handler.reset();
    cloud.Pushes[0].Result.Resolve();  // must not touch the handler
    Manager().Save(true);              // nobody listens any more
    SUCCEED();
}

// A profile that replaced a damaged one goes up only when the cloud save
// holds no more progress.
TEST_F(BackendSaveHandlerTest, ARecoveredProfileNeverReplacesACloudSaveWithMoreProgress) {
    // The list names a profile whose stored text cannot be parsed, which makes the manager replace
    // it and mark the active storage as recovered.
    Seed({{"save_data", StoredText({{"reference_list",
                                     R"({"Value":[{"DisplayName":"Profile","FileName":"Profile.dat"}]})"}})},
          {"Profile", "damaged ]"}});
    MakeManager();
    ASSERT_TRUE(Manager().IsActiveStorageRecovered());
    online::SaveDataDescription cloudSave;
    cloudSave.id = "save_data-1";
    cloudSave.save_data = R"({"current_lvl":"50"})";
    cloud.Cloud = {cloudSave};
    Start();

    Manager().GetActiveStorage()->SetCurrentLevel(3);
    SaveAt(10);
    RunUntil(11);
    // The frame at 11 did not search again: a withheld request is dropped, not retried on each
    // tick.
    EXPECT_EQ(cloud.Searches, 1);
    EXPECT_TRUE(cloud.Pushes.empty());
    EXPECT_TRUE(Logged("[SAVE] The cloud save holds more progress (level 50) than the recovered profile (level 3)",
                       LogType::Error));
    EXPECT_FALSE(handler->IsPushRunning());
    bus.Fire(core::ApplicationPauseSignal{true});
    EXPECT_TRUE(cloud.Pushes.empty()) << "going to the background withholds it too";

    // One level above the cloud's 50, so the same check now lets the push through.
    Manager().GetActiveStorage()->SetCurrentLevel(51);
    SaveAt(100);
    RunUntil(101);
    ASSERT_EQ(cloud.Pushes.size(), 1u);
    EXPECT_TRUE(Manager().IsActiveStorageRecovered()) << "until the push succeeded";
    cloud.Pushes[0].Result.Resolve();
    EXPECT_FALSE(Manager().IsActiveStorageRecovered());
    EXPECT_TRUE(Logged("[SAVE] BrainCloud save pushed "));
}

}  // namespace
}  // namespace save_test
