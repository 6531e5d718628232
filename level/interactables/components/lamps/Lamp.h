#pragma once
// One lamp of a LampController: its own object, lit or dark. A lit lamp may
// hide the picture it replaces (the nearest sprite renderer on its object or
// above it) while IsDisableParent is set.
//
// Protocol: the controller calls Construct once (the lamp starts dark), then
// Play and Stop as the game state changes. Document field: "IsDisableParent".

#include "platform/engine/objects/Behaviour.h"

namespace platform::anim {
class SkeletonAnimation;
}
namespace platform::engine {
class SpriteRenderer;
}

namespace level {

class Lamp : public platform::engine::Behaviour {
public:
    bool IsDisableParent = true;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    // Called by the controller, not by the container.
    void Construct();
    void Play();
    void Stop();

    platform::engine::SpriteRenderer* parentRenderer() const { return _parentRenderer; }

private:
    platform::anim::SkeletonAnimation* _animation = nullptr;
    platform::engine::SpriteRenderer* _parentRenderer = nullptr;
};

}  // namespace level
