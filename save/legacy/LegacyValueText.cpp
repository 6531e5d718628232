/*
 * Converts one value of a legacy table into the text a profile stores. Simple values become plain
 * text, and directly stored enumerations become their names. Arrays and objects go through a
 * recursive conversion to JSON, which is then written with a type wrapper, with a "Value" wrapper
 * or bare, depending on the type. During the recursion the converter keeps the set of objects it
 * is inside of, which stops cycles, and a depth count, which bounds long chains. Data that cannot
 * be represented throws EncodeException, so no partial text is returned.
 */
#include "save/legacy/LegacyValueText.h"

#include "save/codecs/CodecExceptions.h"
#include "save/codecs/NumberText.h"
#include "save/codecs/StructuredType.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace save {

namespace {

using Json = nlohmann::ordered_json;
using nrbf::ArrayObject;
using nrbf::ClassObject;
using nrbf::LegacyClassKind;

// Depth 0 is the table value itself and 64 is the last depth allowed. A list uses two levels: the
// list at 0, its item array at 1 and the elements at 2.
constexpr int kMaxDepth = 64;
// A tick is 100 nanoseconds, which is why fractions of a second are written with seven digits.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// Encodes one code point in one to four bytes, the first byte telling the length. For 0x20AC the
// three-byte branch gives E2 82 AC. Surrogate values are not filtered here; Dump replaces the
// invalid bytes they produce.
std::string Utf8(char32_t code) {
    std::string text;
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

// Years are counted from 1 March, so that the leap day is the last day of a year and month lengths
// follow a fixed pattern. For day 719162, z is 719468, era 4, doe 135080, yoe 369 and doy 306; mp
// is then 10, which gives day 1 and month 1, and the year moves from 1969 to 1970.
std::string DateText(const nrbf::DateTime& date) {
    std::int64_t days = date.Ticks / kTicksPerDay;
    std::int64_t rest = date.Ticks % kTicksPerDay;
    // Civil date from days since 0001-01-01 (proleptic Gregorian).
    std::int64_t z = days - 719162 + 719468;  // days since 1970-01-01, shifted to 0000-03-01
    // 146097 is the number of days in 400 Gregorian years. The correction for negative z makes the
    // division round down, since C++ rounds towards zero.
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365; without this the last days of a period would
    // count as the next year.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t year = yoe + era * 400;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Five months starting in March have 153 days in total, and this ratio maps a day of the year
    // to its month, with 0 for March and 11 for February.
    std::int64_t mp = (5 * doy + 2) / 153;
    std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the March-based year before, so the calendar year is one
    // higher.
    if (month <= 2) ++year;
    char buffer[48];
    std::snprintf(buffer, sizeof(buffer), "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%07lld", static_cast<long long>(year),
                  static_cast<long long>(month), static_cast<long long>(day),
                  static_cast<long long>(rest / (3600 * kTicksPerSecond)),
                  static_cast<long long>(rest / (60 * kTicksPerSecond) % 60),
                  static_cast<long long>(rest / kTicksPerSecond % 60), static_cast<long long>(rest % kTicksPerSecond));
    std::string text = buffer;
    // Only Kind 1 gets the suffix; other kinds are written without a zone mark.
    if (date.Kind == 1) text += "Z";
    return text;
}

// Writes days and fraction only when they are not zero. 900,610,000,000 ticks give "1.01:01:01",
// and -15,000,000 ticks give "-00:00:01.5000000".
std::string TimeSpanText(const nrbf::TimeSpan& span) {
    // The smallest 64-bit number has no positive counterpart, so negating it directly would
    // overflow. Adding 1 first and again after the conversion avoids this: -5 becomes 4 and then
    // 5.
    std::uint64_t ticks = span.Ticks < 0 ? static_cast<std::uint64_t>(-(span.Ticks + 1)) + 1
                                         : static_cast<std::uint64_t>(span.Ticks);
    const auto perSecond = static_cast<std::uint64_t>(kTicksPerSecond);
    std::uint64_t days = ticks / (86'400 * perSecond);
    std::uint64_t rest = ticks % (86'400 * perSecond);
    char buffer[64];
    int length = std::snprintf(buffer, sizeof(buffer), "%s", span.Ticks < 0 ? "-" : "");
    if (days > 0) length += std::snprintf(buffer + length, sizeof(buffer) - length, "%llu.", static_cast<unsigned long long>(days));
    length += std::snprintf(buffer + length, sizeof(buffer) - length, "%02llu:%02llu:%02llu",
                            static_cast<unsigned long long>(rest / (3600 * perSecond)),
                            static_cast<unsigned long long>(rest / (60 * perSecond) % 60),
                            static_cast<unsigned long long>(rest / perSecond % 60));
    if (rest % perSecond != 0) {
        std::snprintf(buffer + length, sizeof(buffer) - length, ".%07llu", static_cast<unsigned long long>(rest % perSecond));
    }
    return buffer;
}

// Works on the digits as text, so no precision is lost and trailing zeros stay: "1.50" becomes
// "1,50" when the separator is a comma.
std::string DecimalText(const nrbf::Decimal& number, const NumberCulture& culture) {
    std::string text = number.Text;
    auto point = text.find('.');
    if (point != std::string::npos) text.replace(point, 1, culture.DecimalSeparator);
    return text;
}

// "_items" is the list's storage and may be longer than the list; "_size" tells how many elements
// count. The size goes out through the parameter, and the caller still has to compare it with the
// array's real length.
const nrbf::Value* ListItems(const ClassObject& list, std::size_t& size) {
    const auto* items = list.Member("_items");
    const auto* count = list.Member("_size");
    if (!items || !count || !std::holds_alternative<std::int32_t>(*count) || std::get<std::int32_t>(*count) < 0) {
        throw EncodeException("A list of the legacy save has no items");
    }
    size = static_cast<std::size_t>(std::get<std::int32_t>(*count));
    return items;
}

// Serves a single conversion. It keeps a reference to the culture, which must outlive it.
class Converter {
public:
    explicit Converter(const NumberCulture& culture) : _culture(culture) {}

    // The profile text of a table value (see the header).
    std::string Text(const nrbf::Value& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        // Null and an empty string give the same text, so the difference is lost in the profile.
        if (std::holds_alternative<nrbf::Null>(value)) return {};
        // Booleans are digits here, but inside a JSON value they become true and false.
        if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
        if (const auto* number = std::get_if<std::int32_t>(&value)) return number_text::FormatInteger(*number);
        if (const auto* number = std::get_if<std::int64_t>(&value)) return number_text::FormatInteger(*number);
        if (const auto* number = std::get_if<std::uint8_t>(&value)) return number_text::FormatUnsigned(*number);
        if (const auto* number = std::get_if<nrbf::Decimal>(&value)) return DecimalText(*number, _culture);
        // The culture affects numbers stored directly in the table; numbers inside JSON have a
        // point whatever the culture is.
        if (const auto* number = std::get_if<double>(&value)) return number_text::FormatDouble(*number, _culture);
        if (const auto* number = std::get_if<float>(&value)) return number_text::FormatFloat(*number, _culture);

        if (const auto* object = std::get_if<const ClassObject*>(&value)) {
            const ClassObject& instance = **object;
            // Enumerations are handled before the structured types, so a directly stored one is
            // written by name and not wrapped.
            if (instance.Class.Kind == LegacyClassKind::Enum) return EnumText(instance);
            if (IsStructuredTypeName(instance.Class.TypeName)) return Structured(instance.Class.TypeName, value);
        }
        if (const auto* array = std::get_if<const ArrayObject*>(&value)) {
            std::string typeName = (*array)->ElementTypeName + "[]";
            if (IsStructuredTypeName(typeName)) return Structured(typeName, value);
            Json wrapper = Json::object();
            // An array that is not a structured type is put in an object: the integers 1 and 2
            // give {"Value":[1,2]}.
            wrapper["Value"] = Field(value, 0);
            return Dump(wrapper);
        }
        // Takes what is left, such as characters, dates and plain records. Characters and dates
        // are JSON strings here, so their text includes the quotes.
        return Dump(Field(value, 0));
    }

private:
    // Writes one line without indentation and leaves non-ASCII characters as they are. Invalid
    // UTF-8 is replaced; with the library's default setting it would throw its own exception
    // instead.
    static std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

    // The ordered JSON type keeps "$type" ahead of "$value". A List<int> of 1 and 2 becomes
    // {"$type":"List<int>","$value":[1,2]}.
    std::string Structured(const std::string& typeName, const nrbf::Value& value) {
        Json typed = Json::object();
        typed["$type"] = typeName;
        typed["$value"] = Field(value, 0);
        return Dump(typed);
    }

    // A number without a registered member is written in digits, so an unlisted value survives
    // instead of failing.
    static std::string EnumText(const ClassObject& instance) {
        std::int64_t number = EnumNumber(instance);
        for (const auto& member : instance.Class.EnumMembers) {
            if (member.Value == number) return member.Name;
        }
        return number_text::FormatInteger(number);
    }

    static std::int64_t EnumNumber(const ClassObject& instance) {
        const auto* raw = instance.Member("value__");
        if (!raw) throw EncodeException("The enumeration value " + instance.Class.TypeName + " has no number");
        return std::visit(
            [&](const auto& number) -> std::int64_t {
                using T = std::decay_t<decltype(number)>;
                // The stored number may have different integer widths, which are widened to 64
                // bits here. bool counts as integral in C++ and has to be excluded by name.
                if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                    return static_cast<std::int64_t>(number);
                } else {
                    throw EncodeException("The enumeration value " + instance.Class.TypeName + " has no number");
                }
            },
            *raw);
    }

    // The field JSON form of a value.
    Json Field(const nrbf::Value& value, int depth) {
        // The cycle check does not catch a long chain of distinct objects; this limit keeps such a
        // chain from exhausting the stack.
        if (depth > kMaxDepth) throw EncodeException("A value of the legacy save is nested too deeply");
        return std::visit(
            [&](const auto& item) -> Json {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, nrbf::Null>) {
                    return nullptr;
                } else if constexpr (std::is_same_v<T, char32_t>) {
                    return Utf8(item);
                } else if constexpr (std::is_same_v<T, nrbf::Decimal>) {
                    // Inside JSON a decimal becomes a double, so digits beyond a double's
                    // precision are lost, unlike in DecimalText.
                    auto number = number_text::ParseDouble(item.Text, NumberCulture::Invariant());
                    if (!number) throw EncodeException("A decimal of the legacy save is not a number");
                    return *number;
                } else if constexpr (std::is_same_v<T, nrbf::DateTime>) {
                    return DateText(item);
                } else if constexpr (std::is_same_v<T, nrbf::TimeSpan>) {
                    return TimeSpanText(item);
                } else if constexpr (std::is_same_v<T, float>) {
                    // Widening 0.1f directly would show up as 0.10000000149011612. Parsing the
                    // float's own text gives the double that matches that text; direct widening
                    // remains as the fallback when the text does not parse.
                    auto shortest = number_text::ParseDouble(number_text::FormatFloat(item, NumberCulture::Invariant()),
                                                             NumberCulture::Invariant());
                    return shortest.value_or(static_cast<double>(item));
                } else if constexpr (std::is_same_v<T, const ClassObject*>) {
                    return ClassField(*item, depth);
                } else if constexpr (std::is_same_v<T, const ArrayObject*>) {
                    // The mark lasts until this branch returns. The same array may therefore
                    // appear twice side by side, but not inside itself.
                    Visit visit(*this, item);
                    Json array = Json::array();
                    for (const auto& element : item->Elements) array.push_back(Field(element, depth + 1));
                    return array;
                } else {
                    return item;
                }
            },
            value);
    }

    Json ClassField(const ClassObject& instance, int depth) {
        Visit visit(*this, &instance);
        switch (instance.Class.Kind) {
            // Inside JSON an enumeration is its number, while Text gives its name.
            case LegacyClassKind::Enum: return EnumNumber(instance);
            case LegacyClassKind::EqualityComparer: return nullptr;
            case LegacyClassKind::List: {
                std::size_t size = 0;
                const auto* items = ListItems(instance, size);
                Json all = Field(*items, depth + 1);
                // A null item array is accepted only for a list of size 0; with a larger size the
                // next check throws.
                if (all.is_null()) all = Json::array();
                if (!all.is_array() || all.size() < size) throw EncodeException("A list of the legacy save is damaged");
                Json list = Json::array();
                // Drops the unused slots at the end: four slots with a size of 3 give three
                // elements.
                for (std::size_t i = 0; i < size; ++i) list.push_back(std::move(all[i]));
                return list;
            }
            case LegacyClassKind::Dictionary:
            case LegacyClassKind::Hashtable: return MapField(instance, depth);
            case LegacyClassKind::KeyValuePair: {
                Json pair = Json::object();
                const auto* key = instance.Member("key");
                const auto* value = instance.Member("value");
                // A missing member becomes null here, whereas MapField treats a pair without key
                // or value as damage.
                pair["Key"] = key ? Field(*key, depth + 1) : Json();
                pair["Value"] = value ? Field(*value, depth + 1) : Json();
                return pair;
            }
            case LegacyClassKind::Profile:
            case LegacyClassKind::ProfileBase:
                throw EncodeException("A legacy profile cannot be stored inside a profile");
            case LegacyClassKind::Record: break;
        }
        Json record = Json::object();
        for (std::size_t i = 0; i < instance.MemberNames.size(); ++i) {
            // Blanked names are compared with this plain form, so the registry has to list them
            // that way. If two members share a plain name, the later value replaces the earlier
            // one.
            std::string name(nrbf::PlainMemberName(instance.MemberNames[i]));
            bool blanked = std::find(instance.Class.BlankedMembers.begin(), instance.Class.BlankedMembers.end(), name) !=
                           instance.Class.BlankedMembers.end();
            // A blanked member keeps its name with an empty string, and its value is not converted
            // at all.
            record[name] = blanked ? Json("") : Field(instance.MemberValues[i], depth + 1);
        }
        return record;
    }

    // Dictionaries keep their entries in "KeyValuePairs", hash tables in
    // "Keys" and "Values"; both become objects of key text to value.
    Json MapField(const ClassObject& instance, int depth) {
        Json map = Json::object();
        auto add = [&](const nrbf::Value& key, const nrbf::Value& value) {
            Json keyJson = Field(key, depth + 1);
            // JSON object names must be text, so other keys are written as JSON first: 5 becomes
            // "5" and an enumeration key becomes its number.
            std::string name = keyJson.is_string() ? keyJson.get<std::string>() : Dump(keyJson);
            // Keys that end up with the same text, such as the number 1 and the string "1", share
            // one entry, and the last value wins.
            map[name] = Field(value, depth + 1);
        };
        if (instance.Class.Kind == LegacyClassKind::Dictionary) {
            const auto* pairs = instance.Member("KeyValuePairs");
            // A dictionary without pairs counts as empty, while a hash table without its arrays is
            // an error below.
            if (!pairs || std::holds_alternative<nrbf::Null>(*pairs)) return map;
            const auto* array = std::get_if<const ArrayObject*>(pairs);
            if (!array) throw EncodeException("A dictionary of the legacy save is damaged");
            for (const auto& element : (*array)->Elements) {
                // The element's class is not checked; having "key" and "value" is enough.
                const auto* pair = std::get_if<const ClassObject*>(&element);
                if (!pair) throw EncodeException("A dictionary of the legacy save is damaged");
                const auto* key = (*pair)->Member("key");
                const auto* value = (*pair)->Member("value");
                if (!key || !value) throw EncodeException("A dictionary of the legacy save is damaged");
                add(*key, *value);
            }
            return map;
        }
        const auto* keys = instance.Member("Keys");
        const auto* values = instance.Member("Values");
        const auto* keyArray = keys ? std::get_if<const ArrayObject*>(keys) : nullptr;
        const auto* valueArray = values ? std::get_if<const ArrayObject*>(values) : nullptr;
        if (!keyArray || !valueArray || (*keyArray)->Elements.size() != (*valueArray)->Elements.size()) {
            throw EncodeException("A table of the legacy save is damaged");
        }
        for (std::size_t i = 0; i < (*keyArray)->Elements.size(); ++i) {
            add((*keyArray)->Elements[i], (*valueArray)->Elements[i]);
        }
        return map;
    }

    // Marks an object as being converted, so that a cycle fails instead of recursing.
    class Visit {
    public:
        Visit(Converter& owner, const void* object) : _owner(owner), _object(object) {
            // When the insertion fails the constructor throws, so the destructor does not run and
            // the mark of the outer visit stays in place until that visit ends.
            if (!_owner._visiting.insert(_object).second) {
                throw EncodeException("A value of the legacy save refers to itself");
            }
        }
        ~Visit() { _owner._visiting.erase(_object); }
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

    private:
        Converter& _owner;
        const void* _object;
    };

    const NumberCulture& _culture;
    // Holds the addresses of the objects on the current path, not of everything seen so far.
    std::unordered_set<const void*> _visiting;
};

}  // namespace

std::string LegacyValueText(const nrbf::Value& value, const NumberCulture& culture) {
    return Converter(culture).Text(value);
}

}  // namespace save
