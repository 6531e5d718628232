#include "ui/menu/tabs/LoadingIcon.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/graphics/Graphic.h"

namespace ui {

namespace tween = platform::tween;

void LoadingIcon::Construct() {
    if (_graphic.Get() == nullptr) _graphic = gameObject().GetComponent<platform::ui::Graphic>();
    Deactivate();
}

void LoadingIcon::Activate() {
    gameObject().SetActive(true);
    platform::ui::Graphic* graphic = _graphic.Get();
    if (graphic == nullptr) return;
    // Without its end: a fade-out cut short must not hide the icon shown now.
    tween::Complete(graphic, /*withCallbacks=*/false);
    tween::DOFade(*graphic, 1.0f, kFadeSeconds);
}

void LoadingIcon::Deactivate() {
    platform::ui::Graphic* graphic = _graphic.Get();
    if (graphic == nullptr) {
        gameObject().SetActive(false);
        return;
    }
    tween::Complete(graphic, /*withCallbacks=*/false);
    // The graphic may live on another object: the icon is checked, not assumed.
    platform::engine::ObjectRef<LoadingIcon> self(this);
    tween::DOFade(*graphic, 0.0f, kFadeSeconds).OnComplete([self] {
        LoadingIcon* icon = self.Get();
        if (icon != nullptr && !icon->_disposed) icon->gameObject().SetActive(false);
    });
}

void LoadingIcon::OnDestroy() { _disposed = true; }

void LoadingIcon::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_graphic", _graphic);
}

}  // namespace ui
