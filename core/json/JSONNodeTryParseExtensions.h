#pragma once
// Tolerant readers of single values in parsed JSON (remote settings, live
// events): a missing or malformed value never fails; it logs one Error line
// through the static log and gives the caller's default, so one bad field
// costs only that field.
//
// Each reads the node's text value (a string as it is; a number or boolean as
// its JSON text, so 12 and "12" both read as 12; anything else, and a missing
// child, as empty text). The node-only forms log "Value: {node} - {error}",
// the forms with an id "Id: {id},Value: {child} - {error}". Parsing is
// culture-independent.

#include <limits>
#include <optional>
#include <type_traits>
#include <string>
#include <string_view>

#include "core/time/DateTime.h"
#include "core/text/EnumInfo.h"
#include "platform/json/JsonFwd.h"

namespace core {

class JSONNodeTryParseExtensions {
public:
    using Json = platform::json::Json;

    // 32-bit signed decimal; blanks around and a leading sign allowed.
    static int TryParseInt(const Json& node, int def);
    static int TryParseInt(const Json& node, std::string_view id, int def);
    // Invariant float: blanks, sign, decimal point, exponent and thousands
    // separators allowed.
    static float TryParseFloat(const Json& node, float def);
    static float TryParseFloat(const Json& node, std::string_view id, float def);
    // Exactly "dd-MM-yyyy HH:mm", else exactly "dd-MM-yyyy" (midnight).
    static DateTime TryParseDateTime(const Json& node, DateTime def);
    static DateTime TryParseDateTime(const Json& node, std::string_view id, DateTime def);
    // "True" or "False" in any letter case, blanks around allowed.
    static bool TryParseBool(const Json& node, std::string_view id, bool def);

    // A member name, several names separated by commas (values combined), or
    // a decimal number (taken even when no member has it); blanks around
    // names allowed. The form without the flag ignores letter case.
    template <RegisteredEnum E>
    static E TryParseEnum(const Json& node, std::string_view id, E def, bool ignoreCase) {
        const Child child = ReadChild(node, id);
        std::string error;
        if (auto value = ParseEnum<E>(child.Text, ignoreCase, error)) return *value;
        LogIdFailure(id, child, error);
        return def;
    }
    template <RegisteredEnum E>
    static E TryParseEnum(const Json& node, std::string_view id, E def) {
        return TryParseEnum<E>(node, id, def, true);
    }

    // The parsers themselves: a value, or none with `error` set.
    static std::optional<int> ParseInt(std::string_view text, std::string& error);
    static std::optional<float> ParseFloat(std::string_view text, std::string& error);
    static std::optional<DateTime> ParseDateTime(std::string_view text, std::string& error);
    static std::optional<bool> ParseBool(std::string_view text, std::string& error);

private:
    struct Child {
        std::string Text;  // the text value
        std::string Json;  // the node written as JSON text, for the log line
    };
    static Child ReadNode(const Json& node);
    static Child ReadChild(const Json& node, std::string_view id);
    static void LogNodeFailure(const Child& node, const std::string& error);
    static void LogIdFailure(std::string_view id, const Child& child, const std::string& error);
    static std::optional<long long> ParseEnumNumber(std::string_view item);
    static std::string_view TrimBlanks(std::string_view text);

    template <RegisteredEnum E>
    static std::optional<E> ParseEnum(std::string_view text, bool ignoreCase, std::string& error) {
        using U = std::underlying_type_t<E>;
        U combined = 0;
        bool any = false;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = text.find(',', start);
            const std::string_view item =
                TrimBlanks(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (auto member = EnumFromName<E>(item, ignoreCase)) {
                combined = static_cast<U>(combined | ToUnderlying(*member));
            } else if (auto number = ParseEnumNumber(item);
                       number && *number >= static_cast<long long>(std::numeric_limits<U>::min()) &&
                       static_cast<unsigned long long>(*number) <= static_cast<unsigned long long>(std::numeric_limits<U>::max())) {
                combined = static_cast<U>(combined | static_cast<U>(*number));
            } else {
                error = "Requested value '" + std::string(text) + "' was not found.";
                return std::nullopt;
            }
            any = true;
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        if (!any) return std::nullopt;
        return static_cast<E>(combined);
    }
};

}  // namespace core
