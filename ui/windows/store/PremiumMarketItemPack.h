#pragma once
// The store's view of one pack: its picture (chosen by the product's
// Sprite among the designer's cap images), badges by the product's Label,
// its name, coins, infinite lives (days above 24 hours, else hours),
// booster and bonus slots with the container's height, its price and its
// buy button (the buy flow, row "pack"). Made by its pool, injected (alpha
// 0, the four badges and objects hidden, then drawn) and redrawn on every
// language change, purchase, network change and store start. A slot is
// drawn only for a sub-product with a market icon; the others go inactive,
// so a pooled view never keeps an earlier product's picture.

#include "core/enums/ELanguage.h"
#include "meta/store/IPremiumMarketShop.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/store/StoreBuyFlow.h"
#include "ui/windows/store/StoreViewLayout.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace app {
class LocalizationSystem;
}
namespace core {
class LogSystem;
}
namespace meta {
class IBonusManager;
class IBoosterManager;
}  // namespace meta
namespace online {
class INetworkManager;
}
namespace platform::engine {
class SceneObject;
class Transform;
}  // namespace platform::engine
namespace platform::signals {
class SignalBus;
}
namespace platform::ui {
class CanvasGroup;
class GridLayoutGroup;
class RectTransform;
class Image;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class UIButton2022;
class WindowManager;

class PremiumMarketItemPack : public platform::engine::Behaviour {
public:
    using ProductPtr = meta::IPremiumMarketShop::ProductPtr;
    class Pool
        : public platform::di::ComponentMemoryPool<PremiumMarketItemPack, ProductPtr, platform::engine::Transform*> {
    protected:
        void OnDespawned(PremiumMarketItemPack* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    struct CapImageSettings {
        std::string Sprite;
        std::string SpriteName;
        bool IsValid() const { return !SpriteName.empty() && !Sprite.empty(); }
    };
    using ItemSlotSettings = ui::ItemSlotSettings;

    void Construct(platform::signals::SignalBus& signalBus, core::LogSystem* logSystem,
                   meta::IPremiumMarketShop& premiumMarket, WindowManager& windowManager,
                   app::LocalizationSystem& localizationSystem, online::INetworkManager& networkManager,
                   meta::IBonusManager& bonusManager, meta::IBoosterManager& boosterManager,
                   save::ISaveManager& saveManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup);

    void Reinitialize(ProductPtr product, platform::engine::Transform* parent);
    void Despawned();
    platform::ui::CanvasGroup* GetCanvasGroup() const { return _canvasGroup; }
    const ProductPtr& Product() const { return _product; }

    virtual void UpdateItem();
    virtual void OnBuyButton();
    virtual void Localize();

    bool IsCapImageSettingsValid() const;
    bool IsItemSlotSettingsValid() const { return ui::IsItemSlotSettingsValid(_itemSlotSettings); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;
    // The pack's drawing, with or without the cap image, under `name`.
    void Draw(bool withCapImage, const std::string& name);
    // A press of this view's buy button with the store's follow-ups.
    StoreBuyFlow::Press StorePress() const;
    // The lives text (days above 24 hours, else hours), looked up again only
    // for other hours or another language.
    const std::string& LivesText(int hours);
    // "x{count}" into _slotText.
    void CountText(int count);

    platform::engine::ObjectRef<platform::ui::Image> _capImage;
    std::vector<CapImageSettings> _capImageSettings;
    platform::engine::ObjectRef<platform::engine::SceneObject> _itemsContainer;
    platform::engine::ObjectRef<platform::ui::Text> _packName;
    platform::engine::ObjectRef<platform::ui::Text> _coinsCount;
    platform::engine::ObjectRef<platform::ui::Text> _lifesCount;
    std::vector<ItemSlotSettings> _itemSlotSettings;
    platform::engine::ObjectRef<platform::ui::Text> _buyPrice;
    platform::engine::ObjectRef<UIButton2022> _buyButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _noAdsBanner;
    platform::engine::ObjectRef<platform::engine::SceneObject> _bestDealBanner;
    platform::engine::ObjectRef<platform::engine::SceneObject> _playersChoiceBanner;
    platform::engine::ObjectRef<platform::engine::SceneObject> _notAvailableObject;
    std::string _packNameLocalizationKey;
    std::string _dayLocalizationKey;
    std::string _hourLocalizationKey;
    ProductPtr _product;

    platform::signals::SignalBus* _signalBus = nullptr;
    core::LogSystem* _logSystem = nullptr;
    meta::IPremiumMarketShop* _premiumMarket = nullptr;
    WindowManager* _windowManager = nullptr;
    app::LocalizationSystem* _localizationSystem = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
    meta::IBoosterManager* _boosterManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup = nullptr;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;
    platform::ui::GridLayoutGroup* _gridLayoutGroup = nullptr;
    platform::ui::RectTransform* _rectTransform = nullptr;

    platform::engine::CallbackToken _buyClick;
    bool _clickWired = false;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    std::shared_ptr<int> _life = std::make_shared<int>(0);

    // What the last drawing looked up, so that a redraw of the same product
    // in the same language asks the localisation nothing and copies nothing.
    struct DrawnName {
        std::string productId;
        std::optional<core::ELanguage> language;
        std::string text;
    } _name;
    struct DrawnLives {
        int hours = 0;
        std::optional<core::ELanguage> language;
        bool drawn = false;
        std::string text;
    } _lives;
    std::string _slotIcon;
    std::string _slotText;
};

void DescribeFields(platform::engine::FieldVisitor& fields, PremiumMarketItemPack::CapImageSettings& settings);

}  // namespace ui
