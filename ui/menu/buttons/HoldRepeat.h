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

struct HoldRepeat {
    static constexpr float kStartDelay = 0.8f;
    static constexpr float kSecondSpeedAfter = 3.0f;
    static constexpr float kThirdSpeedAfter = 6.0f;
    static constexpr int kMissLimit = 6;

    bool IsDown = false;
    float DownTime = std::numeric_limits<float>::max();
    int MissCount = 0;
    int SwitchSpeed = 1;

    void Press(float now) {
        IsDown = true;
        DownTime = now;
        MissCount = 0;
        SwitchSpeed = 1;
    }
    void Release() {
        DownTime = std::numeric_limits<float>::max();
        MissCount = 0;
        IsDown = false;
    }
    bool Frame(float now) {
        if (!IsDown) return false;
        const float held = now - DownTime;
        if (held <= kStartDelay) return false;
        if (SwitchSpeed == 1 && held > kSecondSpeedAfter) {
            SwitchSpeed = 2;
        } else if (SwitchSpeed == 2 && held > kThirdSpeedAfter) {
            SwitchSpeed = 3;
        }
        if (MissCount > kMissLimit) {
            MissCount = 0;
            return true;
        }
        MissCount += SwitchSpeed;
        return false;
    }
};

}  // namespace ui
