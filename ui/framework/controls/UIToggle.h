#pragma once
// An on/off switch: two backgrounds and a pin that slides between two local
// positions. Every toggle starts off until its screen sets IsEnabled; setting
// it from code makes no sound and raises no click. While the pin slides
// (0.2 s) the toolkit button is not interactable, so a second click cannot
// land mid-slide. Initialize throws without both backgrounds and the pin.

#include "platform/engine/transform/Vector2.h"
#include "ui/framework/controls/UIButton2022.h"

namespace platform::ui {
class Image;
}

namespace ui {

class UIToggle : public UIButton2022 {
public:
    static constexpr float kPinSlideDuration = 0.2f;

    void Initialize() override;

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    platform::ui::Image* _backgroundOff = nullptr;
    platform::ui::Image* _backgroundOn = nullptr;
    platform::ui::Image* _pin = nullptr;
    platform::engine::Vector2 _pinOffPosition;
    platform::engine::Vector2 _pinOnPosition;

protected:
    void OnClick() override;

private:
    void ApplyState(bool on);

    bool _isEnabled = false;
};

}  // namespace ui
