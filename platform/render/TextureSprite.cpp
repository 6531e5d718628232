/*
 * Builds sprites from a rectangle of a texture and converts that rectangle to world size and
 * texture coordinates. Both ways of creating one meet in the same validation, so the later
 * divisions can rely on sides and pixelsPerUnit above 0 unless a caller changes the public fields.
 */
#include "platform/render/TextureSprite.h"

#include "platform/engine/render/SpriteRenderer.h"
#include "platform/render/RenderTexture.h"

#include <stdexcept>

namespace platform::render {

TextureSprite TextureSprite::Create(const std::string& texture, int textureWidth, int textureHeight,
                                    const engine::Rect& rect, float pixelsPerUnit) {
    if (texture.empty()) throw std::invalid_argument("a sprite needs a texture name");
    if (textureWidth < 1 || textureHeight < 1) {
        throw std::invalid_argument("a sprite of texture \"" + texture + "\" of " + std::to_string(textureWidth) +
                                    "x" + std::to_string(textureHeight) + " pixels");
    }
    // The negated comparisons also reject a NaN width or height. Touching the far edge is allowed:
    // x 512 with width 512 fits a texture 1024 wide, x 513 does not.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f) || rect.x < 0.0f || rect.y < 0.0f ||
        rect.x + rect.width > static_cast<float>(textureWidth) ||
        rect.y + rect.height > static_cast<float>(textureHeight)) {
        throw std::invalid_argument("a sprite rectangle outside texture \"" + texture + "\"");
    }
    if (!(pixelsPerUnit > 0.0f)) throw std::invalid_argument("a sprite needs pixelsPerUnit above 0");
    TextureSprite made;
    made.sprite.name = texture;
    made.sprite.texture = texture;
    made.sprite.textureRect = rect;
    made.sprite.textureWidth = static_cast<float>(textureWidth);
    made.sprite.textureHeight = static_cast<float>(textureHeight);
    made.pixelsPerUnit = pixelsPerUnit;
    return made;
}

TextureSprite TextureSprite::Create(const RenderTexture& texture, float pixelsPerUnit) {
    // Only the name and size are taken, so the sprite does not keep the render texture alive.
    return Create(texture.name(), texture.width(), texture.height(),
                  {0.0f, 0.0f, static_cast<float>(texture.width()), static_cast<float>(texture.height())},
                  pixelsPerUnit);
}

engine::Vector2 TextureSprite::size() const {
    return {sprite.textureRect.width / pixelsPerUnit, sprite.textureRect.height / pixelsPerUnit};
}

engine::Vector4 TextureSprite::uvBounds() const {
    const engine::Vector4 r = sprite.NormalizedTextureRect();
    // Turns width and height into far edges: x 256 and width 512 of 1024 give u from 0.25 to 0.75.
    return {r.x, r.y, r.x + r.z, r.y + r.w};
}

void TextureSprite::ApplyTo(engine::SpriteRenderer& renderer) const {
    renderer.SetSpriteData(sprite);
    renderer.SetSize(size());
}

}  // namespace platform::render
