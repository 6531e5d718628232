#pragma once
// Rising resource numbers over the map ("+" for gains, "-" for costs).
// Stand-in until the effects subsystem exists: it keeps what it was asked to
// show (position, stacks, sign).

#include "level/tasks/records/ResourceStack.h"
#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace fx {

class FXFloatingResourcesManager {
public:
    struct Shown {
        platform::engine::Vector3 Position;
        level::ResourceStacks Stacks;
        bool Plus = true;
    };

    // `gold` has no effect on the numbers.
    void DropResources(const platform::engine::Vector3& position, const level::ResourceStacks& stacks,
                       bool gold = false) {
        (void)gold;
        _shown.push_back({position, stacks, true});
    }
    void SpendResources(const platform::engine::Vector3& position, const level::ResourceStacks& stacks) {
        _shown.push_back({position, stacks, false});
    }
    const std::vector<Shown>& ShownNumbers() const { return _shown; }

private:
    std::vector<Shown> _shown;
};

}  // namespace fx
