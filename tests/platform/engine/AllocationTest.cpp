// A frame of a settled scene allocates nothing: counted through a replaced
// global operator new in this test binary.

#include "EngineTestSupport.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>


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

}  // namespace
