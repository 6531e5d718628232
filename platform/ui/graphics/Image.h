#pragma once
// A graphic that shows a sprite tinted by its colour. SetSpriteData also gives
// the sprite's place in its texture; setting the name alone (or reading it
// from scene data) leaves a sprite that covers its whole texture. The fill
// amount (0..1, values outside are clamped) is how much of a filled image
// shows, as a progress bar reads it. Only a Filled image is cut by its
// fill: by fillMethod, from fillOrigin (Horizontal: 0 left, 1 right;
// Vertical: 0 bottom, 1 top; radial: the start corner or side), radial fills
// turning clockwise unless fillClockwise is false. A Sliced image keeps its
// sprite border's size at the corners. ImageGeometry.h gives what to draw.

#include "platform/engine/render/Sprite.h"
#include "platform/engine/transform/Vector4.h"
#include "platform/ui/graphics/Graphic.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform::ui {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    const std::string& sprite() const { return _sprite.name; }
    void SetSprite(std::string sprite) {
        _pendingLoad = 0;
        _sprite = engine::Sprite();
        _sprite.name = std::move(sprite);
    }
    bool hasSprite() const { return !_sprite.name.empty(); }
    const engine::Sprite& spriteData() const { return _sprite; }
    void SetSpriteData(engine::Sprite sprite) {
        _pendingLoad = 0;
        _sprite = std::move(sprite);
    }

    // Loads the sprite at a built-in resource path (engine Resources) and
    // shows it when the answer comes, a frame later: no sprite when nothing
    // is at the path or the path is refused. A later request or SetSprite /
    // SetSpriteData wins over one still pending; an image destroyed
    // meanwhile drops the answer. `done` (optional) is told whether a sprite
    // was set, unless the answer was dropped.
    void LoadSpriteAsync(std::string path, std::function<void(bool)> done = {});
    bool spriteLoadPending() const { return _pendingLoad != 0; }

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    ImageType type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    // A sliced image's border: its sprite's (left, bottom, right, top, in
    // sprite pixels), each drawn one layout unit; negative values count as 0.
    // It goes with the sprite: setting another sprite brings that one's.
    engine::Vector4 spriteBorder() const { return _sprite.border; }
    void SetSpriteBorder(engine::Vector4 border);
    bool fillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value) { _fillCenter = value; }

    // The Graphic fields, "sprite" (its name), "fillAmount", "imageType" and
    // "fillMethod" (by name or number), "fillOrigin", "fillClockwise",
    // "spriteBorder" [left, bottom, right, top], "fillCenter".
    void ReadFields(const nlohmann::json& fields) override;

private:
    engine::Sprite _sprite;
    std::uint64_t _pendingLoad = 0;  // the request whose answer is awaited, 0 for none
    float _fillAmount = 1.0f;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _fillCenter = true;
};

}  // namespace platform::ui
