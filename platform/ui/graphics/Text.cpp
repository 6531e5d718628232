#include "platform/ui/graphics/Text.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/ui/graphics/TextLayout.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>

namespace platform::ui {

int Text::resolvedFontSize() const {
    if (!_enableAutoSizing) return _fontSize;
    const std::optional<RectTransform::Frame> frame = RectTransform::FrameOf(gameObject());
    if (!frame) return _fontSizeMin;
    return TextLayout::FitFontSize(_text, frame->rect, _fontSizeMin, _fontSizeMax);
}

std::vector<engine::Rect> Text::LinkRects() const {
    const std::optional<RectTransform::Frame> frame = RectTransform::FrameOf(gameObject());
    if (!frame) return {};
    std::vector<engine::Rect> rects = TextLayout::LinkRects(_text, frame->rect, resolvedFontSize());
    for (engine::Rect& rect : rects) {
        const engine::Vector2 a = frame->origin + engine::Vector2::Scale(frame->scale, rect.min());
        const engine::Vector2 b = frame->origin + engine::Vector2::Scale(frame->scale, rect.max());
        rect = engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    return rects;
}

int Text::FindIntersectingLink(engine::Vector2 screenPosition) const {
    const std::vector<engine::Rect> rects = LinkRects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].Contains(screenPosition)) return static_cast<int>(i);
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
