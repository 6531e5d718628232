#pragma once
// Measures elapsed time on the steady clock: running from Start until Stop,
// and its Elapsed reads the running total.

#include <chrono>

#include "core/time/TimeSpan.h"

namespace core {

class Stopwatch {
public:
    static Stopwatch StartNew() {
        Stopwatch watch;
        watch.Start();
        return watch;
    }

    void Start() {
        if (_running) return;
        _running = true;
        _startedAt = Clock::now();
    }
    void Stop() {
        if (!_running) return;
        _elapsed += Clock::now() - _startedAt;
        _running = false;
    }
    bool IsRunning() const { return _running; }
    TimeSpan Elapsed() const {
        const auto total = _running ? _elapsed + (Clock::now() - _startedAt) : _elapsed;
        return std::chrono::duration_cast<TimeSpan>(total);
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration _elapsed{};
    Clock::time_point _startedAt{};
    bool _running = false;
};

}  // namespace core
