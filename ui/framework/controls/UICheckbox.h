#pragma once
// A button with a check mark that a click flips. Setting IsChecked from code
// makes no sound and raises no click. Initialize throws without a mark.

#include "ui/framework/controls/UIButton2022.h"

namespace platform::ui {
class RectTransform;
}

namespace ui {

class UICheckbox : public UIButton2022 {
public:
    void Initialize() override;

    bool IsChecked() const { return _isChecked; }
    void SetIsChecked(bool value);

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    platform::ui::RectTransform* _checkMark = nullptr;

protected:
    void OnClick() override;

private:
    bool _isChecked = false;
};

}  // namespace ui
