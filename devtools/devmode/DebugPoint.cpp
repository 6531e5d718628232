/*
 * Passes text and colour to the two referenced renderers and the position to the object's own
 * transform. A renderer reference may be empty: the setters then do nothing, and the getters
 * return an empty string or a default colour.
 */
#include "devtools/devmode/DebugPoint.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextRenderer.h"
#include "platform/engine/transform/Transform.h"

namespace devtools {

void DebugPoint::SetText(std::string text) {
    if (auto* label = _text.Get()) label->SetText(std::move(text));
}

void DebugPoint::SetColor(const platform::engine::Color& color) {
    if (auto* dot = _graphics.Get()) dot->SetColor(color);
}

void DebugPoint::SetPosition(const platform::engine::Vector3& position) { transform().SetPosition(position); }

std::string DebugPoint::Text() const {
    const auto* label = _text.Get();
    return label != nullptr ? label->text() : std::string();
}

platform::engine::Color DebugPoint::Color() const {
    const auto* dot = _graphics.Get();
    return dot != nullptr ? dot->color() : platform::engine::Color{};
}

// Hands both renderer references to the visitor under their names, after the base class has
// described its own fields.
void DebugPoint::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_text", _text);
    fields.Field("_graphics", _graphics);
}

}  // namespace devtools
