/*
 * Checks a queue that takes actions from several threads and runs them on the thread that calls
 * Drain. Drain returns how many actions it took, including one that threw, and leaves actions
 * queued meanwhile for the next call.
 */
#include "platform/dispatch/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using platform::dispatch::MainThreadDispatcher;

TEST(MainThreadDispatcher, RunsActionsFromManyThreadsOnTheDrainingThread) {
    MainThreadDispatcher dispatcher;
    std::vector<std::thread> workers;
    // Needs no lock although four threads queue the pushes: the pushes themselves run inside
    // Drain, after the joins.
    std::vector<std::thread::id> ranOn;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 100; ++i) dispatcher.Enqueue([&] { ranOn.push_back(std::this_thread::get_id()); });
        });
    }
    for (auto& worker : workers) worker.join();
    EXPECT_EQ(dispatcher.Pending(), 400u);
    EXPECT_EQ(dispatcher.Drain(), 400u);
    ASSERT_EQ(ranOn.size(), 400u);
    for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadDispatcher, ActionsQueuedDuringADrainWaitForTheNextAndAThrowDoesNotStopTheRest) {
    MainThreadDispatcher dispatcher;
    std::vector<int> order;
    dispatcher.Enqueue([&] {
        order.push_back(1);
        // Queued while the first drain runs, so 3 appears after the second.
        dispatcher.Enqueue([&] { order.push_back(3); });
    });
    dispatcher.Enqueue([] { throw std::runtime_error("boom"); });
    dispatcher.Enqueue([&] { order.push_back(2); });
    EXPECT_EQ(dispatcher.Drain(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(dispatcher.Drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
