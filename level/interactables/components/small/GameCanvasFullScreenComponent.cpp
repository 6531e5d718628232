#include "level/interactables/components/small/GameCanvasFullScreenComponent.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "platform/json/Json.h"
#include "platform/signals/SignalBus.h"
#include "ui/hud/GameCanvasFullScreenFadeEffectSignal.h"

namespace level {

void GameCanvasFullScreenComponent::ReadFields(const nlohmann::json& fields) {
    constexpr const char* where = "GameCanvasFullScreenComponent";
    _sprite = platform::json::Optional<std::string>(fields, "Sprite", _sprite, where);
    _fadeInDuration = platform::json::Optional<float>(fields, "FadeInDuration", _fadeInDuration, where);
    _fadeWaitDuration = platform::json::Optional<float>(fields, "FadeWaitDuration", _fadeWaitDuration, where);
    _fadeOutDuration = platform::json::Optional<float>(fields, "FadeOutDuration", _fadeOutDuration, where);
}

void GameCanvasFullScreenComponent::Construct(platform::signals::SignalBus& signalBus) {
    _signalBus = &signalBus;
    _subscriptions.Add<InteractionFinishedSignal>(signalBus, [this] { Fire(); });
}

void GameCanvasFullScreenComponent::Fire() {
    if (_signalBus == nullptr) return;
    if (!_signalBus->IsDeclared<ui::GameCanvasFullScreenFadeEffectSignal>()) {
        core::LogSystem::Warning("[GameCanvasFullScreenComponent] No game canvas for the flash: " +
                                 core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    _signalBus->Fire(ui::GameCanvasFullScreenFadeEffectSignal{_sprite, _fadeInDuration, _fadeWaitDuration,
                                                              _fadeOutDuration});
}

void GameCanvasFullScreenComponent::OnDestroy() { _subscriptions.Clear(); }

}  // namespace level
