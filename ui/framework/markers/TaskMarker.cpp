/*
 * Moves a pooled marker onto a task's target and sets its colour and number from the task's status
 * and place in the order. Reinitialize does all of it and keeps nothing from the call, so it can
 * be repeated on a live marker whenever the order changes.
 */
#include "ui/framework/markers/TaskMarker.h"

#include "core/text/EnumInfo.h"
#include "level/interactables/providers/ITaskMarkerPositionProvider.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextRenderer.h"
#include "platform/engine/transform/Transform.h"
#include "ui/hud/bars/common/BarPlacement.h"

#include <string>

CORE_ENUM_MEMBERS(level::TaskManager::ETaskManagerMode, Normal, Multiclick)

namespace ui {

namespace {
// A part that is not assigned in the template is skipped, so a marker may lack any of its four
// parts.
template <class T>
void Show(const platform::engine::ObjectRef<T>& part, bool shown) {
    if (T* target = part.Get()) target->SetEnabled(shown);
}
void Write(const platform::engine::ObjectRef<platform::engine::TextRenderer>& label, const std::string& text) {
    if (auto* target = label.Get()) target->SetText(text);
}
}  // namespace

// The target's own marker point wins over its object's position. With a null target both tests
// fail, and the marker stays where it was.
void TaskMarker::Reinitialize(level::ITaskTarget* target, level::ETaskStatus status, int order) {
    if (auto* provider = dynamic_cast<level::ITaskMarkerPositionProvider*>(target)) {
        PlaceAtWorldPoint(*this, provider->GetTaskMarkerPosition());
    } else if (target != nullptr && target->GetGameObject() != nullptr) {
        PlaceAtWorldPoint(*this, target->GetGameObject()->transform().position());
    }
    if (_mode == level::TaskManager::ETaskManagerMode::Multiclick) {
        const bool pending = status == level::ETaskStatus::Pending;
        Show(Green, !pending);
        Show(NumberGreen, !pending);
        Show(Blue, pending);
        Show(Number, pending);
        // The order counts from zero and the label from one: order 0 shows "1". Both labels get
        // the text, though only one is shown.
        const std::string number = std::to_string(order + 1);
        Write(Number, number);
        Write(NumberGreen, number);
    } else {
        Show(Green, false);
        Show(Blue, true);
        Write(Number, "");
        Write(NumberGreen, "");
    }
}

void TaskMarker::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Blue", Blue);
    fields.Field("Green", Green);
    fields.Field("Number", Number);
    fields.Field("NumberGreen", NumberGreen);
    fields.Field("_mode", _mode);
}

}  // namespace ui
