#include "analytics/publisher/custom/EventQueue.h"

#include <chrono>
#include <cmath>

#include "analytics/publisher/custom/AnalyticsStateManager.h"
#include "analytics/publisher/custom/Exceptions.h"
#include "analytics/publisher/custom/PipelineLog.h"
#include "platform/os/Guid.h"

namespace Orvex::Analytics::Custom {

using platform::log::LogType;

EventQueue::EventQueue(const CustomAnalyticsSettings& settings, AnalyticsStateManager& stateManager)
    : _settings(settings), _stateManager(stateManager) {}

void EventQueue::UpdateReadyAt(Slot& slot) const {
    // e^n times the base after the n-th failure of this run; none before.
    std::chrono::milliseconds delay{0};
    if (slot.SessionRetryCount > 0) {
        const double base = std::chrono::duration<double, std::milli>(_settings.BaseRetryDelay).count();
        delay = std::chrono::milliseconds(static_cast<std::int64_t>(std::exp(slot.SessionRetryCount) * base));
    }
    slot.ReadyAt = slot.Use.State.LastRequestTime + delay;
}

void EventQueue::Enqueue(std::string eventName, std::string sessionId, std::optional<std::string> userId,
                         PropertyMap userProperties, PropertyMap eventProperties) {
    AnalyticsEventState state;
    state.Id = platform::os::NewGuid();
    state.EventName = std::move(eventName);
    state.SessionId = std::move(sessionId);
    state.UserId = std::move(userId);
    state.EventTime = _stateManager.UtcNow();
    state.LastRequestTime = state.EventTime;
    state.UserProperties = std::move(userProperties);
    state.EventProperties = std::move(eventProperties);
    const std::string id = state.Id;
    // The file first: the queue entry's copy is the one later changed.
    _stateManager.SaveEvent(id, state);
    Insert(std::move(state));
}

void EventQueue::Enqueue(AnalyticsEventState state) { Insert(std::move(state)); }

void EventQueue::Insert(AnalyticsEventState state) {
    if (auto it = _index.find(state.Id); it != _index.end()) {
        Slot& slot = *_slots[it->second];
        slot.Use = EventUseState{std::move(state), false};
        UpdateReadyAt(slot);
        return;
    }
    if (TotalSize() >= _settings.QueueSizeHardLimit) DropOldest();
    Slot slot{EventUseState{std::move(state), false}, 0, {}};
    UpdateReadyAt(slot);
    std::size_t at;
    if (!_free.empty()) {
        at = _free.back();
        _free.pop_back();
        _slots[at] = std::move(slot);
    } else {
        at = _slots.size();
        _slots.push_back(std::move(slot));
    }
    _index.emplace(_slots[at]->Use.State.Id, at);
}

void EventQueue::DropOldest() {
    // The oldest waiting event; an event in a batch only when all are.
    const Slot* oldest = nullptr;
    for (const auto& slot : _slots) {
        if (!slot) continue;
        if (oldest == nullptr || (oldest->Use.IsUsed && !slot->Use.IsUsed) ||
            (oldest->Use.IsUsed == slot->Use.IsUsed && slot->Use.State.EventTime < oldest->Use.State.EventTime)) {
            oldest = &*slot;
        }
    }
    if (oldest == nullptr) return;
    const std::string id = oldest->Use.State.Id;
    const std::string message = FormatLine(
        "EventQueue.Enqueue: QueueSizeHardLimit reached ({0} events queued), drop oldest event {1}",
        {std::to_string(TotalSize()), id});
    LogLine(_settings, LogType::Warning, message);
    LogException(_settings, Exceptions::QueueOverflowException(message));
    Discard(id);
}

std::vector<AnalyticsEventState> EventQueue::TryDequeue(core::DateTime readyTime, std::int32_t maxCount) {
    std::vector<AnalyticsEventState> batch;
    std::vector<Slot*> taken;
    try {
        for (auto& slot : _slots) {
            if (static_cast<std::int32_t>(batch.size()) >= maxCount) break;
            if (!slot || slot->Use.IsUsed || slot->ReadyAt > readyTime) continue;
            batch.push_back(slot->Use.State);
            taken.push_back(&*slot);
        }
    } catch (const std::exception& error) {
        LogException(_settings, error);
        batch.resize(taken.size());
    }
    for (Slot* slot : taken) slot->Use.IsUsed = true;
    return batch;
}

std::int32_t EventQueue::GetUnusedCount(core::DateTime readyTime) const {
    std::int32_t count = 0;
    for (const auto& slot : _slots) {
        if (slot && !slot->Use.IsUsed && slot->ReadyAt <= readyTime) ++count;
    }
    return count;
}

AnalyticsEventState* EventQueue::Lookup(const std::string& id) {
    auto it = _index.find(id);
    return it == _index.end() ? nullptr : &_slots[it->second]->Use.State;
}

const EventQueue::EventUseState* EventQueue::LookupUse(const std::string& id) const {
    auto it = _index.find(id);
    return it == _index.end() ? nullptr : &_slots[it->second]->Use;
}

void EventQueue::ReturnToQueue(const std::string& id) {
    LogLine(_settings, LogType::Log, "EventQueue.ReturnToQueue: {0}", {id});
    auto it = _index.find(id);
    if (it == _index.end()) return;
    Slot& slot = *_slots[it->second];
    slot.Use.IsUsed = false;
    UpdateReadyAt(slot);
    _stateManager.SaveEvent(id, slot.Use.State);
}

void EventQueue::Discard(const std::string& id) {
    LogLine(_settings, LogType::Log, "EventQueue.Discard: {0}", {id});
    _stateManager.DeleteEvent(id);
    auto it = _index.find(id);
    if (it == _index.end()) return;
    _slots[it->second].reset();
    _free.push_back(it->second);
    _index.erase(it);
}

void EventQueue::AdvanceCurrentSessionRetryCount(const std::string& id) {
    auto it = _index.find(id);
    if (it == _index.end()) return;
    Slot& slot = *_slots[it->second];
    slot.SessionRetryCount += 1;
    UpdateReadyAt(slot);
    LogLine(_settings, LogType::Log,
            "EventQueue.AdvanceCurrentSessionRetryCount: update current session retry count to {0} for {1}",
            {std::to_string(slot.SessionRetryCount), id});
}

std::int32_t EventQueue::CurrentSessionRetryCount(const std::string& id) const {
    auto it = _index.find(id);
    return it == _index.end() ? 0 : _slots[it->second]->SessionRetryCount;
}

}  // namespace Orvex::Analytics::Custom
