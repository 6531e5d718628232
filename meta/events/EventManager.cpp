/*
 * Keeps the player's live events in step with the clock, the profile and the event files.
 * ActualizeEvent is the centre: loading the profile, activation, closing, menu entry and finished
 * downloads lead to it, and it filters _events, derives a new _currentEvents from the rest and
 * fires the signal. An event's state is changed before that call, since the state decides what is
 * current. SaveAllEvents comes after it, because the filter moves the ids of closed events into
 * _endedEventsIds, which is saved with the list.
 */
#include "meta/events/EventManager.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "core/logging/LogSystem.h"
#include "core/math/ChancedRandom.h"
#include "core/runtime/ApplicationSignals.h"
#include "meta/events/EventSaveTypes.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/packs/UrlSettings.h"
#include "platform/di/DiException.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "save/SaveSignals.h"
#include "online/packs/IPackCollector.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace meta {

namespace {

// Profile flag that marks the one-time wipe in Reload as done. A new key would be missing from
// existing profiles, so their saved events would be wiped once more.
constexpr std::string_view kVersionResetKey = "event_version_1_0_reset";

// Ended still counts as running: such an event stays among the current ones and is found by
// GetEventForType until it is closed.
bool IsRunningState(EEventState state) { return state == EEventState::Active || state == EEventState::Ended; }

}  // namespace

// The URL settings and designer values are copied here, so both may go away afterwards; the other
// references and pointers are kept and must outlive the manager. _eventSkins has to stay unchanged
// from then on, as LoadSkinAndSetupManagers hands events the addresses of its elements.
EventManager::EventManager(save::ISaveManager& saveManager, app::AsyncManager& asyncManager,
                           const online::UrlSettings& urlSettings, platform::signals::SignalBus& signalBus,
                           online::INetworkTimeManager& networkTimeManager, core::GameVersion gameVersion,
                           online::IMailManager* mailManager, online::CacheableDownloadHandler& cacheableDownloadHandler,
                           online::IAvailableConfigsManager& availableConfigsManager,
                           online::INetworkManager& networkManager, IEconomicSystem& economicSystem,
                           devtools::ICheatSystem* cheatSystem, online::IPackCollector* packCollector,
                           const EventManagerSettings& settings)
    : _saveManager(saveManager),
      _asyncManager(asyncManager),
      _signalBus(signalBus),
      _networkTimeManager(networkTimeManager),
      _gameVersion(std::move(gameVersion)),
      _mailManager(mailManager),
      _cacheableDownloadHandler(cacheableDownloadHandler),
      _availableConfigsManager(availableConfigsManager),
      _networkManager(networkManager),
      _economicSystem(economicSystem),
      _cheatSystem(cheatSystem),
      _packCollector(packCollector),
      _eventStockConfigs(settings.EventStockConfigs),
      _eventSkins(settings.EventSkins),
      _useProjectConfig(settings.UseProjectConfig),
      _cdnUrl(urlSettings.UrlGcdnPackServer),
      _s3CommonDirectory(urlSettings.S3CommonDirectory) {}

EventManager::EventManager(save::ISaveManager& saveManager, app::AsyncManager& asyncManager,
                           const online::UrlSettings& urlSettings, platform::signals::SignalBus& signalBus,
                           online::INetworkTimeManager& networkTimeManager, core::GameVersion gameVersion,
                           online::IMailManager* mailManager, online::CacheableDownloadHandler& cacheableDownloadHandler,
                           online::IAvailableConfigsManager& availableConfigsManager,
                           online::INetworkManager& networkManager, IEconomicSystem& economicSystem,
                           devtools::ICheatSystem* cheatSystem, platform::di::Lazy<online::IPackCollector> packCollector,
                           const EventManagerSettings& settings)
    : EventManager(saveManager, asyncManager, urlSettings, signalBus, networkTimeManager, std::move(gameVersion),
                   mailManager, cacheableDownloadHandler, availableConfigsManager, networkManager, economicSystem,
                   cheatSystem, nullptr, settings) {
    _lazyPackCollector = std::move(packCollector);
}

// Resolves the collector on the first request and remembers the pointer. If the container cannot
// supply it, the result is null and DownloadEventData passes over the Halloween events; an
// exception of another type goes on to the caller.
online::IPackCollector* EventManager::PackCollector() {
    if (_packCollector == nullptr && !_lazyPackCollector.IsResolved()) {
        try {
            _packCollector = &_lazyPackCollector.Get();
        } catch (const platform::di::DiException&) {
            _lazyPackCollector = {};
        }
    }
    return _packCollector;
}

// Routines and download callbacks share this flag and may run after the manager is gone; false
// tells them to leave without using it.
EventManager::~EventManager() { *_alive = false; }

void EventManager::Initialize() {
    Reload();
    if (!_subscribed) {
        _subscribed = true;
        if (_signalBus.IsDeclared<app::GameStateChangedSignalPtr>()) {
            _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &EventManager::OnGameStateChanged);
        }
        if (_signalBus.IsDeclared<core::ApplicationPauseSignal>()) {
            _signalBus.Subscribe<core::ApplicationPauseSignal>(this, &EventManager::OnApplicationPause);
        }
        if (_signalBus.IsDeclared<save::SaveReloadSignal>()) {
            _signalBus.Subscribe<save::SaveReloadSignal>(this, &EventManager::Reload);
        }
    }
    _startUp = _asyncManager.StartRoutine(ActualizeEventOnStart());
    DownloadConfig();
}

void EventManager::Dispose() {
    *_alive = false;
    // A new flag is made for work started later; work begun before keeps the old one, which stays
    // false.
    _alive = std::make_shared<bool>(true);
    _asyncManager.StopRoutine(_startUp);
    _asyncManager.StopRoutine(_loading);
    _asyncManager.StopRoutine(_preload);
    _startUp = {};
    _loading = {};
    _preload = {};
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &EventManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<core::ApplicationPauseSignal>(this, &EventManager::OnApplicationPause);
    _signalBus.TryUnsubscribe<save::SaveReloadSignal>(this, &EventManager::Reload);
}

// Falls back to kEventMinDate without a loaded and trusted clock. Dates that are not earlier than
// this value pass neither time test of ActualizeEvent, so a planned event is then neither expired
// nor offered, while running events stay current.
core::DateTime EventManager::TrustedNow() const {
    if (_networkTimeManager.IsTimeLoaded() && _networkTimeManager.IsTrustedTime()) {
        return ToEventTime(_networkTimeManager.GetUTCDateTimeWithTimeZone());
    }
    return kEventMinDate;
}

int EventManager::PlayerLevel() const {
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    return profile != nullptr ? profile->GetCurrentLevel() : 0;
}

void EventManager::Fire() { _signalBus.TryFire(EventUpdatedSignal{}); }

EventManager::Events EventManager::GetAllActualEvent() const {
    Events planned;
    for (const auto& event : _events) {
        if (event->GetEventState() == EEventState::Planned) planned.push_back(event);
    }
    return planned;
}

// Null when no event of that type is Active or Ended; a Planned one is not returned even inside
// its dates.
std::shared_ptr<IEvent> EventManager::GetEventForType(EEventType type) const {
    std::shared_ptr<IEvent> found;
    for (const auto& event : _events) {
        if (event->GetEventType() != type || !IsRunningState(event->GetEventState())) continue;
        // The first of the earliest start, as a stable sort by kind and start would give.
        if (!found || event->GetStartDate() < found->GetStartDate()) found = event;
    }
    return found;
}

void EventManager::ActualizeEvent(bool atStart) {
    // The start-up routine calls with atStart true, as it must not stop itself. Another call takes
    // the place of its pass, and stopping it also ends the event data preload it may be in.
    if (!atStart && !_startUp.IsEmpty()) {
        _asyncManager.StopRoutine(_startUp);
        _startUp = {};
    }
    // The handle is only dropped: this method also runs inside the loading pass, by way of
    // LoadConfigFromProject and OnConfigurationLoaded, and stopping the pass here would end a
    // routine that is still executing.
    _loading = {};
    const core::DateTime time = TrustedNow();
    core::LogSystem::Trace(std::string("[EventManager] ActualizeEvent, current network UTC date/time: ") + std::to_string(time.time_since_epoch().count()));
    _events = FilterExpiredEvents(_events, time);
    _events = FilterBlackListEvents(_events);

    Events kept;
    Events offered;
    // One more than the stored level is compared, bounds included: a stored 9 counts as 10, which
    // fits a range of 10 to 20 but not 1 to 9.
    const int level = PlayerLevel() + 1;
    for (const auto& event : _events) {
        const EEventState state = event->GetEventState();
        if (IsRunningState(state)) {
            // Running events are kept without a look at dates, level or chance, so a started event
            // is not lost when the player outgrows its level range.
            kept.push_back(event);
        } else if (state == EEventState::Planned && event->GetStartDate() < time && time < event->GetEndDate() &&
                   event->GetMinLevel() <= level && level <= event->GetMaxLevel() &&
                   core::ChancedRandom::Chance(event->GetCoverage())) {
            offered.push_back(event);
        }
    }
    auto current = std::make_shared<Events>(UniteEvents(kept, offered));
    // A new list replaces the old one instead of changing it, so a reader holding the pointer from
    // GetCurrentEvents keeps a stable list, though the events in it are shared.
    _currentEvents = current;

    core::LogSystem::Trace("[EventManager] Log current actual events at device");
    std::string line = "[EventManager] Actualize events: ";
    for (std::size_t i = 0; i < current->size(); ++i) {
        if (i > 0) line += " ,";
        line += (*current)[i]->ToString();
    }
    core::LogSystem::Debug(line);
    if (!_events.empty()) {
        core::LogSystem::Trace("[EventManager] Log all events at device");
        for (const auto& event : _events) LogEvent(*event);
    }
    Fire();
}

// Collects the ids of closed events and of planned ones past their end, joins them with
// _endedEventsIds without duplicates, and returns the events whose id is not among them. A
// downloaded event with an id that ended earlier is thus dropped too, whatever its new dates. With
// ended ids [a] and a closed b, the ids become [b, a].
EventManager::Events EventManager::FilterExpiredEvents(const Events& events, core::DateTime time) {
    std::vector<std::string> ended;
    for (const auto& event : events) {
        const EEventState state = event->GetEventState();
        if (state == EEventState::Closed || (state == EEventState::Planned && event->GetEndDate() < time)) {
            ended.push_back(event->GetId());
        }
    }
    ended.insert(ended.end(), _endedEventsIds.begin(), _endedEventsIds.end());
    std::unordered_set<std::string> seen;
    _endedEventsIds.clear();
    for (auto& id : ended) {
        if (seen.insert(id).second) _endedEventsIds.push_back(std::move(id));
    }
    Events result;
    for (const auto& event : events) {
        if (!seen.contains(event->GetId())) result.push_back(event);
    }
    return result;
}

// Although const, this closes events: an Active event on the profile's blacklist is set to Closed
// through its shared pointer, then left out of the result. With no profile or an empty blacklist
// the list comes back as it was.
EventManager::Events EventManager::FilterBlackListEvents(const Events& events) const {
    if (events.empty()) return events;
    const save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return events;
    const std::vector<std::string> blackList = profile->GetBlackListEvents();
    if (blackList.empty()) return events;
    for (const auto& event : events) {
        if (event->GetEventState() == EEventState::Active &&
            std::find(blackList.begin(), blackList.end(), event->GetId()) != blackList.end()) {
            event->SetEventState(EEventState::Closed);
        }
    }
    Events result;
    for (const auto& event : events) {
        if (event->GetEventState() != EEventState::Closed) result.push_back(event);
    }
    return result;
}

EventManager::Events EventManager::UniteEvents(const Events& first, const Events& second) {
    Events result = first;
    for (const auto& event : second) {
        const bool known = std::any_of(result.begin(), result.end(),
                                       [&](const auto& kept) { return kept->GetId() == event->GetId(); });
        if (!known) result.push_back(event);
    }
    return result;
}

// A saved event stays the same object and takes the new values through UpdateEventData, so
// pointers held elsewhere remain valid. Saved [a, b] with downloaded [b, c] gives [a, b, c], where
// b is the saved object. Its match is erased from the downloaded list, so it is not added a second
// time.
EventManager::Events EventManager::MergeEvents(const Events& saved, Events downloaded) const {
    Events result = saved;
    for (const auto& event : result) {
        const auto same = std::find_if(downloaded.begin(), downloaded.end(),
                                       [&](const auto& fresh) { return fresh->GetId() == event->GetId(); });
        if (same == downloaded.end()) continue;
        event->UpdateEventData(**same);
        downloaded.erase(same);
    }
    result.insert(result.end(), downloaded.begin(), downloaded.end());
    return result;
}

void EventManager::ActivateEvent(const std::string& id) {
    const auto found = std::find_if(_events.begin(), _events.end(), [&](const auto& event) { return event->GetId() == id; });
    if (found == _events.end()) return;
    auto* event = dynamic_cast<GenericEvent*>(found->get());
    if (event == nullptr) return;
    const core::DateTime now = ToEventTime(_networkTimeManager.GetUTCDateTimeWithTimeZone());
    if (dynamic_cast<EventCollectItemOnLevel*>(event) != nullptr || dynamic_cast<EventHalloween*>(event) != nullptr) {
        event->ActivateDate = now;
    } else if (dynamic_cast<EventStrikeFive*>(event) != nullptr) {
        event->ActivateDate = now;
        std::string progress;
        if (event->ChestSetContainer && event->ChestSetContainer->ConsolationItems) {
            for (const auto& set : *event->ChestSetContainer->ConsolationItems) {
                if (!progress.empty()) progress += ' ';
                progress += std::to_string(set.MaxItemCount);
            }
        }
        core::LogSystem::Debug(std::string("[EventManager] progress ") + progress);
    } else {
        throw EventActivateException("Event type no activate " + core::EnumToString(event->GetEventType()));
    }
    // The state must be Active before ActualizeEvent, which then keeps the event as running
    // instead of drawing its coverage chance again.
    event->SetEventState(EEventState::Active);
    core::LogSystem::Debug(std::string("[EventManager] Event id: ") + id + " activate");
    ActualizeEvent(false);
    SaveAllEvents();
}

void EventManager::CloseEvent(const std::string& id) {
    const auto found = std::find_if(_events.begin(), _events.end(), [&](const auto& event) {
        return event->GetId() == id && event->GetEventState() != EEventState::Closed;
    });
    if (found == _events.end()) return;
    auto* event = dynamic_cast<GenericEvent*>(found->get());
    if (event == nullptr || (dynamic_cast<EventCollectItemOnLevel*>(event) == nullptr &&
                             dynamic_cast<EventStrikeFive*>(event) == nullptr &&
                             dynamic_cast<EventHalloween*>(event) == nullptr)) {
        throw EventCloseException("Event type no close " + core::EnumToString((*found)->GetEventType()));
    }
    event->EventState = EEventState::Closed;
    core::LogSystem::Debug(std::string("[EventManager] Event id: ") + id + " closed");
    // Listeners are told while the closed event is still in _events. ActualizeEvent then removes
    // it, records its id as ended and fires again.
    Fire();
    ActualizeEvent(false);
    SaveAllEvents();
}

// Replaces the whole state with what the profile holds, so changes not yet handed to the profile
// are lost. Without a profile the lists end up empty.
void EventManager::Reload() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    _events.clear();
    _endedEventsIds.clear();
    if (profile != nullptr) {
        try {
            for (auto& event : profile->GetRunningEvents<IEvent>()) {
                if (event) _events.push_back(std::move(event));
            }
        } catch (const std::exception& error) {
            core::LogSystem::Error(std::string("[EventManager] The saved events cannot be read: ") + error.what());
            _events.clear();
        }
        _endedEventsIds = profile->GetEndedEventsIds();
        // The ended ids are kept through this wipe, so events the player has closed do not return
        // with the next download.
        if (!profile->Has(kVersionResetKey)) {
            core::LogSystem::Debug("[EventManager] Reset older event from last version");
            _events.clear();
            profile->Set<bool>(kVersionResetKey, true);
        }
    }
    Events bound;
    for (const auto& event : _events) {
        auto* generic = dynamic_cast<GenericEvent*>(event.get());
        if (generic == nullptr) continue;
        try {
            LoadSkinAndSetupManagers(*generic);
            bound.push_back(event);
        } catch (const std::exception& error) {
            // A skin the designers removed: that event cannot be shown, the others go on.
            core::LogSystem::Error(std::string("[EventManager] ") + error.what() + ", event " + generic->Id + " dropped");
        }
    }
    _events = std::move(bound);
    std::stable_sort(_events.begin(), _events.end(),
                     [](const auto& a, const auto& b) { return a->GetStartDate() < b->GetStartDate(); });
    _currentEvents = std::make_shared<const Events>();
    ActualizeEvent(false);
}

// Waits a fixed three seconds when the clock is not loaded, then goes on even if it still is not.
// The flag is copied into the routine because the manager may be gone after the wait.
platform::routines::Routine EventManager::ActualizeEventOnStart() {
    const std::shared_ptr<bool> alive = _alive;
    if (!_networkTimeManager.IsTimeLoaded()) {
        co_await platform::routines::WaitForSeconds(kStartClockWaitSeconds);
        if (!*alive) co_return;
    }
    ActualizeEvent(true);
    co_await DownloadEventData(alive);
}

void EventManager::SaveAllEvents() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    profile->SetRunningEvent(_events);
    // The ended ids go with the list: a closed event must not come back after a restart.
    profile->SetEndedEventsIds(_endedEventsIds);
    _saveManager.Save(true);
}

// Hands the lists to the profile without calling Save, unlike SaveAllEvents.
void EventManager::SaveEvents() {
    core::LogSystem::Debug("[EventManager] Save events");
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr) return;
    profile->SetRunningEvent(_events);
    profile->SetEndedEventsIds(_endedEventsIds);
    for (const auto& event : _events) LogEvent(*event);
}

void EventManager::OnGameStateChanged(const std::shared_ptr<app::GameStateChangedSignal>& signal) {
    // The change from Empty to Menu is passed over; ActualizeEvent(false) there would stop a
    // start-up routine that is still waiting.
    if (signal && signal->NewGameState == save::GameState::Menu && signal->OldGameState != save::GameState::Empty) {
        ActualizeEvent(false);
    }
}

void EventManager::OnApplicationPause(const core::ApplicationPauseSignal& signal) {
    if (signal.Flag) SaveEvents();
}

void EventManager::LogEvent(const IEvent& event) { core::LogSystem::Debug(std::string("[EventManager] ") + event.ToString()); }

}  // namespace meta
