/*
 * Reads level patches into a map keyed by zero-based level index and writes that map back as JSON.
 * FromJSON walks the "levels" object and hands each entry to LevelLevelFromJson, which reads the
 * numbers, goals and start resources. The helpers report a broken entry by throwing; FromJSON
 * catches this, logs it and drops all levels, so a pack holds the whole file's levels or none.
 * DictionaryToJson goes the other way and wraps the members from SettingsToJson in braces. The
 * reader and the writer share the member names and the "<count>_<resource>" form, so a change to
 * one needs the same change in the other.
 */
#include "online/remote/files/RemoteLevelSettingsPack.h"

#include "core/json/JSONNodeTryParseExtensions.h"
#include "core/logging/LogSystem.h"
#include "core/text/EnumInfo.h"
#include "online/remote/files/RemoteFileReading.h"
#include "platform/json/Json.h"

#include <cctype>
#include <optional>

namespace online {
namespace {

using platform::json::Json;
using namespace remote_file;

constexpr const char* kBrokenLevelFile = "Error in json file: one of the parameters is broken";

// The cast matters because isalnum is undefined for negative values, and a plain char from
// non-ASCII text can be negative.
bool LevelIsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }
bool LevelIsDigitChar(char c) { return c >= '0' && c <= '9'; }

// Works on the view alone: the result still points into the caller's text and copies nothing.
std::string_view LevelTrimmedPiece(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// The first match of (\d+)_?(\w+) in the piece, with the backtracking of a
// regular expression: (digits, word), or none.
std::optional<std::pair<std::string_view, std::string_view>> LevelResourceMatch(std::string_view piece) {
    // Text before and after the match is ignored. "5_wood" gives ("5", "wood"). For "12" the
    // greedy digits leave no word, so one digit is given back and the result is ("1", "2"). A lone
    // "5" has nothing to give back and matches nothing.
    for (std::size_t start = 0; start < piece.size(); ++start) {
        if (!LevelIsDigitChar(piece[start])) continue;
        std::size_t digitsEnd = start;
        while (digitsEnd < piece.size() && LevelIsDigitChar(piece[digitsEnd])) ++digitsEnd;
        // Greedy digits first; giving one back to the word always matches.
        for (std::size_t end = digitsEnd; end > start; --end) {
            std::size_t wordStart = end;
            // The underscore is skipped only when a word character follows it. "5__wood" therefore
            // gives the word "_wood", and in "5_" the underscore itself becomes the word.
            if (wordStart < piece.size() && piece[wordStart] == '_' && wordStart + 1 < piece.size() &&
                LevelIsWordChar(piece[wordStart + 1])) {
                ++wordStart;
            }
            std::size_t wordEnd = wordStart;
            while (wordEnd < piece.size() && LevelIsWordChar(piece[wordEnd])) ++wordEnd;
            if (wordEnd > wordStart) {
                return std::make_pair(piece.substr(start, end - start), piece.substr(wordStart, wordEnd - wordStart));
            }
        }
    }
    return std::nullopt;
}

// Turns one piece such as "5_wood" into a stack of 5. A piece without a match, a count ParseInt
// refuses or an unknown resource throws, which in the end costs the pack all its levels.
level::ResourceStack LevelResourceFromPiece(std::string_view rawPiece) {
    const std::string_view piece = LevelTrimmedPiece(rawPiece);
    const auto match = LevelResourceMatch(piece);
    if (!match) throw RemoteFileException("Start resource '" + std::string(piece) + "' is no <count>_<resource>");
    std::string error;
    const auto count = core::JSONNodeTryParseExtensions::ParseInt(match->first, error);
    if (!count) throw RemoteFileException("Start resource '" + std::string(piece) + "': " + error);
    std::optional<level::EResourceType> type = core::EnumFromName<level::EResourceType>(match->second, true);
    if (!type) {
        // When no name fits, a word made only of digits is tried as the enum's number, and
        // IsDefined must confirm it before the cast value is used. "5_3" can thus mean five of the
        // resource numbered 3.
        const bool numeric = match->second.find_first_not_of("0123456789") == std::string_view::npos;
        const auto value = numeric ? core::JSONNodeTryParseExtensions::ParseInt(match->second, error) : std::nullopt;
        if (value && core::IsDefined(static_cast<level::EResourceType>(*value))) {
            type = static_cast<level::EResourceType>(*value);
        }
    }
    if (!type) throw RemoteFileException("Start resource '" + std::string(piece) + "' names no resource");
    return level::ResourceStack(*count, *type);
}

// Joins all array elements with commas and splits the result again, so ["5_wood", "3_stone"] and
// ["5_wood,3_stone"] read the same. SettingsToJson relies on this, as it writes the second form.
level::ResourceStacks LevelResourcesFromJson(const Json* node) {
    level::ResourceStacks stacks;
    if (node == nullptr || !node->is_array() || node->empty()) return stacks;
    std::string joined;
    for (std::size_t i = 0; i < node->size(); ++i) {
        if (i > 0) joined.push_back(',');
        joined += Text((*node)[i]);
    }
    // An array holding one empty string ends here without stacks. An empty piece beside others, as
    // after the comma in "5_wood,", reaches LevelResourceFromPiece and throws.
    if (joined.empty()) return stacks;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = joined.find(',', start);
        const std::string_view piece = std::string_view(joined).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        stacks.push_back(LevelResourceFromPiece(piece));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return stacks;
}

std::vector<int> LevelIntsFromJson(const Json* node) {
    std::vector<int> values;
    if (node == nullptr || !node->is_array()) return values;
    values.reserve(node->size());
    // An unreadable element still takes its place in the list, as TolerantInt's default of 0, so
    // later values keep their positions.
    for (const Json& value : *node) values.push_back(TolerantInt(value));
    return values;
}

RemoteLevelSettings LevelLevelFromJson(int index, const Json& node) {
    const Json* times = Member(node, "level_time");
    // "level_time" is the one member a level must have. The others fall back to 0 or an empty list
    // when they are missing.
    if (times == nullptr || !times->is_array()) throw RemoteFileException(kBrokenLevelFile);
    RemoteLevelSettings settings;
    settings.FullTime = LevelIntsFromJson(times);
    settings.Difficulty = TolerantInt(node, "level_difficulty");
    settings.StarCapacity = LevelIntsFromJson(Member(node, "level_star_capacity"));
    settings.ChallengeTime = TolerantInt(node, "level_challenge_time");
    if (const Json* goals = Member(node, "goals"); goals != nullptr && goals->is_array()) {
        for (const Json& goal : *goals) settings.GoalDefinitions.push_back(Text(goal));
    }
    settings.ResourcesOnStart = LevelResourcesFromJson(Member(node, "resources_on_start"));
    settings.Level = index;
    return settings;
}

std::string LevelJoinedInts(const std::vector<int>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text.push_back(',');
        text += std::to_string(values[i]);
    }
    return text + "]";
}

}  // namespace

// No standard exception from the parsing leaves this method. A document that is valid JSON but has
// no "levels" is no failure: it gives an empty pack with its version.
RemoteLevelSettingsPack RemoteLevelSettingsPack::FromJSON(std::string_view text, std::string_view fileName) {
    RemoteLevelSettingsPack pack;
    try {
        const Json document = ParseDocument(text, fileName);
        // The version is read before the levels so that it survives a failure in them. If the
        // parsing itself fails, this line is not reached and Version keeps its initial value.
        pack.Version = VersionText(document, "unknown");
        const Json* levels = Member(document, "levels");
        if (levels != nullptr && !levels->is_object()) throw RemoteFileException(kBrokenLevelFile);
        if (levels != nullptr) {
            for (const auto& [name, level] : levels->items()) {
                std::string error;
                const auto number = core::JSONNodeTryParseExtensions::ParseInt(name, error);
                if (!number || *number < 1) throw RemoteFileException(kBrokenLevelFile);
                // Member "1" becomes index 0. Names below 1 were refused just above, so the index
                // is never negative.
                const int index = *number - 1;
                // emplace keeps the entry already there and reports false when the index is taken,
                // so a repeated number is noticed instead of replacing the first.
                if (!pack._remoteLevelSettings.emplace(index, LevelLevelFromJson(index, level)).second) {
                    throw RemoteFileException(std::string(kBrokenLevelFile) + ": level " + std::to_string(*number) +
                                              " is given twice");
                }
            }
        }
    } catch (const std::exception& error) {
        core::LogSystem::Trace(std::string(fileName) + ": " + error.what());
        // Levels read before the failure go too: if "1" is good and "2" is broken, neither patch
        // is kept.
        pack._remoteLevelSettings.clear();
    }
    return pack;
}

std::shared_ptr<RemoteLevelSettingsPack> RemoteLevelSettingsPack::ParseRemoteLevelSettingsPack(
    std::string_view text, std::string_view fileName) {
    return std::make_shared<RemoteLevelSettingsPack>(FromJSON(text, fileName));
}

// Gives only the members, without the enclosing braces, which DictionaryToJson adds. The level
// number is not among them, because there it is the member name.
std::string RemoteLevelSettingsPack::SettingsToJson(const RemoteLevelSettings& settings) {
    std::vector<std::string> lines;
    lines.push_back("\"level_time\": " + LevelJoinedInts(settings.FullTime));
    lines.push_back("\"level_challenge_time\": " + std::to_string(settings.ChallengeTime));
    lines.push_back("\"level_difficulty\": " + std::to_string(settings.Difficulty));
    lines.push_back("\"level_star_capacity\":  " + LevelJoinedInts(settings.StarCapacity));
    if (!settings.GoalDefinitions.empty()) {
        // Goals are free text with line breaks, so dump does the quoting and escaping that the
        // plain numbers above do not need.
        lines.push_back("\"goals\": " + Json(settings.GoalDefinitions).dump());
    }
    if (!settings.ResourcesOnStart.empty()) {
        std::string stacks;
        for (const auto& stack : settings.ResourcesOnStart) {
            if (!stacks.empty()) stacks.push_back(',');
            std::string name(core::EnumName(stack.ResourceType));
            // Names are written in lower case; the reader passes true to EnumFromName to accept
            // any letter case.
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            stacks += std::to_string(stack.ResourceCount) + "_" + name;
        }
        // All stacks go into a single string in a one-element array, for example
        // ["5_wood,3_stone"].
        lines.push_back("\"resources_on_start\": " + Json(std::vector<std::string>{stacks}).dump());
    }
    std::string text = "\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += ",\n";
        text += lines[i];
    }
    return text + "\n";
}

std::string RemoteLevelSettingsPack::DictionaryToJson() const {
    std::string levels = "{\n";
    bool first = true;
    for (const auto& [index, settings] : _remoteLevelSettings) {
        if (!first) levels += ",\n";
        first = false;
        // Adding 1 undoes the subtraction made in FromJSON, so index 0 is written as "1" again.
        // The map keeps the levels in ascending order.
        levels += "\"" + std::to_string(index + 1) + "\": {" + SettingsToJson(settings) + "}";
    }
    levels += "\n}";
    // The version is written as a JSON string, so no text of the server's can
    // break the copy.
    return "{\n\"levels\": " + levels + ",\"_v\":" + Json(Version).dump() + "\n}";
}

}  // namespace online
