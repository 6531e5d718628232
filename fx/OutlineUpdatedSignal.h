#pragma once
// Asks the outline effect to redraw one object's outline.

namespace level {
class IOutlineProvider;
}

namespace fx {

struct OutlineUpdatedSignal {
    level::IOutlineProvider* Target = nullptr;
};

}  // namespace fx
