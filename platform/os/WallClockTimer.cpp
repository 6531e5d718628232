/*
 * Runs a one-shot timer on its own thread. The public methods change the shared state under _mutex
 * and wake Run, which sleeps while disarmed, polls the clock while armed and calls the callback on
 * expiry.
 */
#include "platform/os/WallClockTimer.h"

#include <algorithm>

namespace platform::os {

namespace {
// How often the thread looks at the clock again at most; a clock that
// jumps (a test's) is noticed within this much real time.
constexpr std::int64_t kTimerPollMilliseconds = 5;
}  // namespace

// The members Run uses are ready when the thread starts, because _thread is declared last in the
// class.
WallClockTimer::WallClockTimer(std::int64_t intervalMilliseconds, Elapsed elapsed, std::shared_ptr<ITimerClock> clock)
    : _interval(intervalMilliseconds),
      _elapsed(std::move(elapsed)),
      _clock(clock != nullptr ? std::move(clock) : std::make_shared<SteadyTimerClock>()),
      _thread([this] { Run(); }) {}

WallClockTimer::~WallClockTimer() {
    {
        std::lock_guard lock(_mutex);
        _quit = true;
    }
    _wake.notify_all();
    _thread.join();
}

std::uint64_t WallClockTimer::Start() {
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(_mutex);
        _running = true;
        _deadline = _clock->NowMilliseconds() + _interval;
        generation = ++_generation;
    }
    _wake.notify_all();
    return generation;
}

void WallClockTimer::Stop() {
    {
        std::lock_guard lock(_mutex);
        _running = false;
    }
    _wake.notify_all();
}

bool WallClockTimer::IsRunning() const {
    std::lock_guard lock(_mutex);
    return _running;
}

void WallClockTimer::Run() {
    std::unique_lock lock(_mutex);
    while (!_quit) {
        if (!_running) {
            _wake.wait(lock, [this] { return _quit || _running; });
            continue;
        }
        const std::int64_t left = _deadline - _clock->NowMilliseconds();
        if (left > 0) {
            // With 600000 ms left this waits 5 ms, with 3 left only 3; an early wake just leads to
            // a fresh look at the deadline.
            _wake.wait_for(lock, std::chrono::milliseconds(std::min(left, kTimerPollMilliseconds)));
            continue;
        }
        // Disarmed before the callback runs, so a Start made inside it stays in force; the lock is
        // released so that such a call can't deadlock.
        _running = false;
        const std::uint64_t generation = _generation;
        lock.unlock();
        if (_elapsed) _elapsed(generation);
        lock.lock();
    }
}

}  // namespace platform::os
