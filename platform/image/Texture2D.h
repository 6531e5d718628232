#pragma once
// A decoded image as the engine keeps it: RGBA, 8 bits a channel, rows from
// the top, no mipmaps. `pixels` holds width * height * 4 bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::image {

struct Rgba32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba32&) const = default;
};

struct Texture2D {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::string name;

    // (0, 0) is the top-left pixel; out-of-range coordinates throw std::out_of_range.
    Rgba32 GetPixel(int x, int y) const;
};

// The rows in reverse order, in place (a picture read from the bottom);
// nothing for a texture whose pixels do not fill its size.
void FlipRows(Texture2D& texture);

}  // namespace platform::image
