/*
 * Loads the sprite name after the base fields; the current name stays when ReadField returns
 * false.
 */
#include "platform/ui/Image.h"

#include "platform/engine/SceneJson.h"

namespace platform::ui {

void Image::ReadFields(const nlohmann::json& fields) {
    Graphic::ReadFields(fields);
    std::string name = _sprite.name;
    if (engine::ReadField(fields, "sprite", name)) SetSprite(std::move(name));
}

}  // namespace platform::ui
