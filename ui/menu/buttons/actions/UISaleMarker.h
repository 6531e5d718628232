#pragma once
// The sale badge: shown exactly while a sale is active and every product of
// it has its store data; it reads the offered product's discount
// ("ui.market.sale.small_flag"). Refreshed on SaleManagerUpdatedSignal and
// LocalizationChangedSignal; a failure while refreshing leaves the badge as
// it was.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <string_view>
#include <vector>

namespace core {
class ILocalizationSystem;
}
namespace meta {
class ISaleManager;
}
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class Text;
}

namespace ui {

class UISaleMarker : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "UISaleMarker";
    static constexpr std::string_view kFlagKey = "ui.market.sale.small_flag";

    UISaleMarker() = default;
    UISaleMarker(const UISaleMarker&) = delete;
    UISaleMarker& operator=(const UISaleMarker&) = delete;

    void Construct(meta::ISaleManager* saleManager, platform::signals::SignalBus& signalBus,
                   core::ILocalizationSystem* localizationSystem);
    void Reinitialize();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override { _subscriptions.clear(); }

private:
    platform::engine::ObjectRef<platform::ui::Text> _text;
    meta::ISaleManager* _saleManager = nullptr;
    core::ILocalizationSystem* _localizationSystem = nullptr;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
};

}  // namespace ui
