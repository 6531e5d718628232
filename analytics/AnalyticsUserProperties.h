#pragma once
// The player's analytics user properties: one ordered dictionary from text
// key to a typed value (32-bit or 64-bit integer, float, bool or text), a
// typed setter per known key and the free setter Set for keys made at run
// time (the A/B tests' "ab_test_" keys, the boosters' "boost_" keys, the
// attribution values). A setter replaces an earlier value in place; nothing
// is ever removed. The getters of absent keys return their defaults.
// Header-only: earlier subsystems (the A/B tests) fill it without linking
// the analytics library.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace analytics {

using UserPropertyValue = std::variant<std::int32_t, std::int64_t, float, bool, std::string>;

class AnalyticsUserProperties {
public:
    using Entry = std::pair<std::string, UserPropertyValue>;

    // Free keys (text values).
    void Set(std::string key, std::string value) { Store(std::move(key), std::move(value)); }
    // The live dictionary, in the order the keys were first set.
    const std::vector<Entry>& GetDictionary() const { return _userProperties; }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // Every value as text (numbers in decimal, bools as true/false).
    std::map<std::string, std::string> Values() const {
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : _userProperties) values.emplace(key, Text(value));
        return values;
    }
    static std::string Text(const UserPropertyValue& value) {
        return std::visit(
            [](const auto& v) -> std::string {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) return v;
                else if constexpr (std::is_same_v<V, bool>) return v ? "true" : "false";
                else if constexpr (std::is_same_v<V, float>) {
                    std::string text = std::to_string(v);
                    while (!text.empty() && text.back() == '0') text.pop_back();
                    if (!text.empty() && text.back() == '.') text.pop_back();
                    return text;
                } else return std::to_string(v);
            },
            value);
    }

    // The known properties, in their declaration order.
    void Language(std::string v) { Store("language", std::move(v)); }
    void LevelProgress(std::int32_t v) { Store("level_progress", v); }
    void SystemTotalRAM(std::int32_t v) { Store("system_total_ram", v); }
    void LifeCount(std::int32_t v) { Store("life", v); }
    void MaxLifeCount(std::int32_t v) { Store("max_life_count", v); }
    void StarCount(std::int32_t v) { Store("star_count", v); }
    void CurrencyInCoins(std::int32_t v) { Store("currency_in_coins", v); }
    void AdsConfig(std::string v) { Store("ads_config", std::move(v)); }
    void CurrencyInItems(std::int32_t v) { Store("currency_in_items", v); }
    void ConfigVersion(std::string v) { Store("config_version", std::move(v)); }
    void GameVersion(std::string v) { Store("game_version", std::move(v)); }
    void StartGameVersion(std::string v) { Store("start_game_version", std::move(v)); }
    void LevelGroup(std::string v) { Store("level_group", std::move(v)); }
    void IsLifeFull(bool v) { Store("life_is_full", v); }
    void StorageIsFull(bool v) { Store("storage_is_full", v); }
    void LifeInStorage(std::int32_t v) { Store("life_in_storage", v); }
    void AdInterstitialWatched(std::int32_t v) { Store("ad_interstitial_watched", v); }
    void AdRewardedWatched(std::int32_t v) { Store("ad_rewarded_watched", v); }
    void UserID(std::string v) { Store("user_id", std::move(v)); }
    void TeamUserName(std::string v) { Store("user_name", std::move(v)); }
    void TeamName(std::string v) { Store("user_team", std::move(v)); }
    void IsTeamLeader(bool v) { Store("team_leader", v); }
    void MessageCount(std::int32_t v) { Store("message_count", v); }
    void TimeInfiniteLife(std::int32_t v) { Store("time_infinite_life", v); }
    void Keys(std::int32_t v) { Store("keys", v); }
    void LowOnCoins(std::int32_t v) { Store("low_on_coins", v); }
    void ChallengeMode(bool v) { Store("challenge_levels", v); }
    void ChallengeSerialNumber(std::int32_t v) { Store("challenge_level_progress", v); }
    void GPGSConnected(bool v) { Store("save_google_play_connected", v); }
    void FacebookConnected(bool v) { Store("save_facebook_connected", v); }
    void GameCenterConnected(bool v) { Store("save_gamecenter_connected", v); }
    void ChallengeMedalCount(std::int64_t v) { Store("cups_count", v); }
    void Tier(std::int32_t v) { Store("country_tier", v); }
    void EventConfigVersion(std::string v) { Store("event_config", std::move(v)); }
    // The network status's member name: "None", "WiFi" or "Mobile".
    void InternetConnection(std::string v) { Store("internet_connection", std::move(v)); }
    void ConfigName(std::string v) { Store("config_name", std::move(v)); }
    void TotalRevenue(float v) { Store("total_revenue", v); }
    void NumberOfPurchase(std::int32_t v) { Store("number_of_purchase", v); }
    void AdWatchedTotals(std::int32_t v) { Store("ad_watched_totals", v); }
    void CDN(std::string v) { Store("cdn", std::move(v)); }
    void LastSaveConnected(std::string v) { Store("last_save_connected", std::move(v)); }
    void MaxPrice(float v) { Store("max_price", v); }
    void LastPurchase(std::string v) { Store("last_purchase", std::move(v)); }
    void AdvertisingId(std::string v) { Store("advertising_id", std::move(v)); }
    void AppsFlyerId(std::string v) { Store("appsflyer_id", std::move(v)); }
    void PromoEnable(std::string v) { Store("promo_enable", std::move(v)); }
    void DevicePlatform(std::string v) { Store("device_platform", std::move(v)); }
    void ConsentShown(bool v) { Store("consent_shown", v); }
    void ConsentAccepted(bool v) { Store("consent_accepted", v); }

    std::int32_t SystemTotalRAM() const { return Get<std::int32_t>("system_total_ram", 0); }
    std::string GameVersion() const { return Get<std::string>("game_version", {}); }
    std::string UserID() const { return Get<std::string>("user_id", {}); }
    std::string TeamUserName() const { return Get<std::string>("user_name", {}); }
    std::string TeamName() const { return Get<std::string>("user_team", {}); }
    // The network status stored: 0 None (also when absent or not a member
    // name), 1 WiFi, 2 Mobile.
    int InternetConnection() const {
        const std::string text = Get<std::string>("internet_connection", {});
        return text == "WiFi" ? 1 : text == "Mobile" ? 2 : 0;
    }
    float TotalRevenue() const { return Get<float>("total_revenue", 0.0f); }
    std::int32_t NumberOfPurchase() const { return Get<std::int32_t>("number_of_purchase", 0); }
    std::int32_t AdWatchedTotals() const { return Get<std::int32_t>("ad_watched_totals", 0); }
    std::string CDN() const { return Get<std::string>("cdn", {}); }
    std::string LastSaveConnected() const { return Get<std::string>("last_save_connected", {}); }
    float MaxPrice() const { return Get<float>("max_price", 0.0f); }
    std::string LastPurchase() const { return Get<std::string>("last_purchase", {}); }

private:
    const UserPropertyValue* Find(std::string_view key) const {
        const auto it = std::ranges::find_if(_userProperties, [key](const Entry& e) { return e.first == key; });
        return it == _userProperties.end() ? nullptr : &it->second;
    }
    void Store(std::string key, UserPropertyValue value) {
        auto it = std::ranges::find_if(_userProperties, [&key](const Entry& e) { return e.first == key; });
        if (it != _userProperties.end()) {
            it->second = std::move(value);
        } else {
            _userProperties.emplace_back(std::move(key), std::move(value));
        }
    }
    // The value under `key` when it holds a T, else `fallback`.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const UserPropertyValue* value = Find(key);
        if (value == nullptr) return fallback;
        const T* typed = std::get_if<T>(value);
        return typed != nullptr ? *typed : fallback;
    }

    std::vector<Entry> _userProperties;
};

}  // namespace analytics
