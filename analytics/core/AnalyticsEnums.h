#pragma once
// The small enumerations that the analytics operations carry. Members that an
// operation sends as text reach the outside services by their names.

#include "core/text/EnumInfo.h"

namespace analytics {

enum class EAnalyticsSessionBeginType : int { Empty = 0, Push = 1 };
enum class EFBConnectionResult : int { Success = 0, Fail = 1 };
enum class ERecommendedBoostStatus : int { Used = 0, Closed = 1, Bought = 2 };
enum class EUserGender : int { Male = 0, Female = 1, Unknown = 2 };
enum class EAuthNetwork : int { None = 0, Internal = 1, Facebook = 2, Twitter = 3, Google = 4, GameCenter = 5 };
enum class EShareKind : int { None = 0, TextOnly = 1, Image = 2, Video = 3, Invite = 4, Achievement = 5 };
enum class ESocialPlatform : int {
    None = 0,
    Facebook = 1,
    Twitter = 2,
    Instagram = 3,
    GooglePlus = 4,
    Pinterest = 5,
    WeChat = 6,
    SinaWeibo = 7,
    TencentWeibo = 8,
    QQ = 9,
    Zhihu = 10,
    VK = 11,
    OK_ru = 12,
};
enum class ELevelQuitReason : int { QuitToMenu = 0, CloseApp = 1 };
// Whether the booster that the briefing recommended was taken for the level.
enum class EUsedRecommendedBoosterStatus : int { Yes = 0, No = 1, None = 2 };

}  // namespace analytics

CORE_ENUM_MEMBERS(analytics::EAnalyticsSessionBeginType, Empty, Push)
CORE_ENUM_MEMBERS(analytics::EFBConnectionResult, Success, Fail)
CORE_ENUM_MEMBERS(analytics::ERecommendedBoostStatus, Used, Closed, Bought)
CORE_ENUM_MEMBERS(analytics::EUserGender, Male, Female, Unknown)
CORE_ENUM_MEMBERS(analytics::EAuthNetwork, None, Internal, Facebook, Twitter, Google, GameCenter)
CORE_ENUM_MEMBERS(analytics::EShareKind, None, TextOnly, Image, Video, Invite, Achievement)
CORE_ENUM_MEMBERS(analytics::ESocialPlatform, None, Facebook, Twitter, Instagram, GooglePlus, Pinterest, WeChat,
                  SinaWeibo, TencentWeibo, QQ, Zhihu, VK, OK_ru)
CORE_ENUM_MEMBERS(analytics::ELevelQuitReason, QuitToMenu, CloseApp)
CORE_ENUM_MEMBERS(analytics::EUsedRecommendedBoosterStatus, Yes, No, None)
