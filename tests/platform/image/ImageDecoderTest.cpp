/*
 * Checks that PNG, JPEG and WebP bytes decode to the expected RGBA pixels, that bad or oversized
 * input is refused with the decoder's own error, and that encoded pictures decode back. Small
 * fixture pictures are read from disk as raw bytes, and the failing cases cut or alter those bytes
 * in memory, so no damaged files need to be kept. Exact pixel values are compared for lossless
 * pictures, while lossy ones are held to a tolerance or to their size. The encoder test uses the
 * decoders to judge its output, so a change in either side can make it fail.
 */
#include "platform/image/ImageDecoder.h"
#include "platform/image/ImageEncoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/Paths.h"

namespace {

using platform::image::DecodeImage;
using platform::image::DecodePngOrJpeg;
using platform::image::DetectImageFormat;
using platform::image::ImageDecodeError;
using platform::image::ImageFormat;
using platform::image::Rgba32;
using platform::image::Texture2D;

// Opened as binary so that no line-end translation changes the bytes. A missing file throws here
// instead of yielding an empty string, because empty input makes the decoder throw and could pass
// for an expected refusal.
std::string Fixture(const std::string& name) {
    std::ifstream in(test_support::FixtureDir("images") / name, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + name);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Same pixels in rgba_3x2.png and rgba_3x2.webp (lossless, exact alpha).
void ExpectRgba3x2(const Texture2D& texture) {
    ASSERT_EQ(texture.width, 3);
    ASSERT_EQ(texture.height, 2);
    // 3 x 2 pixels of 4 bytes each. The assertions come first so that no pixel is read from a
    // texture of the wrong shape.
    ASSERT_EQ(texture.pixels.size(), 24u);
    EXPECT_EQ(texture.GetPixel(0, 0), (Rgba32{255, 0, 0, 255}));
    EXPECT_EQ(texture.GetPixel(1, 0), (Rgba32{0, 255, 0, 255}));
    EXPECT_EQ(texture.GetPixel(2, 0), (Rgba32{0, 0, 255, 255}));
    EXPECT_EQ(texture.GetPixel(0, 1), (Rgba32{255, 255, 255, 255}));
    EXPECT_EQ(texture.GetPixel(1, 1), (Rgba32{0, 0, 0, 128}));
    EXPECT_EQ(texture.GetPixel(2, 1), (Rgba32{0, 0, 0, 0}));
}

TEST(ImageDecoder, DetectsFormatBySignatureOnly) {
    EXPECT_EQ(DetectImageFormat(Fixture("rgba_3x2.png")), ImageFormat::Png);
    EXPECT_EQ(DetectImageFormat(Fixture("red_blue_16x8.jpg")), ImageFormat::Jpeg);
    EXPECT_EQ(DetectImageFormat(Fixture("rgba_3x2.webp")), ImageFormat::WebP);
    EXPECT_EQ(DetectImageFormat(""), ImageFormat::Unknown);
    // Unknown means none of the three supported formats, not that the data is no picture.
    EXPECT_EQ(DetectImageFormat("GIF89a"), ImageFormat::Unknown);
    // A RIFF container of another kind is not WebP.
    EXPECT_EQ(DetectImageFormat(std::string("RIFF\x10\0\0\0WAVEfmt ", 16)), ImageFormat::Unknown);
}

TEST(ImageDecoder, DecodesPngAndLosslessWebPToTheSamePixels) {
    ExpectRgba3x2(DecodeImage(Fixture("rgba_3x2.png")));
    // One helper judges both files, so the two formats are held to the same values, including the
    // partial alpha of 128 and the fully transparent pixel.
    ExpectRgba3x2(DecodeImage(Fixture("rgba_3x2.webp")));
}

TEST(ImageDecoder, ExpandsGreyPngToOpaqueRgba) {
    const Texture2D texture = DecodeImage(Fixture("gray_2x2.png"));
    ASSERT_EQ(texture.width, 2);
    ASSERT_EQ(texture.height, 2);
    EXPECT_EQ(texture.GetPixel(0, 0), (Rgba32{0, 0, 0, 255}));
    // The one grey value is copied to red, green and blue, and alpha is filled in as 255. The four
    // greys are 0, 1/3, 2/3 and all of 255.
    EXPECT_EQ(texture.GetPixel(1, 0), (Rgba32{85, 85, 85, 255}));
    EXPECT_EQ(texture.GetPixel(0, 1), (Rgba32{170, 170, 170, 255}));
    EXPECT_EQ(texture.GetPixel(1, 1), (Rgba32{255, 255, 255, 255}));
}

TEST(ImageDecoder, ExpandsPaletteAndSixteenBitPngToRgba8) {
    const Texture2D palette = DecodeImage(Fixture("palette_2x1.png"));
    ASSERT_EQ(palette.width, 2);
    ASSERT_EQ(palette.height, 1);
    EXPECT_EQ(palette.GetPixel(0, 0), (Rgba32{10, 20, 30, 255}));
    // A palette entry can carry its own alpha, and the 64 has to survive the expansion to RGBA.
    EXPECT_EQ(palette.GetPixel(1, 0), (Rgba32{200, 100, 50, 64}));

    const Texture2D deep = DecodeImage(Fixture("rgb16_1x1.png"));
    // Four bytes for the single pixel shows that the 16-bit channels were reduced to 8 bits each.
    ASSERT_EQ(deep.pixels.size(), 4u);
    EXPECT_EQ(deep.GetPixel(0, 0), (Rgba32{255, 128, 0, 255}));
}

TEST(ImageDecoder, DecodesJpegToOpaqueRgbaNearTheSource) {
    const Texture2D texture = DecodeImage(Fixture("red_blue_16x8.jpg"));
    ASSERT_EQ(texture.width, 16);
    ASSERT_EQ(texture.height, 8);
    ASSERT_EQ(texture.pixels.size(), 16u * 8u * 4u);
    // Lossy: compare away from the colour edge, with a tolerance.
    const Rgba32 left = texture.GetPixel(2, 4);
    // In a picture 16 pixels wide, columns 2 and 13 lie near opposite ends, well apart from the
    // change of colour.
    const Rgba32 right = texture.GetPixel(13, 4);
    EXPECT_GT(left.r, 230);
    EXPECT_LT(left.b, 30);
    EXPECT_GT(right.b, 230);
    EXPECT_LT(right.r, 30);
    // JPEG stores no alpha, so the decoder supplies it and lossy coding cannot disturb it; hence
    // the exact comparison.
    EXPECT_EQ(left.a, 255);
    EXPECT_EQ(right.a, 255);
}

TEST(ImageDecoder, PngOrJpegRefusesWebPAndUnknownData) {
    EXPECT_NO_THROW(DecodePngOrJpeg(Fixture("rgba_3x2.png")));
    EXPECT_NO_THROW(DecodePngOrJpeg(Fixture("red_blue_16x8.jpg")));
    // These same bytes decode through DecodeImage, so it is the format that is refused here, not
    // the data.
    EXPECT_THROW(DecodePngOrJpeg(Fixture("rgba_3x2.webp")), ImageDecodeError);
    EXPECT_THROW(DecodePngOrJpeg("not an image"), ImageDecodeError);
}

TEST(ImageDecoder, UnknownOrEmptyDataIsAClearError) {
    // The hundred zero bytes are long enough to hold the signature of any of the three formats, so
    // they must be refused for their content rather than their length.
    for (const std::string& bytes : {std::string(), std::string("hello"), std::string(100, '\0')}) {
        try {
            DecodeImage(bytes);
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
        } catch (const ImageDecodeError& error) {
            EXPECT_NE(std::string(error.what()).find("not PNG, JPEG or WebP"), std::string::npos);
        }
    }
}

// Every truncation of every fixture throws; each fixture with any one byte
// flipped either decodes to a well-formed texture or throws ImageDecodeError.
TEST(ImageDecoder, DamagedDataThrowsAndNeverCrashes) {
    for (const char* name : {"rgba_3x2.png", "gray_2x2.png", "palette_2x1.png", "rgb16_1x1.png", "red_blue_16x8.jpg",
                             "rgba_3x2.webp"}) {
        SCOPED_TRACE(name);
        const std::string whole = Fixture(name);
        // A PNG's pixels are all there before its 12-byte end chunk, so only
        // a cut into them must fail; any other cut image is never taken for
        // a whole one.
        const std::size_t complete = DetectImageFormat(whole) == ImageFormat::Png ? whole.size() - 12 : whole.size();
        // Starts at length 0, so empty input is covered for each format as well. The bound is
        // exclusive: the longest cut tried lacks one byte of the part that must be complete.
        for (std::size_t length = 0; length < complete; ++length) {
            SCOPED_TRACE(length);
            EXPECT_THROW(DecodeImage(std::string_view(whole).substr(0, length)), ImageDecodeError);
        }
        // One byte is changed at a time in a fresh copy, so damage does not add up. XOR with a
        // non-zero value alters a byte whatever it held.
        for (std::size_t at = 0; at < whole.size(); ++at) {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
            // Either outcome is accepted, because a flipped byte may merely change a colour. An
            // exception of another type is not caught here and fails the test.
            try {
                const Texture2D texture = DecodeImage(damaged);
                // Widened before multiplying, so that large sizes from a damaged header cannot
                // overflow int and make the check meaningless.
                EXPECT_EQ(texture.pixels.size(), static_cast<std::size_t>(texture.width) * texture.height * 4);
            } catch (const ImageDecodeError&) {
            }
        }
    }
}

TEST(ImageDecoder, OversizedHeaderIsRefusedBeforeAllocating) {
    // A PNG header that claims 100000 x 1 pixels.
    std::string png = Fixture("gray_2x2.png");
    // Bytes 16 to 19 of a PNG hold the width, most significant byte first: 0x000186A0 is 100000.
    // The height keeps its old value.
    png[16] = 0;
    png[17] = 0x01;
    png[18] = static_cast<char>(0x86);
    png[19] = static_cast<char>(0xA0);
    EXPECT_THROW(DecodeImage(png), ImageDecodeError);
}

TEST(Texture2D, GetPixelOutsideTheImageThrows) {
    const Texture2D texture = DecodeImage(Fixture("gray_2x2.png"));
    // The picture is 2 x 2, so column 2 is the first one outside. The negative row checks the
    // lower bound as well.
    EXPECT_THROW(texture.GetPixel(2, 0), std::out_of_range);
    EXPECT_THROW(texture.GetPixel(0, -1), std::out_of_range);
}

}  // namespace

namespace {

// A caller's lower side limit refuses larger pictures of either format and
// takes those within it.
TEST(ImageDecoder, ACallersSideLimitRefusesLargerPictures) {
    // The limit is inclusive and applies to the longer side: a picture 3 wide passes at 3 and
    // fails at 2. The 16x8 picture fails at 15 even though its height is well within the limit.
    struct Case {
        const char* file;
        int maxSide;
        bool decodes;
    };
    for (const Case& c : {Case{"rgba_3x2.png", 3, true}, Case{"rgba_3x2.png", 2, false},
                          Case{"red_blue_16x8.jpg", 16, true}, Case{"red_blue_16x8.jpg", 15, false}}) {
        if (c.decodes) {
            EXPECT_NO_THROW(platform::image::DecodePngOrJpeg(Fixture(c.file), c.maxSide)) << c.file;
        } else {
            EXPECT_THROW(platform::image::DecodePngOrJpeg(Fixture(c.file), c.maxSide), platform::image::ImageDecodeError)
                << c.file << " within " << c.maxSide;
        }
    }
}

}  // namespace

namespace {

// What is written comes back exactly: PNG, and WebP at quality 100
// (lossless); a lower quality is lossy but keeps the size. WebP keeps to a
// caller's side limit too.
TEST(ImageEncoder, PngAndWebPRoundTripThroughTheDecoders) {
    const platform::image::Texture2D source = platform::image::DecodePng(Fixture("rgba_3x2.png"));
    const platform::image::Texture2D png = platform::image::DecodeImage(platform::image::EncodeToPNG(source));
    // Compares all the bytes, so alpha has to survive along with the colours.
    EXPECT_EQ(png.pixels, source.pixels);

    const std::string webpBytes = platform::image::EncodeToWebP(source, 100);
    EXPECT_EQ(platform::image::DetectImageFormat(webpBytes), platform::image::ImageFormat::WebP);
    EXPECT_EQ(platform::image::DecodeWebP(webpBytes).pixels, source.pixels);
    const platform::image::Texture2D lossy = platform::image::DecodeWebP(platform::image::EncodeToWebP(source, 50));
    // At quality 50 the pixel values may shift, so only the dimensions are compared.
    EXPECT_EQ(lossy.width, source.width);
    EXPECT_EQ(lossy.height, source.height);
    // The same bytes decoded a few lines up without a limit. The picture is 3 wide, so a limit of
    // 2 refuses it.
    EXPECT_THROW(platform::image::DecodeWebP(webpBytes, 2), platform::image::ImageDecodeError);
    // A texture with no picture in it is refused with the encoder's own error type rather than
    // written as an empty file.
    EXPECT_THROW(platform::image::EncodeToWebP(platform::image::Texture2D{}, 100), platform::image::ImageEncodeError);
}

}  // namespace
