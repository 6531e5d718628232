/*
 * Shows the wallet's coin count in one text field, without a button. Show is the single place that
 * writes the text, fed by the coin manager at injection and at start, and by the coin signal in
 * between and after.
 */
#include "ui/menu/counters/UISimpleCoinDisplay.h"

#include "core/logging/LogSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"

#include <string>

namespace ui {

void UISimpleCoinDisplay::Construct(meta::ICoinManager& coinManager, platform::signals::SignalBus& signalBus) {
    _coinManager = &coinManager;
    // Show already passes over a missing text, so this check serves to name the object that lacks
    // it.
    if (_coinsTextField.Get() == nullptr) {
        core::LogSystem::Assert("[UISimpleCoinDisplay] _coinsTextField is not set on ", gameObject().name());
    }
    if (signalBus.IsDeclared<meta::CoinsUpdatedSignalPtr>()) {
        _coinsUpdated = signalBus.Subscribe<meta::CoinsUpdatedSignalPtr>(
            [this](const meta::CoinsUpdatedSignalPtr& signal) {
                // A null signal carries no count and leaves the text as it was.
                if (signal != nullptr) Show(signal->Count);
            });
    }
    Show(_coinManager->GetCount());
}

void UISimpleCoinDisplay::Start() {
    // The manager is null if Start comes without a prior Construct; the text is then left alone.
    if (_coinManager != nullptr) Show(_coinManager->GetCount());
}

void UISimpleCoinDisplay::Show(int count) {
    if (platform::ui::Text* text = _coinsTextField.Get()) text->SetText(std::to_string(count));
}

platform::engine::Vector3 UISimpleCoinDisplay::GetPosition() { return transform().position(); }

void UISimpleCoinDisplay::OnDestroy() { _coinsUpdated = {}; }

void UISimpleCoinDisplay::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_coinsTextField", _coinsTextField);
}

}  // namespace ui
