#pragma once
// Press-and-hold repetition on real time (the pause does not slow it): after
// 0.8 seconds one step every 8 frames, from 3 seconds every 5 frames, from
// 6 seconds every 4 frames. The frame counter is not reset when the speed
// changes, and the speed changes at most once a frame.
//
// Protocol: Press at the pointer down, Release at the up (or exit); Frame
// once a frame, true when a step is due in that frame.

#include <limits>

namespace ui {

class HoldRepeat {
public:
    static constexpr float kStartDelay = 0.8f;
    static constexpr float kSecondSpeedAfter = 3.0f;
    static constexpr float kThirdSpeedAfter = 6.0f;
    static constexpr int kMissLimit = 6;

    bool IsDown() const { return _isDown; }

    void Press(float now) {
        _isDown = true;
        _downTime = now;
        _missCount = 0;
        _switchSpeed = 1;
    }
    void Release() {
        _downTime = std::numeric_limits<float>::max();
        _missCount = 0;
        _isDown = false;
    }
    bool Frame(float now) {
        if (!_isDown) return false;
        const float held = now - _downTime;
        if (held <= kStartDelay) return false;
        if (_switchSpeed == 1 && held > kSecondSpeedAfter) {
            _switchSpeed = 2;
        } else if (_switchSpeed == 2 && held > kThirdSpeedAfter) {
            _switchSpeed = 3;
        }
        if (_missCount > kMissLimit) {
            _missCount = 0;
            return true;
        }
        _missCount += _switchSpeed;
        return false;
    }

private:
    bool _isDown = false;
    float _downTime = std::numeric_limits<float>::max();
    int _missCount = 0;
    int _switchSpeed = 1;
};

}  // namespace ui
