/*
 * Tests that jobs posted to a worker run one after another on another thread, while their end
 * callbacks run on the main thread. A finished job queues its end with the dispatcher, and the end
 * waits there until the test calls Drain. Each test therefore waits for the hand-overs or for a
 * flag before it looks at results. The last test destroys the worker in mid-job and checks what is
 * still carried out.
 */
#include "platform/storage/BackgroundWorker.h"

#include "platform/dispatch/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::storage::BackgroundWorker;
using namespace std::chrono_literals;

// Waits (bounded) until `count` hand-overs are queued for the main thread.
bool QueuedWithin(platform::dispatch::MainThreadDispatcher& dispatcher, std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (dispatcher.Pending() < count && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    // The count is read afresh, so hand-overs that arrive right at the deadline still pass.
    return dispatcher.Pending() >= count;
}

TEST(BackgroundWorkerTest, JobsRunInOrderOffTheMainThreadAndEndOnItOnlyWhenDrained) {
    platform::dispatch::MainThreadDispatcher dispatcher;
    BackgroundWorker worker(dispatcher);
    const auto main = std::this_thread::get_id();
    std::vector<std::string> ran;  // written by the jobs, one at a time
    // Sized up front: each job writes its own slot, so the vector is not resized from the worker's
    // thread.
    std::vector<std::thread::id> jobThreads(3);
    std::vector<std::string> ended;
    for (int i = 0; i < 3; ++i) {
        worker.Post([&, i] { ran.push_back(std::to_string(i)); jobThreads[i] = std::this_thread::get_id(); },
                    [&, i](std::exception_ptr failure) {
                        EXPECT_EQ(std::this_thread::get_id(), main);
                        EXPECT_FALSE(failure);
                        ended.push_back(std::to_string(i));
                    });
    }
    // Stays 3 even if the jobs have already run, since a job counts as pending until its end has
    // run in Drain.
    EXPECT_EQ(worker.Pending(), 3u);
    ASSERT_TRUE(QueuedWithin(dispatcher, 3));
    EXPECT_TRUE(ended.empty()) << "nothing ends before the main thread drains";
    dispatcher.Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"0", "1", "2"}));
    for (const auto& id : jobThreads) EXPECT_NE(id, main);
    EXPECT_EQ(worker.Pending(), 0u);
}

TEST(BackgroundWorkerTest, AFailingJobHandsItsExceptionOverAndTheNextStillRuns) {
    platform::dispatch::MainThreadDispatcher dispatcher;
    BackgroundWorker worker(dispatcher);
    std::vector<std::string> ended;
    worker.Post([] { throw std::runtime_error("disk gone"); }, [&](std::exception_ptr failure) {
        ASSERT_TRUE(failure);
        try {
            std::rethrow_exception(failure);
        } catch (const std::runtime_error& error) {
            ended.push_back(error.what());
        }
    });
    // An empty exception_ptr means success, so this end adds "ok".
    worker.Post([] {}, [&](std::exception_ptr failure) { ended.push_back(failure ? "failed" : "ok"); });
    ASSERT_TRUE(QueuedWithin(dispatcher, 2));
    dispatcher.Drain();
    EXPECT_EQ(ended, (std::vector<std::string>{"disk gone", "ok"}));
}

TEST(BackgroundWorkerTest, DestructionWaitsForTheRunningJobDropsTheRestAndEndsNothing) {
    platform::dispatch::MainThreadDispatcher dispatcher;
    std::atomic<bool> started{false}, release{false}, firstDone{false}, secondRan{false};
    int ended = 0;
    std::thread releaser;
    {
        BackgroundWorker worker(dispatcher);
        worker.Post(
            [&] {
                started = true;
                while (!release) std::this_thread::sleep_for(1ms);
                firstDone = true;
            },
            [&](std::exception_ptr) { ++ended; });
        worker.Post([&] { secondRan = true; }, [&](std::exception_ptr) { ++ended; });
        while (!started) std::this_thread::sleep_for(1ms);
        // Started once the first job is running. The 20 ms give the block time to end, so the
        // destructor is already waiting when the job is released; joining inside the block could
        // let the second job start.
        releaser = std::thread([&] {
            std::this_thread::sleep_for(20ms);
            release = true;
        });
    }
    releaser.join();
    EXPECT_TRUE(firstDone) << "the running job finished before the worker went";
    EXPECT_FALSE(secondRan);
    // An end left in the queue would run here and raise the count.
    dispatcher.Drain();
    EXPECT_EQ(ended, 0) << "no end runs after the worker is gone, not even one already queued";
}

}  // namespace
