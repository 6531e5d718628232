#pragma once
// The words the ad rules and their providers share.

#include "ui/windows/level/IRewardedAds.h"

#include <string>
#include <utility>

namespace meta {

// What is asked of a provider.
enum class AdTypes : int {
    Interstitial = 0,
    Rewarded = 1,
    NonSkippable = 2,
    Banner = 3,
    BannerBottom = 4,
    MediumRectangule = 5
};

// How a show ended; the level windows' own word for it.
using AdShowResult = ui::AdShowResult;

enum class AdTargetPlatform : int { Android = 0, IOS = 1, UWP = 2, Steam = 3 };

// An ad network's error; no operation makes one.
struct AdError {
    AdError(std::string code, std::string description) : Code(std::move(code)), Description(std::move(description)) {}
    std::string Code;
    std::string Description;
};

}  // namespace meta
