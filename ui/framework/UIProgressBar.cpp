#include "ui/framework/UIProgressBar.h"

#include "core/text/EnumInfo.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"

CORE_ENUM_MEMBERS(ui::UIProgressBarSpriteType, Default, LowTime)

namespace ui {

void DescribeFields(platform::engine::FieldVisitor& fields, UIProgressBarSpriteSettings& settings) {
    fields.Field("SpriteType", settings.SpriteType);
    fields.Field("SpriteImage", settings.SpriteImage);
}

float UIProgressBar::Progress() const {
    const platform::ui::Image* image = _foregroundImage.Get();
    return image != nullptr ? image->fillAmount() : 0.0f;
}

void UIProgressBar::SetProgress(float progress) {
    if (platform::ui::Image* image = _foregroundImage.Get()) image->SetFillAmount(progress);
}

bool UIProgressBar::IsVisible() const { return gameObject().activeSelf(); }
void UIProgressBar::SetVisible(bool visible) { gameObject().SetActive(visible); }

void UIProgressBar::ResetState(float defaultFill) {
    SetProgress(defaultFill);
    SetForegroundSprite(UIProgressBarSpriteType::Default);
}

void UIProgressBar::SetForegroundSprite(UIProgressBarSpriteType spriteType) {
    if (spriteType == _currentForegroundSpriteType) return;
    for (const UIProgressBarSpriteSettings& settings : _foregroundSpriteSettings) {
        if (settings.SpriteType != spriteType) continue;
        _currentForegroundSpriteType = spriteType;
        if (platform::ui::Image* image = _foregroundImage.Get()) image->SetSprite(settings.SpriteImage);
        return;
    }
}

platform::engine::Vector3 UIProgressBar::GetProgressPosition() const {
    const platform::engine::SceneObject* pivot = _pivot.Get();
    if (!_useRotorPivot || pivot == nullptr) return transform().position();
    return pivot->transform().position();
}

bool UIProgressBar::IsUIProgressBarSpriteSettingsValid(const std::vector<UIProgressBarSpriteSettings>& settings) {
    if (settings.empty()) return false;
    for (const UIProgressBarSpriteSettings& entry : settings) {
        if (!entry.IsValid()) return false;
    }
    return true;
}

void UIProgressBar::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("_backgroundImage", _backgroundImage);
    fields.Field("_foregroundImage", _foregroundImage);
    fields.Field("_foregroundSpriteSettings", _foregroundSpriteSettings);
    fields.Field("_useRotorPivot", _useRotorPivot);
    fields.Field("_rotor", _rotor);
    fields.Field("_pivot", _pivot);
}

}  // namespace ui
