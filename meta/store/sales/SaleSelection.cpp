// The check routine of the sale manager: which configured sale starts now.

#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumExtensions.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/wallet/CurrencyManager.h"
#include "meta/economy/wallet/Economy.h"
#include "meta/store/purchases/IPurchaseManager.h"
#include "meta/store/sales/SaleConfigV2.h"
#include "meta/store/sales/SaleManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "platform/routines/Waits.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveStorage.h"
#include "save/enums/ELevelType.h"

#include <algorithm>
#include <cstdio>

namespace meta {

namespace {

// An empty list admits every code, and so does "ALL", but only in first place: {"ALL", "US"}
// admits "DE", while {"US", "ALL"} does not. Otherwise the match is exact and case-sensitive.
bool AdmitsCode(const std::vector<std::string>& codes, const std::string& code) {
    if (codes.empty() || codes.front() == "ALL") return true;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A configuration writes "-" or leaves the text empty for a trigger that is not used. Such a
// trigger never excludes an entry.
bool HasTrigger(const std::string& text) { return !text.empty() && text != "-"; }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string LowerCode(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// For logs only. With separator "/" two products read like "5/A, 10/B", price first and economy
// group second.
std::string PriceList(const SaleConfigV2& entry, const char* separator) {
    std::string text;
    for (const auto& product : entry.sale_products) {
        if (!text.empty()) text += ", ";
        text += std::to_string(product.price) + separator + product.economy;
    }
    return text;
}

}  // namespace

// A coroutine that may outlive the manager. The flag is taken by value, so the coroutine frame
// holds its own share of it, and it is read after each wait before any member is touched again.
// One check runs at a time, guarded by _checkingInProgress.
platform::routines::Routine SaleManager::CheckSales(std::shared_ptr<bool> alive) {
    // Outside QA builds a check needs the purchase service to be ready. This rejection comes
    // before the flag is set, so it leaves nothing to clear.
    if (_gameVersion.VersionType != core::GameVersionType::QA && !_inAppManager.IsInitialized()) {
        Log(core::ELogType::Trace, "[SaleManager] IAP not initialized, reject");
        co_return;
    }
    if (_checkingInProgress) {
        Log(core::ELogType::Trace, "[SaleManager] Check already in progress, reject");
        co_return;
    }
    // Set before the first wait. A second call made while this one sleeps sees it and leaves.
    _checkingInProgress = true;
    if (!_networkTimeManager.IsTimeLoaded() || !_networkTimeManager.IsTrustedTime()) {
        Log(core::ELogType::Trace, "[SaleManager] Check sale wait time load");
        // Polls once a frame with no time limit, so a check started without trusted time stays in
        // progress, and turns others away, until that time arrives.
        while (!_networkTimeManager.IsTimeLoaded() || !_networkTimeManager.IsTrustedTime()) {
            co_await platform::routines::NextFrame{};
            // The manager is gone, so even the flag must not be cleared here: it is a member.
            if (!*alive) co_return;
        }
    }
    if (!_serverSaleConfigs) {
        Log(core::ELogType::Trace, "[SaleManager] Config is not loaded");
    } else if (!_networkTimeManager.IsTimeLoaded()) {
        Log(core::ELogType::Trace, "[SaleManager] Network time is not loaded, skip sale");
    } else if (!_networkTimeManager.IsTrustedTime()) {
        Log(core::ELogType::Trace, "[SaleManager] Network time is not trusted, skip sale");
    } else if (_activeSale && !_activeSale->IsInfiniteSale) {
        Log(core::ELogType::Trace, "[SaleManager] Active sale is " + _activeSale->Name);
    } else {
        try {
            SelectAndStart();
        } catch (const std::exception& error) {
            // The check must end and clear its flag whatever an entry holds.
            Log(core::ELogType::Error, std::string("[SaleManager] Sale check failed: ") + error.what());
        }
    }
    // Runs on every path that gets past the wait, whether or not a sale was started.
    UpdatePrices();
    co_await platform::routines::NextFrame{};
    if (!*alive) co_return;
    // Cleared before the signal fires, so a listener that asks for another check at once is not
    // turned away by this one.
    _checkingInProgress = false;
    _signalBus.Fire(SaleManagerUpdatedSignal{});
}

// Narrows the configured entries step by step, then starts the first survivor that also passes the
// rest time, repeat and language tests. The order of steps matters: trigger count and discount are
// compared only among entries the player could really get. Returns without starting anything when
// there is no profile or nobody passes.
void SaleManager::SelectAndStart() {
    save::ISaveStorage* profile = Profile();
    if (!profile) return;
    // Holds a share of the configuration for the whole selection, so the entries the loops refer
    // to stay alive even if the member is given a new one.
    const std::shared_ptr<const SaleArrayV2> configs = _serverSaleConfigs;
    const std::int32_t level = profile->GetCurrentLevel();
    // Kept in hundredths as an integer, so prices are compared without floating point: a largest
    // payment of 5 becomes 500.
    const std::int64_t maximumPaid = static_cast<std::int64_t>(profile->GetMaximumPayUser() * 100.0f);
    const bool payer = profile->GetIsPayUser();
    const std::string group = _economicSystem.CurrentEconomy().Name;
    const core::DateTime now = Now();

    Log(core::ELogType::Trace, "[SaleManager] Check sale for starting..");
    char paid[32];
    std::snprintf(paid, sizeof paid, "%.2f", static_cast<double>(maximumPaid) / 100.0);
    Log(core::ELogType::Trace, std::string("[SaleManager] Current max price for products: ") + paid);
    Log(core::ELogType::Trace, "[SaleManager] Current economy group: " + group);
    for (const auto& entry : configs->sales) {
        Log(core::ELogType::Trace, entry.name + " current price: " + PriceList(entry, "/"));
    }

    // Copies cut to the player's economy group: the held file stays whole,
    // so a later group change in this run still finds its products.
    auto cutToGroup = [&](const SaleConfigV2& entry) {
        // Both users of this helper test HasProductOf first, so a copy is made only for an entry
        // that has something to sell to this group.
        SaleConfigV2 copy = entry;
        std::erase_if(copy.sale_products, [&](const SaleProductConfigV2& product) { return product.economy != group; });
        return copy;
    };

    // The infinite entry, like every other, needs a product of the group.
    std::optional<SaleConfigV2> infinite;
    // Takes the first fitting infinite entry in file order. Only the lower level bound and the
    // economy group are tested; the country, currency, price and trigger filters below do not
    // apply to it.
    for (const auto& entry : configs->sales) {
        if (entry.IsInfinite() && entry.min_level <= level && entry.HasProductOf(group)) {
            infinite = cutToGroup(entry);
            break;
        }
    }

    std::vector<SaleConfigV2> candidates;
    Log(core::ELogType::Trace, "[SaleManager] Current sale for group:");
    for (const auto& entry : configs->sales) {
        if (!entry.HasProductOf(group)) continue;
        candidates.push_back(cutToGroup(entry));
        Log(core::ELogType::Trace, "[SaleManager] " + entry.name + " - " + PriceList(candidates.back(), " "));
    }
    // Stable, so entries with the same min_level keep their file order. This order survives the
    // filters below and decides between entries that tie on everything else.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SaleConfigV2& a, const SaleConfigV2& b) { return a.min_level < b.min_level; });

    const std::string country = profile->GetLocationInfo<online::LocationDescription>().country;
    const std::string currency = _currencyManager.GetCurrentCurrency();
    const std::int32_t fails = profile->GetFailLevelCount(level, save::ELevelType::Current);
    // The player filter: level, price, payer state, country, currency and losses. An entry must
    // pass every test to stay.
    std::erase_if(candidates, [&](const SaleConfigV2& entry) {
        // Both bounds are inclusive, and a max_level below 1 means no upper bound. With min_level
        // 5 and max_level 0, level 5 and everything above it pass.
        if (entry.min_level > level || (entry.max_level >= 1 && level > entry.max_level)) return true;
        // Unless the entry opts out, its dearest product must cost strictly more than the player's
        // largest payment. With maximumPaid 500, a MaxPrice of 5 gives 500 and is dropped, while 6
        // gives 600 and stays.
        if (entry.ignore_max_price == 0 && !(std::int64_t{entry.MaxPrice()} * 100 > maximumPaid)) return true;
        const bool payerAdmitted = entry.non_payers_only == 0 || (entry.non_payers_only == 1 && payer) ||
                                   (entry.non_payers_only == 2 && !payer);
        if (!payerAdmitted) return true;
        if (!AdmitsCode(entry.countries, country) || !AdmitsCode(entry.currencies, currency)) return true;
        // Needs at least after_loss failures on the current level. With after_loss 3, two failures
        // drop the entry and three keep it; values below 1 switch the test off.
        if (entry.after_loss >= 1 && fails < entry.after_loss) return true;
        // Infinite entries leave the ordinary contest here. The one chosen above comes back at the
        // end of the list, so it cannot win on triggers or discount.
        return entry.IsInfinite();
    });

    const std::int32_t coins = _coinManager.GetCount();
    // Boosters and bonuses count as one stock for the trigger_boosts threshold.
    const int stock = _boosterManager.GetCountBoosters() + _bonusManager.GetCountBonuses();
    // The trigger filter. Each trigger in use must hold, and one not in use is skipped. The date
    // window is open at both ends: an entry whose start equals now does not pass yet.
    std::erase_if(candidates, [&](const SaleConfigV2& entry) {
        if (HasTrigger(entry.trigger_date) && !(entry.GetStartDateTime() < now && entry.GetEndDateTime() > now)) {
            return true;
        }
        // A low-balance trigger: the entry stays while the player has at most the configured
        // coins. With a need of 100, a balance of 100 passes and 101 does not. The stock test
        // below works the same way.
        if (HasTrigger(entry.trigger_coins) && coins > entry.GetNeedCoins()) return true;
        return HasTrigger(entry.trigger_boosts) && stock > entry.GetNeedBoosts();
    });
    std::stable_sort(candidates.begin(), candidates.end(), [](const SaleConfigV2& a, const SaleConfigV2& b) {
        return a.GetTriggerCount() > b.GetTriggerCount();
    });

    // Placement depends on the state the game came from. Coming from Empty counts as a launch,
    // coming from a level state counts as after a level. From any other state neither kind fits,
    // and only the infinite entry can be left.
    const save::GameState previous = _gameManager.GetPreviousState();
    const bool fromStart = previous == save::GameState::Empty;
    const bool fromLevel = previous == save::GameState::GameOver || previous == save::GameState::Gameplay ||
                           previous == save::GameState::Victory || previous == save::GameState::PreGameplay;
    // Any placement text other than "launch" is handled as after a level, the same reading
    // BuildSale uses.
    std::erase_if(candidates, [&](const SaleConfigV2& entry) { return entry.placement == "launch" ? !fromStart : !fromLevel; });

    // Keeps only the entries with the highest trigger count, then among those the highest
    // discount. With (triggers, discount) of (2, 30), (2, 50) and (1, 80), the last is dropped
    // first despite its discount, and then (2, 50) remains. On an empty list both maxima stay 0
    // and nothing happens.
    std::int32_t mostTriggers = 0;
    for (const auto& entry : candidates) mostTriggers = std::max(mostTriggers, entry.GetTriggerCount());
    std::erase_if(candidates, [&](const SaleConfigV2& entry) { return entry.GetTriggerCount() != mostTriggers; });
    std::int32_t mostDiscount = 0;
    for (const auto& entry : candidates) mostDiscount = std::max(mostDiscount, entry.MaxDiscount());
    std::erase_if(candidates, [&](const SaleConfigV2& entry) { return entry.MaxDiscount() != mostDiscount; });

    // Added last, as a fallback for players who have never paid: the loop below reaches it only
    // when no ordinary entry could start.
    if (!payer && infinite) candidates.push_back(*infinite);
    if (candidates.empty()) Log(core::ELogType::Trace, "[SaleManager] No available sales");

    const double nowSeconds = _networkTimeManager.GetTotalSeconds();
    // The pause since the last sale ended. It holds back ordinary sales only, because the loop
    // starts an infinite entry before looking at it.
    const bool rested = nowSeconds - profile->GetLastTimeEndSale() > kSecondsBetweenSales;
    const std::string language{core::EnumExtensions::ToPelcorString(_localizationSystem.CurrentLocalization())};
    // Starts at most one sale and returns. An entry that fails is logged with its reasons and the
    // next one gets its chance.
    for (const auto& entry : candidates) {
        Log(core::ELogType::Trace, "[SaleManager] Check sale: " + entry.name);
        if (entry.IsInfinite()) {
            StartSale(entry, maximumPaid, now);
            return;
        }
        // Looks for an earlier run of the same sale by name. A sale the player has never had is
        // allowed at once.
        const auto previousSale = std::find_if(_sales.begin(), _sales.end(),
                                               [&](const auto& sale) { return sale->Name == entry.name; });
        bool allowed = previousSale == _sales.end();
        if (!allowed) {
            const SaleV2& old = **previousSale;
            const auto since = std::chrono::duration_cast<std::chrono::seconds>(now - old.LastShowTime).count();
            // Loop is in hours and counts from the last start. With Loop 24 more than 86400
            // seconds must have passed, so exactly 24 hours is still too early. A Loop below 1
            // means the sale never repeats.
            allowed = old.Loop >= 1 && since > std::int64_t{old.Loop} * 3600;
        }
        // Custom sales have pictures made for one language, so they start only in that language.
        // The configured code is folded to lower case; the game's own code is compared as it
        // comes.
        const bool inLanguage = !entry.is_custom_sale || LowerCode(entry.custom_sale_config.language) == language;
        if (rested && allowed && inLanguage) {
            StartSale(entry, maximumPaid, now);
            return;
        }
        Log(core::ELogType::Trace, std::string("[SaleManager] Skip sale [") + entry.name + "]. Aviability by time: " +
                                       TrueFalse(rested) + ", by previous sales: " + TrueFalse(allowed) +
                                       ", , by language: " + TrueFalse(inLanguage));
    }
}

// Turns a chosen entry into the active sale: builds it, stores it in the list, asks for its
// pictures and picks the product on offer. The entry must already be cut to the player's economy
// group, because all its products are taken over.
void SaleManager::StartSale(const SaleConfigV2& entry, std::int64_t maximumPaid, core::DateTime now) {
    std::shared_ptr<SaleV2> sale = BuildSale(entry, now);
    // The list holds one sale per name. A repeat takes the place of the earlier run, so the Loop
    // test in SelectAndStart finds the new LastShowTime.
    const auto place = std::find_if(_sales.begin(), _sales.end(), [&](const auto& old) { return old->Name == sale->Name; });
    if (place != _sales.end()) {
        *place = sale;
    } else {
        _sales.push_back(sale);
    }
    SaveSales();
    _activeSale = sale;
    std::string economies;
    for (const auto& product : sale->Products) economies += (economies.empty() ? "" : ":") + product->Economy;
    Log(core::ELogType::Trace, "[SaleManager] New active sale: " + sale->Name + " " + economies);
    if (sale->IsCustomSale) {
        for (const SaleArtPtr& art : sale->GetSaleCustomArts()) {
            // Records without an art id have nothing to fetch. The sale name goes along with the
            // request.
            if (art->HasArtId()) DownloadArt(art, ArtCaller::Created, sale->Name);
        }
    }
    sale->SetupProduct(maximumPaid);
}

// Copies a configuration entry into a fresh sale without touching the manager's list. Custom
// settings and their art records exist only for custom sales; for others they stay empty, which
// SaleV2's art methods rely on.
std::shared_ptr<SaleV2> SaleManager::BuildSale(const SaleConfigV2& entry, core::DateTime now) {
    auto sale = std::make_shared<SaleV2>();
    sale->Titles = entry.titles;
    // Matches the exact text "No Ads"; anything else gives the default icon.
    sale->Icon = entry.icon == "No Ads" ? EIcon::NoAds : EIcon::Default;
    sale->Name = entry.name;
    sale->IsCustomSale = entry.is_custom_sale;
    sale->MinLevel = entry.min_level;
    if (entry.is_custom_sale) {
        const CustomSaleConfig& custom = entry.custom_sale_config;
        SaleArtPtr close = CreateArt(custom.custom_close_image);
        SaleArtPtr window = CreateArt(custom.window_image);
        sale->CustomSaleSettings.emplace(custom.name, custom.language, custom.is_custom_close_art, std::move(close),
                                         RectTransformSettings(custom.close_area), std::move(window),
                                         RectTransformSettings(custom.window_image_area));
    }
    // An entry without a date trigger gets the never-set date.
    sale->TriggerDate = HasTrigger(entry.trigger_date) ? entry.GetStartDateTime() : kMinDateTime;
    sale->TriggerCoins = entry.GetNeedCoins();
    sale->TriggerBoosts = entry.GetNeedBoosts();
    sale->Duration = entry.GetDuration();
    sale->Loop = entry.GetLoop();
    // The moment of this start, from which SelectAndStart later measures the Loop hours.
    sale->LastShowTime = now;
    sale->NonPayersOnly = entry.non_payers_only == 1;
    sale->Placement = entry.placement == "launch" ? EPlacement::Launch : EPlacement::AfterLevel;
    sale->IsInfiniteSale = entry.IsInfinite();
    for (const SaleProductConfigV2& config : entry.sale_products) {
        auto product = std::make_shared<Sale>();
        product->Id = config.product_id;
        product->SaleId = config.product_id;
        product->AnalyticsPrice = config.analytics_price;
        product->Discount = config.discount;
        const BoostersConfig& boosters = config.boosters_config;
        for (const auto& [type, count] : {std::pair{core::BonusType::MultifunctionalHammer, boosters.MultifunctionalHammer},
                                          std::pair{core::BonusType::FireworksStrikeBonus, boosters.FireworksStrikeBonus},
                                          std::pair{core::BonusType::QuickResources, boosters.QuickResources}}) {
            // Only positive counts become part of the product, so an unused bonus leaves no empty
            // line in it.
            if (count > 0) product->Bonuses.push_back({type, count});
        }
        struct BoosterEntry {
            core::BoosterType type;
            std::int32_t count;
            bool infinity;
        };
        for (const BoosterEntry& booster :
             {BoosterEntry{core::BoosterType::StartPack, boosters.StartPack, boosters.StartPackInf},
              BoosterEntry{core::BoosterType::Acceleration, boosters.Acceleration, boosters.AccelerationInf},
              BoosterEntry{core::BoosterType::SuperWorker, boosters.SuperWorker, boosters.SuperWorkerInf},
              BoosterEntry{core::BoosterType::ProductionVan, boosters.ProductionVan, boosters.ProductionVanInf}}) {
            // The count decides here too: a booster marked infinite but with count 0 is left out.
            if (booster.count > 0) product->Boosters.push_back({booster.type, booster.count, booster.infinity});
        }
        product->Coins = config.hard;
        product->EnergyHours = config.energy;
        product->Type = PremiumProductType::bundle;
        product->Price = config.price;
        product->PriceTitle = std::to_string(config.price);
        product->NonPayersOnly = entry.non_payers_only == 1;
        product->TimeDuration = entry.GetDuration();
        if (entry.is_custom_sale) {
            const CustomPackConfig& pack = config.custom_pack_config;
            auto settings = std::make_shared<CustomPackSettings>();
            settings->PackImageArea = RectTransformSettings(pack.pack_image_area);
            settings->PremiumMarketImage = CreateArt(pack.premium_market_image);
            settings->BuyImage = CreateArt(pack.buy_image);
            settings->PackImage = CreateArt(pack.pack_image);
            settings->BuyArea = RectTransformSettings(pack.buy_area);
            settings->TextSize = pack.text_size;
            settings->ActiveFaceColor = pack.active_face_color;
            settings->ActiveOutlineColor = pack.active_outline_color;
            settings->ActiveUnderlayColor = pack.active_underlay_color;
            settings->InactiveFaceColor = pack.inactive_face_color;
            settings->InactiveOutlineColor = pack.inactive_outline_color;
            settings->InactiveUnderlayColor = pack.inactive_underlay_color;
            product->CustomPackSettings = std::move(settings);
        }
        // "-" stands for no colour of its own and is stored as an empty string.
        product->HeaderOutlineColor = config.header_custom_outline_color == "-" ? std::string() : config.header_custom_outline_color;
        product->Economy = config.economy;
        sale->Products.push_back(std::move(product));
    }
    return sale;
}

}  // namespace meta
