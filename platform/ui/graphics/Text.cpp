#include "platform/ui/graphics/Text.h"

#include "platform/engine/scene/SceneJson.h"

namespace platform::ui {

void Text::ReadFields(const nlohmann::json& fields) {
    Graphic::ReadFields(fields);
    engine::ReadField(fields, "text", _text);
    engine::ReadField(fields, "fontSize", _fontSize);
}

}  // namespace platform::ui
