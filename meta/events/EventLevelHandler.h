#pragma once
// The level scene's part of the live events: while a collect-item event
// runs it picks map objects that drop an event item when cleared, counts the
// items the player taps and hands the count to the event manager when a won
// level is left; on a seasonal story level it places one piece of evidence.
//
// Protocol (main thread; one per level scene, bound by the level's booster
// installer with its two item templates):
// - Initialize takes the manager's current events and follows the game
//   state. Leaving LevelLoading starts the collection once, for the first
//   running collect-item event (or the evidence on a seasonal level);
//   leaving Victory hands the count over. A lost or left level never reaches
//   that step, so its items are lost.
// - A chosen object cleared during Gameplay drops its item along a found
//   path from the workers' home, then leaves the list (at most one drop).
// - Dispose forgets the chosen objects and the subscriptions.

#include "meta/events/EvidenceCharacterPair.h"
#include "meta/events/IEvent.h"
#include "meta/rewards/IEventLevelHandler.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/signals/SubscriptionToken.h"

#include <memory>
#include <string>
#include <vector>

namespace app {
class IGameStateSource;
struct GameStateChangedSignal;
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
namespace save {
class ISaveManager;
}
namespace ui {
class IUIIconLocator;
}
namespace level {
class BuildingManager;
class GoalManager;
class IGoal;
class IPathGraph;
class InteractableManager;
class StateController;
class WayPoint;
}  // namespace level

namespace meta {

class EventManager;
class IEnergyManager;

class EventLevelHandler final : public IEventLevelHandler,
                                public platform::di::IInitializable,
                                public platform::di::IDisposable {
public:
    static constexpr float kFractionEpsilon = 0.0001f;
    static constexpr float kFlightSeconds = 0.3f;

    using Interfaces = platform::di::Interfaces<IEventLevelHandler, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<
        EventManager&, platform::di::Id<"EventItemTemplate", const platform::engine::Template*>,
        platform::di::Id<"EvidenceTemplate", const platform::engine::Template*>, IEnergyManager&,
        platform::signals::SignalBus&, level::InteractableManager&, platform::di::DiContainer&, level::BuildingManager*,
        platform::di::Id<"EvidanceCharacterPairs", const EvidenceCharacterPairs*>, ui::IUIIconLocator*,
        save::ISaveManager&, app::IGameStateSource&, level::IPathGraph&, level::GoalManager*>;
    EventLevelHandler(EventManager& eventManager, const platform::engine::Template* collectItemPrefab,
                      const platform::engine::Template* evidencePrefab, IEnergyManager& energyManager,
                      platform::signals::SignalBus& signalBus, level::InteractableManager& interactables,
                      platform::di::DiContainer& container, level::BuildingManager* buildings,
                      const EvidenceCharacterPairs* evidencePairs, ui::IUIIconLocator* iconLocator,
                      save::ISaveManager& saveManager, app::IGameStateSource& gameManager,
                      level::IPathGraph& pathGraph, level::GoalManager* goals);
    ~EventLevelHandler() override;

    void Initialize() override;
    void Dispose() override;

    bool isInitialized() const override { return _isInitialized; }
    int collectCount() const override { return _collectCount; }
    bool IsInitialized() const { return _isInitialized; }
    int GetCount() const { return _collectCount; }
    EItemType GetItemType() const override;

    // The candidates of the level: flagged objects on the goals' paths home,
    // or every flagged object when those give none.
    std::vector<level::StateController*> CollectCandidates();
    std::vector<level::StateController*> CollectCandidates(const std::vector<level::IGoal*>& goals);
    // How many items the player's lives are worth (p's fraction is a chance).
    static int ItemCount(float probability, float draw);
    // The objects still to drop, in pick order.
    std::vector<level::StateController*> EventTargets() const;
    // One drop from the object: the path from the workers' home, the item, its sequences and flight.
    void DropItem(level::StateController& controller, bool evidence);

private:
    using Ref = platform::engine::ObjectRef<level::StateController>;

    void OnStateChanged(const app::GameStateChangedSignal& signal);
    void StartCollection(const IEvent& event);
    void StartEvidence(const IEvent& event);
    void Subscribe();
    void OnInteractableGone(level::StateController* controller);
    level::WayPoint* HomeWayPoint(level::StateController& controller) const;

    EventManager& _eventManager;
    const platform::engine::Template* _collectItemPrefab;
    const platform::engine::Template* _evidencePrefab;
    IEnergyManager& _energyManager;
    platform::signals::SignalBus& _signalBus;
    level::InteractableManager& _interactables;
    platform::di::DiContainer& _container;
    level::BuildingManager* _buildings;
    const EvidenceCharacterPairs* _evidencePairs;
    ui::IUIIconLocator* _iconLocator;
    save::ISaveManager& _saveManager;
    app::IGameStateSource& _gameManager;
    level::IPathGraph& _pathGraph;
    level::GoalManager* _goals;

    int _collectCount = 0;
    std::shared_ptr<const std::vector<std::shared_ptr<IEvent>>> _currentEvents;
    std::vector<Ref> _eventTargetsList;
    bool _isInitialized = false;
    bool _dropsSubscribed = false;
    std::string _spriteForCurrentEvent;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<platform::signals::SubscriptionToken> _stateTokens;
    std::vector<platform::signals::SubscriptionToken> _dropTokens;
};

}  // namespace meta
