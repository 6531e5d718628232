/*
 * Shows a fill and a count over a state and lets the player call off the work there by clicking.
 * Reinitialize places the bar and connects its button, a click runs Cancel, and Despawned
 * disconnects it again.
 */
#include "ui/hud/bars/workers/DroppableBar.h"

#include "level/interactables/providers/IWorkerHandlerProvider.h"
#include "level/interactables/states/base/BaseState.h"
#include "level/workers/worker/IWorker.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "ui/hud/bars/common/BarPlacement.h"

#include <string>

namespace ui {

void DroppableBar::Reinitialize(level::BaseState* state) {
    if (state != nullptr) PlaceAtWorldPoint(*this, state->GetRoundProgressBarPosition());
    SetFillAmount(0.0f);
    // Drops the previous use's handler even when no button is set, so a reused bar cannot cancel
    // work on its former state.
    _click.Reset();
    if (auto* button = Button.Get()) {
        // The handler holds a weak reference because the state can be destroyed before the bar is
        // returned; a click then does nothing.
        platform::engine::ObjectRef<level::BaseState> weak(state);
        _click = button->onClick().Add([this, weak] {
            if (level::BaseState* alive = weak.Get()) Cancel(alive);
        });
    }
}

void DroppableBar::Despawned() { _click.Reset(); }

void DroppableBar::Cancel(level::BaseState* state) {
    // A state that provides no worker handler ends here, as does one whose handler has no worker
    // at the moment.
    auto* handler = dynamic_cast<level::IWorkerHandlerProvider*>(state);
    if (handler == nullptr) return;
    level::IWorker* worker = handler->GetWorker();
    if (worker == nullptr) return;
    // Read before the task is cancelled, so the target does not depend on what cancelling changes.
    const platform::engine::Vector3 spawn = handler->GetWorkerSpawnPosition();
    worker->CancelTask();
    worker->GoToSpawnPoint(spawn);
}

void DroppableBar::SetFillAmount(float amount) {
    if (auto* image = Fill.Get()) image->SetFillAmount(amount);
}

float DroppableBar::FillAmount() const {
    const auto* image = Fill.Get();
    return image != nullptr ? image->fillAmount() : 0.0f;
}

void DroppableBar::SetCount(int count) {
    if (auto* text = Count.Get()) text->SetText(std::to_string(count));
}

void DroppableBar::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Fill", Fill);
    fields.Field("Count", Count);
    fields.Field("Button", Button);
}

}  // namespace ui
