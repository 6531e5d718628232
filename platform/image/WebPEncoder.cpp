#include "platform/image/ImageEncoder.h"

#include <webp/encode.h>

#include <algorithm>

namespace platform::image {

namespace {
// libwebp's effort for lossy pictures (0 fastest to 6): at 2 a 512-pixel
// screenshot takes half the time of the library's default 4, for a few per
// cent more bytes.
constexpr int kLossyWebPMethod = 2;
}  // namespace

std::string EncodeToWebP(const Texture2D& texture, int quality) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.pixels.size() != static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4) {
        throw ImageEncodeError("cannot encode an empty or inconsistent texture as WebP");
    }
    // At 100 nothing is given away: lossless, so a stored picture reads back
    // as it was (lossy WebP blurs the colours of small art).
    if (quality >= 100) {
        std::uint8_t* output = nullptr;
        const std::size_t size =
            WebPEncodeLosslessRGBA(texture.pixels.data(), texture.width, texture.height, texture.width * 4, &output);
        if (size == 0 || output == nullptr) {
            WebPFree(output);
            throw ImageEncodeError("WebP encoding failed");
        }
        std::string bytes(reinterpret_cast<const char*>(output), size);
        WebPFree(output);
        return bytes;
    }
    WebPConfig config;
    if (WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, static_cast<float>(std::clamp(quality, 0, 100))) == 0) {
        throw ImageEncodeError("WebP encoding failed: the library does not match its headers");
    }
    config.method = kLossyWebPMethod;
    WebPPicture picture;
    if (WebPPictureInit(&picture) == 0) throw ImageEncodeError("WebP encoding failed: the library does not match its headers");
    picture.width = texture.width;
    picture.height = texture.height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool encoded = WebPPictureImportRGBA(&picture, texture.pixels.data(), texture.width * 4) != 0 &&
                         WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    std::string bytes = encoded && writer.size > 0 ? std::string(reinterpret_cast<const char*>(writer.mem), writer.size)
                                                    : std::string();
    WebPMemoryWriterClear(&writer);
    if (bytes.empty()) throw ImageEncodeError("WebP encoding failed");
    return bytes;
}

}  // namespace platform::image
