/*
 * Rejects empty and oversized pictures for the decoders; a maxSide above MaxImageSide does not
 * raise the limit, and long long holds libpng's unsigned 32-bit sizes unchanged.
 */
#pragma once

#include <string>

#include "platform/image/ImageDecoder.h"

namespace platform::image::detail {

inline void CheckSize(const char* format, long long width, long long height, int maxSide = MaxImageSide) {
    const long long limit = maxSide < MaxImageSide ? maxSide : MaxImageSide;
    if (width <= 0 || height <= 0 || width > limit || height > limit) {
        throw ImageDecodeError(std::string(format) + " image has unsupported size " + std::to_string(width) + "x" +
                               std::to_string(height));
    }
}

}  // namespace platform::image::detail
