#pragma once
// A sprite as data: the sprite's name (empty: none), tint colour, flips and
// its size in local units (bounds follow the transform). SetSpriteData also
// gives the sprite's place in its texture; setting the name alone (or reading
// it from scene data) leaves a sprite that covers its whole texture.

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/transform/Vector2.h"

#include <string>

namespace platform::engine {

class SpriteRenderer : public Renderer {
public:
    const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    bool hasSprite() const { return !_sprite.empty(); }
    // The shown sprite with its texture rectangle (see above).
    Sprite spriteData() const {
        if (_spriteData.name == _sprite) return _spriteData;
        Sprite named;
        named.name = _sprite;
        return named;
    }
    void SetSpriteData(Sprite sprite) {
        _sprite = sprite.name;
        _spriteData = std::move(sprite);
    }
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    // Local size, centred on the object's position.
    const Vector2& size() const { return _size; }
    void SetSize(const Vector2& size) { _size = size; }

    Bounds bounds() const override;
    void DescribeFields(FieldVisitor& fields) override;

private:
    std::string _sprite;
    Sprite _spriteData;  // applies while its name is _sprite
    Color _color = Color::white();
    bool _flipX = false;
    bool _flipY = false;
    Vector2 _size{1.0f, 1.0f};
};

}  // namespace platform::engine
