#pragma once
// A graphic that shows a sprite tinted by its colour. SetSpriteData also gives
// the sprite's place in its texture; setting the name alone (or reading it
// from scene data) leaves a sprite that covers its whole texture. The fill
// amount (0..1, values outside are clamped) is how much of a filled image
// shows, as a progress bar reads it.

#include "platform/engine/render/Sprite.h"
#include "platform/ui/graphics/Graphic.h"

#include <string>

namespace platform::ui {

class Image : public Graphic {
public:
    const std::string& sprite() const { return _sprite.name; }
    void SetSprite(std::string sprite) {
        _sprite = engine::Sprite();
        _sprite.name = std::move(sprite);
    }
    bool hasSprite() const { return !_sprite.name.empty(); }
    const engine::Sprite& spriteData() const { return _sprite; }
    void SetSpriteData(engine::Sprite sprite) { _sprite = std::move(sprite); }

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // The Graphic fields, "sprite" (its name) and "fillAmount".
    void ReadFields(const nlohmann::json& fields) override;

private:
    engine::Sprite _sprite;
    float _fillAmount = 1.0f;
};

}  // namespace platform::ui
