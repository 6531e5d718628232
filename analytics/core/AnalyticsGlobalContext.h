#pragma once
// What the analytics reports ask about the player rather than the level in
// play: the level being played (number, index, kind, attempt), the challenge
// level, the worth in coins of boosters, bonuses and extra time, the coins
// held in items, the country tiers, and the two facts of the coming level
// that the briefing window records (recommended booster taken, ad booster
// taken).
//
// Protocol: project-wide, one instance for the run. Every answer is worked
// out when asked from the active profile and the economy; the five economy
// services are resolved on first use, so the context may exist before them.
// Without an active profile the save's defaults answer: level 1 (index 0),
// attempt 1, no challenge, tier 3. The two briefing facts are the only state:
// the recommended status starts as Yes and the ad-booster flag once set stays
// set until the app restarts. Main thread only.

#include "analytics/core/AnalyticsEnums.h"
#include "analytics/core/ECountryTier.h"
#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "core/runtime/GameVersion.h"
#include "platform/di/Inject.h"
#include "platform/di/Lazy.h"

#include <cstdint>

namespace meta {
class IBonusManager;
class IBoosterManager;
class ICoinManager;
class ICoinMarket;
class ILevelTimeMarket;
class IPremiumMarket;
}  // namespace meta
namespace save {
class ISaveManager;
class ISaveStorage;
}  // namespace save

namespace analytics {

class AnalyticsGlobalContext {
public:
    using Inject = platform::di::Inject<platform::di::Lazy<meta::IBonusManager>,
                                        platform::di::Lazy<meta::IBoosterManager>,
                                        platform::di::Lazy<meta::ICoinManager>,
                                        platform::di::Lazy<meta::ICoinMarket>,
                                        platform::di::Lazy<meta::ILevelTimeMarket>,
                                        platform::di::Lazy<meta::IPremiumMarket>, core::GameVersion,
                                        save::ISaveManager&>;
    AnalyticsGlobalContext(platform::di::Lazy<meta::IBonusManager> bonusManager,
                           platform::di::Lazy<meta::IBoosterManager> boosterManager,
                           platform::di::Lazy<meta::ICoinManager> coinManager,
                           platform::di::Lazy<meta::ICoinMarket> coinMarket,
                           platform::di::Lazy<meta::ILevelTimeMarket> levelTimeMarket,
                           platform::di::Lazy<meta::IPremiumMarket> premiumMarket, core::GameVersion version,
                           save::ISaveManager& saveManager);

    // The 1-based number of the main-line level being played: the saved
    // index plus 1, or the index itself while the level before is replayed.
    int GetCurrentLevel() const;
    // Its 0-based index; never below 0.
    int GetCurrentLevelIndex() const;
    // The 1-based number within the line of the saved level type.
    int GetCurrentLevelOnType() const;
    // The saved fail count of that level of that type, plus 1.
    int GetAttemptForCurrentLevel() const;
    int GetCurrentChallengeLevel() const;
    int GetChallengeLevelDifficulty() const;
    int GetCurrentChallengeLevelSerial() const;

    int GetCoins() const;
    // The worth of one booster, or one use of a bonus: a coin-priced store
    // product first, then the coin market; 0 when neither offers the type
    // or the count is 0.
    int GetBoosterPrice(core::BoosterType boosterType) const;
    int GetBonusPrice(core::BonusType bonusType) const;
    // What the held boosters and bonuses are worth; stays at the 32-bit limit
    // instead of wrapping.
    int GetCoinsInItems() const;
    int GetAdditionalLevelTimePrice() const;

    void SetUsedRecommendedBooster(bool isUsed, bool isAnyBoosterRecommended);
    EUsedRecommendedBoosterStatus GetUsedRecommendedBoosterStatus() const { return _usedRecommendedBoosterStatus; }
    void SetAdBoostUsed(bool isUsed) { _isAdBoostUsed = isUsed; }
    bool GetAdBoostUsed() const { return _isAdBoostUsed; }

    // The tier of the saved location (tier 3 without one).
    ECountryTier GetUserCountryTier() const;
    // The tier of the location kept for analytics ("location_for_analytics");
    // Tier3 when none is kept or it cannot be read. The record is parsed
    // once per change of the profile, not per call.
    ECountryTier GetAnalyticsCountryTier() const;

private:
    save::ISaveStorage* Storage() const;

    platform::di::Lazy<meta::IBonusManager> _bonusManager;
    platform::di::Lazy<meta::IBoosterManager> _boosterManager;
    platform::di::Lazy<meta::ICoinManager> _coinManager;
    platform::di::Lazy<meta::ICoinMarket> _coinMarket;
    platform::di::Lazy<meta::ILevelTimeMarket> _levelTimeMarket;
    platform::di::Lazy<meta::IPremiumMarket> _premiumMarket;
    core::GameVersion _version;
    save::ISaveManager& _saveManager;
    EUsedRecommendedBoosterStatus _usedRecommendedBoosterStatus = EUsedRecommendedBoosterStatus::Yes;
    bool _isAdBoostUsed = false;

    // The analytics tier as last parsed, and the profile state it was read from.
    mutable const save::ISaveStorage* _tierStorage = nullptr;
    mutable std::uint64_t _tierRevision = 0;
    mutable ECountryTier _analyticsTier = ECountryTier::Tier3;
};

}  // namespace analytics
