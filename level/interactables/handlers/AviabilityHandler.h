#pragma once
// An interactable's cached availability: path (a worker of its type can walk
// between its home and the object), resources (the stock covers the current
// state's cost), light and frozen (true: not frozen). IsAvailable needs all
// four; the announced availability (AviabilityChangedSignal) is path,
// resources and light only.
//
// Protocol: one per interactable, made with its sub-container. Initialize
// subscribes (path graph, stock, game state, ice, own state, own light) and,
// when the game is already in PreGameplay or Gameplay (an object made during
// play), recomputes path and resources;
// otherwise the first recomputations come with BoosterApplying and
// PreGameplay. Until then path and resources read false, light true. A
// recomputation stores its flag before it fires its signal on the object's
// bus; an unchanged result fires nothing. Dispose unsubscribes.
//
// A level without a task system takes every object as reachable and paid
// for; one without a light system as lit.

#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"
#include "level/interactables/handlers/HandlerSubscriptions.h"

namespace app {
class IGameStateSource;
}
namespace fx {
class LightSystem;
}
namespace platform::signals {
class SignalBus;
}
namespace save {
enum class GameState : int;
}

namespace level {

class IPathController;
class IPathGraph;
class ITaskTarget;
class ResourceManager;
class StateController;
class TaskManager;
class WayPoint;

class AviabilityHandler : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<platform::di::Lazy<IPathController>, platform::di::Lazy<ITaskTarget>,
                                        app::IGameStateSource&, TaskManager*, platform::signals::SignalBus&,
                                        fx::LightSystem*, IPathGraph*, ResourceManager*>;
    AviabilityHandler(platform::di::Lazy<IPathController> pathController, platform::di::Lazy<ITaskTarget> taskTarget,
                      app::IGameStateSource& gameManager, TaskManager* taskManager,
                      platform::signals::SignalBus& signalBus, fx::LightSystem* lightSystem, IPathGraph* pathGraph,
                      ResourceManager* resourceManager);

    void Initialize() override;
    void Dispose() override;

    bool IsAvailable() const { return _isResourcesAvailable && _isPathAvailable && _isFrozenAvailable && _isLightAvailable; }
    bool IsPathAvailable() const { return _isPathAvailable; }
    bool IsResourcesAvailable() const { return _isResourcesAvailable; }
    bool IsLightAvailable() const { return _isLightAvailable; }
    // True while not frozen.
    bool IsFrozenAvailable() const { return _isFrozenAvailable; }

    void SetCheckPathOnWayPoint(bool flag) { _isCheckPathOnWayPoint = flag; }
    void RecalculatePathAviability() { OnPathChanged(); }
    void UpdateAviability();

    void OnPathChanged();
    void OnResourceChanged();

private:
    void OnGameStateChanged(save::GameState newState);
    void OnFrozenStateCanged(WayPoint* point, bool flag);
    void OnLightChanged(bool signalState);
    void InitializeLight();
    bool CheckPath();
    bool CheckResources();

    platform::di::Lazy<IPathController> _pathController;
    platform::di::Lazy<ITaskTarget> _taskTarget;
    app::IGameStateSource& _gameManager;
    TaskManager* _taskManager;
    platform::signals::SignalBus& _signalBus;
    fx::LightSystem* _lightSystem;
    IPathGraph* _pathGraph;
    ResourceManager* _resourceManager;
    // The target as the controller that reads its cost in place; nullptr
    // until looked up once, and for any other kind of target.
    StateController* _costReader = nullptr;
    bool _costReaderLooked = false;
    HandlerSubscriptions _subscriptions;

    bool _isAvailable = false;
    bool _isPathAvailable = false;
    bool _isLightAvailable = true;
    bool _isFrozenAvailable = true;
    bool _isResourcesAvailable = false;
    bool _isCheckPathOnWayPoint = false;
};

}  // namespace level
