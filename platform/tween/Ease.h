#pragma once
// Easing curves: map a tween's normalised time t in [0, 1] to its progress.
// Every built-in curve gives exactly 0 at t <= 0 and exactly 1 at t >= 1;
// Back and Elastic overshoot in between. A tween without SetEase takes its
// manager's default ease (OutQuad); a sequence's own ease is Linear.

#include <functional>
#include <string_view>

namespace platform::tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve over normalised time: f(0) should be 0 and f(1) should be 1
// (the tween takes whatever it returns).
using EaseFunction = std::function<float(float t)>;

inline constexpr float kDefaultOvershoot = 1.70158f;  // Back
inline constexpr float kDefaultAmplitude = 1.0f;      // Elastic
inline constexpr float kDefaultPeriod = 0.3f;         // Elastic (InOutElastic: 0.45)

// The progress of `ease` at t. Back takes `overshootOrAmplitude` as its
// overshoot, Elastic as its amplitude (values below 1 count as 1) with
// `period` (<= 0: the default); the other curves ignore both.
float EvaluateEase(Ease ease, float t);
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period = 0.0f);

std::string_view ToString(Ease ease);

}  // namespace platform::tween
