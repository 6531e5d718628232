#pragma once
// The pointing arrow over the map: Show places a pooled arrow at a world
// position with its jump-and-fade. Stand-in until the effects subsystem
// draws it: the shown positions are kept as records, in order.

#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace fx {

class FXArrowManager {
public:
    void Show(const platform::engine::Vector3& position) { _shown.push_back(position); }
    const std::vector<platform::engine::Vector3>& Shown() const { return _shown; }

private:
    std::vector<platform::engine::Vector3> _shown;
};

}  // namespace fx
