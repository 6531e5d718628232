#pragma once
// A live event as windows, widgets, the level and the manager read it, and
// the kinds' own operations. Times are the player's clock (the trusted
// server time plus the device zone's whole standard hours); "now" is passed
// in. GenericEvent is the only base of real events.

#include "core/time/DateTime.h"
#include "meta/events/EventConditions.h"
#include "meta/events/EventEnums.h"
#include "meta/rewards/chests/ChestSet.h"

#include <string>
#include <vector>

namespace meta {

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual bool FirstShowInMenu() const = 0;
    virtual void FirstShowInMenu(bool value) = 0;
    virtual bool FirstOpenWindow() const = 0;
    virtual void FirstOpenWindow(bool value) = 0;
    virtual EEventType GetEventType() const = 0;
    virtual void SetEventState(EEventState state) = 0;
    virtual int GetEventAttempt() const = 0;
    virtual EEventState GetEventState() const = 0;
    virtual EEventOpenType GetEventOpenType() const = 0;
    virtual std::string GetNameSkin() const = 0;
    virtual int GetMinLevel() const = 0;
    virtual int GetMaxLevel() const = 0;
    virtual int GetCoverage() const = 0;
    virtual void SetSkin(const EventSkin* skin) = 0;
    // None before the manager has bound it.
    virtual const EventSkin* GetSkin() const = 0;
    virtual std::string GetId() const = 0;
    virtual core::DateTime GetStartDate() const = 0;
    virtual core::DateTime GetActivateDate() const = 0;
    virtual core::DateTime GetEndDate() const = 0;
    virtual bool IsFinished(core::DateTime now) const = 0;
    // End minus now; negative after the end.
    virtual EventSpan GetLastTime(core::DateTime now) const = 0;
    virtual EventSpan GetTimeDuration() const = 0;
    virtual std::string GetPushStartTextId() const = 0;
    virtual std::string GetPushStartTitleId() const = 0;
    virtual std::string GetPushReturnTextId() const = 0;
    virtual std::string GetPushReturnTitleId() const = 0;
    // The first entry of the type; none when there is none.
    virtual const PushData* GetPushData(EEventPushDataType type) const = 0;
    virtual const std::vector<PushData>& GetAllPushData() const = 0;
    // Event items placed on a level for the player's lives.
    virtual float GetProbability(int energy) const = 0;
    // From 0 to 1.
    virtual float GetProgress() const = 0;
    virtual int GetCurrentLevelIndex() const = 0;
    virtual bool IsValid() const = 0;
    virtual bool IsCustomReward() const = 0;
    virtual EventChestSetContainer GetCustomReward(bool isAbTest) const = 0;
    virtual void Reset() = 0;
    // The same definition (identity, audience, duration, texts, rewards and
    // the kind's own fields); start date, maximum level, state and progress
    // do not count.
    virtual bool Equals(const IEvent& other) const = 0;
    virtual const std::vector<ProbabilityEvent>& GetProbabilityEvents() const = 0;
    // Takes a freshly loaded definition of the same event into this one.
    virtual void UpdateEventData(const IEvent& newEventData) = 0;
    // The log line of the event.
    virtual std::string ToString() const = 0;
};

class IEventCollectItemOnLevel {
public:
    virtual ~IEventCollectItemOnLevel() = default;
    virtual int GetMaximumCount() const = 0;
    virtual int GetCurrentCount() const = 0;
    virtual void IncreaseItem(int count) = 0;
    virtual EItemType GetItemType() const = 0;
};

class IEventStrikeFive {
public:
    virtual ~IEventStrikeFive() = default;
    virtual int GetCurrentLevelIndex() const = 0;
    // The level number at the current index; 0 past the list.
    virtual int GetCurrentLevel() const = 0;
    virtual const std::vector<int>& GetAllLevels() const = 0;
    virtual int GetLevelCount() const = 0;
    virtual void LevelDone() = 0;
    virtual void ResetProgress() = 0;
    virtual void LevelFail() = 0;
    virtual int GetMaxReachedLevel() const = 0;
};

class IEventHalloween {
public:
    virtual ~IEventHalloween() = default;
    virtual EEventHalloweenCharacter GetTargetCharacter() const = 0;
    virtual bool IsGreetingsShown() const = 0;
    virtual void SetGreetingsShown() = 0;
    virtual void SetEvidenceProgress(int completedTask) = 0;
    virtual const std::vector<bool>& GetEvidenceProgress() const = 0;
    virtual int GetEvidanceCount() const = 0;
    virtual int GetCurrentLevel() const = 0;
    virtual int GetCurrentLevelIndex() const = 0;
    virtual const std::vector<int>& GetAllLevels() const = 0;
    virtual int GetLevelCount() const = 0;
    virtual void LevelDone() = 0;
    virtual EEventChooseCharacterState GetChooseCharacterState() const = 0;
    virtual void SetChooseCharacterState(EEventChooseCharacterState state) = 0;
    virtual const EventChestSetContainer& GetExtraReward() const = 0;
};

}  // namespace meta
