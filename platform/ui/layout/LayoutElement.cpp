#include "platform/ui/layout/LayoutElement.h"

#include "platform/engine/scene/SceneJson.h"

namespace platform::ui {

void LayoutElement::ReadFields(const nlohmann::json& fields) {
    engine::ReadField(fields, "ignoreLayout", ignoreLayout);
    engine::ReadField(fields, "minWidth", minWidth);
    engine::ReadField(fields, "minHeight", minHeight);
    engine::ReadField(fields, "preferredWidth", preferredWidth);
    engine::ReadField(fields, "preferredHeight", preferredHeight);
    engine::ReadField(fields, "flexibleWidth", flexibleWidth);
    engine::ReadField(fields, "flexibleHeight", flexibleHeight);
}

}  // namespace platform::ui
