/*
 * Fades a canvas group in and out over a target, one tween at a time: Show and Hide both stop the
 * running fade before starting their own. Show sets _isShowing at once, but it is cleared only
 * when the fade of Hide completes, so Update keeps following the target during the fade out.
 */
#include "ui/framework/canvases/CircleFadeUpperground.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace ui {

void CircleFadeUpperground::Awake() {
    EnsureImages();
    gameObject().SetActive(false);
}

void CircleFadeUpperground::EnsureImages() {
    // Awake, Show and Hide all call this, so whichever runs first makes the group, and later calls
    // keep it.
    if (_images.Get() != nullptr) return;
    auto& group = gameObject().AddComponent<platform::ui::CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    _images = &group;
}

void CircleFadeUpperground::Show(platform::engine::Transform& target, float time, float value) {
    EnsureImages();
    _target = &target.gameObject();
    gameObject().SetActive(true);
    transform().SetPosition(target.position());
    platform::ui::CanvasGroup& images = *_images.Get();
    images.SetBlocksRaycasts(true);
    platform::tween::Kill(images);
    platform::tween::Tween::Sequence().SetTarget(images).Append(platform::tween::DOFade(images, value, time));
    _isShowing = true;
}

void CircleFadeUpperground::Hide(float fadeTime) {
    EnsureImages();
    platform::ui::CanvasGroup& images = *_images.Get();
    platform::tween::Kill(images);
    // The completion callback can run after this component is gone, so it holds an ObjectRef and
    // tests it instead of capturing this.
    platform::engine::ObjectRef<CircleFadeUpperground> self(this);
    platform::tween::Tween::Sequence().SetTarget(images).Append(
        platform::tween::DOFade(images, 0, fadeTime).OnComplete([self] {
            CircleFadeUpperground* overlay = self.Get();
            if (overlay == nullptr) return;
            if (platform::ui::CanvasGroup* group = overlay->_images.Get()) group->SetBlocksRaycasts(false);
            overlay->gameObject().SetActive(false);
            overlay->_isShowing = false;
        }));
}

void CircleFadeUpperground::Update() {
    if (!_isShowing) return;
    if (platform::engine::SceneObject* target = _target.Get()) transform().SetPosition(target->transform().position());
}

}  // namespace ui
