#pragma once
// The drop-down list of the home screen: secondary home-screen buttons
// behind one button. A tap unrolls a strip and slides the buttons that have
// something to offer out of it side by side; a second tap, any window that
// opens or closes, and any change of the developer mode roll it back in. Its
// badge is the sum of the offered buttons' badges; it hides itself when none
// of them offers anything (decided at creation and on developer-mode changes).
//
// Protocol: a HomeScreenButton; the list starts unrolled in name only, so
// the creation hook's hide runs and rolls it in. While an animation runs
// the drop button takes no taps (non-interactable until it ends).

#include "platform/engine/transform/Vector2.h"
#include "platform/signals/SubscriptionToken.h"
#include "ui/menu/HomeScreenButton.h"

#include <string_view>
#include <vector>

namespace devtools {
struct DevModeChangedSignal;
}
namespace platform::ui {
class CanvasGroup;
class RectTransform;
}  // namespace platform::ui

namespace ui {

class HSDropListButton : public HomeScreenButton {
public:
    static constexpr std::string_view ClassName = "HSDropListButton";

    struct DropButtonSettings {
        bool isAvailable = true;
        platform::engine::ObjectRef<platform::ui::RectTransform> RectTransform;
        platform::engine::ObjectRef<platform::ui::CanvasGroup> CanvasGroup;
        platform::engine::ObjectRef<HomeScreenButton> HSButton;
        bool IsValid() const;
    };

    HSDropListButton();

    bool IsEmpty() const;
    int CountNotifications() const override;
    bool IsDropButtonSettingsValid() const;

    void Show(bool animated);
    void Hide(bool animated);
    void OnDevModeChanged(const devtools::DevModeChangedSignal& signal);

    bool IsListVisible() const { return _isVisible; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnButtonClick() override;
    void OnWindowShow(const WindowShowSignal& signal) override;
    void OnWindowHide(const WindowHideSignal& signal) override;

private:
    bool IsOffered(const DropButtonSettings& entry) const;
    bool IsShown(const DropButtonSettings& entry) const;
    void RollOutButtons();

    platform::engine::ObjectRef<platform::ui::RectTransform> _dropListRectTransform;
    platform::engine::ObjectRef<platform::ui::RectTransform> _dropListBackgroundRectTransform;
    float _dropListBackgroundShowDuration = 0.35f;
    float _dropButtonShowDuration = 0.35f;
    std::vector<DropButtonSettings> _dropButtonSettings;
    bool _debugIgnoreHSButtonAviability = false;
    bool _isVisible = true;
    platform::engine::Vector2 _dropTransformDefaultSizeDelta{105.0f, 100.0f};
    platform::signals::SubscriptionToken _devModeChanged;
};

}  // namespace ui
