/*
 * Shows the wallet's coin count and keeps it current through a signal subscription. OnCreated
 * fills the text once, registers the fly-in target and subscribes; from then on each coin signal
 * leads back to UpdateState, which reads the count from the coin manager and not from the signal.
 * OnDestroyed undoes both registrations.
 */
#include "ui/menu/counters/HSCoinsButton.h"

#include "meta/economy/ICoinManager.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PremiumMarketWindow.h"

namespace ui {

void HSCoinsButton::Construct(meta::ICoinManager* coinManager) { _coinManager = coinManager; }

std::string HSCoinsButton::FormatCount(std::int64_t count) {
    const bool negative = count < 0;
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart and
    // negating it as signed would overflow.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(count) : static_cast<unsigned long long>(count);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes in wherever a multiple of three digits is left: 1234567 has seven digits,
        // so blanks precede index 1 (six left) and index 4 (three left), giving "1 234 567".
        if (i != 0 && (digits.size() - i) % 3 == 0) out.push_back(' ');
        out.push_back(digits[i]);
    }
    return out;
}

void HSCoinsButton::OnCreated() {
    HomeScreenButton::OnCreated();
    UpdateState();
    _flyIn.Register(_signalBus, transform().position(), [this] { DoShake(); });
    // The wallet announces each change as a shared record.
    if (_signalBus != nullptr && _signalBus->IsDeclared<meta::CoinsUpdatedSignalPtr>()) {
        _coinsUpdated = _signalBus->Subscribe<meta::CoinsUpdatedSignalPtr>([this](const auto&) { UpdateState(); });
    }
}

void HSCoinsButton::OnDestroyed() {
    HomeScreenButton::OnDestroyed();
    // The handler captures this button, so the subscription must not outlive it.
    _coinsUpdated = {};
    _flyIn.Unregister();
}

void HSCoinsButton::UpdateState() {
    if (_coinManager == nullptr) return;
    if (platform::ui::Text* text = _coinsValue.Get()) text->SetText(FormatCount(_coinManager->GetCount()));
}

void HSCoinsButton::OnButtonClick() {
    HomeScreenButton::OnButtonClick();
    if (_windowManager != nullptr) _windowManager->Show<PremiumMarketWindow>();
}

void HSCoinsButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    HomeScreenButton::DescribeFields(fields);
    fields.Field("_coinsValue", _coinsValue);
}

}  // namespace ui
