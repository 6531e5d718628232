/*
 * Hands the text settings to a field visitor under fixed names, after the base renderer's fields,
 * so a visitor meets the inherited ones first.
 */
#include "platform/engine/render/TextRenderer.h"

#include "platform/engine/objects/FieldVisitor.h"

namespace platform::engine {

void TextRenderer::DescribeFields(FieldVisitor& fields) {
    Renderer::DescribeFields(fields);
    fields.Field("text", _text);
    fields.Field("fontSize", _fontSize);
    fields.Field("enableAutoSizing", _enableAutoSizing);
    fields.Field("fontSizeMin", _fontSizeMin);
    fields.Field("fontSizeMax", _fontSizeMax);
}

}  // namespace platform::engine
