/*
 * Holds plain values that describe where a custom sale's window and product areas sit and what art
 * and colours they use. A rectangle starts with every number unset, and HasNumbers tells whether
 * all four were supplied. Images are held through shared pointers, so copying the settings shares
 * the art instead of duplicating it.
 */
#pragma once
// The layout and art of a custom sale's window and of its products' areas,
// built from the configuration's custom settings and stored with the sale.

#include "meta/store/sales/SaleCustomArt.h"
#include "platform/engine/render/Color.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace meta {

struct RectTransformConfig;

// Anchored position (x, y) and size (w, h) of an area.
struct RectTransformSettings {
    // NaN marks a number that was never given, since 0 is a legitimate position or size.
    float h = std::numeric_limits<float>::quiet_NaN();
    float w = std::numeric_limits<float>::quiet_NaN();
    float x = std::numeric_limits<float>::quiet_NaN();
    float y = std::numeric_limits<float>::quiet_NaN();

    RectTransformSettings() = default;
    explicit RectTransformSettings(const RectTransformConfig& config);
    // The parameters run x, y, w, h while the members are declared h, w, x, y, so aggregate-style
    // reasoning about the order misleads here.
    RectTransformSettings(float x_, float y_, float w_, float h_) : h(h_), w(w_), x(x_), y(y_) {}

    // One missing number is enough to fail: x, y and w given with h absent yields false. NaN never
    // equals itself, hence isnan.
    bool HasNumbers() const { return !std::isnan(h) && !std::isnan(w) && !std::isnan(x) && !std::isnan(y); }
};

using SaleArtPtr = std::shared_ptr<SaleCustomArt>;

struct CustomSaleSettings {
    RectTransformSettings CloseArea;
    // Null until a caller supplies an image.
    SaleArtPtr CustomCloseImage;
    bool IsCustomCloseArt = false;
    std::string Language;
    std::string Name;
    SaleArtPtr WindowImage;
    RectTransformSettings WindowImageArea;

    CustomSaleSettings() = default;
    CustomSaleSettings(std::string name, std::string language, bool isCustomCloseArt, SaleArtPtr closeImage,
                       RectTransformSettings closeArea, SaleArtPtr windowImage, RectTransformSettings windowArea)
        : CloseArea(closeArea), CustomCloseImage(std::move(closeImage)), IsCustomCloseArt(isCustomCloseArt),
          Language(std::move(language)), Name(std::move(name)), WindowImage(std::move(windowImage)),
          WindowImageArea(windowArea) {}
};

struct CustomPackSettings {
    platform::engine::Color ActiveFaceColor;
    platform::engine::Color ActiveOutlineColor;
    platform::engine::Color ActiveUnderlayColor;
    RectTransformSettings BuyArea;
    SaleArtPtr BuyImage;
    platform::engine::Color InactiveFaceColor;
    platform::engine::Color InactiveOutlineColor;
    platform::engine::Color InactiveUnderlayColor;
    SaleArtPtr PackImage;
    RectTransformSettings PackImageArea;
    SaleArtPtr PremiumMarketImage;
    float TextSize = 0.0f;
};

}  // namespace meta
