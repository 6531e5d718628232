#pragma once
// A percent chance drawn from the host's global generator.

namespace core {

class ChancedRandom {
public:
    // True when a uniform draw in [0, 100) is below `chance`: never for 0 or
    // less, always for 100 or more.
    static bool Chance(int chance);
};

}  // namespace core
