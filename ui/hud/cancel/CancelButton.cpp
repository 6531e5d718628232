/*
 * Lets the player give up a target's task through a pooled button. Construct supplies the
 * services, Reinitialize ties the button to one target and registers the click, and the click
 * leads to Cancel, which goes through the task manager. OnDespawned undoes the tie, so a button
 * waiting in the pool neither reacts to clicks nor remembers its last target.
 */
#include "ui/hud/cancel/CancelButton.h"

#include "analytics/AnalyticsGlobalContext.h"
#include "analytics/IGameAnalyticsGroup.h"
#include "level/interactables/providers/ITaskMarkerPositionProvider.h"
#include "level/tasks/manager/TaskManager.h"
#include "level/tasks/tasks/ITaskTarget.h"
#include "level/tasks/tasks/Task.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/transform/Transform.h"
#include "platform/ui/controls/Button.h"
#include "ui/hud/bars/common/BarPlacement.h"
#include "ui/windows/base/BaseWindow.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/base/ITutorialWindow.h"

namespace ui {

void CancelButton::Construct(save::ISaveManager* saveManager, analytics::IGameAnalyticsGroup* gameAnalytics,
                             analytics::AnalyticsGlobalContext* analyticsGlobalContext,
                             GameWindowManager* windowManager,
                             level::TaskManager* taskManager) {
    _saveManager = saveManager;
    _gameAnalytics = gameAnalytics;
    _analyticsGlobalContext = analyticsGlobalContext;
    _windowManager = windowManager;
    _taskManager = taskManager;
}

void CancelButton::Reinitialize(level::ITaskTarget* target) {
    _target = target;
    // A null target fails this cast and the check below, so the button then simply keeps its
    // position.
    if (auto* provider = dynamic_cast<level::ITaskMarkerPositionProvider*>(target)) {
        PlaceAtWorldPoint(*this, provider->GetCancelButtonPosition());
    } else if (target != nullptr && target->GetGameObject() != nullptr) {
        PlaceAtWorldPoint(*this, target->GetGameObject()->transform().position());
    }
    // Drops the earlier click action first: with two registered, one tap would run Cancel twice.
    _click.Reset();
    if (auto* button = Button.Get()) {
        // The callback holds an object reference instead of a bare this, so a click after the
        // button is destroyed finds null and does nothing.
        platform::engine::ObjectRef<CancelButton> self(this);
        _click = button->onClick().Add([self] {
            if (CancelButton* alive = self.Get()) alive->Cancel();
        });
    }
}

void CancelButton::OnDespawned() {
    gameObject().SetActive(false);
    _click.Reset();
    _target.Reset();
}

void CancelButton::Cancel() {
    if (_windowManager != nullptr && ITutorialWindow::IsShowingIn(*_windowManager)) return;
    level::ITaskTarget* target = _target.Get();
    if (target == nullptr || _taskManager == nullptr) return;
    // The shared pointer keeps the task alive through the cancel attempt, so its mark can still be
    // restored afterwards.
    std::shared_ptr<level::Task> task = _taskManager->GetTaskForTarget(*target);
    const bool ignoredCancel = task != nullptr && task->IsIgnoreCancel();
    // The mark is lifted before the attempt because this tap is an explicit request; the old value
    // is kept in case the attempt is refused.
    if (task != nullptr) task->SetIgnoreCancel(false);
    if (!_taskManager->TryCancelTask(*target, false)) {
        // Without this a refused tap would leave the task open to cancels it was set to ignore.
        if (task != nullptr) task->SetIgnoreCancel(ignoredCancel);
        return;
    }
    if (_gameAnalytics != nullptr) {
        // Level 0 is reported when there is no analytics context.
        _gameAnalytics->TaskCancelled(_analyticsGlobalContext != nullptr ? _analyticsGlobalContext->GetCurrentLevel()
                                                                         : 0);
    }
}

void CancelButton::DescribeFields(platform::engine::FieldVisitor& fields) {
    Behaviour::DescribeFields(fields);
    fields.Field("Button", Button);
}

}  // namespace ui
