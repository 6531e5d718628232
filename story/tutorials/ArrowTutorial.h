#pragma once
// The tutorial's bobbing pointer: one skeleton graphic per direction among
// its children, in the order Down, DownRight, Right, UpRight, Up (so the
// graphic of a direction is at its value + 1). Play places the arrow next to
// the bounds (offset by their normalised size along the direction; at the
// centre for empty bounds) and bobs it 0.2 world units along the direction
// and back for ever; Stop ends the bob and hides every graphic and the
// arrow. The arrow's transform holds its world point, its rect follows it
// on the canvas.

#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/transform/Bounds.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <vector>

namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::ui {
class RectTransform;
}

namespace story {

class ArrowTutorial : public platform::engine::Behaviour {
public:
    enum class EArrowType : std::int32_t { Down = -1, DownRight = 0, Right = 1, UpRight = 2, Up = 3 };
    static bool IsArrowType(int value) { return value >= -1 && value <= 3; }

    void Play(const platform::engine::Bounds& bounds, EArrowType type);
    void Stop();
    platform::ui::RectTransform* GetRectTransform() const { return _rectTransform; }
    // Where the arrow rests (its world point between bobs).
    const platform::engine::Vector3& RestPoint() const { return _rest; }
    bool IsPlaying() const { return _animationSequence.IsActive(); }

protected:
    void Awake() override;

private:
    void PlaceAt(const platform::engine::Vector3& point);

    std::vector<platform::anim::SkeletonGraphic*> _skeletonGraphics;
    platform::ui::RectTransform* _rectTransform = nullptr;
    platform::tween::Sequence _animationSequence;
    platform::engine::Vector3 _rest;
};

}  // namespace story
