/*
 * Passes the text to a referenced text renderer and the position to the object's own transform.
 * Without a renderer, setting the text does nothing and reading it gives an empty string.
 */
#include "devtools/devmode/DebugTextItem.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/render/TextRenderer.h"
#include "platform/engine/transform/Transform.h"

namespace devtools {

void DebugTextItem::SetText(std::string text) {
    if (auto* label = _text.Get()) label->SetText(std::move(text));
}

void DebugTextItem::SetPosition(const platform::engine::Vector3& position) { transform().SetPosition(position); }

std::string DebugTextItem::Text() const {
    const auto* label = _text.Get();
    return label != nullptr ? label->text() : std::string();
}

void DebugTextItem::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_text", _text);
}

}  // namespace devtools
