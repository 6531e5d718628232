#pragma once
// Flies time items from the level to the HUD timer and adds their seconds to
// the level time. Stand-in until the economy is built: it keeps each push
// (where it started, how many seconds) and adds no time.

#include "platform/engine/transform/Vector3.h"

#include <vector>

namespace meta {

class LevelTimeBoosterManager {
public:
    struct Push {
        platform::engine::Vector3 Position;
        float Seconds = 0;
    };

    void PushBoosterTime(const platform::engine::Vector3& position, float seconds) {
        _pushes.push_back({position, seconds});
    }
    const std::vector<Push>& Pushes() const { return _pushes; }

private:
    std::vector<Push> _pushes;
};

}  // namespace meta
