#pragma once
// A fact for the achievement system: its kind, how much progress it is worth
// and the qualifiers that achievements with CheckParam compare. Declared
// project-wide by AchievementSystemInstaller; every reporter fires it with
// TryFire or Fire.

#include "core/text/EnumInfo.h"

#include <string>
#include <vector>

namespace meta {

// The values are stored with achievement progress: explicit, never renumbered.
enum class EAchievementEventType : int {
    LevelComplete = 0,
    ChallengeLevelComplete = 1,
    LevelFailed = 2,
    EventStarted = 3,
    EventLosed = 4,
    EventWon = 5,
    JoinTeam = 6,
    CreateTeam = 7,
    ResourceOver100 = 8,
    EnergyDrinkCollected = 9,
    TaskCompleted = 10,
    TaskCancelled = 11,
    BonusUsed = 12,
    BoosterUsed = 13,
    EnergyStorageIsFull = 14,
    EnergyStorageIsEmpty = 15,
    SendTeamHelp = 16,
    ReceiveTeamHelp = 17,
    MedalCountIncreased = 18,
    ResourceChestReceived = 19,
    AllBoostersUsedSimultaneously = 20,
    SendTeamMessage = 21,
    DailyRewardReceived = 22,
    ExtraTimeUsed = 23,
    OneSecondRestLevelComplete = 24,
    LevelPassedFor30Seconds = 25,
    CoinRewardReceived = 26,
    SuperHardLevelComplete = 27,
    HardLevelComplete = 28,
    TaskCreated = 29,
    SuperHardLevelCompleteWithoutBoosters = 30,
    FacebookConnected = 31,
};

struct AchievementEventSignal {
    EAchievementEventType EventType = EAchievementEventType::LevelComplete;
    int Count = 1;
    std::vector<std::string> Param;
};

}  // namespace meta

CORE_ENUM_MEMBERS(meta::EAchievementEventType, LevelComplete, ChallengeLevelComplete, LevelFailed, EventStarted,
                  EventLosed, EventWon, JoinTeam, CreateTeam, ResourceOver100, EnergyDrinkCollected, TaskCompleted,
                  TaskCancelled, BonusUsed, BoosterUsed, EnergyStorageIsFull, EnergyStorageIsEmpty, SendTeamHelp,
                  ReceiveTeamHelp, MedalCountIncreased, ResourceChestReceived, AllBoostersUsedSimultaneously,
                  SendTeamMessage, DailyRewardReceived, ExtraTimeUsed, OneSecondRestLevelComplete,
                  LevelPassedFor30Seconds, CoinRewardReceived, SuperHardLevelComplete, HardLevelComplete, TaskCreated,
                  SuperHardLevelCompleteWithoutBoosters, FacebookConnected)
