#pragma once
// Answers a tap that created no task: an error hint over the target when it
// is a hint provider, and for most reasons a toast (FastMessageWindow) whose
// text key the failure names. Each error hint goes one second of game time
// later (longer while the game is paused), and only when the provider still
// shows that very spawn of it: a newer hint of the provider stays.
//
//   path blocked          ErrorNoPath                       "game.error.notpath"
//   too few free workers  ErrorNoResources + a worker row   "game.error.notfree<worker type>", none free only
//                         (ErrorNoFreeDinosaurs, no row, for hungry dinosaurs); nothing for a non-provider
//   too few workers       ErrorNoWorkers, or ErrorNoFreeWorkersDouble for two or more
//   too few resources     ErrorNoResources + a have/need row "game.error.notenoughresources_<resource type>"
//                         (no toast for an empty stack list)
//   all workers boosted                                     "game.error.allworkerboosted"
// Type names are the enumerations' names in lower case; ToastKeys lists every
// key the handler can build. On a level that runs the hint tutorial (the
// profile's flag, read once at construction) the toasts still show but no
// error hint does.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"

#include <string>
#include <vector>

namespace app {
class GamePauseManager;
}
namespace level {
class ITaskTarget;
class ResourceManager;
class WorkerManager;
struct TaskCreationFailedAllWorkerBoostedSignal;
struct TaskCreationFailedNotEnoughFreeWorkersSignal;
struct TaskCreationFailedNotEnoughResourcesSignal;
struct TaskCreationFailedNotEnoughWorkersSignal;
struct TaskCreationFailedPathBlockedSignal;
}  // namespace level
namespace platform::signals {
class SignalBus;
}
namespace save {
class ISaveManager;
}

namespace ui {

class IHintProvider;
class WindowManager;
class UIHint;
class UIHintManager;

class TaskCreationFailedHandler : public platform::di::IInitializable,
                                  public platform::di::IDisposable,
                                  public platform::di::ITickable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                platform::di::ITickable>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, UIHintManager&, level::ResourceManager*,
                                        app::GamePauseManager*, level::WorkerManager*, WindowManager*,
                                        save::ISaveManager*>;

    static constexpr float kHintSeconds = 1.0f;
    static constexpr const char* kNotPath = "game.error.notpath";
    static constexpr const char* kNotFree = "game.error.notfree";
    static constexpr const char* kNotEnoughResources = "game.error.notenoughresources_";
    static constexpr const char* kAllWorkerBoosted = "game.error.allworkerboosted";

    TaskCreationFailedHandler(platform::signals::SignalBus& signalBus, UIHintManager& hintManager,
                              level::ResourceManager* resourceManager, app::GamePauseManager* gamePauseManager,
                              level::WorkerManager* workerManager, WindowManager* windowManager,
                              save::ISaveManager* saveManager = nullptr);

    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    // Every toast key the handler can build.
    static std::vector<std::string> ToastKeys();

    std::size_t PendingHides() const { return _hides.size(); }

private:
    struct Hide {
        IHintProvider* Provider = nullptr;
        UIHint* Hint = nullptr;
        int SpawnId = 0;
        float Left = 0;
    };

    void OnTaskCreationFailedNotEnoughResources(const level::TaskCreationFailedNotEnoughResourcesSignal& signal);
    void OnTaskCreationFailedNotEnoughFreeWorkers(const level::TaskCreationFailedNotEnoughFreeWorkersSignal& signal);
    void OnTaskCreationFailedNotEnoughWorkers(const level::TaskCreationFailedNotEnoughWorkersSignal& signal);
    void OnTaskCreationFailedPathBlockedSignal(const level::TaskCreationFailedPathBlockedSignal& signal);
    void OnTaskCreationFailedAllWorkerBoostedSignal(const level::TaskCreationFailedAllWorkerBoostedSignal& signal);

    void StartHide(IHintProvider& provider, UIHint& hint);
    void Toast(const std::string& key);

    platform::signals::SignalBus& _signalBus;
    UIHintManager& _hintManager;
    level::ResourceManager* _resourceManager;
    app::GamePauseManager* _gamePauseManager;
    level::WorkerManager* _workerManager;
    WindowManager* _windowManager;
    bool _isHintTutorial = false;
    std::vector<Hide> _hides;
};

}  // namespace ui
