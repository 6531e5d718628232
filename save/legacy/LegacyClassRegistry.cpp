/*
 * Decides which class names a legacy stream may use and describes the accepted ones. Records and
 * enumerations are registered by exact stream name, while the profile classes, the hash table and
 * the generics are recognised by rules inside Find, which builds their description at each call.
 * For a generic name Find cuts out the bracketed arguments and asks ArgumentTypeName for their
 * short names; that method calls Find again for arguments that are not primitives, so nested
 * generics resolve from the inside out. Lookups change nothing, so a class has to be added before
 * a stream that uses it is read.
 */
#include "save/legacy/LegacyClass.h"

#include <algorithm>
#include <array>

namespace save::nrbf {

namespace {

// The number after the backtick is part of the stream's spelling and gives the count of type
// arguments. It has to agree with the Arity that Find pairs with the prefix, otherwise the type is
// never recognised.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1";
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kKeyValuePairPrefix = "System.Collections.Generic.KeyValuePair`2";
// A dictionary carries its comparer as an object of its own, so these names must be known or the
// read of such a dictionary fails, although the comparer's content is not used.
constexpr std::array<std::string_view, 3> kComparerPrefixes = {
    "System.Collections.Generic.GenericEqualityComparer`1",
    "System.Collections.Generic.ObjectEqualityComparer`1",
    "System.Collections.Generic.EnumEqualityComparer`1",
};

// Pairs the stream's name of a built-in type with the short name used in composed type names. The
// table serves type arguments only: Find itself does not know "System.Int32", so a primitive is
// not a class the registry offers.
struct PrimitiveName {
    std::string_view StreamName;
    std::string_view TypeName;
};
constexpr std::array<PrimitiveName, 16> kPrimitiveNames = {{
    {"System.Boolean", "bool"},
    {"System.Byte", "byte"},
    {"System.SByte", "sbyte"},
    {"System.Char", "char"},
    {"System.Decimal", "decimal"},
    {"System.Double", "double"},
    {"System.Single", "float"},
    {"System.Int16", "short"},
    {"System.UInt16", "ushort"},
    {"System.Int32", "int"},
    {"System.UInt32", "uint"},
    {"System.Int64", "long"},
    {"System.UInt64", "ulong"},
    {"System.String", "string"},
    {"System.DateTime", "DateTime"},
    {"System.TimeSpan", "TimeSpan"},
}};

// Only the separator of nested types changes: "LevelPack+Settings" becomes "LevelPack.Settings". A
// name without '+' comes back as it was.
std::string TypeNameOf(std::string_view streamName) {
    std::string name(streamName);
    std::replace(name.begin(), name.end(), '+', '.');
    return name;
}

// Splits "[[A, asm],[B, asm]]" into the type names "A" and "B" (each may be
// generic itself). Nothing when the text is not of that shape.
std::optional<std::vector<std::string_view>> GenericArguments(std::string_view text) {
    // The shortest accepted text is "[[]]", hence the minimum of four characters. The returned
    // views point into the caller's text and are valid only as long as that text lives.
    if (text.size() < 4 || text.front() != '[' || text.back() != ']') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::vector<std::string_view> arguments;
    std::size_t position = 0;
    while (position < text.size()) {
        if (text[position] != '[') return std::nullopt;
        // Counts brackets to find the one that closes this argument, since a generic argument has
        // brackets inside. In "[[List`1[[A, asm]], asm]]" the depth rises to 3 and falls back, and
        // the scan stops at the last bracket of the argument, where it reaches 0. Text that ends
        // before that is refused.
        int depth = 0;
        std::size_t end = position;
        for (; end < text.size(); ++end) {
            if (text[end] == '[') ++depth;
            if (text[end] == ']' && --depth == 0) break;
        }
        if (end >= text.size()) return std::nullopt;
        std::string_view argument = text.substr(position + 1, end - position - 1);
        // The type name ends at the first comma outside brackets; the rest
        // names the assembly.
        int inner = 0;
        // Without a comma the whole argument is the name. The bracket count keeps commas of inner
        // arguments from cutting too early: "List`1[[A, asm]], asm" is cut after "]]", where the
        // count is back to 0, and not after "A".
        std::size_t cut = argument.size();
        for (std::size_t i = 0; i < argument.size(); ++i) {
            if (argument[i] == '[') ++inner;
            if (argument[i] == ']') --inner;
            if (argument[i] == ',' && inner == 0) {
                cut = i;
                break;
            }
        }
        arguments.push_back(argument.substr(0, cut));
        // Continues behind the closing bracket. Another argument has to be separated by a comma
        // with no space, as in "],[".
        position = end + 1;
        if (position < text.size()) {
            if (text[position] != ',') return std::nullopt;
            ++position;
        }
    }
    if (arguments.empty()) return std::nullopt;
    return arguments;
}

// Fills the registry that Default hands out. A class of the profile that is absent here is unknown
// to the reader, so a new stored type has to be added together with the record and enumeration
// types it contains.
LegacyClassRegistry MakeDefault() {
    LegacyClassRegistry registry;
    // Records of the earlier release's profile values, named as it declared them.
    for (const char* name : {
             "SaveStorageReference",
             "EnergyManager+GameSettings",
             "EnergyStorage",
             "BoosterPlayerSettings",
             "BonusPlayerSettings",
             "BoosterPromoHandler+Settings",
             "BriefingWindow+BriefingRecommendedBooster",
             "LevelCompletedManager+Settings",
             "LevelCompletedManager+LevelInfo",
             "LevelDifficultyData",
             "LevelDifficultyPassRecord",
             "LeveltimeSettings",
             "LevelTimeFirstStart",
             "LevelPacksCollector+Settings",
             "LevelPacksAddressablesCollector+Settings",
             "LevelPack+Settings",
             "AddressablesLevelPack+Settings",
             "DailyRewardsManager+Settings",
             "ChestSetItem",
             "AchievementSaveData",
             "AchievementQueue",
             "AchievementQueueRecord",
             "RateManager+Settings",
             "SaleV2",
             "SaleManager+Sale",
             "SaleProductPair",
             "BuyResultArgs",
             "PremiumActualPrice",
             "AdsCounterData",
             "AppLovinPrivacy",
             "PrivacyStatus",
             "HelpManager+Settings",
             "FacebookFriend",
             "ProfileSettings",
             "InboxMessage",
             "InboxMessageGift",
             "MailProperties",
             "LocationDescription",
             "SDKAvailabilityDescription",
             "SDKAvailabilityInfo",
             "AppsFlyerData",
             "Cache",
         }) {
        registry.AddRecord(name);
    }
    // The social log-in record's token belongs in the credential store, never in a profile.
    registry.AddRecord("FacebookLoginSettings", {"AccessToken"});

    // The numbers are what the stream carries in "value__"; the names are what a profile receives
    // for an enumeration stored directly as a table value. Changing a number here would therefore
    // give existing saves another name.
    registry.AddEnum("GameLevelGroup", {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "E"}});
    registry.AddEnum("EconomyGroup", {{0, "E1"}, {1, "E2"}, {2, "E3"}, {3, "E4"}, {4, "E5"}});
    registry.AddEnum("ELevelType", {{0, "Current"}, {1, "Previous"}, {2, "Random"}, {3, "Strike5"}, {4, "Halloween"}});
    registry.AddEnum("GameState", {{0, "Empty"},
                                   {1, "Menu"},
                                   {2, "LevelLoading"},
                                   {3, "BoosterApplying"},
                                   {4, "PreGameplay"},
                                   {5, "Gameplay"},
                                   {6, "GameOver"},
                                   {7, "Victory"},
                                   {8, "Comics"}});
    registry.AddEnum("EGameAccessType", {{0, "Lifes"}, {1, "Energy"}});
    // The days start at 1, so a stored 0 has no name and is written as the digit "0".
    registry.AddEnum("EDay", {{1, "Day1"}, {2, "Day2"}, {3, "Day3"}, {4, "Day4"}, {5, "Day5"}, {6, "Day6"}, {7, "Day7"}});
    registry.AddEnum("BoosterType", {{0, "None"},
                                     {1, "Acceleration"},
                                     {2, "StartPack"},
                                     {3, "UpgradeBuildings"},
                                     {4, "FireworksStrikeBooster"},
                                     {5, "ProductionVan"},
                                     {6, "SuperWorker"},
                                     {7, "QuickResources"}});
    registry.AddEnum("BonusType", {{0, "Acceleration"},
                                   {1, "QuickResources"},
                                   {2, "MultifunctionalHammer"},
                                   {3, "CancelTask"},
                                   {4, "FireworksStrikeBonus"},
                                   {5, "SuperWorker"}});
    registry.AddEnum("BonusState", {{0, "Disable"}, {1, "Enable"}});
    registry.AddEnum("EnergyStorage+ESourceType", {{0, "LevelChest"},
                                                   {1, "StarChest"},
                                                   {2, "AdChest"},
                                                   {3, "User"},
                                                   {4, "Initial"},
                                                   {5, "SuperAdChest"},
                                                   {6, "ChallengeChest"},
                                                   {7, "EventChest"},
                                                   {8, "ResourcesChest"},
                                                   {9, "DailyReward"},
                                                   {10, "Mail"},
                                                   {11, "PromoChest"}});
    // The values 1 and 3 have no entry, so the list positions differ from the numbers and lookups
    // have to compare Value, not use it as an index. A stored 4 gives "LifeRestore", a stored 3
    // the text "3".
    registry.AddEnum("ChestSetItemType", {{0, "Coin"},
                                          {2, "AccelerationBooster"},
                                          {4, "LifeRestore"},
                                          {5, "LifeIncreaseMax"},
                                          {6, "LifeInfinity"},
                                          {7, "Medal"},
                                          {8, "FireworksStrikeBonus"},
                                          {9, "QuickResourcesBonus"},
                                          {10, "ProductionVanBooster"},
                                          {11, "FireworksStrikeBooster"},
                                          {12, "SuperWorkerBooster"},
                                          {13, "RandomBonus"},
                                          {14, "RandomBooster"},
                                          {15, "RandomBoosterOrBonus"},
                                          {16, "AccelerationBoosterInfinity"},
                                          {17, "ProductionVanBoosterInfinity"},
                                          {18, "SuperWorkerBoosterInfinity"},
                                          {19, "QuickResourcesBooster"},
                                          {20, "QuickResourcesBoosterInfinity"},
                                          {21, "FireworksStrikeBoosterInfinity"},
                                          {22, "AccelerationBonus"},
                                          {23, "SuperWorkerBonus"}});
    return registry;
}

}  // namespace

const LegacyClassRegistry& LegacyClassRegistry::Default() {
    // Built on the first call and kept until the program ends, so the reference can serve as a
    // default argument. The language makes this initialisation happen once, even when threads call
    // at the same time.
    static const LegacyClassRegistry registry = MakeDefault();
    return registry;
}

void LegacyClassRegistry::Add(LegacyClass type) {
    // Keeps stream names unique, so that the first match in Find is the only one. A replacement
    // takes over the entire entry: adding "FacebookLoginSettings" again without blanked members
    // would drop the blanking of "AccessToken".
    auto it = std::find_if(_classes.begin(), _classes.end(),
                           [&](const LegacyClass& known) { return known.StreamName == type.StreamName; });
    if (it != _classes.end()) {
        *it = std::move(type);
    } else {
        _classes.push_back(std::move(type));
    }
}

void LegacyClassRegistry::AddRecord(std::string streamName, std::vector<std::string> blankedMembers) {
    LegacyClass type;
    type.Kind = LegacyClassKind::Record;
    // TypeName has to be derived before the next line moves the string away.
    type.TypeName = TypeNameOf(streamName);
    type.StreamName = std::move(streamName);
    type.BlankedMembers = std::move(blankedMembers);
    Add(std::move(type));
}

void LegacyClassRegistry::AddEnum(std::string streamName, std::vector<LegacyEnumMember> members) {
    LegacyClass type;
    type.Kind = LegacyClassKind::Enum;
    // As in AddRecord, the type name is taken while streamName still holds its text.
    type.TypeName = TypeNameOf(streamName);
    type.StreamName = std::move(streamName);
    type.EnumMembers = std::move(members);
    Add(std::move(type));
}

// Names one type argument. Primitives are tried first because Find does not know them; the rest
// goes back through Find. This recursion ends because an argument is shorter than the generic name
// that contains it.
std::optional<std::string> LegacyClassRegistry::ArgumentTypeName(std::string_view streamName) const {
    for (const auto& primitive : kPrimitiveNames) {
        if (primitive.StreamName == streamName) return std::string(primitive.TypeName);
    }
    auto type = Find(streamName);
    if (!type) return std::nullopt;
    // Being known is not enough for an argument. Profiles, hash tables, key-value pairs and
    // comparers are refused, so a list of KeyValuePair`2 or of hash tables stays unknown even
    // though Find accepts those types on their own.
    if (type->Kind != LegacyClassKind::Record && type->Kind != LegacyClassKind::Enum &&
        type->Kind != LegacyClassKind::List && type->Kind != LegacyClassKind::Dictionary) {
        return std::nullopt;
    }
    return type->TypeName;
}

std::optional<LegacyClass> LegacyClassRegistry::Find(std::string_view streamName) const {
    // Tested before the registered classes, so a record added under one of these two names would
    // never be returned. The two kinds stay apart because only Profile is accepted as the root of
    // a save.
    if (streamName == "PrefsSaveStorage" || streamName == "FileSaveStorage") {
        LegacyClass type;
        type.Kind = streamName == "PrefsSaveStorage" ? LegacyClassKind::Profile : LegacyClassKind::ProfileBase;
        type.StreamName = std::string(streamName);
        type.TypeName = type.StreamName;
        return type;
    }
    if (streamName == "System.Collections.Hashtable") {
        LegacyClass type;
        type.Kind = LegacyClassKind::Hashtable;
        type.StreamName = std::string(streamName);
        type.TypeName = "Hashtable";
        return type;
    }
    // Returns a copy, so the caller's description is unaffected by later additions. Registered
    // names come before the generic rules, which lets an exact generic name be registered with a
    // description of its own.
    for (const auto& known : _classes) {
        if (known.StreamName == streamName) return known;
    }

    struct Generic {
        std::string_view Prefix;
        LegacyClassKind Kind;
        std::size_t Arity;
        std::string_view TypeName;
    };
    // The loop below takes the first prefix that fits and does not go on to the next after a
    // failure. This works because no prefix here is the start of another.
    std::vector<Generic> generics = {
        {kListPrefix, LegacyClassKind::List, 1, "List"},
        {kDictionaryPrefix, LegacyClassKind::Dictionary, 2, "Dictionary"},
        {kKeyValuePairPrefix, LegacyClassKind::KeyValuePair, 2, "KeyValuePair"},
    };
    for (auto prefix : kComparerPrefixes) generics.push_back({prefix, LegacyClassKind::EqualityComparer, 1, "Comparer"});

    for (const auto& generic : generics) {
        // The text after the prefix has to be the bracketed argument list. A bare
        // "System.Collections.Generic.List`1" leaves an empty rest and is refused, and so is a
        // name that goes on with further digits.
        if (!streamName.starts_with(generic.Prefix)) continue;
        auto arguments = GenericArguments(streamName.substr(generic.Prefix.size()));
        // A wrong number of arguments, such as one for a dictionary, makes the class unknown
        // instead of giving a partial type name.
        if (!arguments || arguments->size() != generic.Arity) return std::nullopt;
        LegacyClass type;
        type.Kind = generic.Kind;
        type.StreamName = std::string(streamName);
        // Composes the short name from the parts.
        // "System.Collections.Generic.Dictionary`2[[System.String,
        // asm],[LevelCompletedManager+LevelInfo, asm]]" becomes
        // "Dictionary<string,LevelCompletedManager.LevelInfo>", with no space after the comma.
        // Type names are compared as text later on, so this spelling has to stay exact.
        type.TypeName = std::string(generic.TypeName) + "<";
        for (std::size_t i = 0; i < arguments->size(); ++i) {
            auto name = ArgumentTypeName((*arguments)[i]);
            // One argument without a name makes the whole generic unknown, at whatever level of
            // nesting it stands.
            if (!name) return std::nullopt;
            if (i > 0) type.TypeName += ",";
            type.TypeName += *name;
            // The name is moved into Arguments only after it was appended to TypeName, which still
            // needed its text.
            type.Arguments.push_back(std::move(*name));
        }
        type.TypeName += ">";
        return type;
    }
    return std::nullopt;
}

}  // namespace save::nrbf
