#pragma once
// The hold hint: while the pointer rests on a map object (InputOverSignal)
// in unpaused Gameplay, the object's hint provider fills a Give hint, unless
// the object is a worker, takes no input, shows no light, has a task
// already, has nothing to show, or shows another hint (a need-food sign,
// whatever its direction flags, gives way). One hold hint at a time; it goes
// when the pointer leaves (InputOutSignal), when a task is created for the
// object or its task finishes, and when the object is removed. A failed tap
// on the object leaves the hint to the failed-tap handler, whose error hint
// takes its place. On a level that runs the hint tutorial (the profile's
// flag, read once at construction) no hold hint shows.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"

namespace app {
class GamePauseManager;
class IGameStateSource;
struct InputOutSignal;
struct InputOverSignal;
}  // namespace app
namespace level {
class ITaskTarget;
class TaskManager;
struct InteractableDestroyedSignal;
struct TaskCreatedSignal;
struct TaskCreationFailedNotEnoughFreeWorkersSignal;
struct TaskCreationFailedNotEnoughResourcesSignal;
struct TaskCreationFailedNotEnoughWorkersSignal;
struct TaskCreationFailedPathBlockedSignal;
struct TaskStatusChangedSignal;
}  // namespace level
namespace platform::engine {
class SceneObject;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace ui {

class UIHint;
class UIHintManager;

class InputOverHintHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<UIHintManager&, level::TaskManager*, platform::signals::SignalBus&,
                                        app::IGameStateSource*, app::GamePauseManager*, save::ISaveManager*>;

    InputOverHintHandler(UIHintManager& hintManager, level::TaskManager* taskManager,
                         platform::signals::SignalBus& signalBus, app::IGameStateSource* gameManager,
                         app::GamePauseManager* gamePauseManager, save::ISaveManager* saveManager = nullptr);

    void Initialize() override;
    void Dispose() override;

    UIHint* CurrentHint() const { return _currentHint; }

private:
    void OnInputOver(const app::InputOverSignal& signal);
    void OnInputOut(const app::InputOutSignal& signal);
    void OnObjectDestroyed(const level::InteractableDestroyedSignal& signal);
    void OnTaskStatusChanged(const level::TaskStatusChangedSignal& signal);
    void OnTaskCreated(const level::TaskCreatedSignal& signal);
    void OnTaskCreationFailedNotEnoughResources(const level::TaskCreationFailedNotEnoughResourcesSignal& signal);
    void OnTaskCreationFailedNotEnoughFreeWorkersSignal(const level::TaskCreationFailedNotEnoughFreeWorkersSignal& s);
    void OnTaskCreationFailedNotEnoughWorkersSignal(const level::TaskCreationFailedNotEnoughWorkersSignal& signal);
    void OnTaskCreationFailedPathBlockedSignal(const level::TaskCreationFailedPathBlockedSignal& signal);

    void Hide();
    bool IsCurrent(const platform::engine::SceneObject* object) const;
    void LetFailureTakeOver(level::ITaskTarget* target);

    app::IGameStateSource* _gameManager;
    app::GamePauseManager* _gamePauseManager;
    UIHintManager& _hintManager;
    platform::signals::SignalBus& _signalBus;
    level::TaskManager* _taskManager;
    platform::engine::ObjectRef<platform::engine::SceneObject> _currentGameObject;
    UIHint* _currentHint = nullptr;
    int _currentSpawnId = 0;
    bool _isHintTutorial = false;
};

}  // namespace ui
