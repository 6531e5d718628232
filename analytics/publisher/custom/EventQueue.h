#pragma once
// The in-memory queue of accepted events, each with its use mark (part of a
// batch whose outcome is pending) and its count of failures in this run.
// Order is insertion order; a place freed by a removal is taken by the next
// insertion. At most QueueSizeHardLimit events are kept: one more drops the
// oldest waiting event (its file too), with a QueueOverflowException in the
// exception log. Counting ready events allocates nothing. Main thread only.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "analytics/publisher/CustomAnalyticsSettings.h"
#include "analytics/publisher/custom/AnalyticsEventState.h"

namespace Orvex::Analytics::Custom {

class AnalyticsStateManager;

class EventQueue {
public:
    struct EventUseState {
        AnalyticsEventState State;
        bool IsUsed = false;
    };

    EventQueue(const CustomAnalyticsSettings& settings, AnalyticsStateManager& stateManager);

    std::int32_t TotalSize() const { return static_cast<std::int32_t>(_index.size()); }
    void Enqueue(std::string eventName, std::string sessionId, std::optional<std::string> userId,
                 PropertyMap userProperties, PropertyMap eventProperties);
    void Enqueue(AnalyticsEventState state);
    std::vector<AnalyticsEventState> TryDequeue(core::DateTime readyTime, std::int32_t maxCount);
    std::int32_t GetUnusedCount(core::DateTime readyTime) const;
    // The queued state (changes are saved by ReturnToQueue), or nullptr.
    AnalyticsEventState* Lookup(const std::string& id);
    const EventUseState* LookupUse(const std::string& id) const;
    void ReturnToQueue(const std::string& id);
    void Discard(const std::string& id);
    void AdvanceCurrentSessionRetryCount(const std::string& id);
    std::int32_t CurrentSessionRetryCount(const std::string& id) const;

private:
    struct Slot {
        EventUseState Use;
        std::int32_t SessionRetryCount = 0;
        core::DateTime ReadyAt{};
    };
    void UpdateReadyAt(Slot& slot) const;
    void Insert(AnalyticsEventState state);
    void DropOldest();

    const CustomAnalyticsSettings& _settings;
    AnalyticsStateManager& _stateManager;
    std::vector<std::optional<Slot>> _slots;
    std::vector<std::size_t> _free;
    std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace Orvex::Analytics::Custom
