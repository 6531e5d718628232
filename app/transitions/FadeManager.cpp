/*
 * Moves a canvas group's opacity towards a stored target, a little on each tick. The group itself
 * holds the present opacity, so Tick and IsFadeCompleted both compare it with the target.
 */
#include "app/transitions/FadeManager.h"

#include "app/transitions/FaderAlpha.h"
#include "platform/engine/transform/Mathf.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/host/Time.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace app {

FadeManager::FadeManager(platform::ui::CanvasGroup& group, int fadeSpeed) : _group(&group), _fadeSpeed(fadeSpeed) {
    SetFaderAlpha(group, 0.0f);
}

void FadeManager::SetAlpha(float target) {
    if (platform::ui::CanvasGroup* group = _group.Get()) group->gameObject().transform().SetAsLastSibling();
    // Despite its name, _currentAlpha holds the target.
    _currentAlpha = target;
}

bool FadeManager::IsFadeCompleted() const {
    platform::ui::CanvasGroup* group = _group.Get();
    // A destroyed group counts as completed, so a caller waiting for the fade is not held up.
    return group == nullptr || platform::engine::Mathf::Approximately(group->alpha(), _currentAlpha);
}

void FadeManager::Tick() {
    platform::ui::CanvasGroup* group = _group.Get();
    if (group == nullptr || platform::engine::Mathf::Approximately(group->alpha(), _currentAlpha)) return;
    // At speed 3 a 0.02 s frame gives a step of 0.06, so a full fade takes 17 ticks.
    const float step = platform::engine::Time::deltaTime() * static_cast<float>(_fadeSpeed);
    SetFaderAlpha(*group, MoveTowards(group->alpha(), _currentAlpha, step));
}

}  // namespace app
