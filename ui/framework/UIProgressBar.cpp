/*
 * Drives a bar whose progress is read from and written to the fill amount of its foreground image.
 * The foreground sprite can be swapped by type from a configured list, and the type last chosen is
 * remembered. GetProgressPosition works out where the edge of the fill lies and, in doing so,
 * moves the rotor or pivot object to match it.
 */
#include "ui/framework/UIProgressBar.h"

#include "core/text/EnumInfo.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"

CORE_ENUM_MEMBERS(ui::UIProgressBarSpriteType, Default, LowTime)

namespace ui {

void DescribeFields(platform::engine::FieldVisitor& fields, UIProgressBarSpriteSettings& settings) {
    fields.Field("SpriteType", settings.SpriteType);
    fields.Field("SpriteImage", settings.SpriteImage);
}

float UIProgressBar::Progress() const {
    const platform::ui::Image* image = _foregroundImage.Get();
    // Without a foreground image the bar reads as empty.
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
    // Asking for the type already recorded changes nothing, so ResetState leaves the sprite alone
    // when it is at Default.
    if (spriteType == _currentForegroundSpriteType) return;
    for (const UIProgressBarSpriteSettings& settings : _foregroundSpriteSettings) {
        // The first entry of the wanted type wins. If none matches, the loop ends with both the
        // sprite and the recorded type unchanged.
        if (settings.SpriteType != spriteType) continue;
        _currentForegroundSpriteType = spriteType;
        if (platform::ui::Image* image = _foregroundImage.Get()) image->SetSprite(settings.SpriteImage);
        return;
    }
}

// Although const, this writes to other scene objects: it turns the rotor or shifts the pivot
// before reading a position. SetProgress does not move them, so they follow a new fill only once
// this is called.
platform::engine::Vector3 UIProgressBar::GetProgressPosition() const {
    const platform::ui::Image* image = _foregroundImage.Get();
    if (!_useRotorPivot || image == nullptr || image->type() != platform::ui::ImageType::Filled) {
        return transform().position();
    }
    const float f = image->fillAmount();
    platform::engine::SceneObject* pivot = _pivot.Get();
    switch (image->fillMethod()) {
        case platform::ui::FillMethod::Radial360: {
            if (platform::engine::SceneObject* rotor = _rotor.Get()) {
                // Clockwise turns are negative about z: a fill of 0.25 gives -90 degrees clockwise
                // and 90 otherwise.
                const float angle = (image->fillClockwise() ? -f : f) * 360.0f;
                rotor->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
            }
            // Read after the rotation, so that a pivot placed below the rotor reports its new
            // position.
            return pivot != nullptr ? pivot->transform().position() : transform().position();
        }
        case platform::ui::FillMethod::Horizontal:
        case platform::ui::FillMethod::Vertical: {
            if (pivot == nullptr) return transform().position();
            const bool horizontal = image->fillMethod() == platform::ui::FillMethod::Horizontal;
            const auto rect = platform::ui::RectTransform::ScreenRectOf(image->gameObject());
            const float length = rect ? (horizontal ? rect->width : rect->height) : 0.0f;
            // The offset counts from the middle of the rectangle. With a length of 200 and a fill
            // of 0.75, origin 0 gives 200 * 0.25 = 50 and the other origin gives -50; a half fill
            // gives 0 for both.
            const float offset = image->fillOrigin() == 0 ? length * (f - 0.5f) : length * (0.5f - f);
            // The layout and the scene transform both move, so pointers and
            // world positions agree on where the edge is.
            if (auto* marker = pivot->GetComponent<platform::ui::RectTransform>()) {
                // Only the coordinate along the fill is replaced; the other one keeps its value.
                platform::engine::Vector2 anchored = marker->anchoredPosition();
                (horizontal ? anchored.x : anchored.y) = offset;
                marker->SetAnchoredPosition(anchored);
            }
            platform::engine::Vector3 local = pivot->transform().localPosition();
            (horizontal ? local.x : local.y) = offset;
            pivot->transform().SetLocalPosition(local);
            return pivot->transform().position();
        }
        default: return transform().position();
    }
}

bool UIProgressBar::IsUIProgressBarSpriteSettingsValid(const std::vector<UIProgressBarSpriteSettings>& settings) {
    // An empty list is invalid; the loop below would let it pass.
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
