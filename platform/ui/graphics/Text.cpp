#include "platform/ui/graphics/Text.h"

#include "platform/engine/scene/SceneJson.h"

namespace platform::ui {

void Text::ReadFields(const nlohmann::json& fields) {
    Graphic::ReadFields(fields);
    engine::ReadField(fields, "text", _text);
    engine::ReadField(fields, "fontSize", _fontSize);
    engine::ReadField(fields, "enableAutoSizing", _enableAutoSizing);
    engine::ReadField(fields, "fontSizeMin", _fontSizeMin);
    engine::ReadField(fields, "fontSizeMax", _fontSizeMax);
}

}  // namespace platform::ui
