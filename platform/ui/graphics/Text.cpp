/*
 * Ties a label's settings to TextLayout: each question fetches the object's frame, lays the text
 * out afresh in the frame's layout units at the resolved size, and where needed maps the result to
 * screen pixels. Nothing is cached, so changes to text, size or rectangle show in the next call.
 */
#include "platform/ui/graphics/Text.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/ui/graphics/TextLayout.h"
#include "platform/ui/layout/RectTransform.h"

#include <algorithm>

namespace platform::ui {

const std::string& Text::fontName() const {
    const engine::Material& font = material();
    return font.name().empty() ? font.shader() : font.name();
}

int Text::resolvedFontSize() const {
    if (!_enableAutoSizing) return _fontSize;
    const std::optional<RectTransform::Frame> frame = RectTransform::FrameOf(gameObject());
    // Without a frame there is no rectangle to fit, so the smallest size is given.
    if (!frame) return _fontSizeMin;
    return TextLayout::FitFontSize(_text, frame->rect, _fontSizeMin, _fontSizeMax, fontName());
}

std::optional<Text::Laid> Text::Layout() const {
    const std::optional<RectTransform::Frame> frame = RectTransform::FrameOf(gameObject());
    if (!frame) return std::nullopt;
    return Laid{TextLayout::Layout(_text, frame->rect, resolvedFontSize(), fontName()), *frame};
}

std::vector<TextLayout::LinkRect> Text::LinkRects() const {
    const std::optional<RectTransform::Frame> frame = RectTransform::FrameOf(gameObject());
    if (!frame) return {};
    std::vector<TextLayout::LinkRect> rects = TextLayout::LinkRects(_text, frame->rect, resolvedFontSize(), fontName());
    for (TextLayout::LinkRect& link : rects) {
        // Layout units to pixels: with origin (100, 50) and scale 2, the point (10, 5) lands on
        // (120, 60).
        const engine::Vector2 a = frame->origin + engine::Vector2::Scale(frame->scale, link.rect.min());
        const engine::Vector2 b = frame->origin + engine::Vector2::Scale(frame->scale, link.rect.max());
        // A negative scale swaps the corners, so minimum and maximum are sorted again; Contains
        // needs them in order.
        link.rect = engine::Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    return rects;
}

int Text::FindIntersectingLink(engine::Vector2 screenPosition) const {
    // Rectangles come line by line from the top; the first one containing the point wins.
    for (const TextLayout::LinkRect& link : LinkRects()) {
        if (link.rect.Contains(screenPosition)) return link.link;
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
