/*
 * Shows an ordinary sale of one product with its title, price, discount, coins and item slots, and
 * starts the purchase. Show stores the sale and the product, then UpdateItem and Localize read
 * them from the members, so both must be set before either runs. Buying goes through the shared
 * store flow, and closing through the refusal question that the custom sale window uses as well.
 */
#include "ui/windows/sales/SaleWindow.h"

#include "app/text/LocalizationSystem.h"
#include "core/text/EnumExtensions.h"
#include "core/text/FormatHelper.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Text.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/framework/text/TextLocalization.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/sales/SaleRefusal.h"
#include "ui/windows/store/StoreBuyFlow.h"

namespace ui {

void SaleWindow::Construct(MenuWindowManager& menuWindowManager, meta::IPremiumMarketShop* premiumMarket,
                           online::INetworkManager* networkManager, meta::ISaleManager* saleManager,
                           meta::IBonusManager* bonusManager, meta::IBoosterManager* boosterManager,
                           app::LocalizationSystem* localizationSystem) {
    _premiumMarket = premiumMarket;
    _networkManager = networkManager;
    _saleManager = saleManager;
    _bonusManager = bonusManager;
    _boosterManager = boosterManager;
    _localization = localizationSystem;
    menuWindowManager.RegisterWindow(*this);
}

void SaleWindow::Initialize() {
    BaseWindow::Initialize();
    // Without a buy button in the template there is nothing to subscribe to. The callback captures
    // this, so its token is kept until Dispose.
    if (UIButton2022* buy = _buyButton.Get()) _buyClick = buy->onClick().Add([this] { OnBuyButton(); });
}

void SaleWindow::Dispose() {
    BaseWindow::Dispose();
    _buyClick = {};
}

void SaleWindow::Show(std::vector<std::any> args) {
    const WindowParam* param = args.empty() ? nullptr : std::any_cast<WindowParam>(&args.front());
    // Missing or foreign arguments and an empty sale change nothing: the members keep the last
    // sale and the window is not opened.
    if (param == nullptr || !param->Sale) return;
    // Copied because args is moved on to the base class below, while the buy and close handlers
    // still need the sale later.
    _currentParam = *param;
    _saleProduct = param->Product;
    if (param->Sale->IsCustomSale) return;
    // Texts and slots are filled before the base class shows the window, so it does not open with
    // the contents of the last sale.
    UpdateItem();
    // The title, price and discount of this sale, not of the last one shown.
    Localize();
    BaseWindow::Show(std::move(args));
}

void SaleWindow::UpdateItem() {
    UIButton2022* buy = _buyButton.Get();
    // A sale without a product hides the buy button; it is switched on again below once a product
    // is there.
    if (!_saleProduct) {
        if (buy != nullptr) buy->gameObject().SetActive(false);
        return;
    }
    if (auto* coins = _coinsCount.Get()) {
        coins->SetText(FormatCoins(_saleProduct->Coins));
        // The parent is switched rather than the text, so whatever sits beside the number
        // disappears with it when the product has no coins.
        if (auto* parent = coins->gameObject().parent()) parent->SetActive(_saleProduct->Coins > 0);
    }
    SetItems();
    if (auto* price = _buyPrice.Get()) price->SetText(_saleProduct->PriceTitle);
    if (buy != nullptr) buy->gameObject().SetActive(true);
}

// Needs a product: UpdateItem checks for one before calling this. The order of the calls is the
// order in which slots are asked for: lives, then boosters, then bonuses.
void SaleWindow::SetItems() {
    SlotFiller slots(_itemSlotSettings);
    const meta::SaleManager::Sale& product = *_saleProduct;
    // 72 hours show as 3 days, 50 hours as 2. Zero hours take no slot.
    if (product.EnergyHours >= 1 && _localization != nullptr) {
        // Whole days: lives under a day show 0 days.
        slots.Fill(_lifeSprite, _localization->_("ui.common.countdown.days", {std::to_string(product.EnergyHours / 24)}));
    }
    for (const meta::PremiumBoosterSubProduct& booster : product.Boosters) {
        std::string text = "x" + std::to_string(booster.Count);
        // For an infinite booster the count is a length in minutes, so a count of 60 reads as a
        // one-hour countdown and not as x60. Without localization the x text stays.
        if (booster.IsInfinity && _localization != nullptr) {
            text = core::FormatHelper::FormatGenericCountDown(*_localization, std::chrono::minutes(booster.Count));
        }
        // Without the manager the slot is still filled, with an empty icon name and the amount.
        slots.Fill(_boosterManager != nullptr ? _boosterManager->GetMarketIcon(booster.BoosterType) : std::string(), text);
    }
    for (const meta::PremiumBonusSubProduct& bonus : product.Bonuses) {
        slots.Fill(_bonusManager != nullptr ? _bonusManager->GetMarketIcon(bonus.BonusType) : std::string(),
                   "x" + std::to_string(bonus.Count));
    }
    // Comes after the last Fill, and the container is fitted after that, once the slots are
    // settled.
    slots.Activate();
    FitItemsAtContainer();
}

// Also has to work before a sale has been shown, hence the check of the stored parameter after the
// base class's own texts.
void SaleWindow::Localize() {
    BaseWindow::Localize();
    if (!_currentParam || !_currentParam->Sale) return;
    std::string title;
    if (_localization != nullptr) {
        // The sale brings its own titles, keyed by the name of the language in use.
        auto it = _currentParam->Sale->Titles.find(
            std::string(core::EnumExtensions::ToPelcorString(_localization->CurrentLocalization())));
        if (it != _currentParam->Sale->Titles.end()) title = it->second;
    }
    // A title that is missing or empty for this language falls back to the header's own localized
    // text.
    if (!title.empty()) {
        SetPlainText(_headerText.Get(), title);
    } else if (_textLocalization != nullptr) {
        _textLocalization->Localize();
    }
    // Price and discount belong to the product, so a sale without one stops after the title. A
    // discount of 30 reads "-30%".
    if (!_saleProduct) return;
    if (auto* price = _buyPrice.Get()) price->SetText(_saleProduct->PriceTitle);
    if (auto* discount = _discountValue.Get()) discount->SetText("-" + std::to_string(_saleProduct->Discount) + "%");
}

void SaleWindow::OnBuyButton() {
    StoreBuyFlow::Press press;
    press.Button = _buyButton;
    press.Owner = _life;
    // Follow-ups come from the shared store flow, unlike in the custom sale window, which sets its
    // own.
    StoreBuyFlow::SetStoreFollowUps(press, _windowManager);
    std::shared_ptr<meta::SaleV2> sale = _currentParam ? _currentParam->Sale : nullptr;
    // Local copies for the callback: if another sale is shown in the meantime, the running
    // purchase keeps the product that was pressed.
    std::shared_ptr<meta::SaleManager::Sale> saleProduct = _saleProduct;
    // Start uses the market pointer unchecked, so a missing market has to be reported here along
    // with a missing sale or product.
    press.HasRequired = sale != nullptr && saleProduct != nullptr && _premiumMarket != nullptr;
    press.ProductId = saleProduct ? saleProduct->Id : std::string();
    press.SaleName = sale ? sale->Name : std::string();
    meta::IPremiumMarketShop* market = _premiumMarket;
    press.Start = [market, sale, saleProduct](platform::engine::Vector3 position, auto success, auto failure) {
        market->PurchaseProduct(position, sale, saleProduct, false, std::move(success), std::move(failure));
    };
    StoreBuyFlow::Run({_windowManager, _networkManager, _gameAnalyticsGroup, _logSystem}, StoreBuyFlow::kSaleWindowRow,
                      std::move(press));
}

void SaleWindow::OnCloseClick() {
    // _life serves as the owner: once this window is destroyed, a late yes does nothing. The base
    // close is passed so that the question is not asked twice.
    CloseOrAskToRefuse(_currentParam ? _currentParam->Sale : nullptr, _windowManager, _saleManager, _life,
                       [this] { BaseWindow::OnCloseClick(); });
}

void SaleWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    // The names are the keys under which a template stores these references, so renaming one here
    // separates it from its saved value.
    BaseWindow::DescribeFields(fields);
    fields.Field("_headerText", _headerText);
    fields.Field("_coinsCount", _coinsCount);
    fields.Field("_itemSlotSettings", _itemSlotSettings);
    fields.Field("_buyPrice", _buyPrice);
    fields.Field("_buyButton", _buyButton);
    fields.Field("_discountValue", _discountValue);
    fields.Field("_lifeSprite", _lifeSprite);
    fields.Field("_itemsContainer", _itemsContainer);
}

}  // namespace ui
