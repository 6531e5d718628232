/*
 * Shows how full a storage is by activating one picture out of a list. Construct stores its inputs
 * and hooks two signals to the same refresh, and UpdateCount reads Count anew each time, so a
 * repeated or needless refresh does no harm.
 */
#include "level/interactables/components/counters/StorageCounter.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/signals/SignalBus.h"

namespace level {

void StorageCounter::Construct(platform::signals::SignalBus& signalBus, StorageStateController* parentStateController,
                               std::vector<platform::engine::SpriteRenderer*> stones) {
    _signalBus = &signalBus;
    _parentStateController = parentStateController;
    _stones = std::move(stones);
    // Leaving here means nothing is subscribed, and UpdateCount's own null test covers direct
    // calls.
    if (_parentStateController == nullptr) {
        core::LogSystem::Error("[StorageCounter] No storage to count: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    // The handlers capture this, so the subscriptions must not outlive the component; OnDestroy
    // clears them. The signal's content is not looked at.
    _subscriptions.Add<InteractionFinishedSignal>(signalBus, [this](const InteractionFinishedSignal&) { OnInteractionFinished(); });
    _subscriptions.Add<StateChangedSignal>(signalBus, [this](const StateChangedSignal&) { OnInteractionFinished(); });
    UpdateCount();
}

void StorageCounter::OnInteractionFinished() { UpdateCount(); }

void StorageCounter::UpdateCount() {
    if (_parentStateController == nullptr) return;
    for (std::size_t i = 0; i < _stones.size(); ++i) {
        if (_stones[i] != nullptr) {
            // Every picture is set on each pass, which also hides the previous one. With four
            // pictures and Count 2 only index 2 is active; Count 0 shows index 0, and a null slot
            // still takes up its index.
            _stones[i]->gameObject().SetActive(static_cast<int>(i) == _parentStateController->Count);
        }
    }
}

}  // namespace level
