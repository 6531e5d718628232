#pragma once
// The four kinds of live event: collecting items on ordinary levels, the
// same on fixed days of every month, winning a list of event levels in a
// row, and the seasonal detective story.

#include "meta/events/GenericEvent.h"

namespace meta {

class EventCollectItemOnLevel : public GenericEvent, public IEventCollectItemOnLevel {
public:
    EItemType ItemType = EItemType::Key;
    std::vector<ProbabilityEvent> ProbabilityEvents;
    int CurrentCount = 0;
    int TargetCount = 0;

    int GetMaximumCount() const override { return TargetCount; }
    int GetCurrentCount() const override { return CurrentCount; }
    // Never beyond the target.
    void IncreaseItem(int count) override;
    EItemType GetItemType() const override { return ItemType; }
    const std::vector<ProbabilityEvent>& GetProbabilityEvents() const override { return ProbabilityEvents; }
    // The first entry that holds for (energy, collected); 3 when none does.
    float GetProbability(int energy) const override;
    // 0 for a target of 0.
    float GetProgress() const override { return ProgressRatio(CurrentCount, TargetCount); }
    void Reset() override;
    bool Equals(const IEvent& other) const override;
    void UpdateEventData(const IEvent& newEventData) override;
    std::string ToString() const override;
};

// A collect event whose window opens on the listed days of every month, for
// TimeDuration from midnight; read on the clock it was constructed with.
class EventPeriodicallyCollectItem1 final : public EventCollectItemOnLevel {
public:
    std::vector<int> DaysOfMonth;
    core::DateTime LastActivateDay = kEventMinDate;

    core::DateTime GetStartDate() const override;
    core::DateTime GetActivateDate() const override { return GetStartDate(); }
    core::DateTime GetEndDate() const override { return GetStartDate() + TimeDuration; }
    EventSpan GetLastTime(core::DateTime now) const override { return ActivateDate + TimeDuration - now; }
    void SetEventState(EEventState state) override;
    void UpdateEventData(const IEvent& newEventData) override;
    std::string ToString() const override { return GenericEvent::ToString(); }
    const std::vector<int>& GetDaysOfMonth() const { return DaysOfMonth; }

private:
    core::DateTime Now() const;
    // The first window of this month holding now, skipping `skip`.
    core::DateTime OpenWindow(bool skipLastActivated) const;
};

class EventStrikeFive final : public GenericEvent, public IEventStrikeFive {
public:
    int LevelCount = 5;
    std::vector<int> LevelList;
    int EventAttempt = 1;
    int MaxReachedLevel = 0;

    int GetCurrentLevelIndex() const override { return CurrentLevel; }
    int GetCurrentLevel() const override;
    const std::vector<int>& GetAllLevels() const override { return LevelList; }
    int GetLevelCount() const override { return LevelCount; }
    int GetEventAttempt() const override { return EventAttempt; }
    int GetMaxReachedLevel() const override { return MaxReachedLevel; }
    void LevelDone() override;
    void LevelFail() override { ++EventAttempt; }
    void ResetProgress() override { CurrentLevel = 0; }
    // 0 for a level count of 0.
    float GetProgress() const override { return ProgressRatio(CurrentLevel, LevelCount); }
    bool IsFinished(core::DateTime now) const override;
    // Also needs a positive level count equal to the list's length.
    bool IsValid() const override;
    void Reset() override;
    bool Equals(const IEvent& other) const override;
    void UpdateEventData(const IEvent& newEventData) override;
    std::string ToString() const override;
};

class EventHalloween final : public GenericEvent, public IEventHalloween {
public:
    static constexpr int kEvidenceCount = 3;

    EEventHalloweenCharacter TargetCharacter = EEventHalloweenCharacter::Gardener;
    std::vector<bool> EvidanceProgress = std::vector<bool>(kEvidenceCount, false);
    std::vector<int> LevelList;
    int EventAttempt = 1;
    int MaxReachedLevel = 0;
    std::vector<std::string> BundleIDs;
    EventChestSetContainer ExtraChestSetContainer;
    bool GreetingsShown = false;
    EEventChooseCharacterState ChooseCharacterState = EEventChooseCharacterState::None;

    EEventHalloweenCharacter GetTargetCharacter() const override { return TargetCharacter; }
    bool IsGreetingsShown() const override { return GreetingsShown; }
    void SetGreetingsShown() override { GreetingsShown = true; }
    void SetEvidenceProgress(int completedTask) override;
    const std::vector<bool>& GetEvidenceProgress() const override { return EvidanceProgress; }
    int GetEvidanceCount() const override { return static_cast<int>(EvidanceProgress.size()); }
    int GetCurrentLevel() const override;
    int GetCurrentLevelIndex() const override { return CurrentLevel; }
    const std::vector<int>& GetAllLevels() const override { return LevelList; }
    int GetLevelCount() const override { return static_cast<int>(LevelList.size()); }
    // Stays on the last index once there.
    void LevelDone() override;
    EEventChooseCharacterState GetChooseCharacterState() const override { return ChooseCharacterState; }
    void SetChooseCharacterState(EEventChooseCharacterState state) override { ChooseCharacterState = state; }
    const EventChestSetContainer& GetExtraReward() const override { return ExtraChestSetContainer; }
    float GetProgress() const override { return ProgressRatio(CurrentLevel, GetLevelCount()); }
    void Reset() override;
};

}  // namespace meta
