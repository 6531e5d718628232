// The menu's sale badge: shown with the offered product's discount exactly
// while a sale is active and every product has its store data, refreshed on
// the sale manager's news.
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/menu/buttons/MenuButtonsFixture.h"
#include "ui/menu/buttons/actions/UISaleMarker.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

// The marker names its text by the full path from the root, "Page/Badge/Caption", while the test's
// lookups start below the page, at "Badge/Caption".
constexpr const char* kSaleMarkerPage = R"({"objects": [{"name": "Page", "components": [{"type": "RectTransform"}],
 "children": [{"name": "Badge", "components": [{"type": "RectTransform"}, {"type": "UISaleMarker", "_text": "Page/Badge/Caption"}],
   "children": [{"name": "Caption", "components": [{"type": "Text", "text": ""}]}]}]}]})";

// Hands out whatever the test puts in active; null stands for no sale.
struct SaleMarkerSales final : meta::ISaleManager {
    void SaveSales() override {}
    std::shared_ptr<meta::SaleV2> GetActiveSale() const override { return active; }
    void Skip() override {}
    std::shared_ptr<meta::SaleV2> active;
};

class SaleMarkerTest : public MenuButtonsFixture {
protected:
    // The hook has to be in place before Build, which each test calls itself. The manager is bound
    // to the member, so later changes to sales.active reach the badge.
    SaleMarkerTest() {
        more = [this](DiContainer& c) {
            DeclareOnce<meta::SaleManagerUpdatedSignal>(c);
            c.Bind<meta::ISaleManager>().FromInstance(sales);
        };
    }
    // A sale of two products at 30 and 50 percent off, the first on offer.
    static std::shared_ptr<meta::SaleV2> Sale(bool priced) {
        auto sale = std::make_shared<meta::SaleV2>();
        for (int discount : {30, 50}) {
            auto product = std::make_shared<meta::SaleManager::Sale>();
            product->Discount = discount;
            // The 30 percent product has its data in both variants. With priced false just the
            // second one lacks it, which shows that one unready product hides the badge even when
            // the offered one is ready.
            product->IsInitialized = priced || discount == 30;
            sale->Products.push_back(product);
        }
        return sale;
    }
    // Set sales.active first and then call this, since the badge looks at the sale when the signal
    // arrives.
    void Announce() { project->Bus().Fire(meta::SaleManagerUpdatedSignal{}); }
    std::string Caption() { return page->Find("Badge/Caption")->GetComponent<platform::ui::Text>()->text(); }

    SaleMarkerSales sales;
};

TEST_F(SaleMarkerTest, ShownWithTheDiscountOnlyWhileAnActiveSaleHasAllItsPrices) {
    Build(3, {.page = kSaleMarkerPage});
    EXPECT_FALSE(Shows("Badge")) << "no sale";

    sales.active = Sale(false);
    Announce();
    EXPECT_FALSE(Shows("Badge")) << "a product without its store data yet";

    sales.active = Sale(true);
    Announce();
    EXPECT_TRUE(Shows("Badge"));
    // The caption takes the first product's discount, 30, and not the larger 50.
    EXPECT_EQ(Caption(), "ui.market.sale.small_flag(30)");

    sales.active = nullptr;
    Announce();
    EXPECT_FALSE(Shows("Badge"));
}

}  // namespace
}  // namespace ui_test
