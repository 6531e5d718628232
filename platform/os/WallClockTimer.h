#pragma once
// A one-shot wall-clock timer whose elapsed notice arrives on a thread of
// its own (never on the main thread). Start (re)arms it for its interval
// from the clock's now and returns the start's generation; the notice
// carries the generation of the start it belongs to, so a receiver can drop
// a notice that lands after a later Start. Stop disarms it; a notice already
// being delivered may still arrive (with its old generation). The notice is
// called at most once per start. The destructor stops and joins the thread.
//
// The clock is a parameter so tests drive a ten-minute timer with a clock
// they advance (the thread polls it every few milliseconds of real time).

#include <chrono>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::os {

class ITimerClock {
public:
    virtual ~ITimerClock() = default;
    // Milliseconds since a fixed origin; never decreases. Any thread.
    virtual std::int64_t NowMilliseconds() const = 0;
};

class SteadyTimerClock final : public ITimerClock {
public:
    std::int64_t NowMilliseconds() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// A clock that moves only when told to.
class ManualTimerClock final : public ITimerClock {
public:
    std::int64_t NowMilliseconds() const override { return _now.load(); }
    void Advance(std::int64_t milliseconds) { _now += milliseconds; }

private:
    std::atomic<std::int64_t> _now{0};
};

class WallClockTimer {
public:
    using Elapsed = std::function<void(std::uint64_t generation)>;

    // `clock` nullptr: the steady clock.
    WallClockTimer(std::int64_t intervalMilliseconds, Elapsed elapsed, std::shared_ptr<ITimerClock> clock = nullptr);
    ~WallClockTimer();
    WallClockTimer(const WallClockTimer&) = delete;
    WallClockTimer& operator=(const WallClockTimer&) = delete;

    std::uint64_t Start();
    void Stop();
    bool IsRunning() const;
    std::int64_t Interval() const { return _interval; }

private:
    void Run();

    const std::int64_t _interval;
    const Elapsed _elapsed;
    const std::shared_ptr<ITimerClock> _clock;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _running = false;
    bool _quit = false;
    std::int64_t _deadline = 0;
    std::uint64_t _generation = 0;
    std::thread _thread;
};

}  // namespace platform::os
