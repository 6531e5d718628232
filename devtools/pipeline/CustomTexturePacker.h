#pragma once
// Packs sprite images into square atlas pages of at most maxSize pixels.
// Sprites go largest area first; each page tries maxSize and the halved
// sizes that still hold the largest sprite left, keeps the size whose page
// is fullest (the larger size on a tie) and takes the sprites placed there.
// A page is transparent where no sprite lies. A sprite larger than maxSize,
// or with no width or height, is refused before any page is made.

#include "devtools/pipeline/MaxRectsBinPack.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/image/Texture2D.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace devtools {

class AtlasPackError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class CustomTexturePacker {
public:
    struct PackedSpriteDescription {
        platform::image::Texture2D Texture;
        std::string Name;
        platform::engine::Vector2 Pivot;
    };
    struct PackedSprite {
        int PageIndex = 0;
        int SpriteIndex = 0;
        BinRect SourceRect;
        std::string Name;
        platform::engine::Vector2 Pivot;
    };
    struct PackResult {
        std::vector<platform::image::Texture2D> Pages;
        std::vector<PackedSprite> Sprites;
    };
    using Placements = std::vector<std::pair<int, BinRect>>;

    static void PackAtlas(PackResult& result, const std::vector<PackedSpriteDescription>& sprites, int maxSize,
                          int padding);
    // One page of side maxSize: the placements (index into `sprites`, rectangle) and the page's occupancy.
    static std::pair<Placements, float> PackPage(const std::vector<const PackedSpriteDescription*>& sprites,
                                                 int maxSize, int padding);
};

}  // namespace devtools
