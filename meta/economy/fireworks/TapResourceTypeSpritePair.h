#pragma once
// The icon shown on a tap resource that carries one resource type (designer
// data of the fireworks strike and the booster phase).

#include "level/tasks/records/EResourceType.h"

#include <string>

namespace meta {

struct TapResourceTypeSpritePair {
    level::EResourceType Type = level::EResourceType::Food;
    std::string Sprite;
};

}  // namespace meta
