#pragma once
// Measures elapsed time on the steady clock: running from Start until Stop,
// and its Elapsed reads the running total. A stopwatch made with a time
// source (seconds, never decreasing) reads that instead: the engine's real
// time, which tests drive with a fake clock.

#include <chrono>

#include "core/time/TimeSpan.h"

namespace core {

class Stopwatch {
public:
    using TimeSource = double (*)();

    Stopwatch() = default;
    explicit Stopwatch(TimeSource now) : _now(now) {}

    static Stopwatch StartNew() {
        Stopwatch watch;
        watch.Start();
        return watch;
    }

    void Start() {
        if (_running) return;
        _running = true;
        _startedAt = Now();
    }
    void Stop() {
        if (!_running) return;
        _elapsed += Now() - _startedAt;
        _running = false;
    }
    bool IsRunning() const { return _running; }
    TimeSpan Elapsed() const {
        const auto total = _running ? _elapsed + (Now() - _startedAt) : _elapsed;
        return std::chrono::duration_cast<TimeSpan>(total);
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration Now() const {
        if (_now == nullptr) return Clock::now().time_since_epoch();
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_now()));
    }

    TimeSource _now = nullptr;
    Clock::duration _elapsed{};
    Clock::duration _startedAt{};
    bool _running = false;
};

}  // namespace core
