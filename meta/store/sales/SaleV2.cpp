/*
 * Answers the questions asked of a running sale: whether it is over, which product it offers and
 * whether its pictures are there. SetupProduct sorts Products and sets ProductIndex into that
 * order, and OfferedProduct reads the index back, so reordering Products afterwards would change
 * the offer. The art methods walk the custom settings of the sale and its products, which ordinary
 * sales do not have.
 */
#include "meta/store/sales/SaleV2.h"

#include "meta/store/sales/SaleConfigV2.h"
#include "platform/net/Md5.h"

#include <algorithm>
#include <cctype>

namespace meta {

// Accepts a bare file name of at most 128 characters. Path separators are not in the allowed set,
// so an id cannot point into another directory: "a_1.png" passes, "x/a.png" does not.
bool SaleCustomArt::IsAllowedArtId(std::string_view id) {
    if (id.size() > 128 || !(id.ends_with(".png") || id.ends_with(".webp"))) return false;
    if (id == ".png" || id == ".webp") return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

// The digest covers the whole id with its extension, so "a.png" and "a.webp" get different names.
std::string SaleCustomArt::ArtFileName(std::string_view id) {
    return platform::net::Md5::HexDigest(id) + (id.ends_with(".webp") ? ".webp" : ".png");
}

RectTransformSettings::RectTransformSettings(const RectTransformConfig& config)
    : h(config.h), w(config.w), x(config.x), y(config.y) {}

bool SaleV2::IsMomentary() const {
    return core::timespan::TotalHours(Duration) < 1.0 && !IsInfiniteSale;
}

bool SaleV2::IsFinished(core::DateTime now) const {
    return StartDate + std::chrono::duration_cast<std::chrono::milliseconds>(Duration) < now && !IsInfiniteSale;
}

// A sale without products does not count as initialised, though all_of alone would say true for an
// empty list.
bool SaleV2::IsInitialized() const {
    return !Products.empty() && std::all_of(Products.begin(), Products.end(), [](const auto& product) {
               return product && product->IsInitialized;
           });
}

// With prices 10, 3 and 5 and maximumPaid 500, the order becomes 3, 5, 10. 300 and 500 do not
// exceed 500, 1000 does, so index 2 is offered. At 2000 none exceeds it and the last, dearest
// product stays chosen.
void SaleV2::SetupProduct(std::int64_t maximumPaid) {
    std::stable_sort(Products.begin(), Products.end(),
                     [](const auto& a, const auto& b) { return a->Price < b->Price; });
    ProductIndex = Products.empty() ? 0 : static_cast<std::int32_t>(Products.size()) - 1;
    for (std::size_t i = 0; i < Products.size(); ++i) {
        if (std::int64_t{Products[i]->Price} * 100 > maximumPaid) {
            ProductIndex = static_cast<std::int32_t>(i);
            break;
        }
    }
}

std::vector<SaleArtPtr> SaleV2::GetSaleCustomArts() const {
    std::vector<SaleArtPtr> arts;
    auto add = [&](const SaleArtPtr& art) {
        if (art) arts.push_back(art);
    };
    if (CustomSaleSettings) {
        add(CustomSaleSettings->WindowImage);
        add(CustomSaleSettings->CustomCloseImage);
    }
    for (const auto& product : Products) {
        if (product && product->CustomPackSettings) add(product->CustomPackSettings->PackImage);
    }
    for (const auto& product : Products) {
        if (product && product->CustomPackSettings) add(product->CustomPackSettings->BuyImage);
    }
    for (const auto& product : Products) {
        if (product && product->CustomPackSettings) add(product->CustomPackSettings->PremiumMarketImage);
    }
    return arts;
}

// Stricter than GetSaleCustomArts: a missing record counts as not loaded instead of being skipped.
// The close picture matters only when the sale uses its own.
bool SaleV2::IsAllCustomArtLoaded() const {
    if (!IsCustomSale) return true;
    if (!CustomSaleSettings) return false;
    auto loaded = [](const SaleArtPtr& art) { return art && art->IsLoaded(); };
    for (const auto& product : Products) {
        if (!product || !product->CustomPackSettings) return false;
        const auto& pack = *product->CustomPackSettings;
        if (!loaded(pack.PackImage) || !loaded(pack.BuyImage) || !loaded(pack.PremiumMarketImage)) return false;
    }
    if (!loaded(CustomSaleSettings->WindowImage)) return false;
    return !CustomSaleSettings->IsCustomCloseArt || loaded(CustomSaleSettings->CustomCloseImage);
}

void SaleV2::Finish() { StartDate = core::DateTime{}; }

std::shared_ptr<SaleManager::Sale> SaleV2::OfferedProduct() const {
    if (ProductIndex < 0 || static_cast<std::size_t>(ProductIndex) >= Products.size()) return nullptr;
    return Products[static_cast<std::size_t>(ProductIndex)];
}

}  // namespace meta
