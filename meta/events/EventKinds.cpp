/*
 * Adds the behaviour of each event kind to GenericEvent: progress, reset, comparison and the
 * takeover of new configuration. The overrides of Reset, Equals and UpdateEventData handle the
 * fields of their own kind and also call the base version. The UpdateEventData overrides copy
 * those fields only while the event is not active, so a running event keeps its targets and
 * levels. The periodic kind stores no start date of its own but works it out from the clock at
 * each request.
 */
#include "meta/events/EventKinds.h"

#include "core/text/EnumInfo.h"
#include "online/backend/INetworkTimeManager.h"

#include <algorithm>
#include <typeinfo>

namespace meta {

// ---- collect items ----

void EventCollectItemOnLevel::IncreaseItem(int count) {
    // Added in 64 bits so that a large count cannot overflow before the cap applies. With 8
    // collected and a target of 10, adding 5 gives 10.
    const long long sum = static_cast<long long>(CurrentCount) + count;
    CurrentCount = static_cast<int>(std::min<long long>(sum, TargetCount));
}

float EventCollectItemOnLevel::GetProbability(int energy) const {
    // List order decides: with "energy >= 3" worth 2 placed before "energy >= 1" worth 4, an
    // energy of 5 yields 2. A narrow entry therefore has to stand before a wider one.
    for (const ProbabilityEvent& entry : ProbabilityEvents) {
        if (entry.Comparison(energy, CurrentCount)) return entry.GetValue();
    }
    return 3.0f;
}

void EventCollectItemOnLevel::Reset() {
    GenericEvent::Reset();
    CurrentCount = 0;
}

// The collected count is not compared here, so two copies of one event at different progress do
// not differ by it. The probability entries must match in order.
bool EventCollectItemOnLevel::Equals(const IEvent& other) const {
    if (!GenericEvent::Equals(other)) return false;
    const auto* collect = dynamic_cast<const IEventCollectItemOnLevel*>(&other);
    if (collect == nullptr || collect->GetItemType() != ItemType || collect->GetMaximumCount() != TargetCount) return false;
    const auto& theirs = other.GetProbabilityEvents();
    if (theirs.size() != ProbabilityEvents.size()) return false;
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (!ProbabilityEvents[i].Equals(theirs[i])) return false;
    }
    return true;
}

void EventCollectItemOnLevel::UpdateEventData(const IEvent& newEventData) {
    if (EventState != EEventState::Active) {
        // A periodic collect event passes the cast too, being a subclass. The typeid test keeps
        // its data out of a plain collect event.
        if (const auto* same = dynamic_cast<const EventCollectItemOnLevel*>(&newEventData);
            same != nullptr && typeid(*same) == typeid(*this)) {
            TargetCount = same->TargetCount;
            ItemType = same->ItemType;
            ProbabilityEvents = same->ProbabilityEvents;
        }
    }
    GenericEvent::UpdateEventData(newEventData);
}

std::string EventCollectItemOnLevel::ToString() const {
    return GenericEvent::ToString() + " Item: " + core::EnumToString(ItemType) + ", Count:" + std::to_string(CurrentCount) +
           "/" + std::to_string(TargetCount);
}

// ---- collect items on days of the month ----

core::DateTime EventPeriodicallyCollectItem1::Now() const {
    // Without a time manager the clock reads as the smallest date.
    return _networkTimeManager ? ToEventTime(_networkTimeManager->GetUTCDateTimeWithTimeZone()) : kEventMinDate;
}

// A window runs from midnight of a listed day, its end excluded. With days 10 and 20 and a
// duration of 48 hours, the 11th at 15:00 lies in the window that began on the 10th; the 12th at
// 00:00 lies in none.
core::DateTime EventPeriodicallyCollectItem1::OpenWindow(bool skipLastActivated) const {
    const core::DateTime now = Now();
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(now)};
    for (const int day : DaysOfMonth) {
        if (day < 1 || day > 31) continue;
        const std::chrono::year_month_day date{today.year(), today.month(), std::chrono::day{static_cast<unsigned>(day)}};
        // Drops days this month does not have, such as the 31st in April.
        if (!date.ok()) continue;
        const core::DateTime start{std::chrono::sys_days{date}};
        // Keeps a window that was already used from being offered as the start again.
        if (skipLastActivated && start == LastActivateDay) continue;
        if (start <= now && now < start + TimeDuration) return start;
    }
    return kEventNoWindowDate;
}

core::DateTime EventPeriodicallyCollectItem1::GetStartDate() const {
    // An active event must still find the window it runs in; in any other state that window counts
    // as used.
    return OpenWindow(EventState != EEventState::Active);
}

void EventPeriodicallyCollectItem1::SetEventState(EEventState state) {
    EventState = state;
    // Must include the last activated window, or activating twice within one window would lose its
    // day.
    if (state == EEventState::Active) LastActivateDay = OpenWindow(false);
}

void EventPeriodicallyCollectItem1::UpdateEventData(const IEvent& newEventData) {
    if (EventState != EEventState::Active) {
        if (const auto* same = dynamic_cast<const EventPeriodicallyCollectItem1*>(&newEventData)) {
            TargetCount = same->TargetCount;
            DaysOfMonth = same->DaysOfMonth;
        }
    }
    GenericEvent::UpdateEventData(newEventData);
}

// ---- five levels in a row ----

int EventStrikeFive::GetCurrentLevel() const {
    // 0 stands for no level. The index reaches the list's length once the last level is won,
    // because LevelDone does not stop it.
    if (CurrentLevel < 0 || CurrentLevel >= static_cast<int>(LevelList.size())) return 0;
    return LevelList[static_cast<std::size_t>(CurrentLevel)];
}

void EventStrikeFive::LevelDone() {
    ++CurrentLevel;
    // CurrentLevel counts from 0 and MaxReachedLevel from 1: the first win moves the index from 0
    // to 1 and the maximum to 2. ResetProgress sets back the index and leaves the maximum.
    MaxReachedLevel = std::max(MaxReachedLevel, CurrentLevel + 1);
}

bool EventStrikeFive::IsFinished(core::DateTime now) const {
    // At the exact end date the event is not yet finished.
    return GetProgress() >= 1.0f || GetEndDate() < now;
}

bool EventStrikeFive::IsValid() const {
    return GenericEvent::IsValid() && LevelCount > 0 && LevelCount == static_cast<int>(LevelList.size());
}

void EventStrikeFive::Reset() {
    GenericEvent::Reset();
    EventAttempt = 1;
    MaxReachedLevel = 0;
    CurrentLevel = 0;
}

bool EventStrikeFive::Equals(const IEvent& other) const {
    if (!GenericEvent::Equals(other)) return false;
    const auto* streak = dynamic_cast<const IEventStrikeFive*>(&other);
    if (streak == nullptr || streak->GetLevelCount() != LevelCount) return false;
    const auto& theirs = streak->GetAllLevels();
    // The order of the levels does not matter: 3 7 9 matches 9 3 7.
    return std::all_of(LevelList.begin(), LevelList.end(),
                       [&](int level) { return std::find(theirs.begin(), theirs.end(), level) != theirs.end(); });
}

void EventStrikeFive::UpdateEventData(const IEvent& newEventData) {
    if (EventState != EEventState::Active) {
        if (const auto* same = dynamic_cast<const EventStrikeFive*>(&newEventData)) LevelList = same->LevelList;
    }
    GenericEvent::UpdateEventData(newEventData);
}

std::string EventStrikeFive::ToString() const {
    std::string levels;
    for (const int level : LevelList) {
        if (!levels.empty()) levels += ' ';
        levels += std::to_string(level);
    }
    return GenericEvent::ToString() + " CurrentLevel: " + std::to_string(CurrentLevel) + " + LevelList " + levels;
}

// ---- the seasonal story ----

void EventHalloween::SetEvidenceProgress(int completedTask) {
    // An index outside the flags is ignored.
    if (completedTask >= 0 && completedTask < static_cast<int>(EvidanceProgress.size())) {
        EvidanceProgress[static_cast<std::size_t>(completedTask)] = true;
    }
}

int EventHalloween::GetCurrentLevel() const {
    if (CurrentLevel < 0 || CurrentLevel >= static_cast<int>(LevelList.size())) return 0;
    return LevelList[static_cast<std::size_t>(CurrentLevel)];
}

void EventHalloween::LevelDone() {
    // The cast to int comes before the subtraction, so an empty list gives -1 and the index stays;
    // an unsigned size would wrap around. With six levels the index stops at 5 and MaxReachedLevel
    // at 6.
    if (CurrentLevel < static_cast<int>(LevelList.size()) - 1) ++CurrentLevel;
    MaxReachedLevel = std::max(MaxReachedLevel, CurrentLevel + 1);
}

void EventHalloween::Reset() {
    GenericEvent::Reset();
    // assign restores the length as well as the flags, whatever list was there before.
    EvidanceProgress.assign(kEvidenceCount, false);
    ChooseCharacterState = EEventChooseCharacterState::None;
    GreetingsShown = false;
    MaxReachedLevel = 0;
}

}  // namespace meta
