#pragma once
// The overlay image of one kind of darkness. The image is a texture of the
// content named with its pixel size (the overlay sprite is cut from all of
// it); an empty name is no image. Read by LightSystemInstaller.

#include "fx/light/ESmokeType.h"

#include <string>

namespace fx {

struct SmokeTexture {
    std::string Name;
    int Width = 1;
    int Height = 1;
};

struct SmokeType {
    SmokeTexture Texture;
    ESmokeType Tag = ESmokeType::NightBackground;
};

}  // namespace fx
