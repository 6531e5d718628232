#pragma once
// The slide in and out of a HUD panel, shared by the goal and resource, the
// bonus and the level-number panels. Record, at the panel's Initialize, takes
// the panel's present position as the shown one and the position one panel
// size further in `direction` as the hidden one (200 units without a
// rectangle). SetVisibility does nothing when the flag already holds;
// otherwise, animated, it completes any tween on the panel (without its
// completion actions) and slides to the target over `duration` with `ease`
// on the sequence (the move inside is linear, so `ease` alone shapes it); not animated, it stops any slide and puts the panel
// there at once.
//
// A panel with a RectTransform slides its anchored position (what layout and
// pointer hits read); one without slides its local position.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/tween/Ease.h"

namespace platform::engine {
class SceneObject;
}

namespace ui {

enum class HudSlideDirection { Up, Down, Left };

class HudPanelSlide {
public:
    static constexpr float kSizeWithoutRect = 200.0f;

    void Record(platform::engine::SceneObject& panel, HudSlideDirection direction);
    void SetVisibility(bool visible, bool animated, float duration, platform::tween::Ease ease);
    bool IsVisible() const { return _isVisible; }

    platform::engine::Vector3 visiblePosition() const { return _visibleLocalPosition; }
    platform::engine::Vector3 hiddenPosition() const { return _unVisibleLocalPosition; }

private:
    platform::engine::ObjectRef<platform::engine::SceneObject> _panel;
    platform::engine::Vector3 _visibleLocalPosition;
    platform::engine::Vector3 _unVisibleLocalPosition;
    bool _isVisible = true;
};

}  // namespace ui
