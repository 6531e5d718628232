#pragma once
// The toast: a one-line message that fades in while its panel rises 150
// units, stays, and fades out, without pausing and without blocking touches.
// (A panel with a layout rectangle rises by it.) Shown with 1 to 3 arguments: the text key (std::string, always localised),
// optionally a text for "{0}", optionally a bool to show the backdrop.
//
// It never counts as showing (no manager query sees it), yet sits in the
// opened list of its manager from its show until its hide, which it asks
// for itself 1.4 s after the show. A new show cuts a toast still on screen
// short: the old one's hide ends at once, then the new one runs its full
// course.

#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "ui/windows/base/BaseWindow.h"

#include <string_view>

namespace platform::ui {
class Image;
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

class FastMessageWindow : public BaseWindow {
public:
    static constexpr std::string_view ClassName = "FastMessageWindow";
    static constexpr float kRise = 150.0f;

    using InjectBase = BaseWindow;
    void Construct(WindowManager& windowManager);

    void Initialize() override;
    void Show(std::vector<std::any> args) override;
    void Hide() override;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    platform::engine::SceneObject& Panel();
    // The panel's layout rectangle, when it has one: interface objects are
    // placed by it, not by their transform.
    platform::ui::RectTransform* PanelRect();
    void PutPanelAtRest();

    platform::engine::ObjectRef<platform::ui::Text> _message;
    platform::engine::ObjectRef<platform::ui::Image> _backgroundImage;
    platform::tween::Sequence _sequence;
    platform::engine::Vector3 _position;
    platform::engine::Vector2 _anchoredPosition;
};

// Whether the window is the toast (which neither pauses nor blurs): the toast
// or a window that answers for its class name.
bool IsFastMessageWindow(const IWindow* window);

}  // namespace ui
