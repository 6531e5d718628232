#pragma once
// The store's view of one coin item: its coins, its price and its buy
// button (the buy flow, row "coin item": without a product it tells of the
// network). Made by its pool from the view template and injected: it takes
// the alpha group on its own object (alpha 0) and redraws itself on every
// language change, purchase, network change and store start, placed or
// pooled. Spawn(product, parent) shows a product under a parent; a despawn
// sets its alpha to 0, so a placed view stays invisible until a fade-in.

#include "meta/store/IPremiumMarketShop.h"
#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <vector>

namespace analytics {
class IGameAnalyticsGroup;
}
namespace core {
class LogSystem;
}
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
class Image;
class Text;
}  // namespace platform::ui
namespace save {
class ISaveManager;
}

namespace ui {

class UIButton2022;
class WindowManager;

class PremiumMarketItem : public platform::engine::Behaviour {
public:
    using ProductPtr = meta::IPremiumMarketShop::ProductPtr;
    class Pool : public platform::di::ComponentMemoryPool<PremiumMarketItem, ProductPtr, platform::engine::Transform*> {
    protected:
        void OnDespawned(PremiumMarketItem* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
    };

    void Construct(meta::IPremiumMarketShop& premiumMarket, platform::signals::SignalBus& signalBus,
                   WindowManager& windowManager, online::INetworkManager& networkManager,
                   save::ISaveManager& saveManager, analytics::IGameAnalyticsGroup* analyticsSystems,
                   core::LogSystem* logSystem);

    void Reinitialize(ProductPtr product, platform::engine::Transform* parent);
    void Despawned();
    platform::ui::CanvasGroup* GetCanvasGroup() const { return _canvasGroup; }
    const ProductPtr& Product() const { return _product; }

    virtual void UpdateItem();
    void OnBuyButton();
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Image> _stackIcon;
    platform::engine::ObjectRef<platform::ui::Text> _coinsCount;
    platform::engine::ObjectRef<platform::ui::Text> _priceText;
    platform::engine::ObjectRef<UIButton2022> _buyButton;
    platform::engine::ObjectRef<platform::engine::SceneObject> _noAdsBanner;
    platform::engine::ObjectRef<platform::engine::SceneObject> _notAvailableObject;

    platform::signals::SignalBus* _signalBus = nullptr;
    meta::IPremiumMarketShop* _premiumMarket = nullptr;
    ProductPtr _product;
    WindowManager* _windowManager = nullptr;
    online::INetworkManager* _networkManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    analytics::IGameAnalyticsGroup* _analyticsSystems = nullptr;
    core::LogSystem* _logSystem = nullptr;
    platform::ui::CanvasGroup* _canvasGroup = nullptr;

    platform::engine::CallbackToken _buyClick;
    bool _clickWired = false;
    std::vector<platform::signals::SubscriptionToken> _subscriptions;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace ui
