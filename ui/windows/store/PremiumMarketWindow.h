#pragma once
// The store window of the common manager: the coin count, a short choice of
// packs and coin items by the player's purchase history, the
// cross-promotion entry and the button to the full-screen store.
//
// Protocol: the container injects it (Construct registers it), Initialize
// raises the header and close button by their heights and hides the block
// layer; Show (any arguments, not read) reports the visit, writes the
// coins, slides the header in and runs ItemsFadeIn on the routine runner:
// every view goes back to its pool, BuildPacks places the choice (waiting
// for the store's start before _isInitialized), then the views fade in one
// after another, each once the one before is 60 % opaque. Hide (only while
// showing) reports the time on screen, slides the header out and runs
// ItemsFadeOut; closing it in GameOver (not through the full button) opens
// the briefing. A store update, a purchase or a promotion change rebuilds
// the lists (ReBuildPacks), which first stops the build and fade routines,
// so no routine works on views that went back to their pools.
//
// A paying player's choice takes the positions the Part's rule gives that
// exist: positions below 0 (fewer packs or items than the rule needs) are
// skipped.

#include "meta/store/IPremiumMarketShop.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/store/PremiumMarketItem.h"
#include "ui/windows/store/PremiumMarketItemPack.h"
#include "ui/windows/store/PremiumMarketSaleItem.h"
#include "platform/routines/Routines.h"

#include <any>
#include <string_view>
#include <vector>

namespace app {
class AsyncManager;
class IGameStateSource;
}  // namespace app
namespace meta {
class CrossPromoButtonManager;
class ICoinManager;
class ISaleManager;
}  // namespace meta
namespace online {
class IABTestManager;
}
namespace platform::engine {
class Transform;
}
namespace platform::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class PremiumMarketWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "PremiumMarketWindow";
    // The page an opener names; the window does not read it.
    enum class PremiumMarketType : int { Packs = 0, Boosters = 1, HardGems = 2 };
    static constexpr float kFadeThreshold = 0.6f;
    using ProductPtr = meta::IPremiumMarketShop::ProductPtr;

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager, meta::IPremiumMarketShop& premiumMarket,
                   PremiumMarketItem::Pool& premiumMarketItemPool, PremiumMarketItemPack::Pool& premiumMarketItemPackPool,
                   PremiumMarketSaleItem::Pool& premiumMarketItemSalePool, app::AsyncManager& asyncManager,
                   meta::ISaleManager* saleManager, online::IABTestManager* abTestManager,
                   meta::ICoinManager& coinManager, app::IGameStateSource& gameManager,
                   meta::CrossPromoButtonManager* crossPromoButtonManager);

    void Initialize() override;
    void Dispose() override;
    void Show(std::vector<std::any> args) override;
    void Hide() override;

    void ReBuildPacks();
    void DespawnAllListElements();
    void DoItemFadeInSequence(platform::engine::Transform& view, platform::ui::CanvasGroup& alphaGroup);
    void DoItemFadeOutSequence(platform::engine::Transform& view);
    void OnFullButton();
    void OnCrossPromoUpdated();
    void OnPremiumMarketUpdated();
    void OnPremiumMarketIAPPurchase();
    void OnSaleUpdated();

    bool IsInitialized() const { return _isInitialized; }
    const std::vector<PremiumMarketItemPack*>& Packs() const { return _packs; }
    const std::vector<PremiumMarketItem*>& Items() const { return _items; }
    bool IsBuilding() const { return platform::routines::IsRunning(_buildPacksRoutine); }
    bool IsFadingIn() const { return platform::routines::IsRunning(_itemsFadeInRoutine); }
    bool IsFadingOut() const { return platform::routines::IsRunning(_itemsFadeOutRoutine); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    virtual platform::routines::Routine BuildPacks();
    virtual platform::routines::Routine ItemsFadeIn();
    virtual platform::routines::Routine ItemsFadeOut();
    void OnHideComplete() override;

    // The common fade routines, for the full-screen store's variants.
    platform::routines::Routine FadeInViews();
    platform::routines::Routine FadeOutViews();
    void PlacePack(const ProductPtr& product);
    void PlaceItem(const ProductPtr& product);
    bool IsPayUser() const;
    // Products of one kind by Coins ascending (ties keep the store's order).
    // Kept in `out`, whose room is reused from show to show.
    void ProductsOfKind(bool packs, std::vector<ProductPtr>& out) const;
    void StopRoutines();

    platform::engine::ObjectRef<platform::ui::Text> _coinsValue;
    platform::engine::ObjectRef<platform::ui::RectTransform> _coinsRectTransform;
    platform::engine::ObjectRef<platform::ui::RectTransform> _headerRectTransform;
    platform::engine::ObjectRef<platform::ui::RectTransform> _closeRectTransform;
    platform::engine::ObjectRef<UIButton2022> _fullButton;
    platform::engine::ObjectRef<UIButton2022> _promoButton;
    platform::engine::Transform* _packTransform = nullptr;
    platform::engine::Transform* _itemTransform = nullptr;
    platform::engine::ObjectRef<platform::engine::SceneObject> _blockLayer;
    platform::engine::Transform* _blockInfoItem = nullptr;

    meta::IPremiumMarketShop* _premiumMarket = nullptr;
    PremiumMarketItem::Pool* _premiumMarketItemPool = nullptr;
    PremiumMarketItemPack::Pool* _premiumMarketItemPackPool = nullptr;
    PremiumMarketSaleItem::Pool* _premiumMarketItemSalePool = nullptr;
    std::vector<PremiumMarketItemPack*> _packs;
    std::vector<PremiumMarketItem*> _items;
    PremiumMarketSaleItem* _sale = nullptr;
    app::AsyncManager* _asyncManager = nullptr;
    meta::ISaleManager* _saleManager = nullptr;
    online::IABTestManager* _abTestManager = nullptr;
    meta::ICoinManager* _coinManager = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    platform::routines::RoutineHandle _buildPacksRoutine;
    platform::routines::RoutineHandle _itemsFadeInRoutine;
    platform::routines::RoutineHandle _itemsFadeOutRoutine;
    bool _isInitialized = false;
    float _spentTime = 0;
    bool _onFullButtonClick = false;
    meta::CrossPromoButtonManager* _crossPromoButtonManager = nullptr;
    // The products of the last build, by kind.
    std::vector<ProductPtr> _packProducts;
    std::vector<ProductPtr> _itemProducts;

private:
    platform::routines::Routine RebuildVisible();
    void PlaceButtonLast(UIButton2022* button);

    platform::engine::CallbackToken _fullClick;
    std::vector<platform::signals::SubscriptionToken> _storeSubscriptions;
    platform::routines::RoutineHandle _rebuildVisibleRoutine;
};

}  // namespace ui
