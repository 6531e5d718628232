/*
 * PackAtlas checks the sprites, orders their indexes by area and then fills one page per turn
 * until none remain. For each page PackPage runs trial packings at several sizes over the same
 * remaining list, and the fullest trial is copied into pixels. Two kinds of index are in play: a
 * placement's number points into the remaining list, whose entries point into the caller's
 * sprites.
 */
#include "devtools/pipeline/CustomTexturePacker.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace devtools {

namespace {

struct PageCandidate {
    int size = 0;
    CustomTexturePacker::Placements placements;
    // Below any real occupancy, so the first trial always replaces it.
    float occupancy = -1.0f;
};

// Copies row by row because the page is usually wider than the sprite. At 4 bytes a pixel,
// position (2, 1) on a page 8 wide starts at byte (1 * 8 + 2) * 4 = 40. There is no clipping: the
// rectangle must lie inside the page.
void CopySpriteInto(platform::image::Texture2D& page, const platform::image::Texture2D& sprite, int x, int y) {
    const std::size_t row = static_cast<std::size_t>(sprite.width) * 4;
    for (int line = 0; line < sprite.height; ++line) {
        std::memcpy(page.pixels.data() + (static_cast<std::size_t>(y + line) * page.width + x) * 4,
                    sprite.pixels.data() + static_cast<std::size_t>(line) * row, row);
    }
}

}  // namespace

std::pair<CustomTexturePacker::Placements, float> CustomTexturePacker::PackPage(
    const std::vector<const PackedSpriteDescription*>& sprites, int maxSize, int padding) {
    // Rotation stays off because CopySpriteInto copies rows as they are and could not fill a
    // turned rectangle.
    MaxRectsBinPack bin(maxSize, maxSize, false);
    Placements placements;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const auto& texture = sprites[i]->Texture;
        BinRect rect = bin.Insert(texture.width, texture.height, FreeRectChoiceHeuristic::RectBestAreaFit, padding);
        // A sprite that found no room is left out, which keeps it in the caller's remaining list
        // for a later page.
        if (rect.height > 0) placements.emplace_back(static_cast<int>(i), rect);
    }
    return {std::move(placements), bin.Occupancy()};
}

void CustomTexturePacker::PackAtlas(PackResult& result, const std::vector<PackedSpriteDescription>& sprites,
                                    int maxSize, int padding) {
    result = {};
    for (const auto& sprite : sprites) {
        const auto& texture = sprite.Texture;
        // Never placed, it would keep the page loop going for ever.
        if (texture.width <= 0 || texture.height <= 0)
            throw AtlasPackError("Sprite \"" + sprite.Name + "\" has no width or height.");
        // CopySpriteInto reads width * height * 4 bytes without checking, so a shorter buffer
        // would be read past its end.
        if (texture.pixels.size() != static_cast<std::size_t>(texture.width) * texture.height * 4)
            throw AtlasPackError("Sprite \"" + sprite.Name + "\" has pixels that do not match its size.");
    }
    for (const auto& sprite : sprites) {
        // Such a sprite would get no trial size in the page loop and would never leave the
        // remaining list.
        if (sprite.Texture.width > maxSize || sprite.Texture.height > maxSize)
            throw AtlasPackError("Trying to pack big sprite into small atlas.");
    }
    std::vector<int> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    auto area = [&](int i) { return static_cast<long long>(sprites[i].Texture.width) * sprites[i].Texture.height; };
    // The stable sort keeps sprites of equal area in the caller's order, so the same input gives
    // the same pages.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return area(a) > area(b); });

    std::vector<int> remaining = order;
    while (!remaining.empty()) {
        std::vector<const PackedSpriteDescription*> view;
        view.reserve(remaining.size());
        for (int index : remaining) view.push_back(&sprites[index]);
        const auto& first = sprites[remaining.front()].Texture;
        // Only the sprite with the largest area is sure to fit each size tried. A 20x20 sprite
        // comes before a 2x50 one, so a page of 32 may be chosen and the longer sprite waits.
        // Since the first sprite is placed in the empty bin, each page takes at least one.
        const int largestSide = std::max(first.width, first.height);
        PageCandidate chosen;
        // With maxSize 1024 and a largest side of 200, the sizes tried are 1024, 512 and 256.
        for (int size = maxSize; size >= largestSide; size /= 2) {
            auto [placements, occupancy] = PackPage(view, size, padding);
            if (occupancy > chosen.occupancy) chosen = {size, std::move(placements), occupancy};
        }
        // Highest index first, because each erase below shifts the entries after it: with
        // placements 0 and 2, removing 2 leaves 0 valid, but the other way round 2 would point at
        // the wrong sprite.
        std::sort(chosen.placements.begin(), chosen.placements.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        platform::image::Texture2D page;
        page.width = chosen.size;
        page.height = chosen.size;
        page.pixels.assign(static_cast<std::size_t>(chosen.size) * chosen.size * 4, 0);
        const int pageIndex = static_cast<int>(result.Pages.size());
        page.name = "page" + std::to_string(pageIndex);
        for (const auto& [index, rect] : chosen.placements) {
            const int spriteIndex = remaining[index];
            const auto& sprite = sprites[spriteIndex];
            result.Sprites.push_back({pageIndex, spriteIndex, rect, sprite.Name, sprite.Pivot});
            CopySpriteInto(page, sprite.Texture, rect.x, rect.y);
            remaining.erase(remaining.begin() + index);
        }
        result.Pages.push_back(std::move(page));
    }
}

}  // namespace devtools
