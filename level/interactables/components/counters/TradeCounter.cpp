/*
 * Writes a trader's remaining trades to a text and sets up the sign around it. The renderer choice
 * and the mirroring are done once in Construct, while the number is read again from CountTrading
 * after each finished interaction.
 */
#include "level/interactables/components/counters/TradeCounter.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/kinds/storage/TraderStateController.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Text.h"

#include <string>

namespace level {

void TradeCounter::Construct(platform::signals::SignalBus& signalBus, TraderStateController* parentStateController,
                             platform::ui::Text* textCounter, platform::ui::Canvas* canvas,
                             std::vector<platform::engine::SpriteRenderer*> renderers) {
    _signalBus = &signalBus;
    _parentStateController = parentStateController;
    _textCounter = textCounter;
    _canvas = canvas;
    _renderers = std::move(renderers);
    // Both are needed to show a number, so without either one the renderers and canvas stay as
    // they were and nothing is subscribed.
    if (_parentStateController == nullptr || _textCounter == nullptr) {
        core::LogSystem::Error("[TradeCounter] No trader or no text: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    _subscriptions.Add<InteractionFinishedSignal>(signalBus, [this](const InteractionFinishedSignal&) { OnInteractionFinished(); });
    UpdateCount();
    // All are switched off first and the front one on again afterwards; the other way round, this
    // loop would hide it too. If the front entry is null, none shows.
    for (auto* renderer : _renderers) {
        if (renderer != nullptr) renderer->SetEnabled(false);
    }
    if (!_renderers.empty() && _renderers.front() != nullptr) _renderers.front()->SetEnabled(true);
    // The two negative scales cancel out: a trader at x -1 and a canvas at 0.01, now set to -0.01,
    // give a positive 0.01. The sign is flipped, not set, so running this twice would mirror the
    // text again. Only the trader's own local scale is tested.
    if (_canvas != nullptr && _parentStateController->transform().localScale().x < 0) {
        auto scale = _canvas->transform().localScale();
        scale.x = -scale.x;
        _canvas->transform().SetLocalScale(scale);
    }
}

void TradeCounter::OnInteractionFinished() { UpdateCount(); }

// The null tests let this be called even when Construct stopped early.
void TradeCounter::UpdateCount() {
    if (_parentStateController == nullptr || _textCounter == nullptr) return;
    _textCounter->SetText(std::to_string(_parentStateController->CountTrading));
}

}  // namespace level
