#pragma once
// The profile's key list as data (from ProfileKeys.def), the topics it is
// grouped by, and the helpers that build composite key texts.

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace save {

enum class ProfileKeyGroup {
    LevelProgress,
    EconomyAndPowerUps,
    ChestRewardEventAndChallenge,
    StoreSaleAndAds,
    AccountAndSocial,
    AnalyticsExperimentAndSettings,
    NamedByUsers,
};

// "Level progress keys", "Economy and power-up keys", ...
std::string_view ProfileKeyGroupName(ProfileKeyGroup group);

// How a row's accessors are made (the row kinds of ProfileKeys.def).
enum class ProfileKeyKind {
    Value,
    Initialize,
    CallerDefault,
    Flag,
    Counter,
    CounterValue,
    LevelFlag,
    IdFlag,
    IdValue,
    IdCounter,
    Record,
    RecordInitialize,
    Special,
    ByKey,
};

struct ProfileKeyInfo {
    ProfileKeyGroup Group;
    ProfileKeyKind Kind;
    // The stored text ("{0}" for a number; an id follows the text of Id rows).
    std::string_view Key;
    // The value type: the C++ type, or the owner's record type name.
    std::string_view Type;
    // The default as written in the table ("" for the caller's default).
    std::string_view Default;
    // The accessors, or the user of a key named by its users.
    std::string_view Operations;
};

// Every row of ProfileKeys.def in table order (key methods excluded).
std::span<const ProfileKeyInfo> ProfileKeys();

// The lowest single-precision value, the default of "start_sale".
inline constexpr double kLowestSingle = static_cast<double>(std::numeric_limits<float>::lowest());

// Composite keys: "{0}" replaced by the number's digits, or the id appended.
inline std::string_view KeyText(std::string_view text) { return text; }
std::string KeyText(std::string_view text, std::int32_t number);
std::string KeyText(std::string_view text, std::string_view id);

}  // namespace save

// The key of a row: the virtual key method for VK(name), the text otherwise;
// arguments after the text go to the method or into the text.
#define SAVE_KEY(KM, TEXT, ...) SAVE_KEY_##KM(TEXT, __VA_ARGS__)
#define SAVE_KEY_VK(name) name SAVE_KEY_VK_ARGS
#define SAVE_KEY_VK_ARGS(text, ...) (__VA_ARGS__)
#define SAVE_KEY_LIT SAVE_KEY_LIT_ARGS
#define SAVE_KEY_LIT_ARGS(text, ...) ::save::KeyText(text __VA_OPT__(, ) __VA_ARGS__)
