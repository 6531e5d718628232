#include "platform/ui/Image.h"

#include "platform/engine/SceneJson.h"

namespace platform::ui {

void Image::ReadFields(const nlohmann::json& fields) {
    Graphic::ReadFields(fields);
    engine::ReadField(fields, "sprite", _sprite);
}

}  // namespace platform::ui
