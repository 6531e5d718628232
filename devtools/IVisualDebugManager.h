#pragma once
// On-screen debug markers keyed by an index text: a coloured point with a
// label, or a bare label. Showing a key again moves and relabels its marker.

#include "platform/engine/render/Color.h"
#include "platform/engine/transform/Vector3.h"

#include <string>
#include <string_view>

namespace devtools {

class IVisualDebugManager {
public:
    virtual ~IVisualDebugManager() = default;
    virtual void DebugPoint(std::string_view index, const platform::engine::Vector3& position, std::string_view label,
                            const platform::engine::Color& color) = 0;
    virtual void DebugLabel(std::string_view index, const platform::engine::Vector3& position,
                            std::string_view label) = 0;
    // Removes every label and point.
    virtual void Clear() = 0;
};

}  // namespace devtools
