#include "core/time/Timer.h"

#include "platform/engine/host/Time.h"

namespace core {

Timer::Timer(float timeout, int count) : _defaultCount(count), _count(count), _maxTimeout(timeout), _timeout(timeout) {}

bool Timer::Tick(float dt) {
    if (dt < 0.0f) dt = platform::engine::Time::deltaTime();
    if (_count == 0) return true;
    _timeout -= dt;
    if (_timeout > 0.0f) return false;
    if (_count >= 1) --_count;
    // The overshoot lengthens the next period (1 s period, 0.03 s over: 1.03 s).
    _timeout = _maxTimeout - _timeout;
    return true;
}

void Timer::Restart(float timeout) {
    _count = _defaultCount;
    _maxTimeout = timeout;
    _timeout = timeout;
}

}  // namespace core
