// Progress in the running events, the full reset and the developer cheats.
#include "meta/events/EventManager.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/web/AsyncWebRequest.h"
#include "core/web/WebResponse.h"
#include "devtools/ICheatSystem.h"
#include "online/community/IMailManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/remote/IAvailableConfigsManager.h"

#include <algorithm>
#include <any>

namespace meta {

namespace {

constexpr const char* kAddItemCheat = "add_event_item";
constexpr const char* kResetCheat = "reset_event";

}  // namespace

// Adds to the first event carrying this id. An unknown id, or an event that collects no items,
// returns early with nothing saved and nothing fired.
void EventManager::CollectItems(const std::string& id, int count) {
    const auto found = std::find_if(_events.begin(), _events.end(), [&](const auto& event) { return event->GetId() == id; });
    if (found == _events.end()) return;
    auto* collect = dynamic_cast<IEventCollectItemOnLevel*>(found->get());
    if (collect == nullptr) return;
    collect->IncreaseItem(count);
    // The new count is saved before Fire, so whoever reacts to the signal finds the progress
    // already stored.
    SaveAllEvents();
    Fire();
}

// The first running event of the kind wins its level; saved, then announced.
template <class Kind>
void EventManager::ActiveLevelDone(EEventType type) {
    for (const auto& event : _events) {
        // Events of the type that are not Active are passed over, so a waiting one ahead in the
        // list does not block a running one behind it.
        if (event->GetEventType() != type || event->GetEventState() != EEventState::Active) continue;
        auto* kind = dynamic_cast<Kind*>(event.get());
        // An active event of the right type without the expected interface ends the search; later
        // events are not tried.
        if (kind == nullptr) return;
        kind->LevelDone();
        SaveAllEvents();
        Fire();
        return;
    }
}

void EventManager::Strike5LevelDone() { ActiveLevelDone<IEventStrikeFive>(EEventType::StrikeFive); }

void EventManager::HalloweenLevelDone() { ActiveLevelDone<IEventHalloween>(EEventType::Halloween); }

// Only events with the IEventStrikeFive interface are reset. Another kind gets a debug line and
// keeps its progress, and null is ignored.
void EventManager::ResetEventProgress(const std::shared_ptr<IEvent>& event) {
    if (!event) return;
    auto* streak = dynamic_cast<IEventStrikeFive*>(event.get());
    if (streak == nullptr) {
        core::LogSystem::Debug(std::string("[EventManager] Event reset progress for unknown event: ") + core::EnumToString(event->GetEventType()));
        return;
    }
    streak->LevelFail();
    streak->ResetProgress();
    SaveAllEvents();
    Fire();
}

void EventManager::EventToEndOfList(const std::shared_ptr<IEvent>& event) {
    // Matches by pointer, not by id: a copy of the event with the same id is not found and the
    // call does nothing.
    const auto found = std::find(_events.begin(), _events.end(), event);
    if (found == _events.end()) return;
    // Rotating by one keeps the order of the others: for A, B, C, D and event B the list becomes
    // A, C, D, B.
    std::rotate(found, found + 1, _events.end());
    SaveEvents();
}

void EventManager::Reset() {
    if (_mailManager != nullptr) {
        // Must run before the list is cleared, since the mail ids are taken from the events
        // themselves.
        for (const auto& event : _events) _mailManager->RemoveWithId(event->GetId());
    }
    _events.clear();
    ActualizeEvent(false);
    SaveAllEvents();
    // Without a running async manager no download can be started, so the reset ends with the local
    // state that was just saved.
    if (!_asyncManager.isActiveAndEnabled()) return;
    for (const auto& [kind, file] : ConfigFiles()) {
        // Whether a file is on the server is asked only once the list of configs is loaded. A kind
        // that fails either test is skipped and the remaining kinds still get their turn.
        if (!_availableConfigsManager.IsLoaded() || !_availableConfigsManager.IsConfigAvailableOnServer(file)) {
            core::LogSystem::Debug("Events config not found in available configs list.");
            continue;
        }
        ResetDownload(kind, ConfigAddress(kind));
    }
}

void EventManager::ResetDownload(EEventType kind, std::string address) {
    // The callbacks capture a bare this and may run after the manager is gone. The weak flag lets
    // them find that out before touching a member; an expired flag and one set to false both mean
    // stop.
    std::weak_ptr<bool> weak = _alive;
    core::AsyncWebRequest::DownloadWithFullResponse(_asyncManager, address, kDownloadRetrySeconds)
        .Then([this, weak, kind, address](const core::WebResponse& response) {
            if (auto live = weak.lock(); !live || !*live) return;
            OnConfigurationLoaded(response.Data(), kind);
            // Kept as the cached copy even when the file was refused.
            if (response.ETag()) _cacheableDownloadHandler.SetData(address, *response.ETag(), response.Data());
        })
        .Catch([this, weak](std::exception_ptr) {
            if (auto live = weak.lock(); !live || !*live) return;
            core::LogSystem::Info("Event config not found on remote.");
            // A failed download still brings the events up to date and saves them, without a new
            // configuration.
            ActualizeEvent(false);
            SaveAllEvents();
        });
}

void EventManager::RegisterCheats() {
    if (_cheatSystem == nullptr) return;
    devtools::Cheat add;
    add.Id = kAddItemCheat;
    add.LocalKitId = "ui.windows.dev_menu.cheat.events.collect.add_item";
    for (const int count : {10, 5, 2, 1}) add.Arguments.emplace_back(count);
    add.Actions.emplace_back([this](const std::any& value) {
        // The pointer form of any_cast yields null for an argument of another type instead of
        // throwing; the count then falls back to 0.
        const int* count = std::any_cast<int>(&value);
        // The loop works on its own copy of the pointer, because CollectItems saves and fires
        // while the loop is still inside the list.
        const auto current = _currentEvents;
        for (const auto& event : *current) {
            if (event->GetEventState() != EEventState::Active || dynamic_cast<IEventCollectItemOnLevel*>(event.get()) == nullptr) {
                continue;
            }
            CollectItems(event->GetId(), count != nullptr ? *count : 0);
            // One press feeds one event, the first active collecting one. The debug line below is
            // reached only when there is none.
            return;
        }
        core::LogSystem::Debug("Sorry... Button not active");
    });
    _cheatSystem->RegisterCheat(std::move(add));

    devtools::Cheat reset;
    reset.Id = kResetCheat;
    reset.LocalKitId = "ui.windows.dev_menu.cheat.events.reset_all";
    reset.Actions.emplace_back([this](const std::any&) { Reset(); });
    _cheatSystem->RegisterCheat(std::move(reset));
}

// Both cheat actions hold a bare this without the _alive check, so they have to be withdrawn
// before the manager is destroyed.
void EventManager::UnRegisterCheats() {
    if (_cheatSystem == nullptr) return;
    _cheatSystem->UnregisterCheat(kAddItemCheat);
    _cheatSystem->UnregisterCheat(kResetCheat);
}

}  // namespace meta
