/*
 * Computes the easing curves and their names. Both EvaluateEase overloads end in Evaluate, which
 * pins the ends of the curve, then picks a formula by enumerator and hands the longer Elastic and
 * Bounce shapes to helpers. A NaN overshoot or amplitude means "not given" and a period of 0 or
 * less means "use the default", so the short overload needs no path of its own. Nothing here keeps
 * state.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <limits>

namespace platform::tween {

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas with the same steepness, joined where they reach 1. Because n is d squared, the
// first one hits 1 at t = 1/d; each later one is centred on its own dip (0.75, 0.9375, 0.984375)
// and climbs back to 1 at its edges. For t = 0.5 the second applies: 0.5 - 1.5/2.75 is about
// -0.0455, which gives 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic with amplitude a (>= 1) and period p, as fractions of the duration.
float Elastic(Ease ease, float t, float a, float p) {
    // Must run before the general default below, which would already have made the period positive
    // and left InOutElastic with 0.3.
    if (ease == Ease::InOutElastic && p <= 0.0f) p = kDefaultPeriod * 1.5f;
    if (p <= 0.0f) p = kDefaultPeriod;
    // Keeps 1/a within the domain of asin; the negated test also turns NaN into 1.
    if (!(a >= 1.0f)) a = 1.0f;
    // Phase shift that makes the sine equal -1/a where its argument is -s, so the amplitude
    // cancels out there. OutElastic thus starts at a * (-1/a) + 1 = 0 and InElastic ends at 1.
    // With a = 1 the shift is a quarter period, 0.075 for p = 0.3.
    const float s = p / (2.0f * kPi) * std::asin(1.0f / a);
    const float w = 2.0f * kPi / p;
    switch (ease) {
        case Ease::InElastic: {
            float u = t - 1.0f;
            return -(a * std::exp2(10.0f * u) * std::sin((u - s) * w));
        }
        case Ease::OutElastic:
            return a * std::exp2(-10.0f * t) * std::sin((t - s) * w) + 1.0f;
        default: {
            // Maps t to [-1, 1]: the first half is an In curve at half height, the second an Out
            // curve at half height, and both give 0.5 at u = 0.
            float u = t * 2.0f - 1.0f;
            if (u < 0.0f) return -0.5f * (a * std::exp2(10.0f * u) * std::sin((u - s) * w));
            return a * std::exp2(-10.0f * u) * std::sin((u - s) * w) * 0.5f + 1.0f;
        }
    }
}

// The formulas below rely on t lying strictly between 0 and 1. Some only come near their end
// values, such as InExpo, which tends to 2^-10 (about 0.001) at 0, and the Circ roots would turn
// negative outside the range. The two early returns take care of both.
float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    if (!(t > 0.0f)) return 0.0f;  // also NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        // The InOut power curves scale the In shape into the first half and mirror it in the
        // second: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
        case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t, std::isnan(overshootOrAmplitude) ? kDefaultAmplitude : overshootOrAmplitude,
                           period);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: {
            // Unlike Elastic's amplitude, a given overshoot is used as it is, without a lower
            // limit; 0 makes InBack a plain cubic. The default dips about 10% below 0: InBack at
            // 0.5 is 0.3377 - 0.4254, about -0.088.
            const float s = std::isnan(overshootOrAmplitude) ? kDefaultOvershoot : overshootOrAmplitude;
            if (ease == Ease::InBack) return (s + 1.0f) * t * t * t - s * t * t;
            if (ease == Ease::OutBack) {
                float u = t - 1.0f;
                return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
            }
            // Each half is drawn at half height, which would shrink the overshoot; the larger
            // factor brings it back to about 10% for the default.
            const float s2 = s * 1.525f;
            if (t < 0.5f) return (4.0f * t * t * ((s2 + 1.0f) * 2.0f * t - s2)) / 2.0f;
            float u = 2.0f * t - 2.0f;
            return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
        }
        // OutBounce turned around in both time and value: t = 0.5 gives 1 - 0.765625 = 0.234375.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that is not an enumerator, which then behaves like Linear.
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    return Evaluate(ease, t, std::numeric_limits<float>::quiet_NaN(), 0.0f);
}

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    return Evaluate(ease, t, overshootOrAmplitude, period);
}

// The views point at string literals, so they stay valid for the whole run. A new enumerator needs
// a case here and in Evaluate; without them it is named "Unknown" and eased linearly.
std::string_view ToString(Ease ease) {
    switch (ease) {
        case Ease::Linear: return "Linear";
        case Ease::InSine: return "InSine";
        case Ease::OutSine: return "OutSine";
        case Ease::InOutSine: return "InOutSine";
        case Ease::InQuad: return "InQuad";
        case Ease::OutQuad: return "OutQuad";
        case Ease::InOutQuad: return "InOutQuad";
        case Ease::InCubic: return "InCubic";
        case Ease::OutCubic: return "OutCubic";
        case Ease::InOutCubic: return "InOutCubic";
        case Ease::InQuart: return "InQuart";
        case Ease::OutQuart: return "OutQuart";
        case Ease::InOutQuart: return "InOutQuart";
        case Ease::InQuint: return "InQuint";
        case Ease::OutQuint: return "OutQuint";
        case Ease::InOutQuint: return "InOutQuint";
        case Ease::InExpo: return "InExpo";
        case Ease::OutExpo: return "OutExpo";
        case Ease::InOutExpo: return "InOutExpo";
        case Ease::InCirc: return "InCirc";
        case Ease::OutCirc: return "OutCirc";
        case Ease::InOutCirc: return "InOutCirc";
        case Ease::InElastic: return "InElastic";
        case Ease::OutElastic: return "OutElastic";
        case Ease::InOutElastic: return "InOutElastic";
        case Ease::InBack: return "InBack";
        case Ease::OutBack: return "OutBack";
        case Ease::InOutBack: return "InOutBack";
        case Ease::InBounce: return "InBounce";
        case Ease::OutBounce: return "OutBounce";
        case Ease::InOutBounce: return "InOutBounce";
    }
    return "Unknown";
}

}  // namespace platform::tween
