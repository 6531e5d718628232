#pragma once
// A live event as the level reads it: its kind, state, current level, id and
// attempt. The kinds are told apart by the marker interface an event
// implements. Stand-in until live events are built.

#include "core/text/EnumInfo.h"
#include "meta/rewards/chests/ChestSet.h"

#include <string>

namespace meta {

enum class EEventType : int { CollectItemOnLevel = 1, StrikeFive = 3, Halloween = 4 };
enum class EEventState : int { Planned = 0, Active = 1, Ended = 2, Closed = 3 };

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual EEventType GetEventType() const = 0;
    virtual EEventState GetEventState() const = 0;
    virtual int GetCurrentLevelIndex() const = 0;
    virtual std::string GetId() const = 0;
    virtual int GetEventAttempt() const = 0;
    // Progress from 0 to 1.
    virtual float GetProgress() const { return 0.0f; }
    // The event brings its own chest (GetCustomReward, with the unlimited
    // boosters' A/B flag) instead of the economy's.
    virtual bool IsCustomReward() const { return false; }
    virtual EventChestSetContainer GetCustomReward(bool infinityBooster) const {
        (void)infinityBooster;
        return {};
    }
};

class IEventStrikeFive {
public:
    virtual ~IEventStrikeFive() = default;
    // A level of the streak was won (EventManager::Strike5LevelDone).
    virtual void LevelDone() {}
};
class IEventCollectItemOnLevel {
public:
    virtual ~IEventCollectItemOnLevel() = default;
    // Items collected so far.
    virtual int GetCurrentCount() const { return 0; }
};
class IEventHalloween {
public:
    virtual ~IEventHalloween() = default;
};

}  // namespace meta

CORE_ENUM_MEMBERS(meta::EEventType, CollectItemOnLevel, StrikeFive, Halloween)
