// A frame of a settled scene allocates nothing: counted through a replaced
// global operator new in this test binary.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

// GCC sees the replaced pair through inlining and mistakes free() for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting) ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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

    g_allocations = 0;
    g_counting = true;
    Step(10);
    g_counting = false;

    EXPECT_EQ(g_allocations, 0);
    EXPECT_EQ(tickers.front()->updates, 24);
    EXPECT_EQ(handlerCalls, 12);
}

}  // namespace
