#pragma once
// A pack view for a sale product: drawn as a pack without the cap image,
// named by the sale's custom name (shown as plain text), with the sale
// product's discount; it also redraws on every sale change. Its pool hands
// it the sale with the sale product, so that its name, its buy (row "sale
// item": the sale and sale product are required) and its analytics read
// the sale they belong to.

#include "meta/store/sales/SaleManager.h"
#include "meta/store/sales/SaleV2.h"
#include "ui/windows/store/PremiumMarketItemPack.h"

#include <memory>

namespace ui {

class PremiumMarketSaleItem : public PremiumMarketItemPack {
public:
    using SalePtr = std::shared_ptr<meta::SaleV2>;
    using SaleProductPtr = std::shared_ptr<meta::SaleManager::Sale>;
    class Pool : public platform::di::ComponentMemoryPool<PremiumMarketSaleItem, SalePtr, SaleProductPtr, ProductPtr,
                                                          platform::engine::Transform*> {
    protected:
        void OnDespawned(PremiumMarketSaleItem* item) override {
            ComponentMemoryPool::OnDespawned(item);
            item->Despawned();
        }
        void Reinitialize(SalePtr sale, SaleProductPtr saleProduct, ProductPtr product,
                          platform::engine::Transform* parent, PremiumMarketSaleItem* item) override {
            item->SetSale(std::move(sale), std::move(saleProduct));
            item->Reinitialize(std::move(product), parent);
        }
    };

    using InjectBase = PremiumMarketItemPack;
    // After the pack's Construct.
    void Construct(platform::signals::SignalBus& signalBus);

    void SetSale(SalePtr sale, SaleProductPtr saleProduct);
    void UpdateItem() override;
    void OnBuyButton() override;
    void OnSaleManagerUpdated() { UpdateItem(); }
    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnDestroy() override;

private:
    platform::engine::ObjectRef<platform::ui::Text> _discountText;
    SalePtr _sale;
    SaleProductPtr _saleProduct;
    platform::signals::SubscriptionToken _saleSubscription;
};

}  // namespace ui
