#pragma once
// Objects of kind T that the bot tapped: once a task has been seen on one,
// it is not tapped again until a step more than 30 s of game time later.
// Objects of other kinds pass.

#include "devtools/bot/BotCasts.h"
#include "devtools/bot/BotPressedObjects.h"
#include "devtools/bot/IBotObjectFilter.h"
#include "level/tasks/manager/TaskManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Inject.h"
#include "platform/engine/host/Time.h"

#include <algorithm>

namespace devtools {

template <class T>
class TimeoutTypeFilter final : public IBotObjectFilter {
public:
    static constexpr float kTimeoutSeconds = 30.0f;

    using Interfaces = platform::di::Interfaces<IBotObjectFilter>;
    using Inject = platform::di::Inject<>;

    int GetPriority() override { return Priority; }
    void Filter(platform::di::DiContainer& level, std::vector<level::IInteractableTarget*>& candidates) override {
        auto* tasks = level.TryResolve<level::TaskManager>();
        const float now = platform::engine::Time::time();
        std::erase_if(candidates, [&](level::IInteractableTarget* candidate) {
            T* object = bot_casts::As<T>(candidate);
            if (object == nullptr) return false;
            auto* taskTarget = bot_casts::As<level::ITaskTarget>(candidate);
            const bool hasTask = tasks != nullptr && taskTarget != nullptr && tasks->GetTaskForTarget(*taskTarget) != nullptr;
            platform::engine::SceneObject* key = candidate->GetGameObject();
            if (hasTask) _pressed.Add(key, now);
            const float* since = _pressed.Find(key);
            if (since == nullptr || hasTask) {
                return !(candidate->IsInteractable() && candidate->IsAvailable() && !hasTask);
            }
            if (now - *since > kTimeoutSeconds) _pressed.Remove(key);
            return true;
        });
    }
    const BotPressedObjects& Pressed() const { return _pressed; }

    int Priority = 10000;

private:
    BotPressedObjects _pressed;
};

}  // namespace devtools
