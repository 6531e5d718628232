/*
 * Compares a drawn canvas with a stored PNG pixel by pixel, or replaces the stored file when the
 * environment asks for it. The environment is looked at first, so an update neither reads nor
 * compares the old image. Otherwise a missing file or a different size ends the check before the
 * pixel loop. Only a count of differing pixels above the allowance fails there, and it leaves the
 * drawn picture in the temporary directory.
 */
#include "tests/platform/window/GoldenImage.h"

#include "platform/image/ImageDecoder.h"
#include "tests/support/Paths.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace window_test {

::testing::AssertionResult MatchesGolden(const platform::window::OffscreenCanvas& canvas, const std::string& name,
                                         int channelTolerance, double maxMismatchRatio) {
    const std::filesystem::path golden = test_support::FixtureDir("window") / (name + ".png");
    const char* update = std::getenv("UPDATE_GOLDEN");
    // Only the exact value "1" updates; "true" or "0" compares as usual.
    if (update && std::string(update) == "1") {
        canvas.SavePng(golden);
        return ::testing::AssertionSuccess() << "rewrote " << golden;
    }
    std::ifstream file(golden, std::ios::binary);
    if (!file) return ::testing::AssertionFailure() << "no golden image " << golden << " (UPDATE_GOLDEN=1 makes it)";
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const platform::image::Texture2D expected = platform::image::DecodePng(bytes);
    const platform::image::Texture2D actual = canvas.ReadPixels();
    // The loop below uses one offset for both images, so unequal sizes would read the wrong pixels
    // or run past the end.
    if (expected.width != actual.width || expected.height != actual.height) {
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << ", golden "
                                             << expected.width << "x" << expected.height;
    }
    long mismatched = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            // Four bytes a pixel, row after row: with a width of 10, pixel (2, 1) starts at (10 +
            // 2) * 4 = 48.
            const std::size_t at = (static_cast<std::size_t>(y) * actual.width + x) * 4;
            for (int c = 0; c < 4; ++c) {
                if (std::abs(int(actual.pixels[at + c]) - int(expected.pixels[at + c])) > channelTolerance) {
                    // The break counts a pixel once, however many of its channels differ.
                    if (mismatched++ == 0) firstX = x, firstY = y;
                    break;
                }
            }
        }
    }
    // The cast rounds down: a ratio of 0.01 allows 25 pixels of a 50x50 image, but none of a 9x9
    // one.
    const long allowed = static_cast<long>(maxMismatchRatio * actual.width * actual.height);
    if (mismatched > allowed) {
        const std::filesystem::path drawn = std::filesystem::temp_directory_path() / (name + ".drawn.png");
        canvas.SavePng(drawn);
        return ::testing::AssertionFailure() << mismatched << " pixels differ from " << golden << " (first at "
                                             << firstX << "," << firstY << "; allowed " << allowed
                                             << "); drawn image in " << drawn;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace window_test
