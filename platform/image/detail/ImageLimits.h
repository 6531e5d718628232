#pragma once

#include <string>

#include "platform/image/ImageDecoder.h"

namespace platform::image::detail {

inline void CheckSize(const char* format, long long width, long long height) {
    if (width <= 0 || height <= 0 || width > MaxImageSide || height > MaxImageSide) {
        throw ImageDecodeError(std::string(format) + " image has unsupported size " + std::to_string(width) + "x" +
                               std::to_string(height));
    }
}

}  // namespace platform::image::detail
