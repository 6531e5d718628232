/*
 * Injection, a sale update and a language change all run the same full refresh: ask for the active
 * sale, show or hide the badge, then write the discount text. No sale is kept between refreshes,
 * so each one starts from what the manager returns at that moment.
 */
#include "ui/menu/buttons/actions/UISaleMarker.h"

#include "app/text/LocalizationChangedSignal.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/ui/graphics/Text.h"
#include "ui/menu/buttons/MenuButtonSignals.h"

#include <array>
#include <exception>
#include <memory>
#include <string>

namespace ui {

void UISaleMarker::Construct(meta::ISaleManager* saleManager, platform::signals::SignalBus& signalBus,
                             core::ILocalizationSystem* localizationSystem) {
    _saleManager = saleManager;
    _localizationSystem = localizationSystem;
    // Both managers are stored before this point because Reinitialize reads them.
    _subscriptions.push_back(ListenIfDeclared<meta::SaleManagerUpdatedSignal>(&signalBus, [this] { Reinitialize(); }));
    _subscriptions.push_back(ListenIfDeclared<app::LocalizationChangedSignal>(&signalBus, [this] { Reinitialize(); }));
    Reinitialize();
}

void UISaleMarker::Reinitialize() {
    try {
        const std::shared_ptr<meta::SaleV2> sale = _saleManager != nullptr ? _saleManager->GetActiveSale() : nullptr;
        const bool show = sale != nullptr && sale->IsInitialized();
        // Visibility is settled before the text, so a shown sale without an offered product keeps
        // whatever text the badge had.
        gameObject().SetActive(show);
        if (!show) return;
        const std::shared_ptr<meta::SaleManager::Sale> product = sale->OfferedProduct();
        platform::ui::Text* text = _text.Get();
        if (text == nullptr || product == nullptr) return;
        const std::array<std::string, 1> args{std::to_string(product->Discount)};
        // The discount is the key's only argument; without a localization system the raw key is
        // shown.
        text->SetText(_localizationSystem != nullptr ? _localizationSystem->_(kFlagKey, args) : std::string(kFlagKey));
    } catch (const std::exception& error) {
        // A standard exception ends here as a warning and does not reach Construct or the signal
        // that asked for the refresh.
        platform::log::Debug::LogWarning(std::string("UISaleMarker: ") + error.what());
    }
}

void UISaleMarker::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_text", _text);
}

}  // namespace ui
