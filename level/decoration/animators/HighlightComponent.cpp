/*
 * Builds one endless sequence of two alpha fades on the object's sprite renderer; without a
 * renderer nothing is started, and OnDestroy kills the sequence so it cannot outlive the object.
 */
#include "level/decoration/animators/HighlightComponent.h"

#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"

namespace level {

void HighlightComponent::Awake() {
    auto* renderer = GetComponent<platform::engine::SpriteRenderer>();
    if (renderer == nullptr) return;
    _sequence = platform::tween::Tween::Sequence()
                    .Append(platform::tween::DOFade(*renderer, 0.0f, 1.0f))
                    .Append(platform::tween::DOFade(*renderer, 1.0f, 1.0f))
                    .SetLoops(-1)
                    .SetTarget(gameObject());
}

}  // namespace level
