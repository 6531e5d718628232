/*
 * Plays a short red flash on the image of its own object. Construct has to run first to find that
 * image; without one, a call does nothing.
 */
#include "ui/framework/markers/UIErrorSignal.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"

namespace ui {

void UIErrorSignal::Construct() { _image = gameObject().GetComponent<platform::ui::Image>(); }

void UIErrorSignal::OnNotEnoughResources(level::ITaskTarget*, const level::ResourceStacks&) {
    platform::ui::Image* image = _image.Get();
    if (image == nullptr || platform::tween::IsTweening(*image)) return;
    // The sequence is targeted at the image, the same object the IsTweening test asks about, so
    // calls during a flash are dropped.
    platform::tween::Tween::Sequence()
        .SetTarget(*image)
        .Append(platform::tween::DOColor(*image, {1, 0, 0, 0.2f}, 0.2f))
        .Append(platform::tween::DOColor(*image, {1, 0, 0, 0}, 0.2f));
}

}  // namespace ui
