// The bot's screenshot as posted (size, row order, WebP, Base64), its
// metadata and the keys it counts logged messages by.
#include "analytics/AnalyticsUserProperties.h"
#include "core/text/Base64Helper.h"
#include "devtools/bot/BotScreenshot.h"
#include "devtools/bot/BotSystem.h"
#include "platform/image/ImageDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace bot_screenshot_test {
namespace {

using devtools::BotScreenshot;
using Size = BotScreenshot::Size;

TEST(BotSystemScreenshotTest, TheLongerSideBecomes512TheOtherKeepsItsShareHalvesToEven) {
    struct Case {
        int width, height;
        Size expected;
    };
    const Case cases[] = {
        {512, 300, {512, 300}},    // not above the bound: unchanged
        {1920, 1080, {512, 288}},  // the width is longer
        {1080, 1920, {288, 512}},  // the height is longer
        {1000, 1000, {512, 512}},  // a square: the width
        {1024, 3, {512, 2}},       // 1.5 rounds to 2
        {1024, 5, {512, 2}},       // 2.5 rounds to the even 2
        {2048, 1, {512, 1}},       // 0.25 rounds to 0: at least one row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BotScreenshot::ScaledSize(c.width, c.height), c.expected) << c.width << "x" << c.height;
    }
}

// The first `red` rows red, the rest green.
platform::image::Texture2D BotTestStripes(int width, int height, int red) {
    platform::image::Texture2D image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = static_cast<std::uint8_t>(y < red ? 255 : 0);
            p[1] = static_cast<std::uint8_t>(y < red ? 0 : 255);
            p[3] = 255;
        }
    }
    return image;
}

TEST(BotSystemScreenshotTest, RowsAreReversedInPlace) {
    platform::image::Texture2D image = BotTestStripes(3, 4, 1);
    platform::image::FlipRows(image);
    EXPECT_EQ(image.GetPixel(1, 3).r, 255);
    EXPECT_EQ(image.GetPixel(1, 0).r, 0);
    // Each row lands at its mirror, an odd middle row stays, every column with it.
    for (int height : {1, 2, 5}) {
        platform::image::Texture2D rows;
        rows.width = 3;
        rows.height = height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < 3; ++x) {
                rows.pixels.insert(rows.pixels.end(), {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x), 0, 255});
            }
        }
        platform::image::FlipRows(rows);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(rows.GetPixel(x, y).r, height - 1 - y) << "height " << height;
                EXPECT_EQ(rows.GetPixel(x, y).g, x) << "height " << height;
            }
        }
    }
}

TEST(BotSystemScreenshotTest, TheEncodingIsWebPInBase64TheFirstCapturedRowLast) {
    const std::string text = BotScreenshot::Encode(BotTestStripes(1024, 64, 16));
    const platform::image::Texture2D decoded = platform::image::DecodeImage(core::Base64Helper::Base64Decode(text));
    EXPECT_EQ(decoded.width, 512);
    EXPECT_EQ(decoded.height, 32);
    EXPECT_GT(decoded.GetPixel(100, 30).r, 200);
    EXPECT_LT(decoded.GetPixel(100, 2).r, 60);
    // An image the encoder refuses goes out empty.
    EXPECT_EQ(BotScreenshot::Encode(platform::image::Texture2D{}), "");
}

TEST(BotSystemScreenshotTest, MetadataIsTheUserPropertiesAsCompactTextsInTheirOrder) {
    analytics::AnalyticsUserProperties properties;
    properties.LifeCount(5);
    properties.IsLifeFull(true);
    properties.Set("user_team", "A \"quoted\" team");
    properties.TotalRevenue(1.5f);
    EXPECT_EQ(devtools::BotSystem::GetMetadata(properties),
              R"({"life":"5","life_is_full":"true","user_team":"A \"quoted\" team","total_revenue":"1.5"})");
    EXPECT_EQ(devtools::BotSystem::GetMetadata(analytics::AnalyticsUserProperties{}), "{}");
}

TEST(BotSystemScreenshotTest, MessagesAreCountedByTextStackTraceAndType) {
    using platform::log::LogType;
    const std::string key = devtools::BotSystem::MessageKey("text", "trace", LogType::Error);
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(key, devtools::BotSystem::MessageKey("text", "trace", LogType::Error));
    EXPECT_NE(key, devtools::BotSystem::MessageKey("text", "other", LogType::Error));
    EXPECT_NE(key, devtools::BotSystem::MessageKey("text", "trace", LogType::Warning));
    // The parts are joined without separators.
    EXPECT_EQ(devtools::BotSystem::MessageKey("te", "xttrace", LogType::Error), key);
}

}  // namespace
}  // namespace bot_screenshot_test
