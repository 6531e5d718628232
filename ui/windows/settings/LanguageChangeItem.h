#pragma once
// One button of the language window: the language it stands for and its
// selected (_on) and unselected (_off) looks. Initialize shows it
// unselected; the window sets the look with SetState.

#include "core/enums/ELanguage.h"
#include "ui/framework/controls/UIButton2022.h"

namespace ui {

class LanguageChangeItem : public UIButton2022 {
public:
    void Initialize() override;
    void SetState(bool active);

    core::ELanguage Language() const { return _language; }
    bool IsActive() const { return _isActive; }

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    core::ELanguage _language = core::ELanguage::RU;
    platform::engine::ObjectRef<platform::engine::SceneObject> _on;
    platform::engine::ObjectRef<platform::engine::SceneObject> _off;
    bool _isActive = false;
};

}  // namespace ui
