/*
 * Converts a designer record into one of two event classes. ToEvent creates the class that matches
 * EventType, fills the fields of that kind, then fills the common fields through the base pointer.
 * Bad input leaves by exception, so the caller gets either a filled event or none.
 */
#include "meta/events/EventConfig.h"

#include "core/text/EnumInfo.h"

#include <cctype>
#include <cmath>

namespace meta {

core::DateTime EventConfig::ParseDate(std::string_view text) {
    // Exactly two digits, "-", two digits, "-", four digits.
    const auto digits = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // isdigit is undefined for negative char values, hence the cast.
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) throw std::invalid_argument("not a date: " + std::string(text));
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    // The length is tested first because the digits helper indexes the text without a bounds
    // check.
    if (text.size() != 10 || text[2] != '-' || text[5] != '-') throw std::invalid_argument("not a date: " + std::string(text));
    // "05-11-2023" gives year 2023 from position 6, month 11 from position 3 and day 5 from
    // position 0.
    const std::chrono::year_month_day date{std::chrono::year{digits(6, 4)},
                                           std::chrono::month{static_cast<unsigned>(digits(3, 2))},
                                           std::chrono::day{static_cast<unsigned>(digits(0, 2))}};
    // Rejects well-formed dates the calendar lacks, such as 31-04-2023.
    if (!date.ok()) throw std::invalid_argument("not a date: " + std::string(text));
    return core::DateTime{std::chrono::sys_days{date}};
}

std::shared_ptr<GenericEvent> EventConfig::ToEvent() const {
    std::shared_ptr<GenericEvent> event;
    if (EventType == EEventType::StrikeFive) {
        auto streak = std::make_shared<EventStrikeFive>();
        streak->CurrentLevel = 0;
        streak->LevelCount = LevelCount;
        streak->LevelList = LevelList;
        event = streak;
    } else if (EventType == EEventType::CollectItemOnLevel) {
        auto collect = std::make_shared<EventCollectItemOnLevel>();
        collect->CurrentCount = 0;
        collect->TargetCount = TargetCount;
        collect->ItemType = ItemType;
        // The order is kept because GetProbability takes the first entry that holds. A
        // ConditionParseException passes through to the caller.
        for (const ConditionProbabilityPair& pair : Conditions) collect->ProbabilityEvents.push_back(pair.Parse());
        event = collect;
    } else {
        throw EventConfigParseException("Event config of type " + core::EnumToString(EventType) + " cannot be converted");
    }
    event->EventType = EventType;
    event->Id = Id;
    event->SkinName = SkinName;
    event->PushDatas = PushData;
    event->MinLevel = MinLevel;
    event->StartDate = ParseDate(StartDate);
    // Computed in double, as a float cannot hold each millisecond beyond 2^24, about 4.7 hours.
    // 1.5 hours become 5400000 ms.
    event->TimeDuration = std::chrono::milliseconds(std::llround(static_cast<double>(TimeDuration) * 3600000.0));
    event->ChestSetContainer = Reward;
    event->IsCustomRewardInEvent = IsCustomReward;
    event->EventOpenType = EEventOpenType::Message;
    return event;
}

}  // namespace meta
