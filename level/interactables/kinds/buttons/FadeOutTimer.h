#pragma once
// The timed fade-out of the final-animation controllers: for FadeTimeout
// seconds the object keeps its look, for the rest of Timeout its alpha falls
// linearly from 1 to 0; then the controller steps on again.

#include "level/interactables/view/MaterialAnimator.h"

#include <algorithm>

namespace level {

class FadeOutTimer {
public:
    float Timeout = 1.55f;
    float FadeTimeout = 1.0f;

    // The two designer fields, on the controller's own record (a template, so
    // this header needs no visitor).
    template <class Visitor>
    void Describe(Visitor& fields) {
        fields.Field("Timeout", Timeout);
        fields.Field("FadeTimeout", FadeTimeout);
    }
    void Start() { _timeout = Timeout; }
    bool IsRunning() const { return _timeout > 0; }
    float TimeLeft() const { return _timeout; }

    // Advances a running fade by dt; true when it ran out in this step.
    bool Step(float dt, MaterialAnimator* animator) {
        if (_timeout <= 0) return false;
        _timeout -= dt;
        const float elapsed = Timeout - _timeout;
        const float fadeLength = Timeout - FadeTimeout;
        if (animator != nullptr && elapsed > FadeTimeout) {
            const float alpha = fadeLength > 0 ? 1.0f - (elapsed - FadeTimeout) / fadeLength : 0.0f;
            animator->SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
        }
        return _timeout <= 0;
    }

private:
    float _timeout = 0;
};

}  // namespace level
