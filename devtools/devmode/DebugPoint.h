#pragma once
// A debugging point in the level's world: a coloured dot (a sprite) with a
// rich-text label. Pooled: the visual debug manager spawns one per key and
// moves, relabels and recolours it.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector3.h"

#include <string>

namespace platform::engine {
class SpriteRenderer;
class TextRenderer;
}  // namespace platform::engine

namespace devtools {

class DebugPoint : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<DebugPoint> {};

    void SetText(std::string text);
    void SetColor(const platform::engine::Color& color);
    void SetPosition(const platform::engine::Vector3& position);

    // The label's text ("" without a label) and the dot's colour.
    std::string Text() const;
    platform::engine::Color Color() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::engine::TextRenderer> _text;
    platform::engine::ObjectRef<platform::engine::SpriteRenderer> _graphics;
};

}  // namespace devtools
