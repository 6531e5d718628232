/*
 * Moves the bar between a hidden resting place and a shown place one bar height above it. Lower
 * works out the resting place from the rectangle and stores it in DefaultLocalPosition; Rest and
 * SlideOut go back to that stored value, while SlideIn climbs from wherever the bar stands.
 */
#include "ui/menu/clans/rows/LoadingBarSettings.h"

#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/RectTransform.h"

#include <string>

namespace ui {

namespace {

constexpr float kLoadingBarSlideSeconds = 0.5f;

// The anchored position carries only x and y, so z goes through the transform. The local position
// is read after the anchored move, which keeps the new x and y when z is written back.
void PlaceLoadingBar(platform::ui::RectTransform& rect, const platform::engine::Vector3& position) {
    rect.SetAnchoredPosition({position.x, position.y});
    platform::engine::Vector3 local = rect.transform().localPosition();
    local.z = position.z;
    rect.transform().SetLocalPosition(local);
}

}  // namespace

void DescribeFields(platform::engine::FieldVisitor& fields, LoadingBarSettings& settings) {
    fields.Field("Transform", settings.Transform);
    fields.Field("Percent", settings.Percent);
    fields.Field("DefaultLocalPosition", settings.DefaultLocalPosition);
}

bool LoadingBarSettings::IsValid() const { return Transform.Get() != nullptr && Percent.Get() != nullptr; }

// The new place is measured from the current one: a bar 40 high at y 10 rests at y -30. A second
// call would lower it by another height.
void LoadingBarSettings::Lower() {
    if (!IsValid()) return;
    platform::ui::RectTransform& rect = *Transform.Get();
    const platform::engine::Vector2 anchored = rect.anchoredPosition();
    DefaultLocalPosition = {anchored.x, anchored.y - rect.rect().height, rect.transform().localPosition().z};
    PlaceLoadingBar(rect, DefaultLocalPosition);
    rect.gameObject().SetActive(false);
}

void LoadingBarSettings::Rest() const {
    if (!IsValid()) return;
    platform::ui::RectTransform& rect = *Transform.Get();
    rect.gameObject().SetActive(false);
    PlaceLoadingBar(rect, DefaultLocalPosition);
}

void LoadingBarSettings::SlideIn() const {
    if (!IsValid()) return;
    platform::ui::RectTransform& rect = *Transform.Get();
    Percent.Get()->SetText("0%");
    // Running tweens are completed before the position is read, since the target is relative: read
    // in mid-slide, it would end off the shown place. Showing the bar comes after, so a finished
    // slide-out cannot hide it again.
    platform::tween::Complete(rect);
    rect.gameObject().SetActive(true);
    const platform::engine::Vector2 anchored = rect.anchoredPosition();
    platform::tween::DOAnchorPos(rect, {anchored.x, anchored.y + rect.rect().height}, kLoadingBarSlideSeconds);
}

// The index counts from zero, so row 2 of 7 gives 300 / 7 = 42 and the last row gives 100. The
// count check also keeps the division from zero.
void LoadingBarSettings::ShowPercent(int index, int count) const {
    if (!IsValid() || count <= 0) return;
    Percent.Get()->SetText(std::to_string((index + 1) * 100 / count) + "%");
}

void LoadingBarSettings::SlideOut() const {
    if (!IsValid()) return;
    platform::ui::RectTransform& rect = *Transform.Get();
    platform::tween::Complete(rect);
    // The callback holds a reference rather than the rectangle itself, because the bar may be
    // destroyed during the half second.
    platform::engine::ObjectRef<platform::ui::RectTransform> bar(&rect);
    platform::tween::DOAnchorPos(rect, {DefaultLocalPosition.x, DefaultLocalPosition.y}, kLoadingBarSlideSeconds)
        .OnComplete([bar] {
            if (platform::ui::RectTransform* done = bar.Get()) done->gameObject().SetActive(false);
        });
}

bool LoadingBarSettings::IsShowing() const {
    return IsValid() && Transform.Get()->gameObject().activeSelf();
}

}  // namespace ui
