#pragma once
// One flying icon on the overlay canvas: the picture on its own object.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Vector3.h"

namespace platform::ui {
class Image;
}

namespace fx {

class FXFlyingIcon : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<FXFlyingIcon, platform::engine::Vector3> {};

    void Construct();
    void Reinitialize(platform::engine::Vector3 position);

    platform::ui::Image* IconImage = nullptr;
};

}  // namespace fx
