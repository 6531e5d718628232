/*
 * Picks interactables of the level to carry event items, drops an item when such an interactable
 * goes away, and counts what is collected. Initialize listens to game state changes: leaving
 * LevelLoading starts a collection or an evidence search by level type, which fills
 * _eventTargetsList and subscribes to the destroyed and deattached signals. During gameplay these
 * signals lead through OnInteractableGone to DropItem, whose item callback raises _collectCount.
 * Leaving Victory passes that count to the save storage and the event manager. Callbacks that may
 * outlive the handler hold a weak copy of _alive.
 */
#include "meta/events/EventLevelHandler.h"

#include "level/workers/buildings/IWorkerProviderBuilding.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "app/flow/GameSignals.h"
#include "app/flow/IGameStateSource.h"
#include "level/interactables/controller/StateController.h"
#include "level/interactables/kinds/droppable/EventItemTap.h"
#include "level/interactables/kinds/droppable/ResourceTap.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/tasks/goals/IGoal.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "level/workers/paths/WayPoint.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/events/EventManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/scene/Template.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/signals/SignalBus.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Shortcuts.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/framework/locators/IUIIconLocator.h"

#include <algorithm>
#include <cmath>

namespace meta {

namespace {

using platform::engine::Vector3;

// Null for a target of another class as well as for a null target; Flagged and OnInteractableGone
// accept that null.
level::StateController* AsController(level::IInteractableTarget* target) {
    return dynamic_cast<level::StateController*>(target);
}

bool Flagged(const level::StateController* controller) {
    return controller != nullptr && controller->IsItemEventTargetObject;
}

// The item's pulse once, then its highlight for as long as it lives.
void StartItemSequences(level::ResourceTap& tap, platform::tween::TweenRef& pulse,
                        platform::tween::TweenRef& highlight) {
    platform::engine::SceneObject& object = tap.gameObject();
    // Finishes tweens still running on the object before the new ones start, so that two do not
    // work on its scale at once.
    platform::tween::Complete(platform::tween::TweenTarget(&object));
    platform::engine::Transform& shape = object.transform();
    // Six steps of half a second, three seconds in all: wait, grow to 1.2, wait, shrink to 0.8,
    // wait, return to normal size.
    pulse = platform::tween::Tween::Sequence()
                .AppendInterval(0.5f)
                .Append(platform::tween::DOScale(shape, 1.2f, 0.5f))
                .AppendInterval(0.5f)
                .Append(platform::tween::DOScale(shape, 0.8f, 0.5f))
                .AppendInterval(0.5f)
                .Append(platform::tween::DOScale(shape, 1.0f, 0.5f))
                .SetTarget(&object);
    // The highlight loop has no end of its own, so its callback holds a reference that turns null
    // with the tap, not a raw pointer.
    platform::engine::ObjectRef<level::ResourceTap> ref = &tap;
    // Two half-second waits around the callback make one highlight per second.
    highlight = platform::tween::Tween::Sequence()
                    .AppendInterval(0.5f)
                    .AppendCallback([ref] {
                        if (level::ResourceTap* alive = ref.Get()) alive->NotifyHighlightEntity();
                    })
                    .AppendInterval(0.5f)
                    .SetLoops(-1)
                    .SetTarget(&object);
}

}  // namespace

// The pointer parameters may be null and are tested where they are used. Without buildings no path
// is searched and nothing drops; without goals the candidates come from the whole level; without
// evidence pairs no evidence is placed; without an icon locator collect items keep the icon of
// their prefab.
EventLevelHandler::EventLevelHandler(EventManager& eventManager, const platform::engine::Template* collectItemPrefab,
                                     const platform::engine::Template* evidencePrefab, IEnergyManager& energyManager,
                                     platform::signals::SignalBus& signalBus, level::InteractableManager& interactables,
                                     platform::di::DiContainer& container, level::BuildingManager* buildings,
                                     const EvidenceCharacterPairs* evidencePairs, ui::IUIIconLocator* iconLocator,
                                     save::ISaveManager& saveManager, app::IGameStateSource& gameManager,
                                     level::IPathGraph& pathGraph, level::GoalManager* goals)
    : _eventManager(eventManager),
      _collectItemPrefab(collectItemPrefab),
      _evidencePrefab(evidencePrefab),
      _energyManager(energyManager),
      _signalBus(signalBus),
      _interactables(interactables),
      _container(container),
      _buildings(buildings),
      _evidencePairs(evidencePairs),
      _iconLocator(iconLocator),
      _saveManager(saveManager),
      _gameManager(gameManager),
      _pathGraph(pathGraph),
      _goals(goals) {}

// The weak copies held by callbacks expire when this member is destroyed, and that expiry is what
// the callbacks test.
EventLevelHandler::~EventLevelHandler() { *_alive = false; }

void EventLevelHandler::Initialize() {
    _stateTokens.push_back(_signalBus.Subscribe<app::GameStateChangedSignalPtr>(
        [this](const app::GameStateChangedSignalPtr& s) {
            // The signal travels as a pointer and may be empty.
            if (s) OnStateChanged(*s);
        }));
    _currentEvents = _eventManager.GetCurrentEvents();
}

// The handlers capture this, so their tokens must be dropped before the handler goes.
// _dropsSubscribed is cleared along with its tokens; otherwise a later Subscribe would return
// without registering anything.
void EventLevelHandler::Dispose() {
    _isInitialized = false;
    _stateTokens.clear();
    _dropTokens.clear();
    _dropsSubscribed = false;
    _eventTargetsList.clear();
}

// The first active collect event decides; Key is the answer when there is none.
EItemType EventLevelHandler::GetItemType() const {
    if (_currentEvents) {
        for (const auto& event : *_currentEvents) {
            if (event == nullptr || event->GetEventState() != EEventState::Active) continue;
            if (const auto* collect = dynamic_cast<const IEventCollectItemOnLevel*>(event.get())) {
                return collect->GetItemType();
            }
        }
    }
    return EItemType::Key;
}

// Targets destroyed since they were chosen are left out, so the result can be shorter than the
// stored list.
std::vector<level::StateController*> EventLevelHandler::EventTargets() const {
    std::vector<level::StateController*> targets;
    for (const Ref& ref : _eventTargetsList) {
        if (level::StateController* controller = ref.Get()) targets.push_back(controller);
    }
    return targets;
}

int EventLevelHandler::ItemCount(float probability, float draw) {
    // Written as a negation so that NaN also ends here, before the conversion to int.
    if (!(probability > 0.0f)) return 0;
    const float whole = std::floor(probability);
    int count = static_cast<int>(whole);
    const float fraction = probability - whole;
    // The epsilon keeps a rounding remainder from counting as a real chance.
    if (fraction > kFractionEpsilon && draw <= fraction) ++count;
    return count;
}

// Reacts to the state being left, not to the one entered. Without a profile the level counts as an
// ordinary one.
void EventLevelHandler::OnStateChanged(const app::GameStateChangedSignal& signal) {
    if (!_currentEvents) return;
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    const save::ELevelType levelType = profile != nullptr ? profile->GetTypeLevel() : save::ELevelType::Current;
    for (const auto& event : *_currentEvents) {
        if (event == nullptr) continue;
        const bool active = event->GetEventState() == EEventState::Active;
        if (signal.OldGameState == save::GameState::LevelLoading) {
            // Five-streak and story levels carry no collect items. An event that is not active
            // ends in the log branch.
            if (levelType != save::ELevelType::Strike5 && levelType != save::ELevelType::Halloween && active) {
                if (dynamic_cast<const IEventCollectItemOnLevel*>(event.get()) != nullptr) StartCollection(*event);
            } else if (levelType == save::ELevelType::Halloween && active) {
                if (dynamic_cast<const IEventHalloween*>(event.get()) != nullptr) StartEvidence(*event);
            } else {
                platform::log::Debug::Log("EventLevelHandler: Current event no found! Ignore.");
            }
        } else if (signal.OldGameState == save::GameState::Victory && active &&
                   levelType != save::ELevelType::Strike5 &&
                   dynamic_cast<const IEventCollectItemOnLevel*>(event.get()) != nullptr) {
            // The count goes to the storage first, then to the event. Each active collect event in
            // the list is credited with the same full count.
            if (save::ISaveStorage* storage = _saveManager.GetActiveStorage()) storage->SetCollectEventItem(_collectCount);
            _eventManager.CollectItems(event->GetId(), _collectCount);
        }
    }
}

// Without a goal manager the list is empty, which leads straight to the level-wide fallback.
std::vector<level::StateController*> EventLevelHandler::CollectCandidates() {
    static const std::vector<level::IGoal*> kNoGoals;
    return CollectCandidates(_goals != nullptr ? _goals->GetAllGoals() : kNoGoals);
}

// Prefers flagged objects standing on the way between a goal's target and its worker building, so
// that items lie where the player has to clear a path anyway. If no goal yields one, any flagged
// object of the level will do.
std::vector<level::StateController*> EventLevelHandler::CollectCandidates(const std::vector<level::IGoal*>& goals) {
    std::vector<level::StateController*> candidates;
    {
        for (level::IGoal* goal : goals) {
            if (goal == nullptr) continue;
            for (level::IGoalTarget* target : goal->GetGoalTargets()) {
                auto* controller = dynamic_cast<level::StateController*>(target);
                if (controller == nullptr) continue;
                level::IWorkerProviderBuilding* home =
                    _buildings != nullptr
                        ? _buildings->GetBuildingForWorkerType(level::EWorkerType::Worker, controller->GetSubLevelType())
                        : nullptr;
                auto* homeController = dynamic_cast<level::StateController*>(home);
                // A path needs a way point at both ends; a target lacking one is passed over and
                // the other targets still count.
                if (homeController == nullptr || homeController->GetWayPoint() == nullptr ||
                    controller->GetWayPoint() == nullptr) {
                    continue;
                }
                const level::PathPtr path = _pathGraph.SearchPath(controller->GetWayPoint(), homeController->GetWayPoint());
                if (path == nullptr) continue;
                for (level::WayPoint* point : path->WayPoints) {
                    if (point == nullptr) continue;
                    for (const level::WayPoint::ObjectHandle& handle : point->ConnectedGameObjects) {
                        // The handle may refer to an object that no longer exists.
                        platform::engine::SceneObject* object = handle.Get();
                        auto* standing = object != nullptr ? object->GetComponent<level::StateController>() : nullptr;
                        // The worker building itself stands on the path too and must not become a
                        // carrier.
                        if (standing == nullptr || standing == homeController || !Flagged(standing)) continue;
                        // Paths of several goals can share a stretch. A doubled entry would be
                        // drawn more often and could be chosen twice, since the draw removes one
                        // entry at a time.
                        if (std::find(candidates.begin(), candidates.end(), standing) == candidates.end()) {
                            candidates.push_back(standing);
                        }
                    }
                }
            }
        }
    }
    if (candidates.empty()) {
        for (level::IInteractableTarget* target : _interactables.GetInteractableTargets()) {
            level::StateController* controller = AsController(target);
            if (Flagged(controller)) candidates.push_back(controller);
        }
    }
    return candidates;
}

// Turns the event's value for the current energy into a number of items, then draws that many
// different carriers.
void EventLevelHandler::StartCollection(const IEvent& event) {
    // Once per level: a second running collect event adds no second collection.
    if (_isInitialized) return;
    std::vector<level::StateController*> candidates = CollectCandidates();
    platform::random::IRandomSource& random = platform::random::GlobalRandom::Get();
    const float probability = event.GetProbability(_energyManager.GetCurrentEnergy());
    const float fraction = probability - std::floor(probability);
    // A random number is drawn only when there is a fraction to decide. Otherwise 1.0 stands in,
    // which ItemCount does not use because the fraction is too small.
    const float draw = fraction > kFractionEpsilon ? random.Value() : 1.0f;
    const int wanted = ItemCount(probability, draw);
    // Negative numbers are raised to 0 before the cast, which would turn them into a huge size.
    // With 3 items wanted and 2 candidates, 2 are placed.
    const std::size_t picks = std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 0)), candidates.size());
    for (std::size_t i = 0; i < picks; ++i) {
        const int index = random.Next(static_cast<int>(candidates.size()));
        _eventTargetsList.emplace_back(candidates[static_cast<std::size_t>(index)]);
        // Removing the drawn entry keeps one object from carrying two items, and keeps the range
        // of the next draw in step with the list.
        candidates.erase(candidates.begin() + index);
    }
    Subscribe();
    const auto* collect = dynamic_cast<const IEventCollectItemOnLevel*>(&event);
    const EItemType itemType = collect != nullptr ? collect->GetItemType() : EItemType::Key;
    if (_iconLocator != nullptr) {
        // The icon may arrive after the handler is gone, so the callback checks the weak copy
        // before it writes to a member. An item dropped before the icon arrives keeps its prefab's
        // icon.
        std::weak_ptr<bool> alive = _alive;
        _iconLocator->GetIconToStringAsync(core::EnumToString(itemType) + "ItemTap",
                                           [this, alive](const std::string& sprite) {
                                               if (alive.expired()) return;
                                               _spriteForCurrentEvent = sprite;
                                           });
    }
    // Set even when nothing could be placed, so that a second active collect event does not draw
    // again.
    _isInitialized = true;
}

// Places at most one piece of evidence. The empty target list is the guard against a second
// placement here; _isInitialized is not touched.
void EventLevelHandler::StartEvidence(const IEvent& event) {
    const auto* story = dynamic_cast<const IEventHalloween*>(&event);
    if (story == nullptr || !_eventTargetsList.empty()) return;
    const int pieces = story->GetEvidanceCount();
    const int levels = story->GetLevelCount();
    const int current = story->GetCurrentLevel();
    // With at least as many levels as pieces the step is 1 or more, so the remainder below never
    // divides by zero.
    if (pieces <= 0 || levels < pieces) return;
    const int step = levels / pieces;
    // Spreads the pieces over the levels: 6 levels and 3 pieces give a step of 2, so a current
    // value of 1, 3 or 5 gets a piece and 2 or 4 does not. 0 needs its own test, as a step of 1
    // would let it through; it is also what EventHalloween returns when its index is outside the
    // list.
    if (current == 0 || (current + 1) % step != 0) return;
    // The picture of the next piece of the culprit; none left, nothing placed.
    const EvidenceCharacterPair* pair = nullptr;
    if (_evidencePairs != nullptr) {
        for (const EvidenceCharacterPair& candidate : *_evidencePairs) {
            if (candidate.Character == story->GetTargetCharacter()) {
                pair = &candidate;
                break;
            }
        }
    }
    const auto& found = story->GetEvidenceProgress();
    // The number of pieces already found is the index of the next picture: with one of three flags
    // set, index 1 selects the second sprite.
    const auto index = static_cast<std::size_t>(std::count(found.begin(), found.end(), true));
    if (pair == nullptr || index >= pair->EvidanceSprites.size()) return;
    std::vector<level::StateController*> candidates = CollectCandidates();
    if (candidates.empty()) return;
    const int pick = platform::random::GlobalRandom::Get().Next(static_cast<int>(candidates.size()));
    // The carrier is stored before Subscribe, so the first signal already finds it in the list.
    _eventTargetsList.emplace_back(candidates[static_cast<std::size_t>(pick)]);
    _spriteForCurrentEvent = pair->EvidanceSprites[index];
    Subscribe();
}

void EventLevelHandler::Subscribe() {
    // StartCollection and StartEvidence both end up here. A second registration would run the
    // handler twice for each signal.
    if (_dropsSubscribed) return;
    _dropsSubscribed = true;
    // An object can leave the level by destruction or by deattachment, and either one releases its
    // item. If both signals come, the second finds no entry.
    _dropTokens.push_back(_signalBus.Subscribe<level::InteractableDestroyedSignal>(
        [this](const level::InteractableDestroyedSignal& s) { OnInteractableGone(AsController(s.InteractableTarget)); }));
    _dropTokens.push_back(_signalBus.Subscribe<level::InteractableDeattachedSignal>(
        [this](const level::InteractableDeattachedSignal& s) { OnInteractableGone(AsController(s.InteractableTarget)); }));
}

void EventLevelHandler::OnInteractableGone(level::StateController* controller) {
    // Objects that vanish in other states, for instance while a level is being closed, must not
    // drop items.
    if (controller == nullptr || _gameManager.GetCurrentState() != save::GameState::Gameplay) return;
    const auto chosen = std::find_if(_eventTargetsList.begin(), _eventTargetsList.end(),
                                     [controller](const Ref& ref) { return ref.Get() == controller; });
    if (chosen == _eventTargetsList.end()) return;
    bool evidence = false;
    if (_currentEvents) {
        const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
        // Evidence needs both a story level and a story event in the list. On any other level the
        // same carrier drops a collect item.
        const bool storyLevel = profile != nullptr && profile->GetTypeLevel() == save::ELevelType::Halloween;
        for (const auto& event : *_currentEvents) {
            if (storyLevel && dynamic_cast<const IEventHalloween*>(event.get()) != nullptr) evidence = true;
        }
    }
    // Removed before the drop, so a repeated signal for the same object cannot release a second
    // item. The entry is gone even if DropItem returns without creating anything.
    _eventTargetsList.erase(chosen);
    DropItem(*controller, evidence);
}

// Null when there are no buildings, no worker building for the sub-level, or one that is not a
// StateController; DropItem then creates nothing.
level::WayPoint* EventLevelHandler::HomeWayPoint(level::StateController& controller) const {
    if (_buildings == nullptr) return nullptr;
    auto* home = dynamic_cast<level::StateController*>(
        _buildings->GetBuildingForWorkerType(level::EWorkerType::Worker, controller.GetSubLevelType()));
    return home != nullptr ? home->GetWayPoint() : nullptr;
}

// Creates the item at the carrier's spawn position and lets it fly to a neighbouring way point.
// Nothing is created when a way point, a usable path or the prefab is missing.
void EventLevelHandler::DropItem(level::StateController& controller, bool evidence) {
    level::WayPoint* to = controller.GetWayPoint();
    level::WayPoint* from = HomeWayPoint(controller);
    if (to == nullptr || from == nullptr) return;
    const level::PathPtr path = _pathGraph.SearchPath(from, to);
    // A path object alone is not enough: its status must be Ok, so an item appears only where the
    // search from the worker building reaches the carrier.
    if (path == nullptr || path->PathStatus != level::Path::EPathStatus::Ok) return;
    const platform::engine::Template* prefab = evidence ? _evidencePrefab : _collectItemPrefab;
    if (prefab == nullptr) return;

    // Takes the first neighbour that is not on the path from the building. If all of them are on
    // it, landing stays null and the item comes down at its start position.
    level::WayPoint* landing = nullptr;
    for (const auto& link : to->ConnectedWayPoints) {
        level::WayPoint* neighbour = link.Get();
        if (neighbour == nullptr) continue;
        if (std::find(path->WayPoints.begin(), path->WayPoints.end(), neighbour) == path->WayPoints.end()) {
            landing = neighbour;
            break;
        }
    }
    const Vector3 start = controller.GetEventItemSpawnPosition();
    platform::engine::SceneObject& object = _container.InstantiatePrefab(*prefab, nullptr, start);
    object.transform().SetEulerAngles(Vector3(0, 0, 0));
    // The collect branch asks for EventItemTap itself, which is what makes the static_cast further
    // down valid.
    auto* tap = evidence ? object.GetComponent<level::ResourceTap>() : object.GetComponent<level::EventItemTap>();
    if (tap != nullptr) {
        // The callback runs long after this function has returned and must kill the very sequences
        // started here, so both handles live in shared storage.
        auto pulse = std::make_shared<platform::tween::TweenRef>();
        auto highlight = std::make_shared<platform::tween::TweenRef>();
        StartItemSequences(*tap, *pulse, *highlight);
        // An empty name means that no icon has arrived, and the prefab's own icon stays.
        if (!_spriteForCurrentEvent.empty()) tap->SetOverrideIcon(_spriteForCurrentEvent);
        tap->SetResourceStack({}, false);
        if (!evidence) {
            std::weak_ptr<bool> alive = _alive;
            auto counted = std::make_shared<bool>(false);
            static_cast<level::EventItemTap*>(tap)->SetEvent(GetItemType(), [this, alive, pulse, highlight, counted] {
                // The sequences are stopped before the check of alive, so they end even when the
                // handler no longer exists.
                pulse->Kill();
                highlight->Kill();
                // One item counts once, however often its interaction ends.
                if (alive.expired() || *counted) return;
                *counted = true;
                // Raised before the signal is fired, so listeners that ask for the count read the
                // new value.
                ++_collectCount;
                _signalBus.Fire(EventLevelUpdatedSignal{});
            });
        }
    }
    Vector3 end = landing != nullptr ? landing->transform().position() : start;
    // The item lands at depth 0, whatever the depth of the way point or the spawn position.
    end.z = 0.0f;
    // The midpoint is lifted by half a unit to give an arc: from (0, 0, 0) to (2, 0, 0) the flight
    // passes (1, 0.5, 0).
    const Vector3 middle = (start + end) / 2.0f + Vector3(0, 0.5f, 0);
    // A Catmull-Rom curve runs through its points, so the item really passes the raised middle and
    // ends exactly at end.
    platform::tween::DOPath(object.transform(), {middle, end}, kFlightSeconds, platform::tween::PathType::CatmullRom, 10)
        .SetTarget(&object);
}

}  // namespace meta
