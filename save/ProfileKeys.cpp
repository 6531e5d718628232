/*
 * Turns the rows of ProfileKeys.def into a constant array of descriptions, and builds the key
 * texts that carry a number or an id. Each row macro boils down to SAVE_ROW, which emits one array
 * element, so the table is expanded at compile time and ProfileKeys only hands out a view of it.
 * The KeyText overloads work on a copy of the template text and do not consult the array.
 */
#include "save/ProfileKeys.h"

#include <array>

namespace save {

std::string_view ProfileKeyGroupName(ProfileKeyGroup group) {
    switch (group) {
        case ProfileKeyGroup::LevelProgress: return "Level progress keys";
        case ProfileKeyGroup::EconomyAndPowerUps: return "Economy and power-up keys";
        case ProfileKeyGroup::ChestRewardEventAndChallenge: return "Chest, reward, event and challenge keys";
        case ProfileKeyGroup::StoreSaleAndAds: return "Store, sale and ad keys";
        case ProfileKeyGroup::AccountAndSocial: return "Account and social keys";
        case ProfileKeyGroup::AnalyticsExperimentAndSettings: return "Analytics, experiment and settings keys";
        case ProfileKeyGroup::NamedByUsers: return "Keys named by their users";
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return {};
}

// Only the first "{0}" is replaced, so "a_{0}_b" with 7 gives "a_7_b"; a text without the
// placeholder comes back unchanged and the number is dropped.
std::string KeyText(std::string_view text, std::int32_t number) {
    std::string key(text);
    auto placeholder = key.find("{0}");
    if (placeholder != std::string::npos) key.replace(placeholder, 3, std::to_string(number));
    return key;
}

// The id is appended with no separator, so any divider has to be part of the text: "x_" with "ab"
// gives "x_ab".
std::string KeyText(std::string_view text, std::string_view id) {
    std::string key(text);
    key += id;
    return key;
}

namespace {

// The trailing comma belongs to the row, since the table's rows follow one another directly inside
// the array's braces.
#define SAVE_ROW(GROUP, KIND, TEXT, TYPE, DEFAULT, OPERATIONS) \
    ProfileKeyInfo{ProfileKeyGroup::GROUP, ProfileKeyKind::KIND, TEXT, TYPE, DEFAULT, OPERATIONS},

// KEY is accepted but not used here. The # operator turns accessor names, type and default into
// text exactly as the row spells them, so none of them has to be declared in this file.
#define SAVE_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT) SAVE_ROW(GROUP, Value, TEXT, #TYPE, #DEFAULT, #GET ", " #SET)
#define SAVE_INIT(GROUP, GET, SET, INIT, KEY, TEXT, TYPE, DEFAULT) \
    SAVE_ROW(GROUP, Initialize, TEXT, #TYPE, #DEFAULT, #GET ", " #SET ", " #INIT)
#define SAVE_CALLER(GROUP, GET, SET, KEY, TEXT, TYPE) SAVE_ROW(GROUP, CallerDefault, TEXT, #TYPE, "", #GET ", " #SET)
#define SAVE_FLAG(GROUP, GET, SET, KEY, TEXT) SAVE_ROW(GROUP, Flag, TEXT, "bool", "false", #GET ", " #SET)
#define SAVE_COUNTER(GROUP, GET, INCREASE, KEY, TEXT) SAVE_ROW(GROUP, Counter, TEXT, "std::int32_t", "0", #GET ", " #INCREASE)
#define SAVE_COUNTER_VALUE(GROUP, GET, SET, INCREASE, KEY, TEXT) \
    SAVE_ROW(GROUP, CounterValue, TEXT, "std::int32_t", "0", #GET ", " #SET ", " #INCREASE)
#define SAVE_LEVEL_FLAG(GROUP, GET, SET, KEY, TEXT) SAVE_ROW(GROUP, LevelFlag, TEXT, "bool", "false", #GET ", " #SET)
#define SAVE_ID_FLAG(GROUP, GET, SET, KEY, TEXT) SAVE_ROW(GROUP, IdFlag, TEXT, "bool", "false", #GET ", " #SET)
#define SAVE_ID_VALUE(GROUP, GET, SET, KEY, TEXT, TYPE, DEFAULT) SAVE_ROW(GROUP, IdValue, TEXT, #TYPE, #DEFAULT, #GET ", " #SET)
#define SAVE_ID_COUNTER(GROUP, GET, INCREASE, KEY, TEXT) \
    SAVE_ROW(GROUP, IdCounter, TEXT, "std::int32_t", "0", #GET ", " #INCREASE)
// Adjacent literals join, so TYPENAME must already be a quoted string while SHAPE is a bare token:
// List with "Foo" becomes "List of Foo".
#define SAVE_RECORD(GROUP, GET, SET, KEY, TEXT, SHAPE, DEFAULT, TYPENAME, STRUCTURED) \
    SAVE_ROW(GROUP, Record, TEXT, #SHAPE " of " TYPENAME, #DEFAULT, #GET ", " #SET)
#define SAVE_RECORD_INIT(GROUP, GET, SET, INIT, KEY, TEXT, SHAPE, TYPENAME, STRUCTURED) \
    SAVE_ROW(GROUP, RecordInitialize, TEXT, #SHAPE " of " TYPENAME, "NONE", #GET ", " #SET ", " #INIT)
#define SAVE_SPECIAL(GROUP, TEXT, TYPENAME, DEFAULT, OPERATIONS) SAVE_ROW(GROUP, Special, TEXT, TYPENAME, DEFAULT, OPERATIONS)
#define SAVE_BY_KEY(GROUP, TEXT, TYPENAME, USER) SAVE_ROW(GROUP, ByKey, TEXT, TYPENAME, "", USER)

constexpr ProfileKeyInfo kKeys[] = {
#include "save/ProfileKeys.def"
};

#undef SAVE_ROW

}  // namespace

// The array has static storage, so the span and the texts it refers to stay valid for the whole
// run.
std::span<const ProfileKeyInfo> ProfileKeys() { return kKeys; }

}  // namespace save
