/*
 * Moves live events through their states, Planned to Active to Ended, and opens the menu window
 * that belongs to each step. Signals and start-up all lead into CurrentEventLifecycle, which walks
 * the manager's list and for each event starts it, closes it with a win or loss report, or asks
 * for its window again. Windows are picked by the event's interface in ShowEventWindow, and the
 * overloaded helpers near the end hide how the window classes differ. The three flags carry state
 * between calls: one activation per handler, one deferred first walk, and one matching
 * unsubscribe.
 */
#include "meta/events/EventLifecycleHandler.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/text/EnumInfo.h"
#include "meta/events/EventManager.h"
#include "meta/events/GenericEvent.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "meta/rewards/chests/ChestManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/managers/MenuWindowManager.h"
#include "ui/windows/events/EventCollectWindow.h"
#include "ui/windows/events/strike5/EventStrike5Window.h"
#include "ui/windows/events/story/EventHalloweenBriefingWindow.h"

#include <any>

namespace meta {

EventLifecycleHandler::EventLifecycleHandler(platform::signals::SignalBus& signalBus, EventManager& eventManager,
                                             ui::MenuWindowManager* menuWindowManager, ChestManager& chestManager,
                                             online::INetworkTimeManager& networkTimeManager,
                                             save::ISaveManager& saveManager, analytics::IGameAnalyticsGroup& analytics)
    : _signalBus(signalBus),
      _eventManager(eventManager),
      _menuWindowManager(menuWindowManager),
      _chestManager(chestManager),
      _networkTimeManager(networkTimeManager),
      _saveManager(saveManager),
      _analytics(analytics) {}

// The first walk runs before the subscriptions, so an EventUpdatedSignal fired by an activation
// inside it does not come back to this handler. In the deferred walk from OnTimeReload it does.
void EventLifecycleHandler::Initialize() {
    if (_networkTimeManager.IsTimeLoaded()) {
        CurrentEventLifecycle(false);
    } else {
        _isNeedUpdateOnTimeReload = true;
    }
    _signalBus.Subscribe<online::NetworkTimeReloadedSignal>(this, &EventLifecycleHandler::OnTimeReload);
    _signalBus.Subscribe<EventUpdatedSignal>(this, &EventLifecycleHandler::OnEventUpdated);
    _subscribed = true;
}

void EventLifecycleHandler::Dispose() {
    // Makes a second call, or a call without Initialize, do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<online::NetworkTimeReloadedSignal>(this, &EventLifecycleHandler::OnTimeReload);
    _signalBus.TryUnsubscribe<EventUpdatedSignal>(this, &EventLifecycleHandler::OnEventUpdated);
}

void EventLifecycleHandler::OnTimeReload() {
    // Only the first reload after a start without a clock passes; later clock reloads do not
    // evaluate events.
    if (!_isNeedUpdateOnTimeReload) return;
    _isNeedUpdateOnTimeReload = false;
    CurrentEventLifecycle(false);
}

void EventLifecycleHandler::OnEventUpdated() { CurrentEventLifecycle(true); }

void EventLifecycleHandler::CurrentEventLifecycle(bool excludeActivation) {
    // The list object of this walk: a nested walk may replace the manager's.
    const std::shared_ptr<const EventManager::Events> events = _eventManager.GetCurrentEvents();
    if (!events) return;
    for (const std::shared_ptr<IEvent>& event : *events) {
        if (!event) continue;
        // Read when the event's turn comes, so an event that a nested walk has just ended is seen
        // here as Ended and its result is not reported twice.
        const EEventState state = event->GetEventState();
        // The latch is never reset here, so despite its name it lasts as long as the handler. With
        // two Planned events the first is started, and the second matches no branch and stays
        // Planned.
        if (state == EEventState::Planned && !excludeActivation && !_alreadyActivateEventInCurrentIteration) {
            _alreadyActivateEventInCurrentIteration = true;
            ActivateEvent(*event);
            ShowEventWindow(event);
            continue;
        }
        if (state == EEventState::Active) {
            const core::DateTime now = ToEventTime(_networkTimeManager.GetUTCDateTimeWithTimeZone());
            bool over = event->IsFinished(now);
            // These two kinds may end before their time: at progress 1.0 they are over at once, at
            // 0.99 they wait for IsFinished. Other kinds end by time alone.
            if (dynamic_cast<IEventCollectItemOnLevel*>(event.get()) != nullptr ||
                dynamic_cast<IEventStrikeFive*>(event.get()) != nullptr) {
                over = over || event->GetProgress() >= 1.0f;
            }
            if (!over) continue;
            const float progress = event->GetProgress();
            const std::string kind = core::EnumToString(event->GetEventType());
            // Progress decides between won and lost, not the reason for ending, so a complete
            // event whose time ran out still counts as won.
            if (IsProgressComplete(progress)) {
                _analytics.EventWon(event->GetId(), kind, event->GetEventAttempt(),
                                    _chestManager.ConvertIntoAnalyticItems(_chestManager.GetEventReward(*event)));
                _signalBus.TryFire(AchievementEventSignal{EAchievementEventType::EventWon, 1, {event->GetId()}});
            } else {
                // Only a strike-five event has a highest level to report; the others send 0.
                const auto* streak = dynamic_cast<const IEventStrikeFive*>(event.get());
                _analytics.EventLosed(event->GetId(), progress, kind, event->GetEventAttempt(),
                                      event->GetActivateDate(), streak != nullptr ? streak->GetMaxReachedLevel() : 0);
                _signalBus.TryFire(AchievementEventSignal{EAchievementEventType::EventLosed, 1, {event->GetId()}});
            }
            // Leaving Active keeps later walks from reporting the result again; they reach only
            // the window branch below.
            event->SetEventState(EEventState::Ended);
            ShowEventWindow(event);
            // Clears the profile's item count whichever kind of event ended; without an active
            // storage the step is skipped.
            if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) profile->SetCollectEventItem(0);
            continue;
        }
        if (state == EEventState::Ended) ShowEventWindow(event);
    }
}

// The manager goes first, so the activation date sent to analytics is read after the activation.
void EventLifecycleHandler::ActivateEvent(IEvent& event) {
    const std::string id = event.GetId();
    _eventManager.ActivateEvent(id);
    _analytics.EventStarted(id, event.GetActivateDate(), core::EnumToString(event.GetEventType()));
    _signalBus.TryFire(AchievementEventSignal{EAchievementEventType::EventStarted, 1, {id}});
}

namespace {

const IEvent* ShownEvent(const ui::EventWindow& window) {
    const auto& params = window.CurrentParams();
    return params ? params->CurrentEvent.get() : nullptr;
}

const IEvent* ShownEvent(const ui::EventHalloweenBriefingWindow& window) {
    return dynamic_cast<const IEvent*>(window.CurrentEvent().get());
}

// The unnamed pointer only selects the overload and is never dereferenced. For this window the
// non-template function wins over the template below.
std::any ShowArgument(ui::EventHalloweenBriefingWindow*, const std::shared_ptr<IEvent>& event) {
    return std::any(ui::EventHalloweenWindowParam{std::dynamic_pointer_cast<IEventHalloween>(event)});
}

template <class Window>
std::any ShowArgument(Window*, const std::shared_ptr<IEvent>& event) {
    return ui::EventWindowArgument<Window>(event);
}

}  // namespace

// Whoever opened it (this handler, the menu's event chest, the player), a
// window showing this very event is left as it is: showing it again would
// restart its show under the player's finger.
template <class Window>
void EventLifecycleHandler::ShowWindowOnce(const std::shared_ptr<IEvent>& event) {
    if (_menuWindowManager->IsShowingWindow<Window>()) {
        const IEvent* shown = ShownEvent(_menuWindowManager->GetWindow<Window>());
        // Compared by id, so two objects for the same event count as one. A window showing another
        // event, or none, goes on to Show.
        if (shown != nullptr && shown->GetId() == event->GetId()) return;
    }
    _menuWindowManager->Show<Window>({ShowArgument(static_cast<Window*>(nullptr), event)});
}

// The first matching interface wins, and an event with none of the three opens nothing. When an
// event ends this runs after its state change, so a null window manager loses only the window, not
// the result.
void EventLifecycleHandler::ShowEventWindow(const std::shared_ptr<IEvent>& event) {
    if (_menuWindowManager == nullptr) {
        platform::log::Debug::LogError(
            "[EventLifecycleHandler] MenuWindowManager is null, can't open window for event " + event->GetId());
        return;
    }
    if (dynamic_cast<IEventCollectItemOnLevel*>(event.get()) != nullptr) {
        ShowWindowOnce<ui::EventCollectWindow>(event);
    } else if (dynamic_cast<IEventStrikeFive*>(event.get()) != nullptr) {
        ShowWindowOnce<ui::EventStrike5Window>(event);
    } else if (dynamic_cast<IEventHalloween*>(event.get()) != nullptr) {
        ShowWindowOnce<ui::EventHalloweenBriefingWindow>(event);
    }
}

}  // namespace meta
