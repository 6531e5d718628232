/*
 * Draws one product and starts its purchase. Construct joins the view to the store's signals, and
 * each signal leads to UpdateItem, which redraws from _product and the player's paying state.
 * Reinitialize swaps the product when the pool hands the view out, and OnBuyButton packs that
 * product into a Press for StoreBuyFlow. OnDestroy ends the subscriptions and the life that a
 * running purchase was given.
 */
#include "ui/windows/store/PremiumMarketItem.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/store/StoreBuyFlow.h"
#include "ui/windows/store/StoreViewLayout.h"

namespace ui {

namespace {

// A missing save manager or no active profile counts as a player who hasn't paid.
bool IsPayUserIn(save::ISaveManager* saveManager) {
    save::ISaveStorage* profile = saveManager != nullptr ? saveManager->GetActiveStorage() : nullptr;
    return profile != nullptr && profile->GetIsPayUser();
}

}  // namespace

void PremiumMarketItem::Construct(meta::IPremiumMarketShop& premiumMarket, platform::signals::SignalBus& signalBus,
                                  WindowManager& windowManager, online::INetworkManager& networkManager,
                                  save::ISaveManager& saveManager, analytics::IGameAnalyticsGroup* analyticsSystems,
                                  core::LogSystem* logSystem) {
    _premiumMarket = &premiumMarket;
    _signalBus = &signalBus;
    _windowManager = &windowManager;
    _networkManager = &networkManager;
    _saveManager = &saveManager;
    _analyticsSystems = analyticsSystems;
    _logSystem = logSystem;
    // Comes after the fields are stored, because the callback given here runs UpdateItem, which
    // reads _saveManager.
    _canvasGroup = &JoinStoreView(gameObject(), signalBus, _subscriptions, [this] { UpdateItem(); });
    // No product is set yet, so this first drawing shows the not-available object and hides the
    // buy button and the banner.
    UpdateItem();
}

void PremiumMarketItem::Reinitialize(ProductPtr product, platform::engine::Transform* parent) {
    _product = std::move(product);
    // The button's own injection (after this view's) makes its click list anew: wire it at the first spawn.
    if (UIButton2022* button = _buyButton.Get(); button != nullptr && !_clickWired) {
        _buyClick = button->onClick().Add([this] { OnBuyButton(); });
        _clickWired = true;
    }
    PlaceUnder(gameObject(), parent);
    UpdateItem();
}

void PremiumMarketItem::Despawned() {
    // The product and the subscriptions stay, so a pooled view goes on redrawing its last product
    // unseen.
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(0);
}

// Safe to repeat at any time, as it derives everything from current state. Without a product the
// coin and price texts keep their old content and only the three objects switch.
void PremiumMarketItem::UpdateItem() {
    const bool payUser = IsPayUserIn(_saveManager);
    if (_product) {
        if (auto* coins = _coinsCount.Get()) coins->SetText(FormatCoins(_product->Coins));
        // An empty price title is drawn as "###", so the button never carries a blank price.
        if (auto* price = _priceText.Get()) price->SetText(_product->PriceTitle.empty() ? "###" : _product->PriceTitle);
    }
    if (auto* object = _notAvailableObject.Get()) object->SetActive(!_product);
    if (auto* button = _buyButton.Get()) button->gameObject().SetActive(_product != nullptr);
    // The banner needs both a product and a player who hasn't paid; after a purchase marks him as
    // paying, the next redraw hides it.
    if (auto* banner = _noAdsBanner.Get()) banner->SetActive(_product && !payUser);
}

void PremiumMarketItem::OnBuyButton() {
    StoreBuyFlow::Press press;
    press.Button = _buyButton;
    press.HasRequired = _product != nullptr;
    press.ProductId = _product ? _product->Id : std::string();
    // The start function holds its own copies of the product and market pointers and not this, so
    // giving the view another product meanwhile can't change what is bought.
    ProductPtr product = _product;
    meta::IPremiumMarketShop* market = _premiumMarket;
    press.Start = [market, product](platform::engine::Vector3 position, auto success, auto failure) {
        market->PurchaseProduct(position, product, std::move(success), std::move(failure));
    };
    StoreBuyFlow::SetStoreFollowUps(press, _windowManager);
    // Ties the press to this view's life token, which OnDestroy resets.
    press.Owner = _life;
    StoreBuyFlow::Run({_windowManager, _networkManager, _analyticsSystems, _logSystem}, StoreBuyFlow::kItemRow,
                      std::move(press));
}

void PremiumMarketItem::OnDestroy() {
    _subscriptions.clear();
    _buyClick = {};
    _life.reset();
}

void PremiumMarketItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_stackIcon", _stackIcon);
    fields.Field("_coinsCount", _coinsCount);
    fields.Field("_priceText", _priceText);
    fields.Field("_buyButton", _buyButton);
    fields.Field("_noAdsBanner", _noAdsBanner);
    fields.Field("_notAvailableObject", _notAvailableObject);
}

}  // namespace ui
