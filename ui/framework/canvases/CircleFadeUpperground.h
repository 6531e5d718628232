#pragma once
// The menu's spotlight overlay (designer art; the template is named by
// content/settings/CircleFadeUppergroundInstaller.json): a transparent,
// inactive overlay until Show, which centres it on a target, fades it in and
// makes it swallow touches; while it shows it follows the target (and stays
// where it last was once the target is gone). Hide fades it out; when the
// fade ends it lets touches through, deactivates and stops showing.

#include "app/input/ICircleFadeUpperground.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

namespace platform::engine {
class Transform;
}
namespace platform::ui {
class CanvasGroup;
}

namespace ui {

class CircleFadeUpperground : public platform::engine::Behaviour, public app::ICircleFadeUpperground {
public:
    void Show(platform::engine::Transform& target, float time, float value);
    void Hide(float fadeTime);
    bool IsShowing() const override { return _isShowing; }
    platform::ui::CanvasGroup* Images() const { return _images.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void EnsureImages();

    bool _isShowing = false;
    platform::engine::ObjectRef<platform::engine::SceneObject> _target;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _images;
};

}  // namespace ui
