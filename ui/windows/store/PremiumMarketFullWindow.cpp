/*
 * Replaces three steps of the base store window: filling the list, fading it in and fading it out.
 * The routines work on the product lists, the pack transform and the views kept by the base class.
 */
#include "ui/windows/store/PremiumMarketFullWindow.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>

namespace ui {

platform::routines::Routine PremiumMarketFullWindow::BuildPacks() {
    ProductsOfKind(true, _packProducts);
    ProductsOfKind(false, _itemProducts);
    // Only packs are turned round: for a paying player 1, 2, 3 becomes 3, 2, 1, while coin items
    // keep their order.
    if (IsPayUser()) std::reverse(_packProducts.begin(), _packProducts.end());
    for (const ProductPtr& pack : _packProducts) PlacePack(pack);
    for (const ProductPtr& item : _itemProducts) PlaceItem(item);
    // Views are placed before this wait, but _isInitialized stays false until the market is ready.
    co_await platform::routines::WaitUntil([this] { return _premiumMarket->IsInitialized(); });
    _isInitialized = true;
}

platform::routines::Routine PremiumMarketFullWindow::ItemsFadeIn() {
    if (_packTransform != nullptr && _packTransform->gameObject().GetComponent<platform::ui::RectTransform>() != nullptr) {
        platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(_packTransform->gameObject());
    }
    co_await FadeInViews();
}

platform::routines::Routine PremiumMarketFullWindow::ItemsFadeOut() {
    co_await FadeOutViews();
    if (platform::ui::RectTransform* content = _packsScroll.Get()) {
        // Only x returns to 0 and y is kept, so (-840, 12) becomes (0, 12). Done after the fade,
        // so the jump isn't seen on visible views.
        content->SetAnchoredPosition({0.0f, content->anchoredPosition().y});
    }
}

void PremiumMarketFullWindow::DescribeFields(platform::engine::FieldVisitor& fields) {
    PremiumMarketWindow::DescribeFields(fields);
    fields.Field("_packsScroll", _packsScroll);
}

}  // namespace ui
