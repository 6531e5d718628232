#pragma once
// The production van's companion on the sub-levels below the main one: a
// component on the workers' home that, while the production-van booster is
// applied and a lower sub-level is shown, produces on the same timer with a
// round bar over the building's state and drops the same kind of taps at the
// building. A new cycle starts once every drop was collected.
//
// Protocol: Construct takes the building's controller from its own object,
// the production time (FloatParam0 of _superVanBalance) and subscribes to
// InteractableDestroyedSignal; Dispose (also on destruction) unsubscribes.
// VanTick runs once per frame from the host's tick phase, whether the
// building is shown or not (the building's own object is switched off on the
// lower sub-levels), while the level is in unpaused Gameplay, as the bar
// counts.

#include "level/interactables/states/supervan/SuperVanDelivery.h"
#include "level/tasks/settings/BalanceSettings.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/CallbackList.h"

#include <memory>
#include <vector>

namespace app {
class GamePauseManager;
class IGameStateSource;
}  // namespace app
namespace meta {
class BoosterSceneHandler;
}
namespace platform::di {
class DiContainer;
}
namespace platform::engine {
class Template;
}
namespace platform::signals {
class SignalBus;
}

namespace level {

class ResourceTap;
class StateController;
class SubLevelManager;
struct InteractableDestroyedSignal;

class SuperVanSublevelHandler : public platform::engine::Behaviour {
public:
    using ResourcesSettings = SuperVanResourcesSettings;

    void Construct(platform::signals::SignalBus& signalBus, meta::BoosterSceneHandler* boosterSceneHandler,
                   SubLevelManager* subLevelManager, platform::di::DiContainer& diContainer,
                   platform::engine::Template* tapResourcePrefab, app::IGameStateSource* gameManager,
                   app::GamePauseManager* gamePauseManager);

    // Designer.
    std::shared_ptr<const BalanceSettings> _superVanBalance;
    std::vector<ResourcesSettings> _resources;

    void DescribeFields(platform::engine::FieldVisitor& fields) override;

    void VanTick();
    void SpawnResources();
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);
    void Dispose();

    bool IsProducing() const { return _producing; }
    float GetCurrentTimeout() const { return _currentTimeout; }
    std::size_t SpawnedCount() const { return _spawnedResources.size(); }

protected:
    void OnDestroy() override;

private:
    bool IsActive() const;
    bool IsPlaying() const;

    platform::signals::SignalBus* _signalBus = nullptr;
    meta::BoosterSceneHandler* _boosterSceneHandler = nullptr;
    SubLevelManager* _subLevelManager = nullptr;
    platform::di::DiContainer* _diContainer = nullptr;
    platform::engine::Template* _tapResourcePrefab = nullptr;
    app::IGameStateSource* _gameManager = nullptr;
    app::GamePauseManager* _gamePauseManager = nullptr;
    StateController* _stateController = nullptr;
    float _productionTime = 0;
    float _currentTimeout = 0;
    bool _producing = false;
    std::vector<platform::engine::ObjectRef<ResourceTap>> _spawnedResources;
    int _currentResource = 0;
    bool _subscribed = false;
    bool _reportedNoTemplate = false;
    // The host's tick-phase handler running VanTick.
    platform::engine::CallbackToken _tick;
};

}  // namespace level
