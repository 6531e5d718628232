#include "platform/ui/graphics/Image.h"

#include "platform/engine/scene/SceneJson.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

void Image::ReadFields(const nlohmann::json& fields) {
    Graphic::ReadFields(fields);
    std::string name = _sprite.name;
    if (engine::ReadField(fields, "sprite", name)) SetSprite(std::move(name));
    float fill = _fillAmount;
    if (engine::ReadField(fields, "fillAmount", fill)) SetFillAmount(fill);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace platform::ui
