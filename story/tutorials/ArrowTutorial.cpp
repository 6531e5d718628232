/*
 * Shows a child graphic beside a given bounds and moves it back and forth with a looping tween.
 * Awake gathers the graphics and hides them, Play picks one and starts the loop, and each step of
 * the loop goes through PlaceAt. Hiding graphics is left to Stop, so a change of direction needs
 * Stop before Play.
 */
#include "story/tutorials/ArrowTutorial.h"

#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/hud/bars/common/BarPlacement.h"

namespace story {

using platform::engine::Vector3;

void ArrowTutorial::Awake() {
    // Must be filled before Stop, which walks this list to hide the graphics.
    _skeletonGraphics = gameObject().GetComponentsInChildren<platform::anim::SkeletonGraphic>(true);
    Stop();
    _rectTransform = GetComponent<platform::ui::RectTransform>();
    transform().SetAsLastSibling();
}

void ArrowTutorial::Stop() {
    if (_animationSequence.IsActive()) _animationSequence.Kill(true);
    _animationSequence = {};
    for (platform::anim::SkeletonGraphic* graphic : _skeletonGraphics) {
        graphic->SetTimeScale(0);
        graphic->gameObject().SetActive(false);
    }
    gameObject().SetActive(false);
}

void ArrowTutorial::PlaceAt(const Vector3& point) { ui::PlaceAtWorldPoint(*this, point); }

void ArrowTutorial::Play(const platform::engine::Bounds& bounds, EArrowType type) {
    const Vector3 size = bounds.size();
    // For a size of {3, 4, 0} the length is 5 and n is {0.6, 0.8, 0}, so Right rests 0.6 to the
    // right of the centre. A near-zero size gives a zero offset rather than a division by zero.
    const Vector3 n = size.magnitude() > 0.00001f ? size.normalized() : Vector3{};
    Vector3 offset, direction;
    switch (type) {
        case EArrowType::Down: offset = {0, -n.y, 0}; direction = {0, -1, 0}; break;
        case EArrowType::DownRight: offset = {n.x, -n.y, 0}; direction = {1, -1, 0}; break;
        case EArrowType::Right: offset = {n.x, 0, 0}; direction = {1, 0, 0}; break;
        case EArrowType::UpRight: offset = {n.x, n.y, 0}; direction = {1, 1, 0}; break;
        case EArrowType::Up: offset = {0, n.y, 0}; direction = {0, 1, 0}; break;
    }
    // Down is -1 and maps to 0, Up is 3 and maps to 4. Without a graphic at the index the arrow
    // still moves, but none is switched on.
    const auto index = static_cast<std::size_t>(static_cast<int>(type) + 1);
    if (index < _skeletonGraphics.size()) {
        platform::anim::SkeletonGraphic* graphic = _skeletonGraphics[index];
        graphic->SetTimeScale(1);
        graphic->Initialize(true);
        graphic->gameObject().SetActive(true);
    }
    // Ends an earlier loop first, so that two do not move the arrow at once.
    if (_animationSequence.IsActive()) _animationSequence.Kill(true);
    _rest = bounds.center + offset;
    const Vector3 rest = _rest;
    const Vector3 far = rest + direction * 0.2f;
    PlaceAt(rest);
    // The bob as a phase 0..1 there and back, so the loop holds no state.
    auto setOut = [this, rest, far](float t) { PlaceAt(rest + (far - rest) * t); };
    // The way out takes 0.3334 s and the way back 0.6666 s, about one second per cycle.
    _animationSequence = platform::tween::Tween::Sequence()
                             .Append(platform::tween::Tween::To([] { return 0.0f; }, setOut, 1.0f, 0.3334f))
                             .Append(platform::tween::Tween::To([] { return 1.0f; }, setOut, 0.0f, 0.6666f))
                             .SetLoops(-1)
                             .SetTarget(gameObject());
    gameObject().SetActive(true);
}

}  // namespace story
