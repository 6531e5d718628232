/*
 * Fades a canvas group that outlives the single transition, so each fade continues from the
 * opacity the previous one left. Update does the work and also the cleanup at the end, which
 * leaves Stop empty.
 */
#include "app/transitions/FadeTransition.h"

#include "app/transitions/FaderAlpha.h"
#include "platform/engine/transform/Mathf.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace app {

using platform::engine::Mathf;

FadeTransition::FadeTransition(float fadeTarget, platform::ui::CanvasGroup& canvasGroup, float fadeSpeed)
    : _canvasGroup(&canvasGroup), _fadeSpeed(fadeSpeed), _fadeTarget(fadeTarget) {}

void FadeTransition::Start() {
    _currentAlpha = _fadeTarget;
    platform::ui::CanvasGroup* fader = _canvasGroup.Get();
    if (fader == nullptr) return;
    fader->gameObject().SetActive(true);
    fader->gameObject().transform().SetAsLastSibling();
}

void FadeTransition::Stop() {}

bool FadeTransition::Update() {
    platform::ui::CanvasGroup* fader = _canvasGroup.Get();
    if (fader == nullptr) return true;  // the fader is gone: nothing left to show
    if (Mathf::Approximately(fader->alpha(), _currentAlpha)) {
        // Needed even when the opacity already matched: a fade that starts at its target never
        // reaches the stepping line below, and this call is what sets its input flags.
        SetFaderAlpha(*fader, _fadeTarget);
        if (Mathf::Approximately(_fadeTarget, 0.0f)) fader->gameObject().SetActive(false);
        return true;
    }
    // The step is capped at the target, so a long frame cannot overshoot.
    SetFaderAlpha(*fader, MoveTowards(fader->alpha(), _currentAlpha, platform::engine::Time::deltaTime() * _fadeSpeed));
    return false;
}

}  // namespace app
