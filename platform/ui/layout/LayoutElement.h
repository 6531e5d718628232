#pragma once
// What a layout group or size fitter takes as an object's sizes, in layout
// units: min, preferred and flexible (a share of the room left over) per
// axis; a negative value leaves that one to the object's own layout group
// (or 0). ignoreLayout takes the object out of its parent group.

#include "platform/engine/objects/Behaviour.h"

namespace platform::ui {

class LayoutElement : public engine::Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    // "ignoreLayout", "minWidth", "minHeight", "preferredWidth",
    // "preferredHeight", "flexibleWidth", "flexibleHeight".
    void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace platform::ui
