#pragma once
// The cancel button over a held target. Reinitialize (target) puts it at the
// target's cancel anchor (its object's position when the target gives none)
// and adds its one click action; OnDespawned drops it. A tap, unless the
// level's tutorial window shows, lifts the task's ignore-cancel mark and
// asks the task manager to cancel the target's task without the re-tap time
// check: a cancel that succeeds is reported (TaskCancelled with the current
// level), a refused one puts the mark back and reports nothing.

#include "platform/di/ComponentMemoryPool.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

namespace analytics {
class AnalyticsGlobalContext;
class IGameAnalyticsGroup;
}  // namespace analytics
namespace level {
class ITaskTarget;
class TaskManager;
}  // namespace level
namespace platform::ui {
class Button;
}
namespace save {
class ISaveManager;
}

namespace ui {

class GameWindowManager;
class WindowManager;

class CancelButton : public platform::engine::Behaviour {
public:
    class Pool : public platform::di::ComponentMemoryPool<CancelButton, level::ITaskTarget*> {
    protected:
        void OnDespawned(CancelButton* button) override {
            ComponentMemoryPool::OnDespawned(button);
            button->OnDespawned();
        }
    };

    platform::engine::ObjectRef<platform::ui::Button> Button;

    void Construct(save::ISaveManager* saveManager, analytics::IGameAnalyticsGroup* gameAnalytics,
                   analytics::AnalyticsGlobalContext* analyticsGlobalContext,
                   GameWindowManager* windowManager,
                   level::TaskManager* taskManager);
    void Reinitialize(level::ITaskTarget* target);
    void OnDespawned();
    // What a click does.
    void Cancel();

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

private:
    analytics::IGameAnalyticsGroup* _gameAnalytics = nullptr;
    save::ISaveManager* _saveManager = nullptr;
    level::TaskManager* _taskManager = nullptr;
    analytics::AnalyticsGlobalContext* _analyticsGlobalContext = nullptr;
    WindowManager* _windowManager = nullptr;
    platform::engine::ObjectRef<level::ITaskTarget> _target;
    platform::engine::CallbackToken _click;
};

}  // namespace ui
