#pragma once
// A level pack finished loading. Declared by the content packs' installer
// once their level-pack collector is built.

#include <string>

namespace online {

struct LoadedLevelPackSignal {
    int Number = 0;
    float PackDownloadTime = 0.0f;
    std::string PackSource{};
    int LevelPackType = 0;
};

}  // namespace online
