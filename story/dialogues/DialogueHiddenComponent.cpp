/*
 * Ties the visibility of its scene object to the dialogue window's signal through a canvas group,
 * leaving the object itself active.
 */
#include "story/dialogues/DialogueHiddenComponent.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "story/dialogues/DialogueSignals.h"

namespace story {

void DialogueHiddenComponent::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _canvasGroup = gameObject().GetComponent<platform::ui::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &gameObject().AddComponent<platform::ui::CanvasGroup>();
    // The canvas group is in place before this check. On a bus without the signal the part simply
    // keeps its present look.
    if (!signalBus.IsDeclared<DialogueWindowChangedSignal>()) return;
    _changed = signalBus.Subscribe<DialogueWindowChangedSignal>([this](const DialogueWindowChangedSignal& signal) {
        _canvasGroup->SetAlpha(signal.Flag ? 0.0f : 1.0f);
        _canvasGroup->SetInteractable(!signal.Flag);
    });
}

}  // namespace story
