/*
 * Converts values to and from JSON by choosing a branch on their C++ type at compile time, in
 * Write and Read, which call themselves for nested values. Records are walked field by field
 * through the tuple that CORE_TYPED_JSON_RECORD declares. Shared pointers go through WritePointer
 * and ReadPointer, which ask JsonTypeRegistry for the functions of the actual type; those
 * functions lead back to WriteRecord and ReadRecord. Derived types must therefore be registered
 * before the first object that holds one is written or read.
 */
#pragma once
// The game's object serializer with fixed settings: compact JSON, members of
// value none (empty optional, null pointer) left out, numbers and dates
// culture-independent, dates as ISO 8601 UTC, enumerations by member name,
// the HTML-special characters <, >, &, ' and " in texts written as \u escapes.
//
// Records declare their fields once, in their own namespace:
//     struct Payload { std::string Name; std::shared_ptr<EventBase> Event; };
//     CORE_TYPED_JSON_RECORD(Payload, Name, Event)
// A member declared as std::shared_ptr<Base> that holds a derived object is
// written with a first member "$type" naming it; reading creates the type
// that "$type" names. Names resolve only against a closed registry of known
// record types (JsonTypeRegistry::Register<Base, Derived>(name)): an unknown
// name, or a derived type nobody registered, is a JsonError, never a lookup.
//
// Rename switches the type member between "$type" and the wire's "__type" by
// a plain text replacement of the quoted name over the whole text. Reading
// fills the members the text names (others keep their values; collections
// are replaced, not appended to) and ignores members the record lacks.
// Failures (malformed text, wrong member types, unknown type names) throw
// platform::json::JsonError; nothing is caught here.
//
// Heavy header (nlohmann/json): include it from sources.

#include <array>
#include <chrono>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/time/DateTime.h"
#include "core/text/EnumInfo.h"
#include "core/text/ForEachMacro.h"
#include "platform/json/Json.h"
#include "platform/meta/TypeName.h"

namespace core {

// Declared early because the function pointers in JsonTypeRegistry::Entry name it.
class TypedJsonSerializer;

namespace typed_json {

using Json = platform::json::Json;
using OrderedJson = platform::json::OrderedJson;

// Ties a JSON member name to the C++ member it stands for. Name points to a string literal made by
// the macro, so nothing has to free it.
template <class Record, class Member>
struct Field {
    const char* Name;
    Member Record::*Pointer;
};

// True when a CoreTypedJsonFields overload accepts a pointer to T, found by argument-dependent
// lookup in T's namespace. A derived type without its own declaration also matches, through its
// base's overload, and then only the base's fields are written and read.
template <class T>
concept Record = requires { CoreTypedJsonFields(static_cast<const T*>(nullptr)); };

std::string FormatDateTime(DateTime value);
std::optional<DateTime> ParseDateTime(std::string_view text);
// Escapes <, >, &, ' and " inside the string values of compact JSON text.
std::string EscapeHtml(std::string_view json);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
double FloatForText(float value);
// noreturn lets functions such as ReadEnum end in this call without a return value.
[[noreturn]] void Fail(const std::string& path, const std::string& reason);

}  // namespace typed_json

// The closed registry of record types that may appear under a "$type" name.
class JsonTypeRegistry {
public:
    // The registry the default TypedJsonSerializer uses.
    static JsonTypeRegistry& Default();

    // Derived may stand where a std::shared_ptr<Base> is declared, named
    // `name` (by default its qualified C++ name). A name taken under Base by
    // another type throws JsonError.
    template <class Base, typed_json::Record Derived>
        requires std::derived_from<Derived, Base> && std::default_initializable<Derived>
    void Register(std::string name = std::string(platform::meta::TypeName<Derived>()));

    // The operations for one Derived under one Base, with the types erased. The void pointers must
    // hold the address of the Base part, not of the Derived object: the functions cast them back
    // to Base first, and the two addresses can differ.
    struct Entry {
        std::string Name;
        std::type_index Type;
        // Adds the fields to `out` and leaves members already there in place, as WritePointer has
        // put "$type" in before.
        void (*Write)(const TypedJsonSerializer&, const void* base, typed_json::OrderedJson& out);
        // The pointer returned was a shared_ptr<Base> before it became void, which is what makes
        // the cast back in ReadPointer valid.
        std::shared_ptr<void> (*Create)();
        void (*Read)(const TypedJsonSerializer&, const typed_json::Json& in, void* base, const std::string& path);
    };

    // Both finds return null when nothing is registered; the serializer turns that into a
    // JsonError.
    const Entry* FindByType(std::type_index base, std::type_index derived) const;
    const Entry* FindByName(std::type_index base, std::string_view name) const;

private:
    void Add(std::type_index base, Entry entry);
    // Keyed by the declared base, so the same type can have different names under different bases,
    // and a name is unique only within its base.
    std::unordered_map<std::type_index, std::vector<Entry>> _entries;
};

// Holds nothing but a pointer to the registry, so copies are cheap and share the same known types.
// The methods are const and keep no state between calls.
class TypedJsonSerializer {
public:
    // With the default registry of known types.
    TypedJsonSerializer() : serializer(&JsonTypeRegistry::Default()) {}
    // Wraps a given registry (it must outlive the serializer).
    explicit TypedJsonSerializer(const JsonTypeRegistry& registry) : serializer(&registry) {}

    // Renaming comes last, on the finished text. The name is matched with both its quotes, so a
    // member such as "$typeId" is left alone.
    template <class T>
    std::string ToJson(const T& value, bool rename) const {
        std::string text = typed_json::EscapeHtml(platform::json::Dump(Write(value)));
        return rename ? typed_json::ReplaceAll(text, "\"$type\"", "\"__type\"") : text;
    }

    // Starts from a value-initialised T, so members the text does not name end up with T's own
    // defaults.
    template <class T>
    T ToObject(std::string_view text, bool rename) const {
        T value{};
        PopulateFromToken(value, Parsed(text, rename));
        return value;
    }

    // The text is parsed before the value is touched, so malformed text changes nothing. A wrong
    // member type found later throws midway, and the fields read up to then keep their new values.
    template <class T>
    void Populate(T& value, std::string_view text, bool rename) const {
        PopulateFromToken(value, Parsed(text, rename));
    }

    // Starts with an empty path, so error messages name fields relative to this token.
    template <class T>
    void PopulateFromToken(T& value, const typed_json::Json& token) const {
        Read(token, value, {});
    }

    // For callers that want to look at the tree before choosing a type; the type member is already
    // named "$type" in it.
    typed_json::Json ToJObject(std::string_view text, bool rename) const {
        typed_json::Json parsed = Parsed(text, rename);
        if (!parsed.is_object()) typed_json::Fail({}, "expected object, found " + std::string(parsed.type_name()));
        return parsed;
    }

    // The value's JSON tree, before escaping and renaming.
    template <class T>
    typed_json::OrderedJson Write(const T& value) const;

    // `path` serves only the error messages, for example "Events[2].Name".
    template <class T>
    void Read(const typed_json::Json& in, T& value, const std::string& path) const;

private:
    // Brings the type member to the one name ReadPointer looks for, so nothing after this step
    // needs to know about renaming.
    static typed_json::Json Parsed(std::string_view text, bool rename) {
        const std::string source = rename ? typed_json::ReplaceAll(text, "\"__type\"", "\"$type\"") : std::string(text);
        return platform::json::Parse(source, "TypedJsonSerializer");
    }

    template <class T>
    void WriteRecord(const T& record, typed_json::OrderedJson& out) const;
    template <class T>
    void ReadRecord(const typed_json::Json& in, T& record, const std::string& path) const;
    template <class U>
    typed_json::OrderedJson WritePointer(const U& object) const;
    template <class U>
    void ReadPointer(const typed_json::Json& in, std::shared_ptr<U>& pointer, const std::string& path) const;

    // The functions stored by JsonTypeRegistry::Register call the private WriteRecord and
    // ReadRecord.
    friend class JsonTypeRegistry;

    // Not owned and not null: both constructors take it from a reference.
    const JsonTypeRegistry* serializer;
};

// ---- implementation ----

namespace typed_json::impl {

// These traits recognise the standard templates, so that Write and Read can select a branch for
// them. A container not listed here ends in their static_assert, unless it is declared as a
// record.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
// Both map kinds share one branch in Write and Read, so they have the same JSON form.
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

// Joins with a point and leaves it out at the top level: "" and "Name" give "Name", "Event" and
// "Name" give "Event.Name".
inline std::string Join(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// JSON member names are always texts, so other keys are turned into text here; ReadKey is the
// counterpart.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (RegisteredEnum<K>) return EnumToString(key);
        return std::to_string(ToUnderlying(key));
    } else {
        static_assert(std::is_integral_v<K>, "map keys are texts, integers or enumerations");
        return std::to_string(key);
    }
}

// Names match in any letter case. A number is accepted when it fits the check below even if no
// member has that value, which matches Write, where a value without a member is written as its
// number.
template <class E>
E ReadEnum(const Json& in, const std::string& path) {
    using U = std::underlying_type_t<E>;
    if (in.is_string()) {
        // An enumeration without CORE_ENUM_MEMBERS has no names to look up, so any text fails for
        // it.
        if constexpr (RegisteredEnum<E>) {
            if (auto value = EnumFromName<E>(in.get_ref<const std::string&>(), true)) return *value;
        }
        Fail(path, "'" + in.get<std::string>() + "' is no member of " + std::string(platform::meta::TypeName<E>()));
    }
    if (in.is_number_integer()) {
        const auto number = in.get<long long>();
        if (number < static_cast<long long>(std::numeric_limits<U>::min()) ||
            static_cast<unsigned long long>(number) > static_cast<unsigned long long>(std::numeric_limits<U>::max())) {
            Fail(path, "value out of range");
        }
        return static_cast<E>(number);
    }
    Fail(path, "expected enumeration name or number, found " + std::string(in.type_name()));
}

template <class K>
K ReadKey(const std::string& text, const std::string& path) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        // The key is wrapped as a JSON string to go through the same name lookup as an enumeration
        // value.
        return ReadEnum<K>(Json(text), path);
    } else {
        try {
            std::size_t used = 0;
            const long long value = std::stoll(text, &used);
            // stoll stops at the first character that is no digit; this test refuses the rest, as
            // in "12x".
            if (used != text.size()) throw std::invalid_argument(text);
            // stoll yields 64 bits, so the key's own type is checked before the cast: "70000"
            // fails for a 16-bit key instead of wrapping.
            if (!std::in_range<K>(value)) throw std::out_of_range(text);
            return static_cast<K>(value);
        } catch (const std::exception&) {
            // Turns every conversion failure into one JsonError, so callers have a single
            // exception type to handle.
            Fail(path, "key '" + text + "' is not a number in the key's range");
        }
    }
}

}  // namespace typed_json::impl

// The order of the branches matters where a type fits several: float must come before the general
// floating-point branch, or it would lose its short spelling. A null result tells the record and
// map branches to leave the member out.
template <class T>
typed_json::OrderedJson TypedJsonSerializer::Write(const T& value) const {
    using namespace typed_json;
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return OrderedJson(value);
    } else if constexpr (std::is_integral_v<V>) {
        return OrderedJson(value);
    } else if constexpr (std::is_same_v<V, float>) {
        return OrderedJson(FloatForText(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        return OrderedJson(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return OrderedJson(std::string(std::string_view(value)));
    } else if constexpr (std::is_enum_v<V>) {
        if constexpr (RegisteredEnum<V>) {
            // A value that matches no member, such as a number cast to the enumeration, is written
            // as its number instead of a name, so it is not lost.
            if (IsDefined(value)) return OrderedJson(std::string(EnumName(value)));
        }
        return OrderedJson(ToUnderlying(value));
    } else if constexpr (std::is_same_v<V, DateTime>) {
        return OrderedJson(FormatDateTime(value));
    } else if constexpr (impl::IsOptional<V>::value) {
        return value.has_value() ? Write(*value) : OrderedJson(nullptr);
    } else if constexpr (impl::IsSharedPtr<V>::value) {
        return value ? WritePointer(*value) : OrderedJson(nullptr);
    } else if constexpr (impl::IsVector<V>::value) {
        // Nulls stay in arrays, unlike in records and maps, because dropping one would shift the
        // elements after it.
        OrderedJson array = OrderedJson::array();
        for (const auto& element : value) {
            // std::vector<bool> stores bits, not bool objects, so its elements are converted
            // instead of being handed to Write.
            if constexpr (std::is_same_v<typename V::value_type, bool>) {
                array.push_back(static_cast<bool>(element));
            } else {
                array.push_back(Write(element));
            }
        }
        return array;
    } else if constexpr (impl::IsMap<V>::value) {
        // OrderedJson keeps insertion order. A std::map is therefore written in key order, an
        // unordered_map in its iteration order, which may differ between equal maps.
        OrderedJson object = OrderedJson::object();
        for (const auto& [key, element] : value) {
            OrderedJson written = Write(element);
            if (!written.is_null()) object[impl::KeyText(key)] = std::move(written);
        }
        return object;
    } else if constexpr (std::is_same_v<V, OrderedJson>) {
        return value;
    } else if constexpr (std::is_same_v<V, Json>) {
        // Goes through text because the two JSON types keep their objects in different containers.
        return OrderedJson::parse(value.dump());
    } else if constexpr (Record<V>) {
        OrderedJson object = OrderedJson::object();
        WriteRecord(value, object);
        return object;
    } else {
        // The condition depends on V, so it fails only when this branch is really chosen for a
        // type.
        static_assert(sizeof(V) == 0, "TypedJsonSerializer: declare the type with CORE_TYPED_JSON_RECORD");
    }
}

// The fold over the comma operator visits the fields from left to right, so the JSON members come
// in the order given to the macro.
template <class T>
void TypedJsonSerializer::WriteRecord(const T& record, typed_json::OrderedJson& out) const {
    std::apply(
        [&](const auto&... fields) {
            (
                [&] {
                    typed_json::OrderedJson written = Write(record.*(fields.Pointer));
                    if (!written.is_null()) out[fields.Name] = std::move(written);
                }(),
                ...);
        },
        CoreTypedJsonFields(static_cast<const T*>(nullptr)));
}

// Objects of exactly the declared type are written without "$type", and ReadPointer takes its
// absence to mean that type. The actual type is seen only when U has a virtual function; for other
// types typeid gives U itself.
template <class U>
typed_json::OrderedJson TypedJsonSerializer::WritePointer(const U& object) const {
    if (typeid(object) == typeid(U)) {
        // The test must be done at compile time, since Write would not compile for a U that is no
        // record. Such a U goes on to the registry lookup.
        if constexpr (typed_json::Record<U>) {
            return Write(object);
        }
    }
    const auto* entry = serializer->FindByType(typeid(U), typeid(object));
    if (entry == nullptr) {
        // Write carries no path, so the message names only the types.
        typed_json::Fail({}, std::string(platform::meta::TypeName(typeid(object))) + " is not a registered " +
                                 std::string(platform::meta::TypeName<U>()));
    }
    typed_json::OrderedJson out = typed_json::OrderedJson::object();
    // Must be set before the fields, so that it becomes the first member.
    out["$type"] = entry->Name;
    entry->Write(*this, static_cast<const void*>(&object), out);
    return out;
}

template <class T>
void TypedJsonSerializer::Read(const typed_json::Json& in, T& value, const std::string& path) const {
    using namespace typed_json;
    using V = std::remove_cvref_t<T>;
    // Never returns, because Fail throws; the branches below rely on that and need no else after
    // it.
    auto mismatch = [&](std::string_view expected) {
        Fail(path, "expected " + std::string(expected) + ", found " + std::string(in.type_name()));
    };
    if constexpr (std::is_same_v<V, bool>) {
        if (!in.is_boolean()) mismatch("boolean");
        value = in.get<bool>();
    } else if constexpr (std::is_integral_v<V>) {
        // Numbers written with a point or exponent are refused, so 12.0 does not read into an
        // integer.
        if (!in.is_number_integer()) mismatch("integer");
        if constexpr (std::is_unsigned_v<V>) {
            // The parser keeps numbers that are not negative as unsigned, but a tree built in code
            // may hold them as signed, hence both tests.
            if (in.is_number_unsigned() || in.get<long long>() >= 0) {
                const auto number = in.get<unsigned long long>();
                if (number > std::numeric_limits<V>::max()) Fail(path, "value out of range");
                value = static_cast<V>(number);
                return;
            }
            Fail(path, "value out of range");
        } else {
            // Without this test a number above the signed 64-bit maximum would wrap in the
            // conversion below: 18446744073709551615 would come out as -1 and pass the range
            // check.
            if (in.is_number_unsigned() && in.get<unsigned long long>() > static_cast<unsigned long long>(
                                                                                 std::numeric_limits<long long>::max())) {
                Fail(path, "value out of range");
            }
            const auto number = in.get<long long>();
            if (number < std::numeric_limits<V>::min() || number > std::numeric_limits<V>::max()) {
                Fail(path, "value out of range");
            }
            value = static_cast<V>(number);
        }
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!in.is_number()) mismatch("number");
        // Rounds to nearest; a number past the largest float would read as infinity.
        const V number = static_cast<V>(in.get<double>());
        if (std::isinf(number)) Fail(path, "value out of range");
        value = number;
    } else if constexpr (std::is_same_v<V, std::string>) {
        // Null empties a text, while for numbers, booleans and dates it is a mismatch; those need
        // std::optional to accept it.
        if (in.is_null()) {
            value.clear();
        } else {
            if (!in.is_string()) mismatch("string");
            value = in.get<std::string>();
        }
    } else if constexpr (std::is_enum_v<V>) {
        value = impl::ReadEnum<V>(in, path);
    } else if constexpr (std::is_same_v<V, DateTime>) {
        if (!in.is_string()) mismatch("date text");
        const auto parsed = ParseDateTime(in.get_ref<const std::string&>());
        if (!parsed) Fail(path, "'" + in.get<std::string>() + "' is not an ISO 8601 date");
        value = *parsed;
    } else if constexpr (impl::IsOptional<V>::value) {
        if (in.is_null()) {
            value.reset();
        } else {
            // A value already present is filled in place, so members of a nested record that the
            // text does not name keep their values.
            if (!value.has_value()) value.emplace();
            Read(in, *value, path);
        }
    } else if constexpr (impl::IsSharedPtr<V>::value) {
        if (in.is_null()) {
            value.reset();
        } else {
            ReadPointer(in, value, path);
        }
    } else if constexpr (impl::IsVector<V>::value) {
        // Cleared before the type check, so after a mismatch the collection is empty, not
        // unchanged.
        value.clear();
        if (in.is_null()) return;
        if (!in.is_array()) mismatch("array");
        value.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            // Each element starts from its defaults; nothing carries over from the element that
            // stood at this index before.
            typename V::value_type element{};
            Read(in[i], element, path + "[" + std::to_string(i) + "]");
            value.push_back(std::move(element));
        }
    } else if constexpr (impl::IsMap<V>::value) {
        value.clear();
        if (in.is_null()) return;
        if (!in.is_object()) mismatch("object");
        for (auto it = in.begin(); it != in.end(); ++it) {
            const std::string where = impl::Join(path, it.key());
            typename V::mapped_type element{};
            Read(it.value(), element, where);
            // emplace keeps the first entry when two names give the same key, as "01" and "1" do
            // for an integer key.
            value.emplace(impl::ReadKey<typename V::key_type>(it.key(), where), std::move(element));
        }
    } else if constexpr (std::is_same_v<V, Json>) {
        value = in;
    } else if constexpr (std::is_same_v<V, OrderedJson>) {
        value = OrderedJson::parse(in.dump());
    } else if constexpr (Record<V>) {
        if (!in.is_object()) mismatch("object");
        ReadRecord(in, value, path);
    } else {
        static_assert(sizeof(V) == 0, "TypedJsonSerializer: declare the type with CORE_TYPED_JSON_RECORD");
    }
}

// Looks up each declared field in the JSON instead of walking the JSON, so extra members, "$type"
// among them, are simply not visited. A member present as null still goes to Read, which resets or
// refuses it according to its type; only an absent one leaves the field alone.
template <class T>
void TypedJsonSerializer::ReadRecord(const typed_json::Json& in, T& record, const std::string& path) const {
    std::apply(
        [&](const auto&... fields) {
            (
                [&] {
                    const auto it = in.find(fields.Name);
                    if (it != in.end()) Read(*it, record.*(fields.Pointer), typed_json::impl::Join(path, fields.Name));
                }(),
                ...);
        },
        CoreTypedJsonFields(static_cast<const T*>(nullptr)));
}

// With "$type" the registry decides the type; without it the declared type U is meant.
template <class U>
void TypedJsonSerializer::ReadPointer(const typed_json::Json& in, std::shared_ptr<U>& pointer,
                                      const std::string& path) const {
    if (!in.is_object()) typed_json::Fail(path, "expected object, found " + std::string(in.type_name()));
    const auto type = in.find("$type");
    if (type != in.end()) {
        if (!type->is_string()) typed_json::Fail(typed_json::impl::Join(path, "$type"), "expected a type name");
        const std::string& name = type->get_ref<const std::string&>();
        const auto* entry = serializer->FindByName(typeid(U), name);
        if (entry == nullptr) {
            typed_json::Fail(typed_json::impl::Join(path, "$type"),
                             "unknown type name '" + name + "' for " + std::string(platform::meta::TypeName<U>()));
        }
        // An object that already has the named type is filled in place, so unnamed members survive
        // and other owners of the same shared_ptr see the change. Any other object is replaced by
        // a new one, not modified.
        if (!pointer || std::type_index(typeid(*pointer)) != entry->Type) {
            pointer = std::static_pointer_cast<U>(entry->Create());
        }
        // Passes the address of the U part, which is what the registered function casts back from.
        entry->Read(*this, in, static_cast<void*>(pointer.get()), path);
        return;
    }
    // An abstract type, a type without fields declared or one that cannot be default-constructed
    // has no object to create here, so the type name becomes mandatory.
    if constexpr (!std::is_abstract_v<U> && typed_json::Record<U> && std::default_initializable<U>) {
        // Also replaces a held object of a derived type, since text without "$type" stands for
        // exactly U.
        if (!pointer || typeid(*pointer) != typeid(U)) pointer = std::make_shared<U>();
        ReadRecord(in, *pointer, path);
    } else {
        typed_json::Fail(path, "a " + std::string(platform::meta::TypeName<U>()) + " needs a \"$type\"");
    }
}

// Produces three functions for the pair of types. The lambdas capture nothing, so they convert to
// the plain function pointers of Entry, and Create passes through shared_ptr<Base> to fix the
// address the void pointer holds.
template <class Base, typed_json::Record Derived>
    requires std::derived_from<Derived, Base> && std::default_initializable<Derived>
void JsonTypeRegistry::Register(std::string name) {
    Entry entry{
        std::move(name),
        std::type_index(typeid(Derived)),
        [](const TypedJsonSerializer& s, const void* base, typed_json::OrderedJson& out) {
            // The two casts must stay in this order: from void back to Base, the type the address
            // was taken from, and only then down to Derived. The second cast does not compile for
            // a virtual base.
            s.WriteRecord(static_cast<const Derived&>(*static_cast<const Base*>(base)), out);
        },
        []() -> std::shared_ptr<void> { return std::shared_ptr<Base>(std::make_shared<Derived>()); },
        [](const TypedJsonSerializer& s, const typed_json::Json& in, void* base, const std::string& path) {
            s.ReadRecord(in, static_cast<Derived&>(*static_cast<Base*>(base)), path);
        },
    };
    Add(std::type_index(typeid(Base)), std::move(entry));
}

}  // namespace core

// The JSON name is the spelling of the C++ member, so renaming a member changes the JSON format.
// The comma at the end separates the entries and is allowed after the last one.
#define CORE_TYPED_JSON_DETAIL_FIELD(Type, field) \
    ::core::typed_json::Field<Type, decltype(Type::field)>{#field, &Type::field},

// The pointer parameter only selects the overload and is passed as null, so it must not be
// dereferenced. Use the macro after the type is complete and before the serializer is used with
// it. Only listed members are written and read; a derived record has to list inherited ones as
// well, and they must be accessible from namespace scope.
#define CORE_TYPED_JSON_RECORD(Type, ...)                                                   \
    [[maybe_unused]] inline auto CoreTypedJsonFields(const Type*) {                          \
        return std::tuple{CORE_FOR_EACH(CORE_TYPED_JSON_DETAIL_FIELD, Type, __VA_ARGS__)}; \
    }
