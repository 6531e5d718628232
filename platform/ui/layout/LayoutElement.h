#pragma once
// What a layout group or size fitter takes as an object's sizes, in layout
// units: min, preferred and flexible (a share of the room left over) per
// axis; a negative value leaves that one to the object's own layout group
// (or 0). ignoreLayout takes the object out of its parent group.

#include "platform/engine/objects/Behaviour.h"
#include "platform/ui/layout/LayoutValueCounter.h"

namespace platform::ui {

// A value layout reads, used as a plain field: it reads as its T, and
// assigning another value advances LayoutValueCounter, so layout's check
// notices it without reading every element each frame.
template <class T>
class LayoutValue {
public:
    LayoutValue(T value) : _value(value) {}  // NOLINT: a field initialised from its value
    LayoutValue(const LayoutValue&) = default;
    LayoutValue& operator=(const LayoutValue& other) { return *this = other._value; }
    LayoutValue& operator=(T value) {
        if (!(value == _value)) LayoutValueCounter::Advance();
        _value = value;
        return *this;
    }
    operator T() const { return _value; }  // NOLINT: reads as the value

private:
    T _value;
};

class LayoutElement : public engine::Behaviour {
public:
    LayoutValue<bool> ignoreLayout = false;
    LayoutValue<float> minWidth = -1.0f;
    LayoutValue<float> minHeight = -1.0f;
    LayoutValue<float> preferredWidth = -1.0f;
    LayoutValue<float> preferredHeight = -1.0f;
    LayoutValue<float> flexibleWidth = -1.0f;
    LayoutValue<float> flexibleHeight = -1.0f;

    // "ignoreLayout", "minWidth", "minHeight", "preferredWidth",
    // "preferredHeight", "flexibleWidth", "flexibleHeight".
    void ReadFields(const nlohmann::json& fields) override;
};

}  // namespace platform::ui
