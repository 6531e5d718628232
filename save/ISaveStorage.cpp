/*
 * Gives a profile its typed accessors over the text map. Most are produced by the SAVE_ macros
 * from the rows of ProfileKeys.def; those that convert, merge or derive a value are written out by
 * hand. Secrets take another path, through GetSecret, PutSecret and DeleteSecret into the
 * credential store under the profile's scope. Both load methods end in SecureCredentials, which
 * moves secrets found in the loaded text into that store, so the store has to be set before
 * loading.
 */
#include "save/ISaveStorage.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace save {

namespace {

// The map entry in which older profile texts hold the password; kPasswordSecret is its name in the
// credential store.
constexpr std::string_view kPasswordKey = "user_password";

// One more, wrapping at the 32-bit range as the stored counters always have.
std::int32_t Next(std::int32_t value) {
    // Adding as unsigned avoids signed overflow, which is undefined: 2147483647 becomes
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1u);
}

}  // namespace

// Cuts at the first colon only: "a:b:c" gives "b:c", "a:" gives an empty text, and a text without
// a colon comes back whole.
std::string detail::RegionOf(std::string_view userLocationInfo) {
    auto colon = userLocationInfo.find(':');
    if (colon == std::string_view::npos) return std::string(userLocationInfo);
    return std::string(userLocationInfo.substr(colon + 1));
}

// Starts with a memory store so that _credentials is never null and the secret methods need no
// check.
ISaveStorage::ISaveStorage() : _credentials(std::make_shared<MemoryCredentialStorage>()) {}

ISaveStorage::ISaveStorage(NumberCulture culture)
    : SaveStorageTextBackend(std::move(culture)), _credentials(std::make_shared<MemoryCredentialStorage>()) {}

// ---- typed accessors of the key table ----

#define SAVE_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT)                     \
    TYPE ISaveStorage::GET() const { return Get<TYPE>(SAVE_KEY(KEY, TEXT), DEFAULT); } \
    void ISaveStorage::SET(const TYPE& value) { Set<TYPE>(SAVE_KEY(KEY, TEXT), value); }
// INIT writes only while the key is absent, so a stored value survives it even when it equals the
// default.
#define SAVE_INIT(GROUP, GET, SET, INIT, KEY, TEXT, TYPE, DEFAULT)                  \
    SAVE_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT)                           \
    void ISaveStorage::INIT(const TYPE& value) {                                    \
        if (!Has(SAVE_KEY(KEY, TEXT))) Set<TYPE>(SAVE_KEY(KEY, TEXT), value);       \
    }
// For values without a fixed default: each caller passes its own, and reading does not store it.
#define SAVE_CALLER(GROUP, GET, SET, KEY, TEXT, TYPE)                                                  \
    TYPE ISaveStorage::GET(TYPE defaultValue) const { return Get<TYPE>(SAVE_KEY(KEY, TEXT), std::move(defaultValue)); } \
    void ISaveStorage::SET(const TYPE& value) { Set<TYPE>(SAVE_KEY(KEY, TEXT), value); }
// The setter takes no argument and stores true, so a flag raised through it cannot be lowered by
// the same pair.
#define SAVE_FLAG(GROUP, GET, SET, KEY, TEXT)                                     \
    bool ISaveStorage::GET() const { return Get<bool>(SAVE_KEY(KEY, TEXT), false); } \
    void ISaveStorage::SET() { Set<bool>(SAVE_KEY(KEY, TEXT), true); }
// A missing counter reads as 0, so the first increase stores 1. The increase reads through GET,
// which keeps both on the same key and default.
#define SAVE_COUNTER(GROUP, GET, INCREASE, KEY, TEXT)                                             \
    std::int32_t ISaveStorage::GET() const { return Get<std::int32_t>(SAVE_KEY(KEY, TEXT), 0); } \
    void ISaveStorage::INCREASE() { Set<std::int32_t>(SAVE_KEY(KEY, TEXT), Next(GET())); }
#define SAVE_COUNTER_VALUE(GROUP, GET, SET, INCREASE, KEY, TEXT)                                        \
    SAVE_COUNTER(GROUP, GET, INCREASE, KEY, TEXT)                                                       \
    void ISaveStorage::SET(const std::int32_t& value) { Set<std::int32_t>(SAVE_KEY(KEY, TEXT), value); }
// The level becomes part of the key, so each level has an entry of its own and an unset one reads
// as false.
#define SAVE_LEVEL_FLAG(GROUP, GET, SET, KEY, TEXT)                                                  \
    bool ISaveStorage::GET(std::int32_t level) const { return Get<bool>(SAVE_KEY(KEY, TEXT, level), false); } \
    void ISaveStorage::SET(std::int32_t level) { Set<bool>(SAVE_KEY(KEY, TEXT, level), true); }
#define SAVE_ID_FLAG(GROUP, GET, SET, KEY, TEXT)                                                 \
    bool ISaveStorage::GET(std::string_view id) const { return Get<bool>(SAVE_KEY(KEY, TEXT, id), false); } \
    void ISaveStorage::SET(std::string_view id) { Set<bool>(SAVE_KEY(KEY, TEXT, id), true); }
#define SAVE_ID_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT)                                      \
    TYPE ISaveStorage::GET(std::string_view id) const { return Get<TYPE>(SAVE_KEY(KEY, TEXT, id), DEFAULT); } \
    void ISaveStorage::SET(std::string_view id, const TYPE& value) { Set<TYPE>(SAVE_KEY(KEY, TEXT, id), value); }
#define SAVE_ID_COUNTER(GROUP, GET, INCREASE, KEY, TEXT)                                 \
    std::int32_t ISaveStorage::GET(std::string_view version) const {                     \
        return Get<std::int32_t>(SAVE_KEY(KEY, TEXT, version), 0);                       \
    }                                                                                    \
    void ISaveStorage::INCREASE(std::string_view version) {                              \
        Set<std::int32_t>(SAVE_KEY(KEY, TEXT, version), Next(GET(version)));             \
    }
// The include that follows expands the table with the macros above, so they have to be defined
// before it. GROUP has no effect in these expansions.
#define SAVE_KEY_METHOD(NAME, TEXT) \
    std::string ISaveStorage::NAME() const { return TEXT; }
#include "save/ProfileKeys.def"

// ---- accessors that do more than get and set ----

std::string ISaveStorage::GetFailLevelCountKey(std::int32_t level, ELevelType levelType) const {
    // Level 12 of type Current is kept under "level_fail_count_12"; other types put their enum
    // text in the middle. That text is part of the stored key, so changing it would orphan the
    // counts already saved.
    if (levelType == ELevelType::Current) return "level_fail_count_" + std::to_string(level);
    return "level_" + core::EnumToString(levelType) + "_fail_count_" + std::to_string(level);
}
std::string ISaveStorage::GetBoosterUnlockedKey(std::int32_t level) const {
    return KeyText("booster_unlocked_{0}", level);
}
std::string ISaveStorage::GetTutorialVisibledKey(std::string_view id) const { return KeyText("tutorial_visibled_", id); }
std::string ISaveStorage::GetLevelTutorialVisibledKey(std::string_view id) const {
    return KeyText("level_tutorial_", id);
}

std::int32_t ISaveStorage::GetFailLevelCount(std::int32_t level, ELevelType levelType) const {
    return Get<std::int32_t>(GetFailLevelCountKey(level, levelType), 0);
}
void ISaveStorage::SetFailLevelCount(std::int32_t level, std::int32_t failCount, ELevelType levelType) {
    Set<std::int32_t>(GetFailLevelCountKey(level, levelType), failCount);
}
void ISaveStorage::IncreaseFailLevelCount(std::int32_t level, ELevelType levelType) {
    SetFailLevelCount(level, Next(GetFailLevelCount(level, levelType)), levelType);
}

core::GameLevelGroup ISaveStorage::GetLevelGroup() {
    const std::string key = GetGroupLevelKey();
    // A stored group with the number 5 is rewritten as C before the answer is read. This getter
    // can therefore change the profile, which is why it is not const.
    if (Get<core::GameLevelGroup>(key, core::GameLevelGroup::A) == static_cast<core::GameLevelGroup>(5)) {
        Set<core::GameLevelGroup>(key, core::GameLevelGroup::C);
    }
    return Get<core::GameLevelGroup>(key, core::GameLevelGroup::A);
}
void ISaveStorage::SetLevelGroup(core::GameLevelGroup group) { Set<core::GameLevelGroup>(GetGroupLevelKey(), group); }

// Derived from the level group: false for D and E, true for the others, including the default A.
// It may rewrite the group as GetLevelGroup does.
bool ISaveStorage::GetIsReturnHome() {
    auto group = GetLevelGroup();
    return group != core::GameLevelGroup::D && group != core::GameLevelGroup::E;
}
void ISaveStorage::SetIsReturnHome(bool flag) { Set<bool>(GetIsReturnHomeKey(), flag); }
void ISaveStorage::SetIsStarsABTest(bool flag) { Set<bool>("stars_test", flag); }
void ISaveStorage::SetIsEventABTest(bool flag) { Set<bool>("event_ab", flag); }
void ISaveStorage::SetCurrentGameAccess(EGameAccessType accessType) {
    Set<EGameAccessType>(GetCurrentGameAccessKey(), accessType);
}

List<std::int32_t> ISaveStorage::GetLevelOpenChestList() const {
    return Get<List<std::int32_t>>(GetLevelOpenChestKey(), {});
}
void ISaveStorage::SetLevelOpenChest(std::int32_t level) {
    auto levels = GetLevelOpenChestList();
    // Keeps each level once, in the order of opening: with 3, 7 stored, opening 7 changes nothing
    // and opening 5 gives 3, 7, 5.
    if (std::find(levels.begin(), levels.end(), level) != levels.end()) return;
    levels.push_back(level);
    Set<List<std::int32_t>>(GetLevelOpenChestKey(), levels);
}

std::int32_t ISaveStorage::GetCurrentChallengeMedalCountQueued() const {
    return Get<std::int32_t>("challenge_medal_count_queued", 0);
}
void ISaveStorage::AddCurrentChallengeMedalCountQueued(std::int32_t value) {
    // Adds to what is already queued (4 and 3 give 7) and wraps like the counters; a negative
    // value lowers the sum.
    auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                         static_cast<std::uint32_t>(GetCurrentChallengeMedalCountQueued()));
    Set<std::int32_t>("challenge_medal_count_queued", sum);
}
void ISaveStorage::ResetCurrentChallengeMedalCountQueued() { Set<std::int32_t>("challenge_medal_count_queued", 0); }

// Tests only that the entry exists, not that its text can be read.
bool ISaveStorage::IsLevelDifficultyDataInitialized(std::int32_t level) const { return Has(LevelDifficultyKey(level)); }

std::string ISaveStorage::LevelDifficultyKey(std::int32_t level) { return KeyText("level_difficulty_data_v2_{0}", level); }

std::string ISaveStorage::ReceivedDailyRewardsKey(core::EDay day) {
    std::string name = core::EnumToString(day);
    // Lowers ASCII letters by hand so that the key does not depend on the process locale; a name
    // "Monday" would end the key in "monday".
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return "received_daily_rewards_" + name;
}

// ---- secrets ----

void ISaveStorage::SetCredentialStorage(std::shared_ptr<ICredentialStorage> storage, std::string scope) {
    // Secrets already put into the previous store are not carried over. If a profile text were
    // loaded before this call, its secrets would have left the map for the memory store and be
    // lost with it.
    _credentials = storage ? std::move(storage) : std::make_shared<MemoryCredentialStorage>();
    _credentialScope = std::move(scope);
}

std::optional<std::string> ISaveStorage::GetSecret(std::string_view name) const {
    // Scope and name are joined with nothing between them, so a scope needs its own ending mark:
    // "p1" with "0x" and "p10" with "x" would both give "p10x".
    return _credentials->Get(_credentialScope + std::string(name));
}
void ISaveStorage::PutSecret(std::string_view name, std::string_view secret) {
    _credentials->Put(_credentialScope + std::string(name), secret);
}
void ISaveStorage::DeleteSecret(std::string_view name) { _credentials->Delete(_credentialScope + std::string(name)); }

std::optional<std::string> ISaveStorage::GetUserPassword() {
    if (auto stored = GetSecret(kPasswordSecret)) return stored;
    const std::string* old = Data.Find(kPasswordKey);
    if (!old) return std::nullopt;
    // Copied first, because the pointer leads into the map and Remove deletes that entry. The
    // secret is put before the removal, so a throwing store leaves the old text in place.
    std::string password = *old;
    PutSecret(kPasswordSecret, password);
    Remove(kPasswordKey);
    return password;
}

void ISaveStorage::SetUserPassword(const std::optional<std::string>& value) {
    if (value) {
        PutSecret(kPasswordSecret, *value);
    } else {
        DeleteSecret(kPasswordSecret);
    }
    // Needed in both cases: after a plain delete, GetUserPassword would find an old entry in the
    // map and bring the password back.
    Remove(kPasswordKey);
}

void ISaveStorage::SecureCredentials() {
    // An old password entry: keep the stored secret when there is one, and
    // never leave the text in the map.
    if (const std::string* old = Data.Find(kPasswordKey)) {
        if (!GetSecret(kPasswordSecret)) PutSecret(kPasswordSecret, *old);
        Remove(kPasswordKey);
    }
    // A social log-in record that still carries its token.
    const std::string key = GetFacebookLoginKey();
    // The password step comes before this one because the returns below end the whole method.
    const std::string* text = Data.Find(key);
    if (!text) return;
    // Without the member's name, plain or escaped, there is no token to move.
    if (text->find("AccessToken") == std::string::npos && text->find("\\u") == std::string::npos) return;
    // Parsing without exceptions turns a malformed text into a discarded value, and such a record
    // stays as it is. The ordered type keeps the members in their stored order when the record is
    // written back.
    auto record = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return;
    auto token = record.find("AccessToken");
    // An empty token means it was moved earlier. Stopping here keeps a second run from overwriting
    // the stored secret with an empty text.
    if (token == record.end() || !token->is_string() || token->get_ref<const std::string&>().empty()) return;
    PutSecret(kFacebookTokenSecret, token->get_ref<const std::string&>());
    *token = "";
    // Written as compact JSON with the member still present but empty; invalid UTF-8 would be
    // replaced instead of making dump throw.
    Data.SetText(key, record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// The map has to be filled first, since SecureCredentials searches it. Any further way of loading
// a profile needs the same last step.
void ISaveStorage::LoadFromJSON(std::string_view json) {
    SaveStorageTextBackend::LoadFromJSON(json);
    SecureCredentials();
}

void ISaveStorage::LoadLegacyTable(const Hashtable& table) {
    // Old tables can carry the same plain entries as JSON texts, so they go through the same move.
    Data.LoadHashtable(table);
    SecureCredentials();
}

}  // namespace save
