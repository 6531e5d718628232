#pragma once
// Stand-ins for the records that later subsystems store in the profile, shaped
// as their owners declare them, with the registrations an owner adds.

#include "core/enums/BoosterType.h"
#include "platform/json/Json.h"
#include "save/codecs/PolymorphicTypes.h"
#include "save/codecs/StructuredType.h"

#include <memory>
#include <string>
#include <vector>

namespace save_test {

struct LevelDifficultyPassRecord {
    int Flags = 0;
    int LevelTime = 0;
    int UserTime = 0;
    int BoostUsed = 0;
    bool operator==(const LevelDifficultyPassRecord&) const = default;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelDifficultyPassRecord, Flags, LevelTime, UserTime, BoostUsed)

struct LevelDifficultyData {
    int TimeAssistLevel = 0;
    std::vector<LevelDifficultyPassRecord> Records;
    bool operator==(const LevelDifficultyData&) const = default;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelDifficultyData, TimeAssistLevel, Records)

struct LeveltimeSettings {
    int Level = 0;
    float Time = 5;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LeveltimeSettings, Level, Time)

struct LevelTimeFirstStart {
    LevelTimeFirstStart() = default;
    LevelTimeFirstStart(int level, double firstStartTime) : Level(level), FirstStartTime(firstStartTime) {}
    int Level = 0;
    double FirstStartTime = 0;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LevelTimeFirstStart, Level, FirstStartTime)

struct BriefingRecommendedBooster {
    int Level = 0;
    core::BoosterType BoosterType = core::BoosterType::Acceleration;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(BriefingRecommendedBooster, Level, BoosterType)

struct FacebookLoginSettings {
    std::string Username = "Name";
    std::string Id;
    std::string Email;
    std::string AccessToken;
    bool IsFirstLogin = true;
    bool IsNameChanged = false;
    std::string AvatarBase64;
    std::vector<std::string> Friends;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(FacebookLoginSettings, Username, Id, Email, AccessToken, IsFirstLogin, IsNameChanged,
                                  AvatarBase64, Friends)

struct LocationDescription {
    std::string country = "GB";
    std::string region;
    std::string city;
    float time_zone = 0;
    float revenue = 0.7f;
    int tier = 3;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(LocationDescription, country, region, city, time_zone, revenue, tier)

struct AppsFlyerData {
    std::vector<std::string> Keys;
    std::vector<std::string> Values;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(AppsFlyerData, Keys, Values)

struct BoosterPlayerSettings {
    core::BoosterType Type = core::BoosterType::None;
    int CountBooster = 0;
    float InfinityTime = 0;
    double LastInfinityTime = 0;
    bool operator==(const BoosterPlayerSettings&) const = default;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(BoosterPlayerSettings, Type, CountBooster, InfinityTime, LastInfinityTime)

struct BonusPlayerSettings {
    int CountBonus = 0;
    int Type = 0;
    int State = 0;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(BonusPlayerSettings, CountBonus, Type, State)

struct EnergyStorage {
    std::string Id;
    int SourceType = 0;
    std::string SourceName;
    int Count = 0;
    bool operator==(const EnergyStorage&) const = default;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(EnergyStorage, Id, SourceType, SourceName, Count)

struct ChestSetItem {
    int Count = 0;
    int ItemType = 0;
    int Weight = 0;
    bool operator==(const ChestSetItem&) const = default;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(ChestSetItem, Count, ItemType, Weight)

struct Cache {
    std::string Url;
    std::string ETag;
    bool operator==(const Cache&) const = default;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(Cache, Url, ETag)

// An interface whose running instances are stored with their concrete types.
struct IEvent {
    virtual ~IEvent() = default;
    std::string Id;
};
struct CollectEvent : IEvent {
    int Collected = 0;
};
struct StreakEvent : IEvent {
    int Streak = 0;
};
// Declared but deliberately not registered.
struct SecretEvent : IEvent {};
PLATFORM_JSON_RECORD_WITH_DEFAULT(CollectEvent, Id, Collected)
PLATFORM_JSON_RECORD_WITH_DEFAULT(StreakEvent, Id, Streak)

}  // namespace save_test

template <>
struct save::StructuredType<std::vector<save_test::BoosterPlayerSettings>> {
    static constexpr std::string_view Name = "BoosterPlayerSettings[]";
};
template <>
struct save::StructuredType<std::vector<save_test::BonusPlayerSettings>> {
    static constexpr std::string_view Name = "BonusPlayerSettings[]";
};
template <>
struct save::StructuredType<save::List<save_test::Cache>> {
    static constexpr std::string_view Name = "List<Cache>";
};
template <>
struct save::StructuredType<std::vector<std::shared_ptr<save_test::IEvent>>> {
    static constexpr std::string_view Name = "IEvent[]";
};
template <>
struct save::PolymorphicTypes<save_test::IEvent> {
    static constexpr std::string_view BaseName = "IEvent";
    static std::span<const save::PolymorphicType<save_test::IEvent>> Types() {
        static const save::PolymorphicType<save_test::IEvent> types[] = {
            save::MakePolymorphicType<save_test::IEvent, save_test::CollectEvent>("CollectEvent"),
            save::MakePolymorphicType<save_test::IEvent, save_test::StreakEvent>("StreakEvent"),
        };
        return types;
    }
};
