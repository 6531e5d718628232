/*
 * Checks a tree of timed steps kept in static state, and the text written from such a tree. A step
 * begun while another is open becomes its child, and equal names under one parent add calls to one
 * node. Finish hands back a root and clears what was collected when no step is open. Because the
 * state is static, the fixture clears it around each test, and the culture in scope decides how
 * numbers are printed.
 */
#include "core/diagnostics/TreeBenchmark.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "core/diagnostics/BenchmarkWriter.h"
#include "core/culture/Culture.h"
#include "core/runtime/Exceptions.h"

namespace {

using namespace std::chrono_literals;
using core::BenchmarkUnit;
using core::BenchmarkWriter;
using core::TreeBenchmark;

class TreeBenchmarkTest : public ::testing::Test {
protected:
    void SetUp() override { TreeBenchmark::Clear(); }
    void TearDown() override { TreeBenchmark::Clear(); }
    core::ScopedCulture culture{"en_US"};
};

TEST_F(TreeBenchmarkTest, StepsOfOneNameUnderOneParentShareANode) {
    TreeBenchmark::Call("level", [] {
        for (int i = 0; i < 3; ++i) TreeBenchmark::Call("load", [] {});
        // This "load" has "parse" as its parent, so it gets a node of its own and does not raise
        // the count of the three calls above.
        TreeBenchmark::Call("parse", [] { TreeBenchmark::Call("load", [] {}); });
    });
    const auto root = TreeBenchmark::Finish(true);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->OperationName, "level");
    EXPECT_EQ(root->Owner, nullptr);
    EXPECT_EQ(root->Calls.size(), 1u);
    ASSERT_EQ(root->Childs.size(), 2u);
    EXPECT_EQ(root->Childs[0]->OperationName, "load");
    EXPECT_EQ(root->Childs[0]->Calls.size(), 3u);
    EXPECT_EQ(root->Childs[0]->Owner, root.get());
    EXPECT_EQ(root->Childs[1]->OperationName, "parse");
    ASSERT_EQ(root->Childs[1]->Childs.size(), 1u);
    EXPECT_EQ(root->Childs[1]->Childs[0]->Calls.size(), 1u);
    EXPECT_EQ(TreeBenchmark::Finish(true), nullptr);
}

TEST_F(TreeBenchmarkTest, CallReturnsTheResultAndAFailureStillClosesTheStep) {
    TreeBenchmark::Call("outer", [] {
        EXPECT_EQ(TreeBenchmark::Call("inner", [] { return 42; }), 42);
        EXPECT_THROW(TreeBenchmark::Call("inner", [] { throw std::runtime_error("act"); }), std::runtime_error);
        // Had the throw left "inner" open, this step would become its child; instead it must
        // appear as the second child of "outer".
        TreeBenchmark::Call("after", [] {});
    });
    const auto root = TreeBenchmark::Finish(true);
    ASSERT_EQ(root->Childs.size(), 2u);
    EXPECT_EQ(root->Childs[0]->Calls.size(), 2u);
    EXPECT_EQ(root->Childs[1]->OperationName, "after");
}

TEST_F(TreeBenchmarkTest, FinishWithAnOpenStepFailsAndChangesNothing) {
    // The runner holds the step open until Dispose, which the later Finish(true) depends on.
    TreeBenchmark::BenchmarkRunner runner(TreeBenchmark::Run("open"));
    try {
        TreeBenchmark::Finish(true);
        FAIL();
    } catch (const core::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Invalid usage: unfinished steps detected (last context: 'open')!");
    }
    // With false the open step is tolerated and the root is returned without being taken away, so
    // Finish(true) still finds it after Dispose.
    EXPECT_EQ(TreeBenchmark::Finish(false)->OperationName, "open");
    runner.Dispose();
    EXPECT_EQ(TreeBenchmark::Finish(true)->Calls.size(), 1u);
}

TEST_F(TreeBenchmarkTest, LaterTopLevelStepsGoToASeparateRoot) {
    TreeBenchmark::Call("first", [] {});
    TreeBenchmark::Call("second", [] { TreeBenchmark::Call("inner", [] {}); });
    const auto root = TreeBenchmark::Finish(true);
    EXPECT_EQ(root->OperationName, "first");
    EXPECT_TRUE(root->Childs.empty());
    TreeBenchmark::Call("third", [] {});
    // The answer is "third" and not "second": the earlier Finish returned the first root and
    // dropped the other one.
    EXPECT_EQ(TreeBenchmark::Finish(true)->OperationName, "third");
}

TEST(BenchmarkWriterTest, PrintsTheIndentedTree) {
    core::ScopedCulture culture("en_US");
    BenchmarkUnit root("level", nullptr);
    root.Apply(1500ms);
    BenchmarkUnit* load = BenchmarkUnit::AddChild(&root, "load");
    // The times go in as 2, 1, 3, so the printed range must be the smallest and largest, not the
    // first and last; the total is 6.
    load->Apply(2ms);
    load->Apply(1ms);
    load->Apply(3ms);
    BenchmarkUnit* wait = BenchmarkUnit::AddChild(load, "wait");
    wait->Apply(90s);
    EXPECT_EQ(BenchmarkWriter(root).Write(),
              "- level: [1.50 sec 500 ms]\n"
              "-- load (x3): [1.00 ms] - [3.00 ms], total: [6.00 ms]\n"
              "--- wait: [1.50 min 30 sec 0 ms]\n");
}

TEST(BenchmarkWriterTest, TimeUsesTheLargestUnitStrictlyAboveOne) {
    core::ScopedCulture culture("en_US");
    EXPECT_EQ(BenchmarkWriter::FormatTime(1s), "[1000.00 ms]");
    EXPECT_EQ(BenchmarkWriter::FormatTime(1500ms), "[1.50 sec 500 ms]");
    // Exactly 60 seconds is not above one minute, so the value stays in seconds, just as one
    // second above stays in milliseconds.
    EXPECT_EQ(BenchmarkWriter::FormatTime(60s), "[60.00 sec 0 ms]");
    // 90 / 60 gives 1.50 minutes; the smaller units then list the remainder, 30 sec and 0 ms.
    EXPECT_EQ(BenchmarkWriter::FormatTime(90s), "[1.50 min 30 sec 0 ms]");
    EXPECT_EQ(BenchmarkWriter::FormatTime(2h + 15min + 3s + 7ms), "[2.25 hr 15 min 3 sec 7 ms]");
    // The raw count is in steps of 100 nanoseconds: 1234 of them are 0.1234 ms.
    EXPECT_EQ(BenchmarkWriter::FormatTime(core::TimeSpan(1234)), "[0.12 ms]");
    core::ScopedCulture german("de_DE");
    EXPECT_EQ(BenchmarkWriter::FormatTime(1500ms), "[1,50 sec 500 ms]");
}

}  // namespace
