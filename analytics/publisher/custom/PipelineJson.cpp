/*
 * Turns the persistent state and single events into JSON text and back. The writers build an
 * ordered object, so members appear in the order they are assigned. The readers start from a
 * default object and overwrite the members they find: a missing one keeps its default, and one of
 * the wrong type throws with its name. Times and GUIDs pass through ParseTime and ParseGuid, so
 * several spellings are accepted but one form is kept in memory.
 */
#include "analytics/publisher/custom/PipelineJson.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace Orvex::Analytics::Custom::Json {
namespace {

using nlohmann::ordered_json;
using namespace std::chrono;

// Returns -1 when the range runs past the end or holds a non-digit. A result of 0 or more
// therefore also proves that the text reaches that far, which ParseTime relies on before it
// indexes single characters.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return -1;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

ordered_json OptionalText(const std::optional<std::string>& value) {
    return value ? ordered_json(*value) : ordered_json(nullptr);
}

ordered_json MapJson(const PropertyMap& map) {
    // Created explicitly as an object, because a default value is null and an empty map would then
    // be written as null instead of {}.
    ordered_json object = ordered_json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

// Each reader throws naming the member when its type is wrong.
void Wrong(const char* member) { throw std::runtime_error(std::string("member ") + member + " has the wrong type"); }

// A missing member leaves `out` as it was, while an explicit null empties it. The overloads for
// optional text and maps follow the same rule.
void Read(const ordered_json& json, const char* member, std::string& out) {
    auto it = json.find(member);
    if (it == json.end()) return;
    if (it->is_null()) { out.clear(); return; }
    if (!it->is_string()) Wrong(member);
    out = it->get<std::string>();
}
void Read(const ordered_json& json, const char* member, std::optional<std::string>& out) {
    auto it = json.find(member);
    if (it == json.end()) return;
    if (it->is_null()) { out.reset(); return; }
    if (!it->is_string()) Wrong(member);
    out = it->get<std::string>();
}
void ReadGuid(const ordered_json& json, const char* member, std::optional<std::string>& out) {
    // If the member is missing, `out` keeps its earlier value, which is then parsed as well, so a
    // preset value must itself be a GUID.
    Read(json, member, out);
    if (!out) return;
    auto guid = ParseGuid(*out);
    if (!guid) Wrong(member);
    out = *guid;
}
// Wraps the optional version for fields where empty means none. An empty preset becomes absent
// first, since empty text would fail ParseGuid; an empty string in the JSON does fail and throws.
void ReadGuid(const ordered_json& json, const char* member, std::string& out) {
    std::optional<std::string> value;
    if (!out.empty()) value = out;
    ReadGuid(json, member, value);
    out = value.value_or(std::string());
}
// Flags, numbers and times have no empty form, so here null counts as a wrong type and throws.
void Read(const ordered_json& json, const char* member, bool& out) {
    auto it = json.find(member);
    if (it == json.end()) return;
    if (!it->is_boolean()) Wrong(member);
    out = it->get<bool>();
}
void Read(const ordered_json& json, const char* member, std::int32_t& out) {
    auto it = json.find(member);
    if (it == json.end()) return;
    // A number written with a fraction or exponent, such as 1.0, is stored as floating point and
    // rejected.
    if (!it->is_number_integer()) Wrong(member);
    out = it->get<std::int32_t>();
}
void Read(const ordered_json& json, const char* member, PropertyMap& out) {
    auto it = json.find(member);
    if (it == json.end()) return;
    if (it->is_null()) { out.clear(); return; }
    if (!it->is_object()) Wrong(member);
    // Filled separately and moved at the end, so a bad value halfway leaves `out` untouched. Null
    // values become empty text.
    PropertyMap map;
    for (const auto& [key, value] : it->items()) {
        if (value.is_null()) { map[key] = std::string(); continue; }
        if (!value.is_string()) Wrong(member);
        map[key] = value.get<std::string>();
    }
    out = std::move(map);
}
void Read(const ordered_json& json, const char* member, core::DateTime& out) {
    auto it = json.find(member);
    if (it == json.end()) return;
    if (!it->is_string()) Wrong(member);
    auto time = ParseTime(it->get<std::string>());
    if (!time) Wrong(member);
    out = *time;
}

ordered_json Parse(std::string_view text) {
    // A byte-order mark is tolerated on reading.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    // Malformed text makes the parser throw; the text "null" is valid and gives a null value,
    // which ReadState and ReadEvent report as nullopt.
    return ordered_json::parse(text.begin(), text.end());
}

}  // namespace

// Writes UTC to the second, plus milliseconds if there are any. Both zone endings mean the same
// moment and are read back by ParseTime.
std::string FormatTime(core::DateTime time, bool zoneDesignator) {
    // floor rounds towards the past, so a time before 1970 still gets its own date and a time of
    // day that is not negative.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    std::string text = buffer;
    if (const long long ms = clock.subseconds().count(); ms != 0) {
        // Padded to three digits before trailing zeros are cut: 250 ms gives ".25" and 7 ms gives
        // ".007". The trimming stops at a digit because zero was excluded above.
        std::snprintf(buffer, sizeof buffer, ".%03lld", ms);
        std::string fraction = buffer;
        while (fraction.back() == '0') fraction.pop_back();
        text += fraction;
    }
    text += zoneDesignator ? "Z" : "+00:00";
    return text;
}

// Expects date and time at fixed positions, an optional fraction and a mandatory zone, with
// nothing after it. The result is in UTC.
std::optional<core::DateTime> ParseTime(std::string_view text) {
    const int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    // Passing this test means the text has at least 19 characters, so the separator checks below
    // stay within it.
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != 't' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // ok() rejects dates that do not exist, such as 30 February.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    std::size_t at = 19;
    long long ms = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int count = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // Digits after the third are skipped, not rounded, and shorter fractions are padded
            // below: ".123987" gives 123 ms, ".5" gives 500 ms.
            if (count < 3) ms = ms * 10 + (text[at] - '0');
            ++count;
            ++at;
        }
        if (count == 0) return std::nullopt;
        for (int i = count; i < 3; ++i) ms *= 10;
    }
    minutes offset{0};
    if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int oh = Digits(text, at + 1, 2), om = Digits(text, at + 4, 2);
        if (oh < 0 || om < 0 || text[at + 3] != ':') return std::nullopt;
        // The offset is what local time is ahead of UTC, so it is subtracted at the end: 14:00
        // with +02:00 has an offset of 120 minutes and becomes 12:00 UTC.
        offset = minutes(oh * 60 + om) * (text[at] == '-' ? -1 : 1);
        at += 6;
    } else {
        return std::nullopt;
    }
    if (at != text.size()) return std::nullopt;
    const core::DateTime local = sys_days(date) + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
    return local - offset;
}

// Accepts 32 hex digits, or 36 characters with dashes at the usual places, either one optionally
// in braces or parentheses. Both come back in lower case with dashes, so equal GUIDs compare equal
// as text.
std::optional<std::string> ParseGuid(std::string_view text) {
    if (text.size() >= 2 && ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        text = text.substr(1, text.size() - 2);
    }
    std::string hex;
    if (text.size() == 36) {
        for (std::size_t i = 0; i < 36; ++i) {
            const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            if (dash) {
                if (text[i] != '-') return std::nullopt;
                continue;
            }
            hex += text[i];
        }
    } else if (text.size() == 32) {
        hex = std::string(text);
    } else {
        return std::nullopt;
    }
    for (char& c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

// True only for the form ParseGuid returns; a valid GUID in upper case, in braces or without
// dashes gives false.
bool IsGuid(std::string_view text) {
    auto guid = ParseGuid(text);
    return guid && *guid == text;
}

std::string WriteState(const CustomAnalyticsPersistentState& state) {
    ordered_json json;
    json["FirstSeen"] = FormatTime(state.FirstSeen, true);
    json["UserId"] = OptionalText(state.UserId);
    json["PermanentUserProperties"] = MapJson(state.PermanentUserProperties);
    json["IsUserIdDirty"] = state.IsUserIdDirty;
    json["LastTrackedVersion"] = OptionalText(state.LastTrackedVersion);
    json["StartVersion"] = OptionalText(state.StartVersion);
    // An empty id is written as EmptyGuid because ReadGuid rejects empty text; ReadState turns it
    // back into an empty id.
    json["LastSessionId"] = state.LastSessionId.empty() ? EmptyGuid : state.LastSessionId;
    json["LastSessionIndex"] = state.LastSessionIndex;
    json["LastUploadError"] = OptionalText(state.LastUploadError);
    return json.dump();
}

// Returns nullopt for a JSON null and throws for malformed text or wrong types, so the caller can
// tell an absent state from a damaged one.
std::optional<CustomAnalyticsPersistentState> ReadState(std::string_view text, core::DateTime now) {
    const ordered_json json = Parse(text);
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw std::runtime_error("the state is not a JSON object");
    CustomAnalyticsPersistentState state;
    // Preset before reading, so a state stored without this member counts as first seen now.
    state.FirstSeen = now;
    Read(json, "FirstSeen", state.FirstSeen);
    ReadGuid(json, "UserId", state.UserId);
    Read(json, "PermanentUserProperties", state.PermanentUserProperties);
    Read(json, "IsUserIdDirty", state.IsUserIdDirty);
    Read(json, "LastTrackedVersion", state.LastTrackedVersion);
    Read(json, "StartVersion", state.StartVersion);
    ReadGuid(json, "LastSessionId", state.LastSessionId);
    if (state.LastSessionId == EmptyGuid) state.LastSessionId.clear();
    Read(json, "LastSessionIndex", state.LastSessionIndex);
    Read(json, "LastUploadError", state.LastUploadError);
    return state;
}

std::string WriteEvent(const AnalyticsEventState& event) {
    ordered_json json;
    // Written as it is, while ReadEvent demands a GUID here, so the id must already be one for the
    // event to be read back.
    json["Id"] = event.Id;
    json["EventName"] = event.EventName;
    json["SessionId"] = event.SessionId.empty() ? EmptyGuid : event.SessionId;
    json["UserId"] = OptionalText(event.UserId);
    json["EventTime"] = FormatTime(event.EventTime, false);
    json["UserProperties"] = MapJson(event.UserProperties);
    json["EventProperties"] = MapJson(event.EventProperties);
    json["RetryCount"] = event.RetryCount;
    json["LastRequestTime"] = FormatTime(event.LastRequestTime, false);
    return json.dump();
}

std::optional<AnalyticsEventState> ReadEvent(std::string_view text) {
    const ordered_json json = Parse(text);
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) throw std::runtime_error("the event is not a JSON object");
    AnalyticsEventState event;
    ReadGuid(json, "Id", event.Id);
    Read(json, "EventName", event.EventName);
    ReadGuid(json, "SessionId", event.SessionId);
    ReadGuid(json, "UserId", event.UserId);
    Read(json, "EventTime", event.EventTime);
    Read(json, "UserProperties", event.UserProperties);
    Read(json, "EventProperties", event.EventProperties);
    Read(json, "RetryCount", event.RetryCount);
    Read(json, "LastRequestTime", event.LastRequestTime);
    return event;
}

}  // namespace Orvex::Analytics::Custom::Json
