#pragma once
// A debugging label in the level's world: a rich text at a world position.
// Pooled: the visual debug manager spawns one per key and moves it.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

#include <string>

namespace platform::engine {
class TextRenderer;
}

namespace devtools {

class DebugTextItem : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<DebugTextItem> {};

    void SetText(std::string text);
    void SetPosition(const platform::engine::Vector3& position);

    // The label's text ("" without a label).
    std::string Text() const;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::engine::TextRenderer> _text;
};

}  // namespace devtools
