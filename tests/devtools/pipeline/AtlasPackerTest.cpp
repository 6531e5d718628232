/*
 * Checks atlas packing from the single bin up to the files on disk. The bin tests insert
 * rectangles directly and examine their positions, while the packer tests hand over whole sprites
 * and examine which pages come out, where each sprite landed and what was copied there. Sprites
 * are filled with one byte value, so a pixel read back from a page can be matched to its source.
 * The last test writes the pages out and decodes them again, comparing them with the result in
 * memory.
 */
#include "devtools/pipeline/AtlasFiles.h"
#include "devtools/pipeline/CustomTexturePacker.h"
#include "devtools/pipeline/MaxRectsBinPack.h"
#include "platform/image/ImageDecoder.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <random>

namespace {

using devtools::BinRect;
using devtools::CustomTexturePacker;
using devtools::FreeRectChoiceHeuristic;
using devtools::MaxRectsBinPack;

// Builds a sprite with four bytes per pixel, all set to the shade, alpha included; 10 by 10 gives
// 400 bytes. Negative sizes count as zero for the buffer, so the refusal tests can build
// degenerate sprites without a huge allocation. Without a name the size becomes the name, such as
// "8x8".
CustomTexturePacker::PackedSpriteDescription Sprite(int width, int height, std::string name = {},
                                                    std::uint8_t shade = 200) {
    CustomTexturePacker::PackedSpriteDescription sprite;
    sprite.Texture.width = width;
    sprite.Texture.height = height;
    sprite.Texture.pixels.assign(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4, shade);
    sprite.Name = name.empty() ? std::to_string(width) + "x" + std::to_string(height) : name;
    return sprite;
}

// The comparisons are strict, so rectangles that share only an edge do not overlap: one spanning 0
// to 10 and one starting at 10 are neighbours, as a tight packing requires.
bool Overlap(const BinRect& a, const BinRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(MaxRectsBinPack, EveryHeuristicPlacesInsideTheBinWithoutOverlap) {
    // The loop casts 0 to 4 to the heuristic type, so a heuristic added with a higher value needs
    // a higher limit here.
    for (int method = 0; method <= 4; ++method) {
        for (bool rotations : {false, true}) {
            MaxRectsBinPack bin(256, 256, rotations);
            // The fixed seed gives the same sizes on every platform, as the standard defines this
            // generator's output, and every heuristic faces the same sequence. The remainder is
            // taken directly because the library's distributions are not portable in that way.
            std::mt19937 random(7);
            std::vector<BinRect> placed;
            long long area = 0;
            for (int i = 0; i < 200; ++i) {
                // The remainder runs from 0 to 39, so sides run from 4 to 43.
                const int w = 4 + static_cast<int>(random() % 40);
                const int h = 4 + static_cast<int>(random() % 40);
                BinRect rect = bin.Insert(w, h, static_cast<FreeRectChoiceHeuristic>(method));
                // A height of zero is how Insert reports that there was no room. The loop goes on,
                // since a later, smaller rectangle may still fit.
                if (rect.height == 0) continue;
                // Swapped sides are accepted only when the bin was allowed to rotate.
                EXPECT_TRUE((rect.width == w && rect.height == h) || (rotations && rect.width == h && rect.height == w));
                EXPECT_GE(rect.x, 0);
                EXPECT_GE(rect.y, 0);
                EXPECT_LE(rect.x + rect.width, 256);
                EXPECT_LE(rect.y + rect.height, 256);
                for (const auto& other : placed) ASSERT_FALSE(Overlap(rect, other)) << "heuristic " << method;
                placed.push_back(rect);
                area += static_cast<long long>(w) * h;
            }
            // A low floor against a packer that refuses nearly everything. Sides average 23.5, so
            // about 550 units of area each, and some 118 such rectangles would fill the 65536 of
            // the bin.
            EXPECT_GT(placed.size(), 20u) << "heuristic " << method;
            // Occupancy is the placed area over the bin's area. Rotation leaves the product of the
            // sides unchanged, so the requested sizes can be summed.
            EXPECT_FLOAT_EQ(bin.Occupancy(), static_cast<float>(area) / (256.0f * 256.0f));
        }
    }
}

// Each axis decides on its own: the rectangle is moved in by the margin only if the bin is wider
// than the size plus twice the margin. With a margin of 2, 507 + 4 = 511 is below 512 and gives x
// = 2, while 508 + 4 = 512 gives x = 0.
TEST(MaxRectsBinPack, TheMarginIsKeptOnlyWhereTheBinStillHasRoomForIt) {
    struct Case {
        int width, height;
        BinRect expected;
    } cases[] = {
        {100, 100, {2, 2, 100, 100}},  // room on both axes
        {512, 512, {0, 0, 512, 512}},  // the whole bin, no margin
        {510, 10, {0, 2, 510, 10}},    // 512 is not wider than 510 + 4
        {508, 10, {0, 2, 508, 10}},    // 512 is not wider than 508 + 4 either
        {507, 10, {2, 2, 507, 10}},
    };
    // Every case gets a fresh bin, so the position depends on the margin rule and not on earlier
    // rectangles.
    for (const auto& c : cases) {
        MaxRectsBinPack bin(512, 512, false);
        EXPECT_EQ(bin.Insert(c.width, c.height, FreeRectChoiceHeuristic::RectBestAreaFit, 2), c.expected)
            << c.width << "x" << c.height;
    }
    // Once the whole bin is taken, even a single unit is answered with height zero, not with an
    // exception.
    MaxRectsBinPack full(64, 64, false);
    full.Insert(64, 64, FreeRectChoiceHeuristic::RectBestAreaFit, 0);
    EXPECT_EQ(full.Insert(1, 1, FreeRectChoiceHeuristic::RectBestAreaFit, 0).height, 0);
}

// The expected sizes follow the fullest page. A 100 by 100 sprite fills 61% of a 128 page but
// under 4% of a 512 one. Four quarters fill a 512 page completely, just as one fills a 256 page,
// and the larger size wins. A fifth quarter would fill only 25% of another 512 page, so it gets a
// 256 one.
TEST(CustomTexturePacker, ThePageChoiceTable) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> sprites;
        int maxSize;
        int padding;
        std::vector<int> pageSizes;
    } cases[] = {
        {"four quarters fill the larger page, which wins the tie", {{256, 256}, {256, 256}, {256, 256}, {256, 256}}, 512, 0, {512}},
        {"a lone small sprite takes the smallest page that holds it", {{100, 100}}, 512, 0, {128}},
        {"a sprite as large as the page fills it without a margin", {{512, 512}}, 512, 2, {512}},
        {"a fifth quarter goes on a second, smaller page", {{256, 256}, {256, 256}, {256, 256}, {256, 256}, {256, 256}}, 512, 0, {512, 256}},
        {"each sprite as large as the page takes a page of its own", {{256, 256}, {256, 256}}, 256, 1, {256, 256}},
    };
    for (const auto& c : cases) {
        std::vector<CustomTexturePacker::PackedSpriteDescription> sprites;
        for (auto [w, h] : c.sprites) sprites.push_back(Sprite(w, h));
        CustomTexturePacker::PackResult result;
        CustomTexturePacker::PackAtlas(result, sprites, c.maxSize, c.padding);
        std::vector<int> sizes;
        for (const auto& page : result.Pages) sizes.push_back(page.width);
        EXPECT_EQ(sizes, c.pageSizes) << c.what;
        // Page sizes alone would not reveal a lost sprite, so the count is compared as well.
        EXPECT_EQ(result.Sprites.size(), sprites.size()) << c.what;
    }
}

TEST(CustomTexturePacker, SpritesKeepTheirInputIndexAndTheirPixels) {
    std::vector<CustomTexturePacker::PackedSpriteDescription> sprites = {
        Sprite(10, 10, "small", 10), Sprite(40, 20, "wide", 20), Sprite(30, 30, "square", 30)};
    // Only one sprite gets a pivot, so the sum taken below shows that it was carried over exactly
    // once.
    sprites[1].Pivot = {0.25f, 0.75f};
    CustomTexturePacker::PackResult result;
    CustomTexturePacker::PackAtlas(result, sprites, 64, 1);
    ASSERT_EQ(result.Sprites.size(), 3u);
    // The areas are 900, 800 and 100, so the output order differs from the input order. A caller
    // has to go through SpriteIndex to find the source.
    EXPECT_EQ(result.Sprites[0].Name, "square") << "largest area first";
    std::vector<long long> covered(result.Pages.size(), 0);
    float pivots = 0;
    for (const auto& packed : result.Sprites) {
        const auto& source = sprites[packed.SpriteIndex];
        const auto& page = result.Pages.at(packed.PageIndex);
        EXPECT_EQ(packed.Name, source.Name);
        // Equal width and height, unswapped, also mean that the packer did not rotate the sprite.
        EXPECT_EQ(packed.SourceRect.width, source.Texture.width);
        EXPECT_EQ(packed.SourceRect.height, source.Texture.height);
        // Two opposite corners are read, one by alpha and one by red. An offset of a single pixel
        // would hit the margin or another shade.
        EXPECT_EQ(page.GetPixel(packed.SourceRect.x, packed.SourceRect.y).a, source.Texture.pixels[3]);
        EXPECT_EQ(page.GetPixel(packed.SourceRect.x + packed.SourceRect.width - 1,
                                packed.SourceRect.y + packed.SourceRect.height - 1).r,
                  source.Texture.pixels[0]);
        covered[packed.PageIndex] += static_cast<long long>(source.Texture.width) * source.Texture.height;
        pivots += packed.Pivot.x;
    }
    // An exact comparison is sound here: 0.25 has an exact binary form and the other pivots add
    // zero.
    EXPECT_EQ(pivots, 0.25f);
    for (std::size_t i = 0; i < result.Pages.size(); ++i) {
        long long opaque = 0;
        // Starts at the first alpha byte and steps by one pixel. All three shades are nonzero, so
        // each sprite pixel counts once; a total equal to the covered area means that no sprite
        // overwrites another and none spills into the gaps.
        for (std::size_t p = 3; p < result.Pages[i].pixels.size(); p += 4) opaque += result.Pages[i].pixels[p] != 0;
        EXPECT_EQ(opaque, covered[i]) << "where no sprite lies page " << i << " is transparent";
    }
}

// A valid sprite stands before the bad one in each case. The result still has no pages, so the
// whole input is checked before packing begins and a refused call leaves nothing half done.
TEST(CustomTexturePacker, RefusesSpritesThatCannotBePlacedBeforeAnyPage) {
    struct Case {
        const char* what;
        std::pair<int, int> size;
        const char* message;
    } cases[] = {
        {"wider than the page", {600, 10}, "Trying to pack big sprite into small atlas."},
        {"taller than the page", {10, 513}, "Trying to pack big sprite into small atlas."},
        {"no width", {0, 10}, "Sprite \"empty\" has no width or height."},
        {"no height", {10, 0}, "Sprite \"empty\" has no width or height."},
    };
    for (const auto& c : cases) {
        std::vector<CustomTexturePacker::PackedSpriteDescription> sprites = {Sprite(8, 8),
                                                                             Sprite(c.size.first, c.size.second, "empty")};
        CustomTexturePacker::PackResult result;
        try {
            CustomTexturePacker::PackAtlas(result, sprites, 512, 0);
            ADD_FAILURE() << c.what << " was packed";
        } catch (const devtools::AtlasPackError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
        EXPECT_TRUE(result.Pages.empty()) << c.what;
    }
}

TEST(CustomTexturePacker, WritesPagesAsPngWithTheirSpriteList) {
    test_support::TempDir folder;
    std::vector<CustomTexturePacker::PackedSpriteDescription> sprites = {Sprite(32, 32, "a", 90), Sprite(16, 8, "b", 40)};
    CustomTexturePacker::PackResult result;
    // A 64 page with both sprites would be (1024 + 128) / 4096, about 28% full, while the first
    // sprite fills a 32 page completely. That is why two pages are expected below.
    CustomTexturePacker::PackAtlas(result, sprites, 64, 0);
    const auto files = devtools::WriteAtlasFiles(result, folder.path(), "Icons");
    // One file for each page and one more for the sprite list.
    ASSERT_EQ(files.size(), result.Pages.size() + 1);
    std::ifstream png(folder.path() / "Icons_0.png", std::ios::binary);
    // Reads the whole file unchanged; the binary mode matters because PNG data may contain bytes
    // that text mode would translate on some platforms.
    const std::string bytes{std::istreambuf_iterator<char>(png), std::istreambuf_iterator<char>()};
    const auto decoded = platform::image::DecodeImage(bytes);
    EXPECT_EQ(decoded.width, result.Pages[0].width);
    // PNG is lossless, so the decoded bytes must equal the page, including the colour of partly
    // transparent pixels.
    EXPECT_EQ(decoded.pixels, result.Pages[0].pixels);
    std::ifstream list(folder.path() / "Icons.spriteatlas");
    const auto json = nlohmann::json::parse(list);
    // The 32-pixel sprite fills a page of its own, the small one takes the next.
    EXPECT_EQ(json["pages"], nlohmann::json::array({"Icons_0.png", "Icons_1.png"}));
    // The page number is a zero-based index into the "pages" array, so 1 names the second file.
    EXPECT_EQ(json["sprites"]["b"]["page"], 1);
    EXPECT_EQ(json["sprites"]["b"]["width"], 16);
    EXPECT_EQ(json["sprites"]["b"]["height"], 8);
}

}  // namespace
