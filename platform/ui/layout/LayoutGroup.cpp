/*
 * Holds what the layout groups share: the settings counter, the padding and alignment fields, and
 * the frame hook that passes the object to LayoutRebuilder. Derived groups do the measuring and
 * arranging.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/ui/layout/LayoutRebuilder.h"

#include <stdexcept>
#include <string>

namespace platform::ui {

namespace {

// In the order of TextAnchor's values, since ReadFields casts a name's index straight to the enum.
const char* const kAnchorNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// One counter for all groups and size fitters, so a change to any of them moves it for the others
// as well.
std::uint64_t g_settingsCounter = 0;

}  // namespace

std::uint64_t LayoutGroup::SettingsCounter() { return g_settingsCounter; }
void LayoutGroup::MarkSettingsChanged() { ++g_settingsCounter; }

void LayoutGroup::LateUpdate() {
    LayoutRebuilder::LateUpdateOf(gameObject(), _kept, false);
}

float LayoutGroup::AlignmentFraction(int axis) const {
    // The anchors form a 3 by 3 grid numbered row by row: MiddleRight is 5, so x gives 5 % 3 = 2,
    // or 1.0, and y gives 5 / 3 = 1, or 0.5.
    const int value = static_cast<int>(_childAlignment);
    const int step = axis == 0 ? value % 3 : value / 3;
    return static_cast<float>(step) * 0.5f;
}

void LayoutGroup::ReadFields(const nlohmann::json& fields) {
    // Comes first so that the change is noticed even if a later field throws after padding has
    // been stored.
    MarkSettingsChanged();
    auto padding = fields.find("padding");
    if (padding != fields.end()) {
        try {
            if (padding->is_array()) {
                if (padding->size() != 4) throw std::invalid_argument("expected [left, right, top, bottom]");
                _padding = {(*padding)[0].get<float>(), (*padding)[1].get<float>(), (*padding)[2].get<float>(),
                            (*padding)[3].get<float>()};
            } else if (padding->is_object()) {
                // A side left out of the object becomes 0; it does not keep its earlier value.
                _padding = {padding->value("left", 0.0f), padding->value("right", 0.0f), padding->value("top", 0.0f),
                            padding->value("bottom", 0.0f)};
            } else {
                throw std::invalid_argument("expected an object or [left, right, top, bottom]");
            }
        } catch (const std::exception& error) {
            // JSON type errors are caught here too, so that the message names the field.
            throw std::invalid_argument(std::string("field \"padding\": ") + error.what());
        }
    }
    auto alignment = fields.find("childAlignment");
    if (alignment != fields.end()) {
        int value = -1;
        if (alignment->is_number_integer()) value = alignment->get<int>();
        if (alignment->is_string()) {
            for (int i = 0; i < 9; ++i) {
                if (alignment->get<std::string>() == kAnchorNames[i]) value = i;
            }
        }
        if (value < 0 || value > 8) throw std::invalid_argument("field \"childAlignment\": unknown alignment");
        _childAlignment = static_cast<TextAnchor>(value);
    }
}

}  // namespace platform::ui
