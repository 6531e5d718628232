// Image decoding (PNG, JPEG, WebP by signature): bytes decode or are refused
// with ImageDecodeError; a decoded texture has the size its pixels fill.

#include "FuzzSupport.h"

#include "platform/image/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    try {
        const auto texture = platform::image::DecodeImage(fuzz::Text(data, size));
        FUZZ_CHECK(texture.width > 0 && texture.height > 0);
        FUZZ_CHECK(texture.width <= platform::image::MaxImageSide && texture.height <= platform::image::MaxImageSide);
        FUZZ_CHECK(texture.pixels.size() == static_cast<std::size_t>(texture.width) * texture.height * 4);
    } catch (const platform::image::ImageDecodeError&) {
    }
    return 0;
}
