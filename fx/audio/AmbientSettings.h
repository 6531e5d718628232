#pragma once
// The ambient designer records: which clips sound in which levels, and how
// loud (percent).

#include <string>
#include <vector>

namespace fx {

enum class EEventLevelType : int { Linear = 0, Halloween = 1 };

struct Ambient {
    std::string NameClip;
    // Level numbers and ranges: "1-3, 5" is 1, 2, 3 and 5.
    std::string Levels;
    EEventLevelType LevelType = EEventLevelType::Linear;
};

struct AmbientSettings {
    int Volume = 100;
    std::vector<Ambient> Sounds;
};

}  // namespace fx
