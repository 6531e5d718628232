#pragma once
// Resampling of a Texture2D to another size: bilinear over pixel centres,
// each channel rounded to the nearest value. The source must be consistent
// (ImageEncodeError otherwise) and both sides of the new size at least 1
// (std::invalid_argument otherwise); the same size gives a copy.

#include "platform/image/Texture2D.h"

namespace platform::image {

Texture2D Resize(const Texture2D& source, int width, int height);

}  // namespace platform::image
