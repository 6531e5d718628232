#pragma once
// The window of a standard timed sale, on the menu manager: the sale's
// title (the remote title is shown as plain text), the product's coins,
// its lives, boosters and bonuses in slots, its price and discount, and a
// buy button (the buy flow, row "sale window"). Show takes a WindowParam
// with a sale as its first argument (anything else, or a custom sale, shows
// nothing). Closing a momentary sale asks first; yes ends the sale and
// closes, no leaves the window open. Without a product the buy button hides.
// A slot is drawn only for an entry with its picture (the lives slot too),
// and the others go inactive.

#include "meta/store/IPremiumMarketShop.h"
#include "meta/store/sales/SaleManager.h"
#include "meta/store/sales/SaleV2.h"
#include "platform/engine/objects/CallbackList.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/store/StoreViewLayout.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class LocalizationSystem;
}
namespace meta {
class IBonusManager;
class IBoosterManager;
class ISaleManager;
}  // namespace meta
namespace online {
class INetworkManager;
}
namespace platform::ui {
class Text;
}

namespace ui {

class SaleWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "SaleWindow";
    struct WindowParam {
        std::shared_ptr<meta::SaleV2> Sale;
        std::shared_ptr<meta::SaleManager::Sale> Product;
        bool IsMomentary = false;
    };
    using ItemSlotSettings = ui::ItemSlotSettings;

    using InjectBase = BaseWindow;
    void Construct(MenuWindowManager& menuWindowManager, meta::IPremiumMarketShop* premiumMarket,
                   online::INetworkManager* networkManager, meta::ISaleManager* saleManager,
                   meta::IBonusManager* bonusManager, meta::IBoosterManager* boosterManager,
                   app::LocalizationSystem* localizationSystem);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void OnCloseClick() override;
    void UpdateItem();
    void SetItems();
    void FitItemsAtContainer() { ui::FitItemsAtContainer(_itemsContainer.Get()); }
    void OnBuyButton();
    bool IsItemSlotSettingsValid() const { return ui::IsItemSlotSettingsValid(_itemSlotSettings); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void Localize() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _headerText;
    platform::engine::ObjectRef<platform::ui::Text> _coinsCount;
    std::vector<ItemSlotSettings> _itemSlotSettings;
    platform::engine::ObjectRef<platform::ui::Text> _buyPrice;
    platform::engine::ObjectRef<UIButton2022> _buyButton;
    platform::engine::ObjectRef<platform::ui::Text> _discountValue;
    std::string _lifeSprite;
    platform::engine::ObjectRef<platform::engine::SceneObject> _itemsContainer;
    meta::IPremiumMarketShop* _premiumMarket = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    meta::ISaleManager* _saleManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    app::LocalizationSystem* _localization = nullptr;
    std::optional<WindowParam> _currentParam;
    std::shared_ptr<meta::SaleManager::Sale> _saleProduct;

    platform::engine::CallbackToken _buyClick;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace ui
