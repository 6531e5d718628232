#pragma once
// A chest with a progress bar on the level briefing window: the star chest
// and the chests of running collect-item events. The briefing decides what
// it shows; the chest only draws it.

#include "meta/events/EventEnums.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"

#include <string_view>

namespace platform::anim {
class SkeletonGraphic;
}
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace ui {

class UIProgressBar;

class BriefingWindowChest : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "BriefingWindowChest";
    static constexpr float kFadeSeconds = 0.5f;

    void SetAnimation(const meta::ChestAnimationSettings& settings);
    // current / maximum on the bar, kept in 0 to 1 (an empty bar for a maximum of 0).
    void SetProgress(int current, int maximum);
    void SetVisibility(bool visible, bool animated);
    bool IsVisible() const { return _isVisible; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::ObjectRef<platform::ui::Image> _iconImage;
    platform::engine::ObjectRef<platform::anim::SkeletonGraphic> _skeletonGraphic;
    platform::engine::ObjectRef<UIProgressBar> _progressBar;
    platform::engine::ObjectRef<platform::ui::Text> _progressText;
    platform::engine::ObjectRef<platform::ui::CanvasGroup> _canvasGroup;
    bool _isVisible = true;
};

}  // namespace ui
