// The wall-clock timer: its notice comes once per start, on its own thread,
// with the start's generation; Stop and a later Start leave older starts
// without a notice.

#include "platform/os/WallClockTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct TimerNotices {
    std::mutex mutex;
    std::vector<std::uint64_t> generations;
    std::vector<std::thread::id> threads;
    std::size_t Count() {
        std::lock_guard lock(mutex);
        return generations.size();
    }
    bool WaitFor(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (Count() >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return Count() >= count;
    }
};

TEST(WallClockTimerTest, FiresOncePerStartOnItsOwnThreadWhenTheClockReachesTheInterval) {
    auto clock = std::make_shared<platform::os::ManualTimerClock>();
    TimerNotices notices;
    platform::os::WallClockTimer timer(1000, [&](std::uint64_t generation) {
        std::lock_guard lock(notices.mutex);
        notices.generations.push_back(generation);
        notices.threads.push_back(std::this_thread::get_id());
    }, clock);
    EXPECT_FALSE(timer.IsRunning());
    const std::uint64_t first = timer.Start();
    clock->Advance(999);
    EXPECT_FALSE(notices.WaitFor(1, std::chrono::milliseconds(40)));
    clock->Advance(1);
    ASSERT_TRUE(notices.WaitFor(1));
    clock->Advance(5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    std::lock_guard lock(notices.mutex);
    EXPECT_EQ(notices.generations, (std::vector<std::uint64_t>{first}));
    EXPECT_NE(notices.threads[0], std::this_thread::get_id());
    EXPECT_FALSE(timer.IsRunning());
}

TEST(WallClockTimerTest, StopAndRestartLeaveEarlierStartsWithoutANotice) {
    auto clock = std::make_shared<platform::os::ManualTimerClock>();
    TimerNotices notices;
    platform::os::WallClockTimer timer(100, [&](std::uint64_t generation) {
        std::lock_guard lock(notices.mutex);
        notices.generations.push_back(generation);
    }, clock);
    timer.Start();
    timer.Stop();
    clock->Advance(200);
    EXPECT_FALSE(notices.WaitFor(1, std::chrono::milliseconds(40)));
    const std::uint64_t a = timer.Start();
    clock->Advance(50);
    const std::uint64_t b = timer.Start();  // counts from now again
    EXPECT_GT(b, a);
    clock->Advance(60);
    EXPECT_FALSE(notices.WaitFor(1, std::chrono::milliseconds(40)));
    clock->Advance(40);
    ASSERT_TRUE(notices.WaitFor(1));
    std::lock_guard lock(notices.mutex);
    EXPECT_EQ(notices.generations, (std::vector<std::uint64_t>{b}));
}

}  // namespace
