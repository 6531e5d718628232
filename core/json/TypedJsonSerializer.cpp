/*
 * Provides the text helpers that the serializer templates call, and the lookup lists of the type
 * registry. When writing, FormatDateTime and FloatForText prepare single values, then EscapeHtml
 * and, on request, ReplaceAll run over the finished JSON text. When reading, ReplaceAll runs
 * before the text is parsed and ParseDateTime runs on single values. FormatDateTime and
 * ParseDateTime form a pair: what the first writes for years 1 to 9999, the second must read back.
 * The helpers keep no state; the registry changes only through Add.
 */
#include "core/json/TypedJsonSerializer.h"

#include "core/text/FixedDigits.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace core {
namespace typed_json {
namespace {


}  // namespace

// Writes milliseconds only when there are some, without trailing zeros: 120 ms after 07:08:09
// gives "07:08:09.12Z".
std::string FormatDateTime(DateTime value) {
    using namespace std::chrono;
    // floor rounds towards the past, so a time before 1970 still gets its own day and a time of
    // day that is not negative.
    const auto day = floor<days>(value);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> time{value - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    std::string result = text;
    // With ms not zero the fraction holds a digit other than 0, so the loop that drops zeros stops
    // before it reaches the point.
    if (const auto ms = time.subseconds().count(); ms != 0) {
        char fraction[8];
        std::snprintf(fraction, sizeof fraction, ".%03d", static_cast<int>(ms));
        std::string digits = fraction;
        while (digits.back() == '0') digits.pop_back();
        result += digits;
    }
    return result + "Z";
}

// Gives none on any deviation instead of throwing; Read turns that into a JsonError with the
// field's path. Text without a zone is taken as UTC.
std::optional<DateTime> ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    // yyyy-MM-ddTHH:mm:ss[.fraction][Z|+HH:mm|-HH:mm]
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    const auto yyyy = FixedDigits(text, 0, 4), mm = FixedDigits(text, 5, 2), dd = FixedDigits(text, 8, 2);
    const auto hh = FixedDigits(text, 11, 2), mi = FixedDigits(text, 14, 2), ss = FixedDigits(text, 17, 2);
    if (!yyyy || !mm || !dd || !hh || !mi || !ss || *hh > 23 || *mi > 59 || *ss > 59) return std::nullopt;
    const year_month_day date{year{*yyyy}, month{static_cast<unsigned>(*mm)}, day{static_cast<unsigned>(*dd)}};
    if (!date.ok()) return std::nullopt;
    std::size_t at = 19;
    int millis = 0;
    if (at < text.size() && text[at] == '.') {
        std::size_t digits = 0;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            // Digits past the third are read over but dropped, so finer fractions are cut, not
            // rounded.
            if (digits < 3) millis = millis * 10 + (text[at] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales short fractions to milliseconds: ".5" gives 5 after one digit, then 50, then 500.
        for (std::size_t k = digits; k < 3; ++k) millis *= 10;
    }
    minutes offset{0};
    if (at < text.size()) {
        if (text[at] == 'Z' && at + 1 == text.size()) {
            // The zone must end the text; the exact length tests here and below refuse trailing
            // characters.
            ++at;
        } else if ((text[at] == '+' || text[at] == '-') && at + 6 == text.size() && text[at + 3] == ':') {
            const auto oh = FixedDigits(text, at + 1, 2), om = FixedDigits(text, at + 4, 2);
            if (!oh || !om) return std::nullopt;
            offset = hours{*oh} + minutes{*om};
            if (text[at] == '-') offset = -offset;
            at = text.size();
        } else {
            return std::nullopt;
        }
    }
    // The offset is subtracted to get UTC: 12:00 at +02:00 becomes 10:00. This can move the date
    // over a year's end, which is why the range is tested on the result and not on the year read.
    const DateTime result(sys_days{date} + hours{*hh} + minutes{*mi} + seconds{*ss} + milliseconds{millis} - offset);
    // Years 1 to 9999 in UTC: FormatDateTime writes four digits, so anything else would not read back.
    constexpr DateTime earliest{sys_days{year{1} / January / 1}};
    constexpr DateTime latest{sys_days{year{10000} / January / 1} - milliseconds{1}};
    if (result < earliest || result > latest) return std::nullopt;
    return result;
}

// Walks the text once and tracks whether it is inside a quoted string, so the quotes that delimit
// strings stay as they are. Member names are strings too and are escaped alike. It relies on
// well-formed JSON as input.
std::string EscapeHtml(std::string_view json) {
    std::string out;
    out.reserve(json.size());
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (!inString) {
            out.push_back(c);
            if (c == '"') inString = true;
            continue;
        }
        switch (c) {
            case '\\':
                // A backslash is handled together with the character after it. Otherwise the
                // second half of an escaped backslash could be taken for the start of an escape,
                // and the quote that closes the string would be missed.
                if (i + 1 < json.size() && json[i + 1] == '"') {
                    out += "\\u0022";
                } else {
                    out.push_back(c);
                    if (i + 1 < json.size()) out.push_back(json[i + 1]);
                }
                ++i;
                break;
            case '"':
                out.push_back(c);
                inString = false;
                break;
            case '<': out += "\\u003c"; break;
            case '>': out += "\\u003e"; break;
            case '&': out += "\\u0026"; break;
            case '\'': out += "\\u0027"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

// Replaces from left to right and does not search inserted text again: "aaa" with "aa" to "b"
// gives "ba". `from` must not be empty, since the search moves on by its length.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(from, at)) != std::string_view::npos; at = found + from.size()) {
        out.append(text.substr(at, found - at));
        out.append(to);
    }
    out.append(text.substr(at));
    return out;
}

// Goes through the shortest decimal text that identifies the float, so 0.1f is written as 0.1.
// Widening it directly would give 0.10000000149011612.
double FloatForText(float value) {
    char buffer[64];
    // to_chars writes no terminator, so one byte is held back for the one strtod needs.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

void Fail(const std::string& path, const std::string& reason) {
    throw platform::json::JsonError("TypedJsonSerializer: " + (path.empty() ? reason : "field \"" + path + "\": " + reason));
}

}  // namespace typed_json

// Built on the first call, so registrations made during static initialisation find it ready. Add
// and the finds take no lock: registration should be finished before several threads serialize.
JsonTypeRegistry& JsonTypeRegistry::Default() {
    static JsonTypeRegistry registry;
    return registry;
}

// The clash test runs over the whole list before any entry changes, so a refused name leaves the
// existing entries as they were.
void JsonTypeRegistry::Add(std::type_index base, Entry entry) {
    auto& entries = _entries[base];
    for (const Entry& existing : entries) {
        if (existing.Name == entry.Name && existing.Type != entry.Type) {
            throw platform::json::JsonError("JsonTypeRegistry: the type name '" + entry.Name + "' is already taken under " +
                                            platform::meta::Demangle(base.name()));
        }
    }
    // Registering a type again renames it.
    for (Entry& existing : entries) {
        if (existing.Type == entry.Type) {
            existing = std::move(entry);
            return;
        }
    }
    entries.push_back(std::move(entry));
}

// The result points into the list and stays valid only until the next Add under the same base.
const JsonTypeRegistry::Entry* JsonTypeRegistry::FindByType(std::type_index base, std::type_index derived) const {
    const auto it = _entries.find(base);
    if (it == _entries.end()) return nullptr;
    for (const Entry& entry : it->second) {
        if (entry.Type == derived) return &entry;
    }
    return nullptr;
}

// Names are compared exactly, including letter case.
const JsonTypeRegistry::Entry* JsonTypeRegistry::FindByName(std::type_index base, std::string_view name) const {
    const auto it = _entries.find(base);
    if (it == _entries.end()) return nullptr;
    for (const Entry& entry : it->second) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

}  // namespace core
