// A frame of a settled scene allocates nothing: counted through a replaced
// global operator new in this test binary.

#include "EngineTestSupport.h"

#include "platform/engine/objects/CallbackList.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>


namespace {

using namespace platform::engine;

class Ticker : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++updates; }
};

class AllocationTest : public engine_test::EngineTest {};

TEST_F(AllocationTest, SteppingAThousandBehavioursAllocatesNothing) {
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 1000; ++i) tickers.push_back(&SceneObject::Create("ticker").AddComponent<Ticker>());
    int handlerCalls = 0;
    auto token = host().AddPhaseHandler(FramePhase::Tick, [&handlerCalls] { ++handlerCalls; });
    Step(2);  // starts, first compactions

    EXPECT_EQ(test_support::AllocationsDuring([&] { Step(10); }), 0);
    EXPECT_EQ(tickers.front()->updates, 24);
    EXPECT_EQ(handlerCalls, 12);
}

// Writes its OnEnable and OnDisable calls into a shared log, and may switch
// another object from inside them (a walk inside a walk).
class ActivationRecorder : public Behaviour {
public:
    std::vector<char>* log = nullptr;
    char mark = '?';
    SceneObject* follower = nullptr;

protected:
    void OnEnable() override {
        if (log != nullptr) log->push_back(mark);
        if (follower != nullptr) follower->SetActive(true);
    }
    void OnDisable() override {
        if (log != nullptr) log->push_back(static_cast<char>(mark - 'a' + 'A'));
        if (follower != nullptr) follower->SetActive(false);
    }
};

TEST_F(AllocationTest, SwitchingTreesOnAndOffAllocatesNothingOnceWarmAndKeepsTheHookOrder) {
    std::vector<char> log;
    log.reserve(4096);
    std::vector<ActivationRecorder*> recorders;
    auto tree = [&log, &recorders](const char* name, char first) {
        SceneObject& root = SceneObject::Create(name);
        root.SetActive(false);  // hooks run once the logs are set
        auto& own = root.AddComponent<ActivationRecorder>();
        own.log = &log;
        own.mark = first;
        recorders.push_back(&own);
        for (char c = 1; c <= 2; ++c) {
            SceneObject& child = SceneObject::Create("child");
            child.SetParent(&root);
            auto& recorder = child.AddComponent<ActivationRecorder>();
            recorder.log = &log;
            recorder.mark = static_cast<char>(first + c);
            recorders.push_back(&recorder);
        }
        return std::pair<SceneObject*, ActivationRecorder*>(&root, &own);
    };
    auto [pooledRoot, pooledHooks] = tree("pooled", 'a');
    auto* pooled = pooledRoot;  // a lambda below uses it; clang captures no structured binding
    auto [follower, followerHooks] = tree("follower", 'd');
    (void)followerHooks;
    pooledHooks->follower = follower;
    pooled->SetActive(true);
    Step(1);
    for (int i = 0; i < 2; ++i) {  // warm: the walks' buffers
        pooled->SetActive(false);
        pooled->SetActive(true);
    }
    Step(1);
    log.clear();

    EXPECT_EQ(test_support::AllocationsDuring([&] {
                  for (int i = 0; i < 10; ++i) {
                      pooled->SetActive(false);
                      pooled->SetActive(true);
                  }
              }),
              0);
    // Off: children first, then the root, whose OnDisable switches the follower;
    // on: parents first, the follower's tree inside the root's OnEnable.
    const std::string once = "BCAEFD" "adefbc";
    std::string expected;
    for (int i = 0; i < 10; ++i) expected += once;
    EXPECT_EQ(std::string(log.begin(), log.end()), expected);
    for (ActivationRecorder* recorder : recorders) {  // the host's teardown outlives the log
        recorder->log = nullptr;
        recorder->follower = nullptr;
    }
}

TEST(CallbackListAllocationTest, SubscribingAndUnsubscribingOverAndOverAllocatesNothingAfterTheFirstTime) {
    CallbackList<int> list;
    int sum = 0;
    CallbackToken standing = list.Add([&sum](int value) { sum += value; });
    const auto cycle = [&] {
        CallbackToken brief = list.Add([&sum](int value) { sum -= value; });
        list.Invoke(1);
        brief.Reset();
        list.Invoke(1);
    };
    cycle();
    EXPECT_EQ(test_support::AllocationsDuring([&] {
                  for (int i = 0; i < 10; ++i) cycle();
              }),
              0);
    EXPECT_EQ(sum, 11);
}

}  // namespace
