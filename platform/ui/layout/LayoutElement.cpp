/*
 * Reads an element's layout sizes and its ignoreLayout flag from scene fields, passing each
 * through one helper.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/engine/scene/SceneJson.h"

#include <string_view>

namespace platform::ui {

namespace {

template <class T>
void ReadLayoutValue(const nlohmann::json& fields, std::string_view name, LayoutValue<T>& field) {
    // Starts from the current value and assigns through LayoutValue, so the counter that layout
    // watches advances only when the field really changes.
    T value = field;
    if (engine::ReadField(fields, name, value)) field = value;
}

}  // namespace

void LayoutElement::ReadFields(const nlohmann::json& fields) {
    ReadLayoutValue(fields, "ignoreLayout", ignoreLayout);
    ReadLayoutValue(fields, "minWidth", minWidth);
    ReadLayoutValue(fields, "minHeight", minHeight);
    ReadLayoutValue(fields, "preferredWidth", preferredWidth);
    ReadLayoutValue(fields, "preferredHeight", preferredHeight);
    ReadLayoutValue(fields, "flexibleWidth", flexibleWidth);
    ReadLayoutValue(fields, "flexibleHeight", flexibleHeight);
}

}  // namespace platform::ui
