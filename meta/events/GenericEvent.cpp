/*
 * Supplies the shared answers of a live event, worked out from the record's public fields,
 * together with the progress and date helpers. Equals and UpdateEventData read the other event
 * through the IEvent getters, so they work with any kind of event. EventState decides how much of
 * a reloaded definition is taken in. Push texts go through GetPushData, and the two text helpers
 * at file scope serve ToString alone.
 */
#include "meta/events/GenericEvent.h"

#include "core/text/EnumInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace meta {

// The test is two-sided, so overshooting is not complete: 5 of 5 gives 1.0 and passes, while 4 of
// 5 (0.8) and 6 of 5 (1.2) both fail.
bool IsProgressComplete(float progress) {
    const float tolerance = std::max(0.000001f * std::max(1.0f, std::fabs(progress)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(1.0f - progress) < tolerance;
}

float ProgressRatio(int part, int whole) {
    // Guards the division; the casts below keep the fraction, so 3 of 4 gives 0.75 where integer
    // division would give 0.
    if (whole <= 0) return 0.0f;
    return static_cast<float>(part) / static_cast<float>(whole);
}

core::DateTime ToEventTime(std::chrono::system_clock::time_point time) {
    // Drops anything finer than a millisecond.
    return std::chrono::time_point_cast<std::chrono::milliseconds>(time);
}

namespace {

std::string DateText(core::DateTime date) {
    // floor rounds towards the past, so the time of day left over is never negative, even for
    // dates before 1970. 5 March 2024, 3.9 seconds after 01:02, prints as "05.03.2024 01:02:03".
    const auto days = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{days};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(date - days)};
    char text[40];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.day()),
                  static_cast<unsigned>(ymd.month()), static_cast<int>(ymd.year()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count()));
    return text;
}

std::string SpanText(EventSpan span) {
    // Hours are the whole span and are not split into days: 50 hours and 5 minutes prints as
    // "50h05m".
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(span).count();
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(span).count() % 60;
    char text[40];
    std::snprintf(text, sizeof text, "%lldh%02lldm", static_cast<long long>(hours), static_cast<long long>(minutes));
    return text;
}

}  // namespace

void GenericEvent::SetSkin(const EventSkin* skin) {
    // The skin is copied, so the event does not depend on the lifetime of the caller's record;
    // null clears it.
    if (skin) Skin = *skin;
    else Skin.reset();
}

const PushData* GenericEvent::GetPushData(EEventPushDataType type) const {
    for (const PushData& data : PushDatas) {
        // The pointer leads into PushDatas and must not be kept across a change of that list, such
        // as the one UpdateEventData makes.
        if (data.Type == type) return &data;
    }
    return nullptr;
}

std::string GenericEvent::GetPushStartTextId() const {
    const PushData* data = GetPushData(EEventPushDataType::OnStart);
    // Without an entry of this type the id is an empty string; the three getters below follow the
    // same rule.
    return data ? data->TextId : std::string();
}
std::string GenericEvent::GetPushStartTitleId() const {
    const PushData* data = GetPushData(EEventPushDataType::OnStart);
    return data ? data->TitleId : std::string();
}
std::string GenericEvent::GetPushReturnTextId() const {
    const PushData* data = GetPushData(EEventPushDataType::OnReturn);
    return data ? data->TextId : std::string();
}
std::string GenericEvent::GetPushReturnTitleId() const {
    const PushData* data = GetPushData(EEventPushDataType::OnReturn);
    return data ? data->TitleId : std::string();
}

// The shared answer is 3 for any argument; a kind that depends on the player's lives has to
// override it.
float GenericEvent::GetProbability(int) const { return 3.0f; }

bool GenericEvent::IsValid() const {
    // Both ends of the coverage range count, so 1 and 100 pass. A newly created event fails until
    // its duration, id, skin name and coverage are filled in.
    return TimeDuration > EventSpan::zero() && !Id.empty() && !SkinName.empty() && Coverage >= 1 && Coverage <= 100;
}

EventChestSetContainer GenericEvent::GetCustomReward(bool) const {
    return ChestSetContainer ? *ChestSetContainer : EventChestSetContainer{};
}

void GenericEvent::Reset() {
    // Only the activation date and the two first-show flags go back; the definition, EventState
    // and CurrentLevel stay as they are.
    ActivateDate = kEventMinDate;
    IsFirstShowInMenu = false;
    IsFirstShowWindow = false;
}

bool GenericEvent::Equals(const IEvent& other) const {
    if (Id != other.GetId() || SkinName != other.GetNameSkin() || MinLevel != other.GetMinLevel() ||
        EventType != other.GetEventType() || Coverage != other.GetCoverage() || TimeDuration != other.GetTimeDuration()) {
        return false;
    }
    for (const PushData& data : PushDatas) {
        // Entries are matched by type, not by position, so the order of the two lists does not
        // matter.
        const PushData* theirs = other.GetPushData(data.Type);
        if (theirs == nullptr || !theirs->Equals(data)) return false;
    }
    // Rewards are compared only when this event has a custom one; a missing container then counts
    // as an empty one.
    if (IsCustomRewardInEvent && !GetCustomReward(false).Equals(other.GetCustomReward(false))) return false;
    return true;
}

const std::vector<ProbabilityEvent>& GenericEvent::GetProbabilityEvents() const {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::vector<ProbabilityEvent> kNone;
    return kNone;
}

void GenericEvent::UpdateEventData(const IEvent& newEventData) {
    // A running event keeps the definition it started with. GetEndDate is StartDate plus
    // TimeDuration, so taking new values here would move the end while the player is taking part.
    if (EventState != EEventState::Active) {
        Id = newEventData.GetId();
        SkinName = newEventData.GetNameSkin();
        PushDatas = newEventData.GetAllPushData();
        MinLevel = newEventData.GetMinLevel();
        EventType = newEventData.GetEventType();
        StartDate = newEventData.GetStartDate();
        TimeDuration = newEventData.GetTimeDuration();
        SetSkin(newEventData.GetSkin());
        IsCustomRewardInEvent = newEventData.IsCustomReward();
        Coverage = newEventData.GetCoverage();
    }
    // Taken in every state, so the level limit can change even during an active event.
    MaxLevel = newEventData.GetMaxLevel();
}

std::string GenericEvent::ToString() const {
    return "Id: " + Id + ", Type: " + core::EnumToString(EventType) + ", " +
           core::EnumToString(EventState) + ", MinLevel: " + std::to_string(MinLevel) +
           ", MaxLevel: " + std::to_string(MaxLevel) + ", Start: " + DateText(StartDate) +
           ", Duration: " + SpanText(TimeDuration);
}

}  // namespace meta
