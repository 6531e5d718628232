/*
 * Turns the pack view into one for a sale product, with the sale's name, a discount and a purchase
 * made through the sale. SetSale must come before the pack's Reinitialize, which redraws at once
 * through the UpdateItem override and so already reads the sale. A sale manager signal runs the
 * same redraw later.
 */
#include "ui/windows/store/PremiumMarketSaleItem.h"

#include "meta/store/sales/SaleSignals.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/graphics/Text.h"

namespace ui {

void PremiumMarketSaleItem::Construct(platform::signals::SignalBus& signalBus) {
    _saleSubscription = signalBus.Subscribe<meta::SaleManagerUpdatedSignal>([this](const auto&) { OnSaleManagerUpdated(); });
}

void PremiumMarketSaleItem::SetSale(SalePtr sale, SaleProductPtr saleProduct) {
    _sale = std::move(sale);
    _saleProduct = std::move(saleProduct);
}

void PremiumMarketSaleItem::UpdateItem() {
    static const std::string kNoName;
    Draw(false, _sale && _sale->CustomSaleSettings ? _sale->CustomSaleSettings->Name : kNoName);
    if (!_product) return;
    platform::ui::Text* discount = _discountText.Get();
    if (discount == nullptr) return;
    // A discount of 30 reads "-30%". Without a sale product the value is 0 and the label's parent
    // is hidden.
    const int value = _saleProduct ? _saleProduct->Discount : 0;
    discount->SetText("-" + std::to_string(value) + "%");
    if (platform::engine::SceneObject* parent = discount->gameObject().parent()) parent->SetActive(value > 0);
}

void PremiumMarketSaleItem::OnBuyButton() {
    StoreBuyFlow::Press press = StorePress();
    press.HasRequired = _saleProduct != nullptr && _sale != nullptr;
    // The sale product's id comes first; the pack's own product is the fallback, then an empty id.
    press.ProductId = _saleProduct ? _saleProduct->Id : (_product ? _product->Id : std::string());
    press.SaleName = _sale ? _sale->Name : std::string();
    meta::IPremiumMarketShop* market = _premiumMarket;
    SalePtr sale = _sale;
    SaleProductPtr saleProduct = _saleProduct;
    // Shared copies keep the pressed sale and its product alive even if SetSale replaces them
    // before Start is called.
    press.Start = [market, sale, saleProduct](platform::engine::Vector3 position, auto success, auto failure) {
        market->PurchaseProduct(position, sale, saleProduct, true, std::move(success), std::move(failure));
    };
    StoreBuyFlow::Run({_windowManager, _networkManager, _gameAnalyticsGroup, _logSystem}, StoreBuyFlow::kSaleItemRow,
                      std::move(press));
}

void PremiumMarketSaleItem::OnDestroy() {
    // The sale signal goes first, then the pack's own teardown.
    _saleSubscription = {};
    PremiumMarketItemPack::OnDestroy();
}

void PremiumMarketSaleItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    PremiumMarketItemPack::DescribeFields(fields);
    fields.Field("_discountText", _discountText);
}

}  // namespace ui
