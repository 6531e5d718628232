/*
 * Turns the progress of the parent controller into a number and writes it to a text. Construct
 * wires two signals to one refresh, and UpdateCount picks the way of counting from the
 * controller's runtime type and the count mode. Nothing is cached, so each refresh reads the
 * controller and its balance again.
 */
#include "level/interactables/components/counters/TextStorageCounter.h"

#include "core/logging/LogSystem.h"
#include "core/scene/GameObjectExtensions.h"
#include "level/interactables/controller/InteractableSignals.h"
#include "level/interactables/forward/ForwardStateController.h"
#include "level/interactables/kinds/storage/StorageStateController.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"

#include <optional>
#include <string>

namespace level {

void TextStorageCounter::Construct(platform::signals::SignalBus& signalBus, StateController& parentStateController,
                                   platform::ui::Text* text, ECountMode countMode) {
    _signalBus = &signalBus;
    _parentStateController = &parentStateController;
    _text = text;
    _countMode = countMode;
    // The subscriptions come after this test, so without a text no signal reaches the component.
    if (_text == nullptr) {
        core::LogSystem::Error("[TextStorageCounter] No text to write the count in: " +
                               core::GameObjectExtensions::GetScenePath(gameObject()));
        return;
    }
    _subscriptions.Add<InteractionFinishedSignal>(signalBus, [this](const InteractionFinishedSignal&) { OnInteractionFinished(); });
    _subscriptions.Add<StateChangedSignal>(signalBus, [this](const StateChangedSignal&) { OnInteractionFinished(); });
    UpdateCount();
}

void TextStorageCounter::OnInteractionFinished() { UpdateCount(); }

void TextStorageCounter::UpdateCount() {
    if (_parentStateController == nullptr || _text == nullptr) return;
    // Stays empty for a controller that is neither kind, which keeps the existing text apart from
    // a real count of 0, which is written.
    std::optional<int> count;
    // The storage test comes first, so a controller matching both types would be counted as a
    // storage.
    if (auto* storage = dynamic_cast<StorageStateController*>(_parentStateController)) {
        count = _countMode == ECountMode::Resources ? storage->GetRestCount() : storage->GetRestStacksCount();
    } else if (auto* linear = dynamic_cast<ForwardStateController*>(_parentStateController)) {
        // The current state is not counted: with 6 states at index 2, 3 are ahead, and at the last
        // index 0.
        const int ahead = linear->GetStatesCount() - linear->GetCurrentStateIndex() - 1;
        const auto balance = linear->GetBalanceSettings();
        const bool gives = balance != nullptr && !balance->Give.empty();
        if (_countMode == ECountMode::Resources) {
            // Only the first gift entry counts: 5 per state with 3 states ahead gives 15, where
            // Stacks gives 3. Without balance settings or gifts both modes write 0.
            count = gives ? balance->Give.front().ResourceCount * ahead : 0;
        } else {
            count = gives ? ahead : 0;
        }
    }
    if (count.has_value()) _text->SetText(std::to_string(*count));
}

}  // namespace level
