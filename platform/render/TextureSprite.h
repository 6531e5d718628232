#pragma once
// A sprite made from a texture at run time: a rectangle of the texture's
// pixels (from its bottom left), its pivot at the centre (the only pivot the
// engine's sprite renderer draws), and pixelsPerUnit pixels to a world unit.
//
//   TextureSprite overlay = TextureSprite::Create("night_overlay", 1024, 512, {0, 0, 1024, 512}, 100);
//   overlay.ApplyTo(renderer);          // the sprite and its size, 10.24 x 5.12 units
//   float half = overlay.extents().x;   // 5.12

#include "platform/engine/render/Sprite.h"
#include "platform/engine/transform/Rect.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector4.h"

#include <string>

namespace platform::engine {
class SpriteRenderer;
}

namespace platform::render {

class RenderTexture;

struct TextureSprite {
    engine::Sprite sprite;  // named after its texture
    float pixelsPerUnit = 100.0f;

    // std::invalid_argument for an empty texture name, a texture side below
    // 1, a rectangle not inside the texture or of no area, or pixelsPerUnit not above 0.
    static TextureSprite Create(const std::string& texture, int textureWidth, int textureHeight,
                                const engine::Rect& rect, float pixelsPerUnit = 100.0f);
    // The whole render texture.
    static TextureSprite Create(const RenderTexture& texture, float pixelsPerUnit = 100.0f);

    // World size at scale 1, and half of it.
    engine::Vector2 size() const;
    engine::Vector2 extents() const { return size() * 0.5f; }
    // Texture coordinates of the rectangle: (smallest u, smallest v, largest u, largest v).
    engine::Vector4 uvBounds() const;
    // Shows it on the renderer at its world size.
    void ApplyTo(engine::SpriteRenderer& renderer) const;
};

}  // namespace platform::render
