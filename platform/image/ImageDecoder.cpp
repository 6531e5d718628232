/*
 * Picks a decoder by comparing the first bytes with known signatures, so a wrong file extension
 * does not matter. DetectImageFormat only identifies; the two entry points dispatch on its answer,
 * and damage behind a valid signature is left for the chosen decoder to report.
 */
#include "platform/image/ImageDecoder.h"

namespace platform::image {

const char* ToString(ImageFormat format) {
    switch (format) {
        case ImageFormat::Png: return "PNG";
        case ImageFormat::Jpeg: return "JPEG";
        case ImageFormat::WebP: return "WebP";
        case ImageFormat::Unknown: break;
    }
    return "unknown";
}

ImageFormat DetectImageFormat(std::string_view bytes) {
    if (bytes.starts_with(std::string_view("\x89PNG\r\n\x1a\n", 8))) return ImageFormat::Png;
    if (bytes.starts_with("\xFF\xD8\xFF")) return ImageFormat::Jpeg;
    // RIFF is a container shared with other formats such as WAV, so the type at bytes 8 to 11
    // decides; bytes 4 to 7 hold a length. The size test comes first because substr throws when
    // its start lies past the end.
    if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") return ImageFormat::WebP;
    return ImageFormat::Unknown;
}

Texture2D DecodeImage(std::string_view bytes) {
    switch (DetectImageFormat(bytes)) {
        case ImageFormat::Png: return DecodePng(bytes);
        case ImageFormat::Jpeg: return DecodeJpeg(bytes);
        case ImageFormat::WebP: return DecodeWebP(bytes);
        case ImageFormat::Unknown: break;
    }
    throw ImageDecodeError("Image data of " + std::to_string(bytes.size()) + " bytes is not PNG, JPEG or WebP");
}

Texture2D DecodePngOrJpeg(std::string_view bytes, int maxSide) {
    const ImageFormat format = DetectImageFormat(bytes);
    if (format == ImageFormat::Png) return DecodePng(bytes, maxSide);
    if (format == ImageFormat::Jpeg) return DecodeJpeg(bytes, maxSide);
    throw ImageDecodeError(std::string("Image data is not PNG or JPEG (found ") + ToString(format) + ")");
}

}  // namespace platform::image
