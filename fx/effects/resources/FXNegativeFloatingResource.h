#pragma once
// One rising "-N" amount with its resource icon over the map ("Free!" for a
// count below 1).

#include "fx/effects/resources/FloatingAmount.h"

namespace fx {

class FXNegativeFloatingResource : public detail::FloatingAmount<FXNegativeFloatingResource> {
public:
    void Reinitialize(platform::engine::Vector3 position, level::ResourceStack resourceStack);
};

}  // namespace fx
