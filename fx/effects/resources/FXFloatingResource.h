#pragma once
// One rising "+N" amount with its resource icon over the map (the count in
// decimal digits).

#include "fx/effects/resources/FloatingAmount.h"

namespace fx {

class FXFloatingResource : public detail::FloatingAmount<FXFloatingResource> {
public:
    void Reinitialize(platform::engine::Vector3 position, level::ResourceStack resourceStack);
    void ClearText();
};

}  // namespace fx
