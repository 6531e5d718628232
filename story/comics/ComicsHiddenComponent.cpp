/*
 * Toggles a HUD part through its canvas group when comics signals arrive, leaving the object's
 * active state alone.
 */
#include "story/comics/ComicsHiddenComponent.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "story/comics/ComicsSignals.h"

namespace story {

void ComicsHiddenComponent::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>();
    // The group must exist before the subscriptions below, since SetShown uses it unchecked.
    if (_canvasGroup == nullptr) _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    if (signalBus.IsDeclared<ComicsOpenSignal>()) {
        _open = signalBus.Subscribe<ComicsOpenSignal>([this] { SetShown(false); });
    }
    if (signalBus.IsDeclared<ComicsCloseSignal>()) {
        _close = signalBus.Subscribe<ComicsCloseSignal>([this] { SetShown(true); });
    }
}

void ComicsHiddenComponent::SetShown(bool shown) {
    // Openings are not counted: after two opens, a single close shows the part again.
    _canvasGroup->SetAlpha(shown ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(shown);
}

}  // namespace story
