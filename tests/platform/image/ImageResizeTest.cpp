// Bilinear resampling over pixel centres: the values it blends, its edges,
// its rounding, and its refusals.
#include "platform/image/ImageEncoder.h"
#include "platform/image/ImageResize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace image_resize_test {
namespace {

using platform::image::Resize;
using platform::image::Rgba32;
using platform::image::Texture2D;

// Does not check that the pixel count fits the size, which the last test uses to build a texture
// that is too short.
Texture2D ResizeTestImage(int width, int height, std::vector<std::uint8_t> pixels) {
    Texture2D image;
    image.width = width;
    image.height = height;
    image.pixels = std::move(pixels);
    return image;
}

// The blend written out pixel by pixel, channel by channel, as the
// definition reads: the reference for any shape.
std::uint8_t ResizeTestReference(const Texture2D& source, int width, int height, int x, int y, int c) {
    // Source pixels per target pixel: 1280 to 512 gives 2.5, and enlarging gives less than 1.
    const float scaleX = static_cast<float>(source.width) / static_cast<float>(width);
    const float scaleY = static_cast<float>(source.height) / static_cast<float>(height);
    // Maps the centre of the target pixel to a source position where whole numbers are pixel
    // centres. Halving 4 to 2, x = 0 gives 0.5 * 2 - 0.5 = 0.5, midway between pixels 0 and 1.
    // Enlarging 2 to 4, x = 0 gives -0.25, which the clamp holds at 0.
    const float sx = std::clamp((x + 0.5f) * scaleX - 0.5f, 0.0f, static_cast<float>(source.width - 1));
    const float sy = std::clamp((y + 0.5f) * scaleY - 0.5f, 0.0f, static_cast<float>(source.height - 1));
    // The clamp has ruled out negatives, so the cast's truncation is the same as rounding down.
    const int x0 = static_cast<int>(sx);
    const int y0 = static_cast<int>(sy);
    // On the last column the right neighbour would lie outside the row, so the pixel stands in for
    // itself. The fraction is 0 there, so the result does not change.
    const int x1 = std::min(x0 + 1, source.width - 1);
    const int y1 = std::min(y0 + 1, source.height - 1);
    const float fx = sx - x0;
    const float fy = sy - y0;
    // Pixels are packed row by row, four bytes each, and c picks the channel.
    auto at = [&](int px, int py) { return static_cast<float>(source.pixels[(py * source.width + px) * 4 + c]); };
    const float top = at(x0, y0) * (1.0f - fx) + at(x1, y0) * fx;
    const float bottom = at(x0, y1) * (1.0f - fx) + at(x1, y1) * fx;
    // Blends across first, then down. lround takes halves away from zero, which for these
    // non-negative values means up: 0.5 becomes 1.
    return static_cast<std::uint8_t>(std::clamp(std::lround(top * (1.0f - fy) + bottom * fy), 0L, 255L));
}

TEST(ImageResizeTest, HalvingAveragesEachTwoByTwoBlockWithHalvesRoundedUp) {
    // 4x2: the left block's red sums to 2 over four pixels (0.5 rounds up), its green to 1020 (255).
    const Texture2D source = ResizeTestImage(4, 2, {1, 255, 0, 255,   1, 255, 0, 255,   10, 0, 0, 0,  20, 0, 0, 0,
                                                    0, 255, 0, 255,   0, 255, 0, 255,   30, 0, 0, 0,  40, 0, 0, 0});
    const Texture2D half = Resize(source, 2, 1);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    ASSERT_EQ(half.pixels.size(), 8u);
    EXPECT_EQ(half.GetPixel(0, 0), (Rgba32{1, 255, 0, 255}));
    // Red is (10 + 20 + 30 + 40) / 4 = 25 although alpha is 0 throughout the block: colours are
    // averaged without being weighted by alpha.
    EXPECT_EQ(half.GetPixel(1, 0), (Rgba32{25, 0, 0, 0}));
}

TEST(ImageResizeTest, EnlargingHoldsTheEdgesAndBlendsBetweenCentres) {
    const Texture2D source = ResizeTestImage(2, 1, {0, 0, 0, 255, 200, 100, 40, 255});
    const Texture2D wide = Resize(source, 4, 3);
    ASSERT_EQ(wide.pixels.size(), 48u);
    // The source has a single row, so there is nothing to blend downwards and all three rows must
    // be alike.
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(wide.GetPixel(0, y), (Rgba32{0, 0, 0, 255}));  // before the first centre: held
        // x = 1 maps to 1.5 * 0.5 - 0.5 = 0.25, a quarter of the way from the first pixel to the
        // second: 200 becomes 50. The next column maps to 0.75 and gives 150.
        EXPECT_EQ(wide.GetPixel(1, y), (Rgba32{50, 25, 10, 255}));
        EXPECT_EQ(wide.GetPixel(2, y), (Rgba32{150, 75, 30, 255}));
        EXPECT_EQ(wide.GetPixel(3, y), (Rgba32{200, 100, 40, 255}));  // past the last: held
    }
}

TEST(ImageResizeTest, EveryShapeMatchesTheBlendPixelByPixel) {
    struct Case {
        int fromWidth, fromHeight, toWidth, toHeight;
    };
    const Case cases[] = {
        {1280, 720, 512, 288},  // the bot's screenshot
        {97, 61, 40, 23},       // uneven steps both ways
        {61, 97, 23, 40},       // taller than wide
        {5, 3, 17, 11},         // enlarged
        {1, 1, 3, 2},           // one pixel spread
        {300, 1, 7, 1},         // a single row
    };
    // A fixed seed gives the same pixels on each run, so a mismatch can be repeated.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(c.fromWidth) * c.fromHeight * 4);
        for (std::uint8_t& value : pixels) value = static_cast<std::uint8_t>(random());
        const Texture2D source = ResizeTestImage(c.fromWidth, c.fromHeight, std::move(pixels));
        const Texture2D resized = Resize(source, c.toWidth, c.toHeight);
        ASSERT_EQ(resized.pixels.size(), static_cast<std::size_t>(c.toWidth) * c.toHeight * 4);
        // Mismatches are counted and reported once per shape: the first case alone compares 512 *
        // 288 * 4 = 589824 values.
        int wrong = 0;
        for (int y = 0; y < c.toHeight; ++y) {
            for (int x = 0; x < c.toWidth; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    const std::uint8_t got = resized.pixels[(static_cast<std::size_t>(y) * c.toWidth + x) * 4 + channel];
                    // Compared without tolerance, so Resize has to agree with the reference in
                    // rounding as well, not just come close.
                    if (got != ResizeTestReference(source, c.toWidth, c.toHeight, x, y, channel)) ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << c.fromWidth << "x" << c.fromHeight << " to " << c.toWidth << "x" << c.toHeight;
    }
}

TEST(ImageResizeTest, TheSameSizeIsACopyAndBadSizesOrTexturesAreRefused) {
    const Texture2D source = ResizeTestImage(2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    // With equal sizes the scale is 1 and each centre maps onto itself, so the blend too would
    // give the source values back.
    EXPECT_EQ(Resize(source, 2, 1).pixels, source.pixels);
    // A target size below 1 is the caller's argument error, a different type from the one for an
    // unusable source texture below.
    EXPECT_THROW(Resize(source, 0, 1), std::invalid_argument);
    EXPECT_THROW(Resize(source, 1, -1), std::invalid_argument);
    EXPECT_THROW(Resize(Texture2D{}, 1, 1), platform::image::ImageEncodeError);
    // A 2 x 2 texture needs 16 bytes and this one has 4, so it must be refused before pixels
    // beyond the data are read.
    EXPECT_THROW(Resize(ResizeTestImage(2, 2, {1, 2, 3, 4}), 1, 1), platform::image::ImageEncodeError);
}

}  // namespace
}  // namespace image_resize_test
