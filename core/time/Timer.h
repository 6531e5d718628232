#pragma once
// A countdown that one owner ticks from its own per-frame update.
//
// Protocol: construct with a period in seconds and a repeat count (-1 for
// ever, 1 for a one-shot); call Tick once per frame (-1 takes the host's
// scaled frame time; pass the unscaled time to run in real time). A tick
// returns true when the period ran out on it (a rest of exactly 0 counts) and
// rearms to the full period plus the overshoot; at most one expiry per tick.
// A positive count goes down by one per expiry; once it reaches 0 every tick
// returns true and changes nothing, until Restart. Ticking allocates nothing.

namespace core {

class Timer {
public:
    Timer(float timeout, int count);

    bool Tick(float dt = -1.0f);
    void Restart(float timeout);
    // 1 - rest / period: 0 after (re)start, slightly negative after an
    // overshooting rearm.
    float Progress() const { return 1.0f - _timeout / _maxTimeout; }
    float GetRest() const { return _timeout; }
    // Takes `time` off the rest without testing for expiry; the next Tick does.
    void Append(float time) { _timeout -= time; }

private:
    int _defaultCount;
    int _count;
    float _maxTimeout;
    float _timeout;
};

}  // namespace core
