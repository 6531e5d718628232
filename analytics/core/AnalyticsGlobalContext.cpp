/*
 * Answers the analytics reports' questions about the player from the active save profile and the
 * economy services. Each level and tier query fetches the profile through Storage() and returns a
 * fixed default when there is none. Price queries search the premium products first and the coin
 * market second, and GetCoinsInItems() multiplies those prices by the held counts. The analytics
 * tier is cached by profile and revision, while the other profile and price answers are worked out
 * per call.
 */
#include "analytics/core/AnalyticsGlobalContext.h"

#include "meta/economy/IBonus.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "meta/economy/wallet/ILevelTimeMarket.h"
#include "meta/store/IPremiumMarket.h"
#include "meta/store/StoreRecords.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "save/ISaveManager.h"
#include "save/codecs/CodecExceptions.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace analytics {

namespace {

constexpr std::string_view kAnalyticsLocationKey = "location_for_analytics";

// Whole-number division drops the remainder: a price of 100 for 3 pieces gives 33. A count of 0
// gives 0 instead of dividing by zero.
int UnitPrice(int price, int count) { return count == 0 ? 0 : price / count; }

ECountryTier TierOf(std::int32_t tier) { return static_cast<ECountryTier>(tier); }

}  // namespace

AnalyticsGlobalContext::AnalyticsGlobalContext(platform::di::Lazy<meta::IBonusManager> bonusManager,
                                               platform::di::Lazy<meta::IBoosterManager> boosterManager,
                                               platform::di::Lazy<meta::ICoinManager> coinManager,
                                               platform::di::Lazy<meta::ICoinMarket> coinMarket,
                                               platform::di::Lazy<meta::ILevelTimeMarket> levelTimeMarket,
                                               platform::di::Lazy<meta::IPremiumMarket> premiumMarket,
                                               core::GameVersion version, save::ISaveManager& saveManager)
    : _bonusManager(std::move(bonusManager)),
      _boosterManager(std::move(boosterManager)),
      _coinManager(std::move(coinManager)),
      _coinMarket(std::move(coinMarket)),
      _levelTimeMarket(std::move(levelTimeMarket)),
      _premiumMarket(std::move(premiumMarket)),
      _version(std::move(version)),
      _saveManager(saveManager) {}

// Asked afresh on every call, so a change of profile shows in the next answer. The result may be
// null, and each caller tests it before use.
save::ISaveStorage* AnalyticsGlobalContext::Storage() const { return _saveManager.GetActiveStorage(); }

// A saved index of 4 gives level 5 in normal play. Under Previous the level in play has index 3
// and number 4, so the saved index is returned as it is.
int AnalyticsGlobalContext::GetCurrentLevel() const {
    const save::ISaveStorage* storage = Storage();
    if (storage == nullptr) return 1;
    const int index = storage->GetCurrentLevel();
    // Replaying the level before the first one is replaying the first.
    if (storage->GetTypeLevel() == save::ELevelType::Previous) return std::max(index, 1);
    return index + 1;
}

// Equals GetCurrentLevel() minus 1 in every branch, so the two must change together: a saved index
// of 4 gives 4, or 3 under Previous.
int AnalyticsGlobalContext::GetCurrentLevelIndex() const {
    const save::ISaveStorage* storage = Storage();
    if (storage == nullptr) return 0;
    const int index = storage->GetCurrentLevel();
    if (storage->GetTypeLevel() == save::ELevelType::Previous) return std::max(index - 1, 0);
    return index;
}

int AnalyticsGlobalContext::GetCurrentLevelOnType() const {
    const save::ISaveStorage* storage = Storage();
    if (storage == nullptr) return 1;
    // Random, Strike5 and Halloween each have their own saved 0-based counter; the other types
    // count along the main line.
    switch (storage->GetTypeLevel()) {
        case save::ELevelType::Previous: return std::max(storage->GetCurrentLevel(), 1);
        case save::ELevelType::Random: return storage->GetRandomLevel() + 1;
        case save::ELevelType::Strike5: return storage->GetStrikeLevel() + 1;
        case save::ELevelType::Halloween: return storage->GetHalloweenLevel() + 1;
        default: return storage->GetCurrentLevel() + 1;
    }
}

int AnalyticsGlobalContext::GetAttemptForCurrentLevel() const {
    const save::ISaveStorage* storage = Storage();
    if (storage == nullptr) return 1;
    // The fail count is looked up by 0-based index, so the 1 that GetCurrentLevelOnType() added is
    // taken off again. Random level index 6 with 2 fails gives attempt 3.
    return storage->GetFailLevelCount(GetCurrentLevelOnType() - 1, storage->GetTypeLevel()) + 1;
}

// Returns the random level's saved index without adding 1, unlike GetCurrentLevelOnType(), and
// whatever the saved level type is.
int AnalyticsGlobalContext::GetCurrentChallengeLevel() const {
    const save::ISaveStorage* storage = Storage();
    return storage == nullptr ? 0 : storage->GetRandomLevel();
}

int AnalyticsGlobalContext::GetChallengeLevelDifficulty() const {
    const save::ISaveStorage* storage = Storage();
    return storage != nullptr && storage->IsDifficultChallengeLevel() ? 1 : 0;
}

int AnalyticsGlobalContext::GetCurrentChallengeLevelSerial() const {
    const save::ISaveStorage* storage = Storage();
    return storage == nullptr ? 0 : storage->GetChallengeLevelSerialNumber(_version.MajorVersion());
}

int AnalyticsGlobalContext::GetCoins() const { return _coinManager->GetCount(); }

int AnalyticsGlobalContext::GetBoosterPrice(core::BoosterType boosterType) const {
    // The first product that lists the booster decides, and its whole price is spread over that
    // booster's count alone: 300 for 3 boosters gives 100 whatever else the product holds. A
    // listed count of 0 returns 0 at once, without trying the coin market.
    for (const meta::HardProduct& product : _premiumMarket->GetHardProducts()) {
        for (const meta::PremiumBoosterSubProduct& booster : product.Boosters) {
            if (booster.BoosterType == boosterType) return UnitPrice(product.Price, booster.Count);
        }
    }
    if (const auto product = _coinMarket->GetBoosterProduct(boosterType)) {
        return UnitPrice(product->Price, product->Count);
    }
    return 0;
}

int AnalyticsGlobalContext::GetBonusPrice(core::BonusType bonusType) const {
    for (const meta::HardProduct& product : _premiumMarket->GetHardProducts()) {
        for (const meta::PremiumBonusSubProduct& bonus : product.Bonuses) {
            if (bonus.BonusType == bonusType) return UnitPrice(product.Price, bonus.Count);
        }
    }
    if (const auto product = _coinMarket->GetBonusProduct(bonusType)) {
        return UnitPrice(product->Price, product->Count);
    }
    return 0;
}

int AnalyticsGlobalContext::GetCoinsInItems() const {
    std::int64_t coins = 0;
    for (const meta::IBooster* booster : _boosterManager->GetBonuses()) {
        const auto& settings = booster->Settings();
        if (settings.CountBooster < 1) continue;
        // Widening the count first makes the multiplication 64-bit, so it cannot wrap an int. The
        // test above keeps zero and negative counts out of the sum.
        coins += static_cast<std::int64_t>(settings.CountBooster) * GetBoosterPrice(settings.Type);
    }
    for (const meta::IBonus* bonus : _bonusManager->GetBonuses()) {
        const auto& settings = bonus->Settings();
        if (settings.CountBonus < 1) continue;
        coins += static_cast<std::int64_t>(settings.CountBonus) * GetBonusPrice(settings.Type);
    }
    // A sum of 3,000,000,000 comes back as 2,147,483,647.
    return static_cast<int>(std::clamp<std::int64_t>(coins, std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max()));
}

int AnalyticsGlobalContext::GetAdditionalLevelTimePrice() const {
    return _levelTimeMarket->GetAdditionalLevelTimePrice(0);
}

void AnalyticsGlobalContext::SetUsedRecommendedBooster(bool isUsed, bool isAnyBoosterRecommended) {
    // isUsed is ignored when nothing was recommended: (true, false) still gives None.
    if (!isAnyBoosterRecommended) {
        _usedRecommendedBoosterStatus = EUsedRecommendedBoosterStatus::None;
    } else {
        _usedRecommendedBoosterStatus = isUsed ? EUsedRecommendedBoosterStatus::Yes : EUsedRecommendedBoosterStatus::No;
    }
}

ECountryTier AnalyticsGlobalContext::GetUserCountryTier() const {
    const save::ISaveStorage* storage = Storage();
    if (storage == nullptr) return ECountryTier::Tier3;
    return TierOf(storage->GetLocationInfo<online::LocationDescription>().tier);
}

ECountryTier AnalyticsGlobalContext::GetAnalyticsCountryTier() const {
    const save::ISaveStorage* storage = Storage();
    if (storage == nullptr) return ECountryTier::Tier3;
    const std::uint64_t revision = storage->Data.Revision();
    // Both the profile and its revision must match, as two profiles can stand at the same revision
    // number.
    if (storage == _tierStorage && revision == _tierRevision) return _analyticsTier;
    ECountryTier tier = ECountryTier::Tier3;
    try {
        if (const auto location = storage->TryGet<online::LocationDescription>(kAnalyticsLocationKey)) {
            tier = TierOf(location->tier);
        }
    } catch (const save::DecodeException&) {
        // An unreadable record counts as none.
    }
    // Stored even when the record was absent or unreadable, so a bad record is not parsed again
    // until the revision or the profile changes.
    _tierStorage = storage;
    _tierRevision = revision;
    _analyticsTier = tier;
    return tier;
}

}  // namespace analytics
