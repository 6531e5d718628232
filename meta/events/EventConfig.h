#pragma once
// The designer record of one event (the installer's stock configurations)
// and its conversion into an event. The event files are the source of the
// running events; the stock records are kept and not converted.

#include "meta/events/EventKinds.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace meta {

class EventConfigParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EventConfig {
    std::string Id;
    std::string SkinName;
    int MinLevel = 0;
    EEventType EventType = EEventType::CollectItemOnLevel;
    // "dd-MM-yyyy".
    std::string StartDate;
    std::vector<::meta::PushData> PushData;
    // Hours.
    float TimeDuration = 0.0f;
    bool IsCustomReward = false;
    EventChestSetContainer Reward;
    EventChestSetContainer RewardAb;
    std::vector<ConditionProbabilityPair> Conditions;
    EItemType ItemType = EItemType::Key;
    int TargetCount = 0;
    int LevelCount = 0;
    std::vector<int> LevelList;

    // Collect-item and five-streak records; any other kind throws
    // EventConfigParseException, a malformed start date std::invalid_argument.
    std::shared_ptr<GenericEvent> ToEvent() const;
    static core::DateTime ParseDate(std::string_view text);

    bool IsNotCollectItem() const { return EventType != EEventType::CollectItemOnLevel; }
    bool IsNotStrikeFive() const { return EventType != EEventType::StrikeFive; }
    bool IsEqualLength(const std::vector<int>& levelList) const {
        return static_cast<int>(levelList.size()) == LevelCount;
    }
};

}  // namespace meta
