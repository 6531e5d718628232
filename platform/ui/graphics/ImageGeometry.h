#pragma once
// What a window draws for an Image: screen rectangles with the part of the
// sprite's texture each shows, or a triangle fan for a radial fill. Texture
// coordinates are 0..1 over the whole texture, origin bottom left (as
// Sprite::NormalizedTextureRect). Fixed-size storage, so building it every
// frame allocates nothing.
//
// - Simple (and Tiled, drawn stretched): one quad.
// - Sliced: up to nine quads; the sprite border (Image::spriteBorder, sprite
//   pixels, one layout unit each) keeps its size at the corners while the
//   middle stretches; borders wider than the rectangle shrink in proportion;
//   no centre without fillCenter.
// - Filled, Horizontal / Vertical: one quad cut to fillAmount from the
//   origin side (Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top).
// - Filled, radial: a fan around the centre of the turn (Radial90: the
//   origin corner, 0 bottom left, 1 top left, 2 top right, 3 bottom right;
//   Radial180: the middle of the origin side, 0 bottom, 1 left, 2 top,
//   3 right; Radial360: the middle, starting towards the origin side, 0
//   bottom, 1 right, 2 top, 3 left), turning fillAmount of the way,
//   clockwise unless fillClockwise is false. Radial90 and Radial180 start at
//   the side met first turning clockwise (the other end turning the other
//   way). fan[0] is the centre.
// Nothing when fillAmount is 0 on a filled image or the rectangle is empty.

#include "platform/engine/transform/Rect.h"
#include "platform/engine/transform/Vector2.h"

#include <array>

namespace platform::ui {

class Image;

class ImageGeometry {
public:
    struct Quad {
        engine::Rect screen;
        engine::Rect uv;
    };
    struct Vertex {
        engine::Vector2 screen;
        engine::Vector2 uv;
    };

    std::array<Quad, 9> quads{};
    int quadCount = 0;
    std::array<Vertex, 10> fan{};
    int fanCount = 0;

    bool empty() const { return quadCount == 0 && fanCount == 0; }

    // `texturePixels` is the texture's size when the sprite does not say
    // (a sprite known by name only), for the sliced borders.
    static ImageGeometry Of(const Image& image, engine::Vector2 texturePixels = {});
};

}  // namespace platform::ui
