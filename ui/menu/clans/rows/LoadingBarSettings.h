#pragma once
// The loading bar of the clan lists (the member list, the clan list and
// search, the leaderboards, the clan info window's members): a rectangle
// with a percentage text that slides in by its own height while a list
// fills and slides back out when it is full.
//
// Protocol: the owner calls Lower once when it is constructed (the bar moves
// down by its own height, hides, and that place becomes
// DefaultLocalPosition); Rest before each fill (hidden, back at that place);
// SlideIn when the fill starts ("0%", running tweens of the bar completed,
// shown, up by its height in 0.5 s); ShowPercent after each row
// ("{0}%" with (i + 1) * 100 / n, whole numbers); SlideOut after the last
// (running tweens completed, back to DefaultLocalPosition in 0.5 s, hidden
// on arrival). Each step does nothing without a valid record.
//
// Positions are the rectangle's anchored position (x, y), which the
// interface lays out by, with the transform's local z: a move of the local
// y by the height is a move of the anchored y by the height.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"

namespace platform::engine {
class FieldVisitor;
}
namespace platform::ui {
class RectTransform;
class Text;
}  // namespace platform::ui

namespace ui {

struct LoadingBarSettings {
    platform::engine::ObjectRef<platform::ui::RectTransform> Transform;
    platform::engine::ObjectRef<platform::ui::Text> Percent;
    platform::engine::Vector3 DefaultLocalPosition{};

    bool IsValid() const;
    // A record that exists and is valid.
    static bool IsLoadingBarSettingsValid(const LoadingBarSettings* settings) {
        return settings != nullptr && settings->IsValid();
    }

    void Lower();
    void Rest() const;
    void SlideIn() const;
    void ShowPercent(int index, int count) const;
    void SlideOut() const;
    bool IsShowing() const;
};

// "Transform", "Percent", "DefaultLocalPosition".
void DescribeFields(platform::engine::FieldVisitor& fields, LoadingBarSettings& settings);

}  // namespace ui
