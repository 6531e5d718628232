#include "platform/ui/graphics/Text.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/ui/graphics/RichText.h"
#include "platform/ui/layout/RectTransform.h"

namespace platform::ui {

int Text::FindIntersectingLink(engine::Vector2 screenPosition) const {
    const std::optional<engine::Rect> rect = RectTransform::ScreenRectOf(gameObject());
    if (!rect || !rect->Contains(screenPosition)) return -1;
    const RichText::Parsed parsed = RichText::Parse(_text);
    const float advance = kAdvancePerFontSize * static_cast<float>(_fontSize);
    if (advance <= 0.0f) return -1;
    const float along = screenPosition.x - rect->xMin();
    for (std::size_t i = 0; i < parsed.links.size(); ++i) {
        const RichText::Link& link = parsed.links[i];
        if (along >= advance * static_cast<float>(link.first) && along < advance * static_cast<float>(link.last)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Text::ReadFields(const nlohmann::json& fields) {
    Graphic::ReadFields(fields);
    engine::ReadField(fields, "text", _text);
    engine::ReadField(fields, "fontSize", _fontSize);
    engine::ReadField(fields, "enableAutoSizing", _enableAutoSizing);
    engine::ReadField(fields, "fontSizeMin", _fontSizeMin);
    engine::ReadField(fields, "fontSizeMax", _fontSizeMax);
}

}  // namespace platform::ui
