/*
 * Feeds integer draws from one script, which Next and Range use up in order through Take and fold
 * into the bounds asked. The float calls return their lower end and neither use nor record
 * anything.
 */
#pragma once
// A random source that replays fixed draws and records the bounds asked.

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/random/Random.h"

namespace core_test {

class ScriptedRandom final : public platform::random::IRandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws = {}) : _draws(std::move(draws)) {}

    int Next(int n) override {
        if (n < 0) throw std::invalid_argument("negative bound");
        Bounds.push_back(n);
        // A zero bound is recorded but uses up no draw.
        return n == 0 ? 0 : Take() % n;
    }
    int Range(int min, int max) override {
        Ranges.push_back({min, max});
        // The upper bound is exclusive: draw 7 for 2 to 5 gives 2 + 7 % 3 = 3.
        return max <= min ? min : min + Take() % (max - min);
    }
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }

    std::vector<int> Bounds;
    std::vector<std::pair<int, int>> Ranges;

private:
    int Take() {
        // Once the script runs out every draw is 0, so ranges yield their minimum.
        if (_next >= _draws.size()) return 0;
        return _draws[_next++];
    }
    std::vector<int> _draws;
    std::size_t _next = 0;
};

}  // namespace core_test
