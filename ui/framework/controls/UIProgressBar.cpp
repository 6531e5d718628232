/*
 * Drives a bar whose progress lives only in the fill amount of its foreground image, and works out
 * the world point of the moving edge of that fill. Sprite changes go through a list of entries
 * keyed by kind, and the kind last applied is remembered so that repeats are skipped. The position
 * query is const but not a pure read: it turns the rotor or moves the pivot to the current fill
 * before measuring, while SetProgress leaves both where they are. The helpers in the unnamed
 * namespace turn scene objects into world points through their canvas.
 */
#include "ui/framework/controls/UIProgressBar.h"

#include "core/text/EnumInfo.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/RectTransform.h"

#include <cmath>
#include <numbers>
#include <optional>

CORE_ENUM_MEMBERS(ui::UIProgressBarSpriteType, Default, LowTime)

namespace ui {

void DescribeFields(platform::engine::FieldVisitor& fields, UIProgressBarSpriteSettings& settings) {
    fields.Field("SpriteType", settings.SpriteType);
    fields.Field("SpriteImage", settings.SpriteImage);
}

// With no foreground image there is nowhere to keep a value, so this reads 0 and SetProgress is
// dropped.
float UIProgressBar::Progress() const {
    const platform::ui::Image* image = _foregroundImage.Get();
    return image != nullptr ? image->fillAmount() : 0.0f;
}

void UIProgressBar::SetProgress(float progress) {
    if (platform::ui::Image* image = _foregroundImage.Get()) image->SetFillAmount(progress);
}

bool UIProgressBar::IsVisible() const { return gameObject().activeSelf(); }
void UIProgressBar::SetVisible(bool visible) { gameObject().SetActive(visible); }

// The sprite goes through the same early return as any other change, so when Default is already
// the recorded kind the image keeps the sprite it has.
void UIProgressBar::ResetState(float defaultFill) {
    SetProgress(defaultFill);
    SetForegroundSprite(UIProgressBarSpriteType::Default);
}

void UIProgressBar::SetForegroundSprite(UIProgressBarSpriteType spriteType) {
    if (spriteType == _currentForegroundSpriteType) return;
    for (const UIProgressBarSpriteSettings& settings : _foregroundSpriteSettings) {
        // The first entry of a kind wins; later duplicates are not reached.
        if (settings.SpriteType != spriteType) continue;
        // Recorded only once an entry is found, so asking for a kind without one leaves the old
        // record and can be tried again. It is recorded even if the image is gone.
        _currentForegroundSpriteType = spriteType;
        if (platform::ui::Image* image = _foregroundImage.Get()) image->SetSprite(settings.SpriteImage);
        return;
    }
}

namespace {

const platform::ui::Canvas* CanvasAbove(const platform::engine::SceneObject& object) {
    // The walk begins at the object itself, so a canvas on it counts. Disabled canvases are passed
    // over and the search goes on upwards.
    for (const platform::engine::SceneObject* o = &object; o != nullptr; o = o->parent()) {
        if (const auto* canvas = o->GetComponent<platform::ui::Canvas>(); canvas != nullptr && canvas->enabled()) {
            return &const_cast<platform::ui::Canvas*>(canvas)->rootCanvas();
        }
    }
    return nullptr;
}

// Where an interface object stands in the world: the centre of its screen
// rectangle through its canvas (on a camera canvas, in front of the camera),
// turned by `turn` degrees about `about` on the screen first. The scene
// transform's own position for an object under no canvas.
platform::engine::Vector3 WorldPointOf(const platform::engine::SceneObject& object,
                                       const platform::engine::SceneObject* about = nullptr, float turn = 0.0f) {
    const platform::ui::Canvas* canvas = CanvasAbove(object);
    const auto rect = canvas != nullptr ? platform::ui::RectTransform::ScreenRectOf(object) : std::nullopt;
    // The rectangle is empty both without a canvas and when the object has no screen rectangle, so
    // past this line the canvas is not null.
    if (!rect) return object.transform().position();
    platform::engine::Vector2 screen = rect->center();
    if (about != nullptr && turn != 0.0f) {
        // If the centre object has no screen rectangle, the point stays unturned.
        if (const auto centre = platform::ui::RectTransform::ScreenRectOf(*about)) {
            const float radians = turn * std::numbers::pi_v<float> / 180.0f;
            const float c = std::cos(radians);
            const float s = std::sin(radians);
            const platform::engine::Vector2 from = centre->center();
            const float dx = screen.x - from.x;
            const float dy = screen.y - from.y;
            // Rotates the offset from the centre. With turn -90, c is 0 and s is -1, so an offset
            // of (0, 50) becomes (50, 0).
            screen = {from.x + dx * c - dy * s, from.y + dx * s + dy * c};
        }
    }
    return canvas->ScreenToWorldPoint(screen);
}

bool IsBelow(const platform::engine::SceneObject& object, const platform::engine::SceneObject& ancestor) {
    // Starts at the parent, so an object does not count as below itself.
    for (const platform::engine::SceneObject* o = object.parent(); o != nullptr; o = o->parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

}  // namespace

// Reads the fill afresh on each call and, depending on the fill method, updates the rotor or pivot
// first. Callers should expect those objects to move, and should set the progress before asking
// for the position.
platform::engine::Vector3 UIProgressBar::GetProgressPosition() const {
    const platform::ui::Image* image = _foregroundImage.Get();
    if (!_useRotorPivot || image == nullptr || image->type() != platform::ui::ImageType::Filled) {
        return WorldPointOf(gameObject());
    }
    const float f = image->fillAmount();
    platform::engine::SceneObject* pivot = _pivot.Get();
    switch (image->fillMethod()) {
        case platform::ui::FillMethod::Radial360: {
            platform::engine::SceneObject* rotor = _rotor.Get();
            // A fill of 0.25 gives -90 degrees clockwise and 90 the other way.
            const float angle = (image->fillClockwise() ? -f : f) * 360.0f;
            // The rotor is turned even when there is no pivot to answer with.
            if (rotor != nullptr) rotor->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
            if (pivot == nullptr) return WorldPointOf(gameObject());
            // The layout does not turn rectangles, so the pivot's place on
            // the rotor's rim is turned here.
            if (rotor != nullptr && IsBelow(*pivot, *rotor)) return WorldPointOf(*pivot, rotor, angle);
            // A pivot outside the rotor's subtree is not carried round by it, so its own place is
            // used unturned.
            return WorldPointOf(*pivot);
        }
        case platform::ui::FillMethod::Horizontal:
        case platform::ui::FillMethod::Vertical: {
            if (pivot == nullptr) return WorldPointOf(gameObject());
            const bool horizontal = image->fillMethod() == platform::ui::FillMethod::Horizontal;
            // The foreground's length in its own layout units, which the
            // pivot's anchored position is measured in.
            float length = 0.0f;
            if (const auto* own = image->gameObject().GetComponent<platform::ui::RectTransform>()) {
                const platform::engine::Rect rect = own->rect();
                length = horizontal ? rect.width : rect.height;
            } else if (const auto rect = platform::ui::RectTransform::ScreenRectOf(image->gameObject())) {
                // A screen rectangle is in scaled units, so the canvas scale is divided out: 300
                // wide at scale 2 is a length of 150.
                const platform::ui::Canvas* canvas = CanvasAbove(image->gameObject());
                const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
                length = (horizontal ? rect->width : rect->height) / scale;
            }
            // The offset is measured from the foreground's centre, hence the 0.5. For length 200
            // and fill 0.75, origin 0 gives 200 * 0.25 = 50 and any other origin gives -50; a fill
            // of 0.5 gives 0 for both.
            const float offset = image->fillOrigin() == 0 ? length * (f - 0.5f) : length * (0.5f - f);
            // The layout and the scene transform both move, so pointers and
            // world positions agree on where the edge is.
            if (auto* marker = pivot->GetComponent<platform::ui::RectTransform>()) {
                // Read, changed and written back so that only the coordinate on the fill axis
                // moves; the other keeps its value.
                platform::engine::Vector2 anchored = marker->anchoredPosition();
                (horizontal ? anchored.x : anchored.y) = offset;
                marker->SetAnchoredPosition(anchored);
            }
            platform::engine::Vector3 local = pivot->transform().localPosition();
            (horizontal ? local.x : local.y) = offset;
            pivot->transform().SetLocalPosition(local);
            // Measured after both moves, so the answer reflects the new offset.
            return WorldPointOf(*pivot);
        }
        default: return WorldPointOf(gameObject());
    }
}

// An empty list counts as invalid, and one entry without a sprite name fails the whole list.
// Duplicate kinds are not checked.
bool UIProgressBar::IsUIProgressBarSpriteSettingsValid(const std::vector<UIProgressBarSpriteSettings>& settings) {
    if (settings.empty()) return false;
    for (const UIProgressBarSpriteSettings& entry : settings) {
        if (!entry.IsValid()) return false;
    }
    return true;
}

// The recorded sprite kind is not described here, so it begins as Default whatever the fields
// hold.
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
