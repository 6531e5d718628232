#pragma once
// The enumerations and small records every live event shares: kinds,
// states, how an event announces itself, its notification texts and its
// designer-made look. Enumeration values are stored as 32-bit integers.

#include "core/text/EnumInfo.h"
#include "core/time/DateTime.h"

#include <chrono>
#include <string>

namespace meta {

enum class EEventType : int { CollectItemOnLevel = 1, StrikeFive = 3, Halloween = 4 };
enum class EEventState : int { Planned = 0, Active = 1, Ended = 2, Closed = 3 };
enum class EEventOpenType : int { Message = 0, Window = 1 };
enum class EEventPushDataType : int { OnStart = 0, OnReturn = 1 };
enum class EItemType : int { Key = 0 };
enum class EEventHalloweenCharacter : int { Gardener = 0, Housemaid = 1, Butler = 2 };
enum class EEventChooseCharacterState : int { None = 0, Correct = 1, Wrong = 2 };

// Durations of the events; dates are core::DateTime on the player's clock.
using EventSpan = std::chrono::milliseconds;
// The smallest date-time (0001-01-01): the default start and activation.
inline constexpr core::DateTime kEventMinDate{std::chrono::milliseconds(-62135596800000LL)};
// The start of a day-of-month event that has no window open now.
inline constexpr core::DateTime kEventNoWindowDate{std::chrono::sys_days{std::chrono::year{5000} / 1 / 1}};

// One pair of local-notification texts of an event.
struct PushData {
    EEventPushDataType Type = EEventPushDataType::OnStart;
    std::string TitleId;
    std::string TextId;

    PushData Clone() const { return *this; }
    bool Equals(const PushData& other) const {
        return Type == other.Type && TitleId == other.TitleId && TextId == other.TextId;
    }
    bool operator==(const PushData&) const = default;
};

// One chest's animation set (designer asset names).
struct ChestAnimationSettings {
    std::string Animation;
    std::string Material;
    std::string IdleAnimationName;
    std::string PreOpenIdleAnimationName;
    std::string OpeningAnimationName;
    std::string OpenAnimationName;
    std::string InfoAnimationName;
    std::string IconAnimation;
    std::string IconMaterial;
    std::string IconAnimationName;
    bool operator==(const ChestAnimationSettings&) const = default;
};

// The look of an event, chosen by NameSkin; pictures are asset names.
struct EventSkin {
    std::string NameSkin;
    ChestAnimationSettings Animation;
    std::string BriefingBackground;
    std::string WindowBackground;
    std::string Characters;
    std::string NameId;
    std::string DescriptionId;
    std::string MessageId;
    bool operator==(const EventSkin&) const = default;
};

struct EventLevelInfo {
    int Number = 0;
    int Time = 0;
};

}  // namespace meta

CORE_ENUM_MEMBERS(meta::EEventType, CollectItemOnLevel, StrikeFive, Halloween)
CORE_ENUM_MEMBERS(meta::EEventState, Planned, Active, Ended, Closed)
CORE_ENUM_MEMBERS(meta::EEventOpenType, Message, Window)
CORE_ENUM_MEMBERS(meta::EEventPushDataType, OnStart, OnReturn)
CORE_ENUM_MEMBERS(meta::EItemType, Key)
CORE_ENUM_MEMBERS(meta::EEventHalloweenCharacter, Gardener, Housemaid, Butler)
CORE_ENUM_MEMBERS(meta::EEventChooseCharacterState, None, Correct, Wrong)
