#pragma once
// The player's profile as every other part of the game sees it: the by-key
// operations of its text map and one typed accessor (get, set, increase,
// initialise) per save key, generated from ProfileKeys.def, so that no caller
// spells a key or converts a value itself.
//
// Protocol:
// - An absent key, or a text holding another type, reads as the accessor's
//   default; defaults of arrays, lists and records are new values the caller
//   may keep. Other decoding failures (DecodeException) reach the caller.
// - Accessors change only the map in memory; the save manager writes it.
// - Values whose types belong to later subsystems (records, interfaces) have
//   accessor templates over that type: GetInbox<InboxMessage>(). The key, the
//   default and the stored form are fixed here; the type brings its field
//   JSON form (to_json/from_json for nlohmann::ordered_json) and, where the
//   table names one, its StructuredType name, which is checked at compile time.
// - Secrets never stay in the map: the web-service password and the social
//   network's access token live in the credential storage. LoadFromJSON and
//   LoadLegacyTable move any that an older save still holds out of the map
//   before anything can save or push it.
// - Main thread only; the read-modify-write accessors rely on that.
//
// Only GenericTextSaveStorage and its PrefsTextSaveStorage are made; the key
// methods are virtual so that the latter gives the stored texts.

#include "core/enums/EDay.h"
#include "core/enums/GameLevelGroup.h"
#include "save/ICredentialStorage.h"
#include "save/ProfileKeys.h"
#include "save/SaveStorageTextBackend.h"
#include "save/codecs/List.h"
#include "save/codecs/StructuredType.h"
#include "save/enums/EGameAccessType.h"
#include "save/enums/ELevelType.h"
#include "save/enums/EconomyGroup.h"
#include "save/enums/GameState.h"
#include "save/legacy/Hashtable.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace save {

namespace detail {
// Whether the stored form of S is the one a table row names: its structured
// type name, or "" for the array and field JSON forms.
template <class S>
constexpr bool StoredFormIs(std::string_view structuredName) {
    if constexpr (Structured<S>) {
        return StructuredType<S>::Name == structuredName;
    } else {
        return structuredName.empty();
    }
}

std::string RegionOf(std::string_view userLocationInfo);
}  // namespace detail

#define SAVE_SHAPE_ONE(T) T
#define SAVE_SHAPE_ARRAY(T) std::vector<T>
#define SAVE_SHAPE_LIST(T) ::save::List<T>
#define SAVE_SHAPE_POLY_ARRAY(T) std::vector<std::shared_ptr<T>>
#define SAVE_CHECK_FORM(STORED, STRUCTURED)                                  \
    static_assert(::save::detail::StoredFormIs<STORED>(STRUCTURED),          \
                  "the value type's stored form differs from the key table's")

class ISaveStorage : public SaveStorageTextBackend {
public:
    ~ISaveStorage() override = default;

    // ---- by key ----
    using SaveStorageTextBackend::Get;
    using SaveStorageTextBackend::Has;
    using SaveStorageTextBackend::Set;
    // The value under the (repaired) key; nothing when absent or of another type.
    template <class T>
    std::optional<T> TryGet(std::string_view key) const {
        std::string repaired;
        const std::string* text = Data.Find(RepairKey(key, repaired, false));
        if (!text) return std::nullopt;
        return Data.Codec().template Decode<T>(*text);
    }
    // Deletes the entry of exactly this key (no repair, no change log); an
    // absent key is no error.
    void Remove(std::string_view key) { Data.Erase(key); }
    const TextKeyValueStorage::Map& GetChangelog() { return Data.GetChangelog(); }
    void FlushChangelog() { Data.FlushChangelog(); }
    // The whole profile as one JSON text (a buffer the next call reuses).
    const std::string& GetJson() { return Data.GetJSON(); }

    // ---- loading and secrets ----
    // Where the profile keeps its secrets, and the scope (one per profile
    // container) that prefixes their names. Without one, secrets stay in memory.
    void SetCredentialStorage(std::shared_ptr<ICredentialStorage> storage, std::string scope);
    void LoadFromJSON(std::string_view json) override;
    // Migration of a legacy container: every entry of its table, then the
    // secrets out of the map.
    void LoadLegacyTable(const Hashtable& table);
    // Moves an old "user_password" entry and a token inside "fb_data" into the
    // credential storage.
    void SecureCredentials();

    // ---- typed accessors of the key table ----
#define SAVE_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT) \
    TYPE GET() const;                                         \
    void SET(const TYPE& value);
#define SAVE_INIT(GROUP, GET, SET, INIT, KEY, TEXT, TYPE, DEFAULT) \
    TYPE GET() const;                                              \
    void SET(const TYPE& value);                                   \
    void INIT(const TYPE& value);
#define SAVE_CALLER(GROUP, GET, SET, KEY, TEXT, TYPE) \
    TYPE GET(TYPE defaultValue) const;                \
    void SET(const TYPE& value);
#define SAVE_FLAG(GROUP, GET, SET, KEY, TEXT) \
    bool GET() const;                         \
    void SET();
#define SAVE_COUNTER(GROUP, GET, INCREASE, KEY, TEXT) \
    std::int32_t GET() const;                         \
    void INCREASE();
#define SAVE_COUNTER_VALUE(GROUP, GET, SET, INCREASE, KEY, TEXT) \
    std::int32_t GET() const;                                    \
    void SET(const std::int32_t& value);                         \
    void INCREASE();
#define SAVE_LEVEL_FLAG(GROUP, GET, SET, KEY, TEXT) \
    bool GET(std::int32_t level) const;             \
    void SET(std::int32_t level);
#define SAVE_ID_FLAG(GROUP, GET, SET, KEY, TEXT) \
    bool GET(std::string_view id) const;         \
    void SET(std::string_view id);
#define SAVE_ID_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT) \
    TYPE GET(std::string_view id) const;                         \
    void SET(std::string_view id, const TYPE& value);
#define SAVE_ID_COUNTER(GROUP, GET, INCREASE, KEY, TEXT) \
    std::int32_t GET(std::string_view version) const;    \
    void INCREASE(std::string_view version);

#define SAVE_RECORD_GET_NONE(GET, KEYEXPR, SHAPE, STRUCTURED)  \
    template <class T>                                         \
    std::optional<SAVE_SHAPE_##SHAPE(T)> GET() const {         \
        using Stored = SAVE_SHAPE_##SHAPE(T);                  \
        SAVE_CHECK_FORM(Stored, STRUCTURED);                   \
        return TryGet<Stored>(KEYEXPR);                        \
    }
#define SAVE_RECORD_GET_NEW(GET, KEYEXPR, SHAPE, STRUCTURED) \
    template <class T>                                       \
    SAVE_SHAPE_##SHAPE(T) GET() const {                      \
        using Stored = SAVE_SHAPE_##SHAPE(T);                \
        SAVE_CHECK_FORM(Stored, STRUCTURED);                 \
        return Get<Stored>(KEYEXPR, Stored{});               \
    }
#define SAVE_RECORD_GET_CALLER(GET, KEYEXPR, SHAPE, STRUCTURED)     \
    template <class T>                                              \
    SAVE_SHAPE_##SHAPE(T) GET(SAVE_SHAPE_##SHAPE(T) defaultValue) const { \
        using Stored = SAVE_SHAPE_##SHAPE(T);                       \
        SAVE_CHECK_FORM(Stored, STRUCTURED);                        \
        return Get<Stored>(KEYEXPR, std::move(defaultValue));       \
    }
#define SAVE_RECORD_SET(SET, KEYEXPR, SHAPE, STRUCTURED)   \
    template <class T>                                     \
    void SET(const SAVE_SHAPE_##SHAPE(T) & value) {        \
        using Stored = SAVE_SHAPE_##SHAPE(T);              \
        SAVE_CHECK_FORM(Stored, STRUCTURED);               \
        Set<Stored>(KEYEXPR, value);                       \
    }
#define SAVE_RECORD(GROUP, GET, SET, KEY, TEXT, SHAPE, DEFAULT, TYPENAME, STRUCTURED) \
    SAVE_RECORD_GET_##DEFAULT(GET, SAVE_KEY(KEY, TEXT), SHAPE, STRUCTURED)            \
    SAVE_RECORD_SET(SET, SAVE_KEY(KEY, TEXT), SHAPE, STRUCTURED)
#define SAVE_RECORD_INIT(GROUP, GET, SET, INIT, KEY, TEXT, SHAPE, TYPENAME, STRUCTURED) \
    SAVE_RECORD_GET_NONE(GET, SAVE_KEY(KEY, TEXT), SHAPE, STRUCTURED)                   \
    SAVE_RECORD_SET(SET, SAVE_KEY(KEY, TEXT), SHAPE, STRUCTURED)                        \
    template <class T>                                                                  \
    void INIT(const SAVE_SHAPE_##SHAPE(T) & value) {                                    \
        using Stored = SAVE_SHAPE_##SHAPE(T);                                           \
        SAVE_CHECK_FORM(Stored, STRUCTURED);                                            \
        if (!Has(SAVE_KEY(KEY, TEXT))) Set<Stored>(SAVE_KEY(KEY, TEXT), value);         \
    }
#define SAVE_KEY_METHOD(NAME, TEXT) virtual std::string NAME() const;
#include "save/ProfileKeys.def"
#undef SAVE_RECORD_GET_NONE
#undef SAVE_RECORD_GET_NEW
#undef SAVE_RECORD_GET_CALLER
#undef SAVE_RECORD_SET

    // ---- accessors that do more than get and set ----
    // Losses of one level of one kind (the key spells the kind's name).
    std::int32_t GetFailLevelCount(std::int32_t level, ELevelType levelType) const;
    void SetFailLevelCount(std::int32_t level, std::int32_t failCount, ELevelType levelType);
    void IncreaseFailLevelCount(std::int32_t level, ELevelType levelType);

    // The level group; a stored 5 (no member) is rewritten as C first.
    core::GameLevelGroup GetLevelGroup();
    void SetLevelGroup(core::GameLevelGroup group);
    // True unless the level group is D or E; the stored flag is never read.
    bool GetIsReturnHome();
    void SetIsReturnHome(bool flag);
    // Always true; the setters store the A/B choices all the same.
    bool GetIsStarsABTest() const { return true; }
    void SetIsStarsABTest(bool flag);
    bool GetIsEventABTest() const { return true; }
    void SetIsEventABTest(bool flag);
    // Always Energy; the setter stores its argument all the same.
    EGameAccessType GetCurrentGameAccess() const { return EGameAccessType::Energy; }
    void SetCurrentGameAccess(EGameAccessType accessType);

    // A new list on every call; SetLevelOpenChest appends a level once.
    List<std::int32_t> GetLevelOpenChestList() const;
    void SetLevelOpenChest(std::int32_t level);

    std::int32_t GetCurrentChallengeMedalCountQueued() const;
    void AddCurrentChallengeMedalCountQueued(std::int32_t value);
    void ResetCurrentChallengeMedalCountQueued();

    // The web-service password, kept in the credential storage.
    std::optional<std::string> GetUserPassword();
    void SetUserPassword(const std::optional<std::string>& value);

    // Key of the social log-in record.
    virtual std::string GetFacebookLoginKey() const { return "fb_data"; }
    // The record with its AccessToken from the credential storage; a stored
    // record that still carries a token is rewritten without it.
    template <class T>
    T GetFacebookLoginSettings() {
        const std::string key = GetFacebookLoginKey();
        T settings = Get<T>(key, T{});
        if (!settings.AccessToken.empty()) {
            PutSecret(kFacebookTokenSecret, settings.AccessToken);
            T stored = settings;
            stored.AccessToken.clear();
            Set<T>(key, stored);
        }
        if (auto token = GetSecret(kFacebookTokenSecret)) settings.AccessToken = *token;
        return settings;
    }
    template <class T>
    void SetFacebookLoginSettings(const T& settings) {
        if (settings.AccessToken.empty()) {
            DeleteSecret(kFacebookTokenSecret);
        } else {
            PutSecret(kFacebookTokenSecret, settings.AccessToken);
        }
        T stored = settings;
        stored.AccessToken.clear();
        Set<T>(GetFacebookLoginKey(), stored);
    }

    // The attribution record; SetAppsFlyerData puts kvValue at kvKey's
    // position in Keys (nothing when absent) and writes the record back.
    template <class T>
    T GetAppsFlyerData() const {
        return Get<T>(GetAppsFlyerDataKey(), T{});
    }
    template <class T>
    void SetAppsFlyerData(std::string_view kvKey, std::string_view kvValue) {
        T data = GetAppsFlyerData<T>();
        for (std::size_t i = 0; i < data.Keys.size() && i < data.Values.size(); ++i) {
            if (data.Keys[i] == kvKey) {
                data.Values[i] = std::string(kvValue);
                break;
            }
        }
        Set<T>(GetAppsFlyerDataKey(), data);
    }

    // Dynamic difficulty of one level; TimeAssistLevel 1 and no records by default.
    bool IsLevelDifficultyDataInitialized(std::int32_t level) const;
    template <class T>
    T GetLevelDifficultyData(std::int32_t level) const {
        T fallback{};
        fallback.TimeAssistLevel = 1;
        fallback.Records = {};
        return Get<T>(LevelDifficultyKey(level), std::move(fallback));
    }
    template <class T>
    void SetLevelDifficultyData(std::int32_t level, const T& levelData) {
        Set<T>(LevelDifficultyKey(level), levelData);
    }

    // Level -1 and Time 0 by default.
    template <class T>
    T GetLastLeveltimeSettings() const {
        T fallback{};
        fallback.Level = -1;
        fallback.Time = 0;
        return Get<T>("leveltime_settings", std::move(fallback));
    }
    template <class T>
    void SetLastLeveltimeSettings(const T& settings) {
        Set<T>("leveltime_settings", settings);
    }
    // Made with (-1, 0) by default.
    template <class T>
    T GetFirstStartLevelTime() const {
        return Get<T>("first_start_level_time", T(-1, 0.0));
    }
    template <class T>
    void SetFirstStartLevelTime(const T& settings) {
        Set<T>("first_start_level_time", settings);
    }
    // Level -1 and BoosterType None (0) by default.
    template <class T>
    T GetBriefingRecommendedBooster() const {
        T fallback{};
        fallback.Level = -1;
        fallback.BoosterType = {};
        return Get<T>("briefing_recommended_booster", std::move(fallback));
    }
    template <class T>
    void SetBriefingRecommendedBooster(const T& booster) {
        Set<T>("briefing_recommended_booster", booster);
    }

    // The rewards drawn for a day: "received_daily_rewards_" + the day's name in lower case.
    template <class T>
    std::vector<T> GetReceivedDailyRewards(core::EDay day) const {
        return Get<std::vector<T>>(ReceivedDailyRewardsKey(day), {});
    }
    template <class T>
    void SetReceivedDailyRewards(core::EDay day, const std::vector<T>& rewards) {
        Set<std::vector<T>>(ReceivedDailyRewardsKey(day), rewards);
    }

    // The location the backend reported; by default one built from two older
    // keys: country from "local_country_code", region from "user_location_info"
    // after its first ':', city empty, time zone 0, revenue 0.7, tier 3.
    template <class T>
    T GetLocationInfo() const {
        T fallback{};
        fallback.country = Get<std::string>("local_country_code", std::string());
        fallback.region = detail::RegionOf(Get<std::string>("user_location_info", std::string()));
        fallback.city = std::string();
        fallback.time_zone = 0;
        fallback.revenue = 0.7f;
        fallback.tier = 3;
        return Get<T>("location_info", std::move(fallback));
    }
    template <class T>
    void SetLocationInfo(const T& description) {
        Set<T>("location_info", description);
    }

    // ---- key methods with arguments ----
    virtual std::string GetFailLevelCountKey(std::int32_t level, ELevelType levelType) const;
    virtual std::string GetBoosterUnlockedKey(std::int32_t level) const;
    virtual std::string GetTutorialVisibledKey(std::string_view id) const;
    virtual std::string GetLevelTutorialVisibledKey(std::string_view id) const;

protected:
    ISaveStorage();
    explicit ISaveStorage(NumberCulture culture);

    static constexpr std::string_view kPasswordSecret = "user_password";
    static constexpr std::string_view kFacebookTokenSecret = "fb_access_token";

    std::optional<std::string> GetSecret(std::string_view name) const;
    void PutSecret(std::string_view name, std::string_view secret);
    void DeleteSecret(std::string_view name);

private:
    static std::string LevelDifficultyKey(std::int32_t level);
    static std::string ReceivedDailyRewardsKey(core::EDay day);

    std::shared_ptr<ICredentialStorage> _credentials;
    std::string _credentialScope;
};

}  // namespace save
