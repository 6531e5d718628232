#pragma once
// The record of one live event and the behaviour every kind shares. Fields
// are the saved form (EventJson.h); the clock and save links are given after
// creation or loading (Construct) and never stored.

#include "meta/events/IEvent.h"

#include <optional>

namespace online {
class INetworkTimeManager;
}
namespace save {
class ISaveManager;
}

namespace meta {

// Whether a progress counts as complete: |1 - p| below the larger of a
// millionth of max(1, |p|) and eight times the smallest positive float.
bool IsProgressComplete(float progress);
// A float ratio of two counts; 0 when the whole is 0 or less.
float ProgressRatio(int part, int whole);
core::DateTime ToEventTime(std::chrono::system_clock::time_point time);

class GenericEvent : public IEvent {
public:
    static constexpr int kDefaultMaxLevel = 4000;

    std::string Id;
    std::string SkinName;
    std::vector<PushData> PushDatas;
    int MinLevel = 0;
    int MaxLevel = kDefaultMaxLevel;
    int Coverage = 0;
    EEventType EventType = static_cast<EEventType>(0);
    core::DateTime StartDate = kEventMinDate;
    core::DateTime ActivateDate = kEventMinDate;
    EventSpan TimeDuration{0};
    EEventState EventState = EEventState::Planned;
    int CurrentLevel = 0;
    bool IsFirstShowWindow = false;
    bool IsFirstShowInMenu = false;
    std::optional<EventSkin> Skin;
    EEventOpenType EventOpenType = EEventOpenType::Message;
    bool IsCustomRewardInEvent = false;
    std::optional<EventChestSetContainer> ChestSetContainer;

    void Construct(const online::INetworkTimeManager* networkTimeManager, save::ISaveManager* saveManager) {
        _networkTimeManager = networkTimeManager;
        _saveManager = saveManager;
    }

    bool FirstShowInMenu() const override { return IsFirstShowInMenu; }
    void FirstShowInMenu(bool value) override { IsFirstShowInMenu = value; }
    bool FirstOpenWindow() const override { return IsFirstShowWindow; }
    void FirstOpenWindow(bool value) override { IsFirstShowWindow = value; }
    EEventType GetEventType() const override { return EventType; }
    void SetEventState(EEventState state) override { EventState = state; }
    int GetEventAttempt() const override { return 0; }
    EEventState GetEventState() const override { return EventState; }
    EEventOpenType GetEventOpenType() const override { return EventOpenType; }
    std::string GetNameSkin() const override { return SkinName; }
    int GetMinLevel() const override { return MinLevel; }
    int GetMaxLevel() const override { return MaxLevel; }
    int GetCoverage() const override { return Coverage; }
    void SetSkin(const EventSkin* skin) override;
    const EventSkin* GetSkin() const override { return Skin ? &*Skin : nullptr; }
    std::string GetId() const override { return Id; }
    core::DateTime GetStartDate() const override { return StartDate; }
    core::DateTime GetActivateDate() const override { return ActivateDate; }
    core::DateTime GetEndDate() const override { return GetStartDate() + TimeDuration; }
    bool IsFinished(core::DateTime now) const override { return GetEndDate() < now; }
    EventSpan GetLastTime(core::DateTime now) const override { return GetEndDate() - now; }
    EventSpan GetTimeDuration() const override { return TimeDuration; }
    std::string GetPushStartTextId() const override;
    std::string GetPushStartTitleId() const override;
    std::string GetPushReturnTextId() const override;
    std::string GetPushReturnTitleId() const override;
    const PushData* GetPushData(EEventPushDataType type) const override;
    const std::vector<PushData>& GetAllPushData() const override { return PushDatas; }
    float GetProbability(int energy) const override;
    float GetProgress() const override { return 0.0f; }
    int GetCurrentLevelIndex() const override { return CurrentLevel; }
    bool IsValid() const override;
    bool IsCustomReward() const override { return IsCustomRewardInEvent; }
    // An event restored without its container answers an empty one.
    EventChestSetContainer GetCustomReward(bool isAbTest) const override;
    void Reset() override;
    bool Equals(const IEvent& other) const override;
    const std::vector<ProbabilityEvent>& GetProbabilityEvents() const override;
    void UpdateEventData(const IEvent& newEventData) override;
    std::string ToString() const override;

protected:
    const online::INetworkTimeManager* _networkTimeManager = nullptr;
    save::ISaveManager* _saveManager = nullptr;
};

}  // namespace meta
