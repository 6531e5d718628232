/*
 * Keeps a text field equal to the wallet's coin count and turns presses of the buy button into a
 * sound signal and a store window. The number arrives by two paths that meet in Show: read once
 * from the coin manager at injection, then taken from the payload of each coin signal. The
 * callbacks capture this object, so their tokens have to be dropped before it goes away.
 */
#include "ui/menu/counters/UICoinDisplay.h"

#include "fx/audio/AudioSignals.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/transform/Transform.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/tabs/SubCanvasComponent.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PremiumMarketWindow.h"

#include <string>

namespace ui {

void UICoinDisplay::Construct(meta::ICoinManager& coinManager, platform::signals::SignalBus& signalBus,
                              WindowManager* windowManager, TabsManager* tabsManager) {
    _coinManager = &coinManager;
    _signalBus = &signalBus;
    _windowManager = windowManager;
    _tabsManager = tabsManager;
    // If the bus has no such signal declared, the subscription is skipped and the counter stays at
    // the count read below.
    if (_signalBus != nullptr && _signalBus->IsDeclared<meta::CoinsUpdatedSignalPtr>()) {
        _coinsUpdated = _signalBus->Subscribe<meta::CoinsUpdatedSignalPtr>(
            [this](const meta::CoinsUpdatedSignalPtr& signal) {
                // The signal travels as a pointer and may be null; the last shown count then
                // stays.
                if (signal != nullptr) Show(signal->Count);
            });
    }
    Show(_coinManager->GetCount());
    if (platform::ui::Button* button = _coinsBuyButton.Get()) {
        // Sound and store are separate listeners with separate tokens, so a missing window manager
        // still leaves the click audible.
        _buySound = button->onClick().Add([this] {
            if (_signalBus != nullptr) {
                _signalBus->TryFire(fx::UIAudioPlaySignal{fx::AudioUIHandler::EUIAudioClip::ButtonClick});
            }
        });
        _buyClick = button->onClick().Add([this] { OnBuyClick(); });
    }
}

void UICoinDisplay::Show(int count) {
    if (platform::ui::Text* text = _coinsTextField.Get()) text->SetText(std::to_string(count));
}

void UICoinDisplay::OnBuyClick() {
    if (_windowManager != nullptr) _windowManager->Show<PremiumMarketWindow>();
}

platform::engine::Vector3 UICoinDisplay::GetPosition() { return transform().position(); }

void UICoinDisplay::OnDestroy() {
    _coinsUpdated = {};
    _buyClick.Reset();
    _buySound.Reset();
}

void UICoinDisplay::DescribeFields(platform::engine::FieldVisitor& fields) {
    fields.Field("_coinsTextField", _coinsTextField);
    fields.Field("_coinsBuyButton", _coinsBuyButton);
}

void UICoinDisplayInstaller::InstallBindings() {
    BindSubCanvasComponent<UICoinDisplay>(Container(), kPath, "UICoinDisplayInstaller");
}

}  // namespace ui
