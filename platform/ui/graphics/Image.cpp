/*
 * Reads an image's fields from scene data and loads sprites asynchronously. Sprite names and fill
 * amounts go through their setters, which also keep the state valid. _pendingLoad links a load to
 * its answer: LoadSpriteAsync stores a request number there, the sprite setters reset it to 0, and
 * the answer counts only while the number still matches.
 */
#include "platform/ui/graphics/Image.h"

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/Resources.h"
#include "platform/engine/scene/SceneJson.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::ui {

namespace {

// A member by name or by number; std::invalid_argument naming the field otherwise.
template <class E, std::size_t N>
void ReadEnum(const nlohmann::json& fields, const char* field, const char* const (&names)[N], E& out) {
    auto it = fields.find(field);
    // A missing or null field keeps the value the image already has.
    if (it == fields.end() || it->is_null()) return;
    if (it->is_number_integer()) {
        const auto value = it->get<long long>();
        // For imageType, 3 and "Filled" give the same member; 4, -1 or "filled" end in the throw
        // below, as names must match exactly.
        if (value >= 0 && value < static_cast<long long>(N)) {
            out = static_cast<E>(value);
            return;
        }
    } else if (it->is_string()) {
        for (std::size_t i = 0; i < N; ++i) {
            if (it->get<std::string>() == names[i]) {
                out = static_cast<E>(i);
                return;
            }
        }
    }
    throw std::invalid_argument(std::string("field \"") + field + "\": unknown value " + it->dump());
}

// A name's index is cast to the enum, so the order here must follow ImageType and FillMethod.
constexpr const char* kTypes[] = {"Simple", "Sliced", "Tiled", "Filled"};
constexpr const char* kFillMethods[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};

}  // namespace

void Image::ReadFields(const nlohmann::json& fields) {
    Graphic::ReadFields(fields);
    std::string name = _sprite.name;
    // SetSprite is called only when a name was read, because it discards the sprite's other data
    // and cancels a pending load.
    if (engine::ReadField(fields, "sprite", name)) SetSprite(std::move(name));
    float fill = _fillAmount;
    if (engine::ReadField(fields, "fillAmount", fill)) SetFillAmount(fill);
    ReadEnum(fields, "imageType", kTypes, _type);
    ReadEnum(fields, "fillMethod", kFillMethods, _fillMethod);
    engine::ReadField(fields, "fillOrigin", _fillOrigin);
    engine::ReadField(fields, "fillClockwise", _fillClockwise);
    engine::Vector4 border = _spriteBorder;
    if (engine::ReadField(fields, "spriteBorder", border)) SetSpriteBorder(border);
    engine::ReadField(fields, "fillCenter", _fillCenter);
}

void Image::SetSpriteBorder(engine::Vector4 border) {
    auto clean = [](float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; };
    _spriteBorder = {clean(border.x), clean(border.y), clean(border.z), clean(border.w)};
}

void Image::LoadSpriteAsync(std::string path, std::function<void(bool)> done) {
    // Shared by all images and counted up before use, so the first request is 1 and 0 stays free
    // for none.
    static std::uint64_t lastRequest = 0;
    const std::uint64_t request = ++lastRequest;
    _pendingLoad = request;
    engine::ObjectRef<Image> self(this);
    engine::Resources::LoadSpriteAsync(std::move(path), [self, request, done = std::move(done)](
                                                            const std::optional<engine::Sprite>& sprite) {
        Image* image = self.Get();
        // If request 5 is pending and a new load stores 6, the answer to 5 is dropped here and its
        // done is not called.
        if (image == nullptr || image->IsBeingDestroyed() || image->_pendingLoad != request) return;
        // Resets _pendingLoad before done runs, so done may start another load.
        image->SetSpriteData(sprite.value_or(engine::Sprite{}));
        if (done) done(sprite.has_value());
    });
}

void Image::SetFillAmount(float amount) {
    // NaN is handled first because std::clamp would let it through: its comparisons with the
    // limits are false.
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace platform::ui
