/*
 * Turns the end of an interaction into a full-screen fade request on the same signal bus. The
 * sprite and the three durations come from the document fields and are read when the request is
 * fired. The component draws nothing itself.
 */
#include "level/interactables/components/small/GameCanvasFullScreenComponent.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/signals/SignalBus.h"
#include "ui/framework/canvases/GameCanvasFullScreenFadeEffectSignal.h"

namespace level {

void GameCanvasFullScreenComponent::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("Sprite", _sprite);
    fields.Field("FadeInDuration", _fadeInDuration);
    fields.Field("FadeWaitDuration", _fadeWaitDuration);
    fields.Field("FadeOutDuration", _fadeOutDuration);
}

void GameCanvasFullScreenComponent::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _subscriptions.Add<InteractionFinishedSignal>(signalBus, [this] { Fire(); });
}

void GameCanvasFullScreenComponent::Fire() {
    if (_signalBus == nullptr) return;
    // Asks first whether the signal is declared, so a level without a game canvas gets a warning
    // with the object's path and the interaction ends without a fade.
    if (!_signalBus->IsDeclared<ui::GameCanvasFullScreenFadeEffectSignal>()) {
        core::LogSystem::Warning("[GameCanvasFullScreenComponent] No game canvas for the flash: " +
                                 core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    _signalBus->Fire(ui::GameCanvasFullScreenFadeEffectSignal{_sprite, _fadeInDuration, _fadeWaitDuration,
                                                              _fadeOutDuration});
}

// The callback captures this, so the subscription must end before the component is gone.
void GameCanvasFullScreenComponent::OnDestroy() { _subscriptions.Clear(); }

}  // namespace level
