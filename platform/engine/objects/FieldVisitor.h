#pragma once
// Designer fields, described once. A component lists its fields to a
// FieldVisitor in DescribeFields (and a record in a free function
// `void DescribeFields(FieldVisitor&, Record&)` beside it, found by argument
// lookup); the same list then reads a scene document, refuses the names it
// does not hold, writes the current values back, and tells tools each
// field's name, type and default. Include from .cpp files only (it pulls in
// the full JSON header).
//
//   void Lamp::DescribeFields(FieldVisitor& fields) {
//       Behaviour::DescribeFields(fields);         // the base's fields first
//       fields.Field("IsDisableParent", IsDisableParent);
//       fields.Field("Delay", _delay, FieldRange{0, 10});
//   }
//
// Field types: bool; integers and floats (read only when the number fits the
// field exactly, and inside the FieldRange when one is given); std::string;
// Vector2/3/4 ([x, y(, z(, w))] or {"x", ...}) and Color ([r, g, b(, a)] or
// {"r", ...}); enumerations with FieldEnum members (by member name or by a
// number that is a member); records; std::vector and std::array of any of
// these; std::optional<T> and std::shared_ptr<(const) Record> (null when
// unset); Template (a name under prefabs/); and references by scene path:
// SceneObject* / ObjectRef<SceneObject> (an object), Transform* (its
// transform), and C* / ObjectRef<C> for a component kind or an interface a
// component implements (the first such component on the named object).
//
// A scene path starts at a top object of the document ("WayPoints/P3",
// "Gate/LeftLever"; a template's own root counts as its top object) and is
// resolved once every object of the document exists, before any Awake; a
// path that names nothing, or an object without the wanted component, is an
// error naming the path. An empty path leaves the reference unset.
//
// Absent or null fields keep what the component holds; reading a list
// replaces it. Errors are FieldError with the field's path ("Cost[1].Count").

#include "platform/engine/render/Color.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/FieldEnum.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/transform/Transform.h"
#include "platform/engine/transform/Vector2.h"
#include "platform/engine/transform/Vector3.h"
#include "platform/engine/transform/Vector4.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform::engine {

class FieldVisitor;

// A field that cannot be read: `path` is the field ("BalanceSettings.Cost[1]"),
// `reason` what is wrong with it.
class FieldError : public std::invalid_argument {
public:
    FieldError(std::string path, std::string reason);
    const std::string& path() const { return _path; }
    const std::string& reason() const { return _reason; }
    // `outer` in front of the path: the field of a record or list item.
    FieldError Within(std::string_view outer) const;

private:
    std::string _path;
    std::string _reason;
};

struct FieldRange {
    double minimum = -std::numeric_limits<double>::infinity();
    double maximum = std::numeric_limits<double>::infinity();
};

struct FieldType;
using FieldTypeRef = std::shared_ptr<const FieldType>;

struct FieldInfo {
    std::string name;
    FieldTypeRef type;
    nlohmann::json defaultValue;  // what a new component (or record) holds
};

// What a field holds, as tools see it.
struct FieldType {
    enum class Kind {
        Bool, Integer, Number, Text, Vector2, Vector3, Vector4, Color, Enum, Record, List, Object, Component, Template,
        Custom  // a form the component reads and writes itself; `name` tells it
    };
    Kind kind = Kind::Bool;
    std::string name;  // "int", "float", "text", "Vector3", the enumeration's or record's name, ...
    bool nullable = false;
    double minimum = -std::numeric_limits<double>::infinity();  // Integer, Number
    double maximum = std::numeric_limits<double>::infinity();
    std::vector<FieldEnumMember> members;  // Enum, in declaration order
    bool flags = false;                    // Enum: a set of members (FieldEnum.h)
    std::vector<FieldInfo> fields;         // Record, as a new record holds them
    FieldTypeRef item;                     // List
    std::size_t fixedSize = 0;             // List of a fixed length; 0: any
    // Component: whether a component is of the kind the reference wants.
    bool (*accepts)(const Component&) = nullptr;
};

// Where references read from a document go until the document's objects exist.
class FieldReferenceSink {
public:
    virtual ~FieldReferenceSink() = default;
    // `bind` gets the object `scenePath` names (nullptr: none) and returns
    // an empty text, or why the object does not do.
    virtual void Add(std::string fieldPath, std::string scenePath, std::function<std::string(SceneObject*)> bind) = 0;
};

class FieldReadContext {
public:
    explicit FieldReadContext(FieldReferenceSink& sink, std::string path = {}) : _sink(&sink), _path(std::move(path)) {}
    // The context of a member ("Cost") or list item ("[2]") of this field.
    FieldReadContext At(std::string_view part) const;
    const std::string& path() const { return _path; }
    void Reference(std::string scenePath, std::function<std::string(SceneObject*)> bind) const {
        _sink->Add(_path, std::move(scenePath), std::move(bind));
    }

private:
    FieldReferenceSink* _sink;
    std::string _path;
};

class FieldVisitor {
public:
    // The type-erased field a visitor works on.
    class Slot {
    public:
        virtual FieldTypeRef Type() const = 0;
        virtual void Read(const nlohmann::json& value, const FieldReadContext& context) = 0;
        virtual nlohmann::json Write() const = 0;

    protected:
        ~Slot() = default;
    };

    virtual ~FieldVisitor() = default;

    template <class T>
    void Field(std::string_view name, T& value);
    // A number the designer keeps within [minimum, maximum].
    template <class T>
    void Field(std::string_view name, T& value, FieldRange range);

    // A field in a form of the component's own: `read` gets the present,
    // non-null value (throw to refuse it), `write` gives the current one, and
    // `form` says what it holds ("[x, y, width, height]").
    void Custom(std::string_view name, std::string form, const std::function<void(const nlohmann::json&)>& read,
                const std::function<nlohmann::json()>& write);

protected:
    virtual void Visit(std::string_view name, Slot& slot) = 0;
};

// Reads the described fields from a JSON object and refuses the members it
// does not describe ("unknown field", with the closest known name).
class FieldReader final : public FieldVisitor {
public:
    // `ignored`: members that belong to someone else ("type", "enabled").
    FieldReader(const nlohmann::json& object, FieldReadContext context, std::vector<std::string_view> ignored = {});
    // FieldError for the first member no field took.
    void Finish() const;

protected:
    void Visit(std::string_view name, Slot& slot) override;

private:
    const nlohmann::json& _object;
    FieldReadContext _context;
    std::vector<std::string_view> _ignored;
    std::vector<std::string> _known;
};

// The current values as a JSON object, one member per field.
class FieldWriter final : public FieldVisitor {
public:
    const nlohmann::json& result() const { return _result; }

protected:
    void Visit(std::string_view name, Slot& slot) override;

private:
    nlohmann::json _result = nlohmann::json::object();
};

// Name, type and current value of each field; the same name twice is an error.
class FieldDescriber final : public FieldVisitor {
public:
    const std::vector<FieldInfo>& result() const { return _result; }

protected:
    void Visit(std::string_view name, Slot& slot) override;

private:
    std::vector<FieldInfo> _result;
};

// The described fields of a component (of a new one, for defaults).
std::vector<FieldInfo> DescribeComponentFields(Component& component);
nlohmann::json WriteComponentFields(Component& component);
// The closest of `known` to a misspelt `name`; empty when none is close.
std::string ClosestName(std::string_view name, const std::vector<std::string>& known);
// The scene path of `object`: its top object's name, then each name below ("Gate/LeftLever").
std::string ScenePathOf(const SceneObject& object);
// The object a scene path names among `roots` (the top objects it may start at), or nullptr.
SceneObject* ResolveScenePath(const std::vector<SceneObject*>& roots, std::string_view path);

namespace field_detail {

// A type's name for tools: the C++ name without its lower-case namespaces
// ("level::BalanceSettings" is "BalanceSettings").
std::string DisplayName(const std::type_info& type);
// A float as the shortest text that reads back the same (0.1f is 0.1, not 0.10000000149).
double FloatForJson(float value);
FieldTypeRef Basic(FieldType::Kind kind, std::string name);
// "[0, 10]", "at least 0", ...
std::string RangeText(const FieldRange& range);
// Whether `number` is a set of the members (every bit of it is in a member
// that lies wholly inside it); the empty set 0 is one.
bool FlagsCover(const std::vector<FieldEnumMember>& members, std::int64_t number);

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>> {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedRecord : std::false_type {};
template <class T>
struct IsSharedRecord<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsObjectRef : std::false_type {};
template <class T>
struct IsObjectRef<ObjectRef<T>> : std::true_type {
    using Target = T;
};

template <class T>
concept Record = std::is_class_v<T> && std::is_default_constructible_v<T> &&
                 requires(FieldVisitor& visitor, T& record) { DescribeFields(visitor, record); };

template <class T>
struct Codec;

// The first component on `object` that is a T.
template <class T>
T* ComponentOn(SceneObject& object) {
    for (Component* component : object.GetAllComponents()) {
        if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
}

template <class T>
std::string ReferencePath(const T* target) {
    if (target == nullptr) return {};
    if constexpr (std::is_same_v<T, SceneObject>) {
        return ScenePathOf(*target);
    } else if constexpr (std::is_same_v<T, Transform>) {
        return ScenePathOf(target->gameObject());
    } else {
        const auto* component = dynamic_cast<const Component*>(target);
        return component != nullptr ? ScenePathOf(component->gameObject()) : std::string();
    }
}

// Binds `object` into a reference of kind T; empty, or why it does not do.
template <class T>
std::string Bind(SceneObject* object, T*& out) {
    if (object == nullptr) return "names no object";
    if constexpr (std::is_same_v<T, SceneObject>) {
        out = object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        out = &object->transform();
    } else {
        out = ComponentOn<T>(*object);
        if (out == nullptr) return "names an object without a " + DisplayName(typeid(T));
    }
    return {};
}

template <class T>
FieldTypeRef ReferenceType() {
    static const FieldTypeRef type = [] {
        auto made = std::make_shared<FieldType>();
        if constexpr (std::is_same_v<T, SceneObject> || std::is_same_v<T, Transform>) {
            made->kind = FieldType::Kind::Object;
            made->name = "object";
        } else {
            made->kind = FieldType::Kind::Component;
            made->name = DisplayName(typeid(T));
            made->accepts = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        }
        made->nullable = true;
        return FieldTypeRef(made);
    }();
    return type;
}

inline std::string ScenePathText(const nlohmann::json& value) {
    if (!value.is_string()) throw FieldError({}, "expected a scene path text, found " + value.dump());
    return value.get<std::string>();
}

template <class T>
struct Codec {
    static FieldTypeRef Type() {
        if constexpr (std::is_same_v<T, bool>) {
            static const FieldTypeRef type = Basic(FieldType::Kind::Bool, "bool");
            return type;
        } else if constexpr (std::is_integral_v<T>) {
            static const FieldTypeRef type = [] {
                auto made = std::make_shared<FieldType>(*Basic(FieldType::Kind::Integer, "int"));
                if constexpr (std::is_unsigned_v<T>) made->name = "unsigned int";
                if constexpr (sizeof(T) > 4) made->name += " (64-bit)";
                if constexpr (sizeof(T) < 4) {
                    made->minimum = static_cast<double>(std::numeric_limits<T>::min());
                    made->maximum = static_cast<double>(std::numeric_limits<T>::max());
                } else if constexpr (std::is_unsigned_v<T>) {
                    made->minimum = 0;
                }
                return FieldTypeRef(made);
            }();
            return type;
        } else if constexpr (std::is_floating_point_v<T>) {
            static const FieldTypeRef type = Basic(FieldType::Kind::Number, "float");
            return type;
        } else if constexpr (std::is_same_v<T, std::string>) {
            static const FieldTypeRef type = Basic(FieldType::Kind::Text, "text");
            return type;
        } else if constexpr (std::is_same_v<T, Vector2>) {
            static const FieldTypeRef type = Basic(FieldType::Kind::Vector2, "Vector2");
            return type;
        } else if constexpr (std::is_same_v<T, Vector3>) {
            static const FieldTypeRef type = Basic(FieldType::Kind::Vector3, "Vector3");
            return type;
        } else if constexpr (std::is_same_v<T, Vector4>) {
            static const FieldTypeRef type = Basic(FieldType::Kind::Vector4, "Vector4");
            return type;
        } else if constexpr (std::is_same_v<T, Color>) {
            static const FieldTypeRef type = Basic(FieldType::Kind::Color, "Color");
            return type;
        } else if constexpr (std::is_same_v<T, Template>) {
            static const FieldTypeRef type = [] {
                auto made = std::make_shared<FieldType>(*Basic(FieldType::Kind::Template, "template"));
                made->nullable = true;
                return FieldTypeRef(made);
            }();
            return type;
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(FieldEnumeration<T>, "an enumeration field needs its FieldEnum members (register them)");
            static const FieldTypeRef type = [] {
                auto made = std::make_shared<FieldType>(*Basic(FieldType::Kind::Enum, DisplayName(typeid(T))));
                made->members.assign(FieldEnum<T>::Members.begin(), FieldEnum<T>::Members.end());
                made->flags = FieldEnumIsFlags<T>();
                return FieldTypeRef(made);
            }();
            return type;
        } else if constexpr (IsStdVector<T>::value || IsStdArray<T>::value) {
            static const FieldTypeRef type = [] {
                using Item = typename T::value_type;
                auto made = std::make_shared<FieldType>();
                made->kind = FieldType::Kind::List;
                made->item = Codec<Item>::Type();
                made->name = "list of " + made->item->name;
                if constexpr (IsStdArray<T>::value) {
                    made->fixedSize = std::tuple_size_v<T>;
                    made->name = "list of " + std::to_string(made->fixedSize) + " " + made->item->name;
                }
                return FieldTypeRef(made);
            }();
            return type;
        } else if constexpr (IsOptional<T>::value) {
            static const FieldTypeRef type = [] {
                auto made = std::make_shared<FieldType>(*Codec<typename T::value_type>::Type());
                made->nullable = true;
                return FieldTypeRef(made);
            }();
            return type;
        } else if constexpr (IsSharedRecord<T>::value) {
            using Item = std::remove_const_t<typename T::element_type>;
            static_assert(Record<Item>, "a shared field holds a record");
            static const FieldTypeRef type = [] {
                auto made = std::make_shared<FieldType>(*Codec<Item>::Type());
                made->nullable = true;
                return FieldTypeRef(made);
            }();
            return type;
        } else if constexpr (IsObjectRef<T>::value) {
            return ReferenceType<typename IsObjectRef<T>::Target>();
        } else if constexpr (std::is_pointer_v<T>) {
            return ReferenceType<std::remove_const_t<std::remove_pointer_t<T>>>();
        } else {
            static_assert(Record<T>, "a field type the visitor knows, or a record with DescribeFields(FieldVisitor&, T&)");
            static const FieldTypeRef type = [] {
                auto made = std::make_shared<FieldType>();
                made->kind = FieldType::Kind::Record;
                made->name = DisplayName(typeid(T));
                T record{};
                FieldDescriber describer;
                DescribeFields(describer, record);
                made->fields = describer.result();
                return FieldTypeRef(made);
            }();
            return type;
        }
    }

    static void Read(const nlohmann::json& value, T& out, const FieldReadContext& context) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!value.is_boolean()) throw FieldError({}, "expected true or false, found " + value.dump());
            out = value.get<bool>();
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (!value.is_number()) throw FieldError({}, "expected a number, found " + value.dump());
            try {
                out = scene_json::NumberOf<T>(value);
            } catch (const std::invalid_argument& error) {
                throw FieldError({}, error.what());
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!value.is_string()) throw FieldError({}, "expected a text, found " + value.dump());
            out = value.get<std::string>();
        } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                             std::is_same_v<T, Color>) {
            try {
                T read = out;
                from_json(value, read);
                out = read;
            } catch (const std::invalid_argument& error) {
                throw FieldError({}, error.what());
            }
        } else if constexpr (std::is_same_v<T, Template>) {
            if (!value.is_string()) throw FieldError({}, "expected a template name, found " + value.dump());
            try {
                out = Template::Load(value.get<std::string>());
            } catch (const std::exception& error) {
                throw FieldError({}, error.what());
            }
        } else if constexpr (std::is_enum_v<T>) {
            const FieldType& type = *Type();
            if (value.is_string()) {
                const std::string name = value.get<std::string>();
                for (const FieldEnumMember& member : type.members) {
                    if (member.name == name) {
                        out = static_cast<T>(member.value);
                        return;
                    }
                }
                std::vector<std::string> names;
                for (const FieldEnumMember& member : type.members) names.emplace_back(member.name);
                const std::string close = ClosestName(name, names);
                throw FieldError({}, "\"" + name + "\" is no " + type.name +
                                         (close.empty() ? std::string() : "; did you mean \"" + close + "\"?"));
            }
            if (type.flags && value.is_array()) {
                std::int64_t set = 0;
                for (std::size_t i = 0; i < value.size(); ++i) {
                    T item{};
                    try {
                        if (!value[i].is_string()) {
                            throw FieldError({}, "expected a " + type.name + " name, found " + value[i].dump());
                        }
                        Read(value[i], item, context);
                    } catch (const FieldError& error) {
                        throw error.Within("[" + std::to_string(i) + "]");
                    }
                    set |= static_cast<std::int64_t>(item);
                }
                out = static_cast<T>(set);
                return;
            }
            if (!value.is_number()) throw FieldError({}, "expected a " + type.name + " name or number, found " + value.dump());
            std::int64_t number = 0;
            try {
                number = scene_json::NumberOf<std::int64_t>(value);
            } catch (const std::invalid_argument& error) {
                throw FieldError({}, error.what());
            }
            for (const FieldEnumMember& member : type.members) {
                if (member.value == number) {
                    out = static_cast<T>(number);
                    return;
                }
            }
            if (type.flags && field_detail::FlagsCover(type.members, number)) {
                out = static_cast<T>(number);
                return;
            }
            throw FieldError({}, std::to_string(number) + " is no " + type.name +
                                     (type.flags ? std::string(" nor a sum of its members") : std::string()));
        } else if constexpr (IsStdVector<T>::value) {
            if (!value.is_array()) throw FieldError({}, "expected a list, found " + value.dump());
            T items(value.size());
            for (std::size_t i = 0; i < value.size(); ++i) ReadItem(value[i], items[i], context, i);
            out = std::move(items);
        } else if constexpr (IsStdArray<T>::value) {
            if (!value.is_array() || value.size() != out.size()) {
                throw FieldError({}, "expected a list of " + std::to_string(out.size()) + ", found " + value.dump());
            }
            for (std::size_t i = 0; i < value.size(); ++i) ReadItem(value[i], out[i], context, i);
        } else if constexpr (IsOptional<T>::value) {
            if constexpr (std::is_same_v<typename T::value_type, Template>) {
                // An empty template name leaves the field unset.
                if (value.is_string() && value.template get_ref<const std::string&>().empty()) {
                    out.reset();
                    return;
                }
            }
            if (!out) out.emplace();
            Codec<typename T::value_type>::Read(value, *out, context);
        } else if constexpr (IsSharedRecord<T>::value) {
            using Item = std::remove_const_t<typename T::element_type>;
            auto inner = out ? std::make_shared<Item>(*out) : std::make_shared<Item>();
            Codec<Item>::Read(value, *inner, context);
            out = std::move(inner);
        } else if constexpr (IsObjectRef<T>::value) {
            using Target = typename IsObjectRef<T>::Target;
            std::string path = ScenePathText(value);
            if (path.empty()) {
                out = T();
                return;
            }
            context.Reference(std::move(path), [&out](SceneObject* object) {
                Target* target = nullptr;
                std::string why = Bind(object, target);
                if (why.empty()) out = T(target);
                return why;
            });
        } else if constexpr (std::is_pointer_v<T>) {
            using Target = std::remove_const_t<std::remove_pointer_t<T>>;
            std::string path = ScenePathText(value);
            out = nullptr;
            if (path.empty()) return;
            context.Reference(std::move(path), [&out](SceneObject* object) {
                Target* target = nullptr;
                std::string why = Bind(object, target);
                if (why.empty()) out = target;
                return why;
            });
        } else {
            if (!value.is_object()) throw FieldError({}, "expected an object (" + Type()->name + "), found " + value.dump());
            FieldReader reader(value, context);
            DescribeFields(reader, out);
            reader.Finish();
        }
    }

    static nlohmann::json Write(const T& value) {
        if constexpr (std::is_same_v<T, float>) {
            return FloatForJson(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, Vector2>) {
            return {FloatForJson(value.x), FloatForJson(value.y)};
        } else if constexpr (std::is_same_v<T, Vector3>) {
            return {FloatForJson(value.x), FloatForJson(value.y), FloatForJson(value.z)};
        } else if constexpr (std::is_same_v<T, Vector4>) {
            return {FloatForJson(value.x), FloatForJson(value.y), FloatForJson(value.z), FloatForJson(value.w)};
        } else if constexpr (std::is_same_v<T, Color>) {
            return {FloatForJson(value.r), FloatForJson(value.g), FloatForJson(value.b), FloatForJson(value.a)};
        } else if constexpr (std::is_same_v<T, Template>) {
            return value.contentName();
        } else if constexpr (std::is_enum_v<T>) {
            const auto number = static_cast<std::int64_t>(value);
            const FieldType& type = *Type();
            for (const FieldEnumMember& member : type.members) {
                if (member.value == number) return std::string(member.name);
            }
            if (type.flags && field_detail::FlagsCover(type.members, number)) {
                nlohmann::json names = nlohmann::json::array();
                for (const FieldEnumMember& member : type.members) {
                    if (member.value != 0 && (member.value & number) == member.value) names.push_back(member.name);
                }
                return names;
            }
            return number;
        } else if constexpr (IsStdVector<T>::value || IsStdArray<T>::value) {
            nlohmann::json items = nlohmann::json::array();
            for (const auto& item : value) items.push_back(Codec<typename T::value_type>::Write(item));
            return items;
        } else if constexpr (IsOptional<T>::value) {
            if (!value) return nullptr;
            return Codec<typename T::value_type>::Write(*value);
        } else if constexpr (IsSharedRecord<T>::value) {
            if (!value) return nullptr;
            return Codec<std::remove_const_t<typename T::element_type>>::Write(*value);
        } else if constexpr (IsObjectRef<T>::value) {
            return ReferencePath(value.Get());
        } else if constexpr (std::is_pointer_v<T>) {
            return ReferencePath(value);
        } else {
            FieldWriter writer;
            DescribeFields(writer, const_cast<T&>(value));
            return writer.result();
        }
    }

private:
    template <class Item>
    static void ReadItem(const nlohmann::json& value, Item& item, const FieldReadContext& context, std::size_t index) {
        const std::string part = "[" + std::to_string(index) + "]";
        try {
            Codec<Item>::Read(value, item, context.At(part));
        } catch (const FieldError& error) {
            throw error.Within(part);
        }
    }
};

template <class T>
class SlotOf final : public FieldVisitor::Slot {
public:
    SlotOf(T& value, std::optional<FieldRange> range) : _value(value), _range(range) {}
    FieldTypeRef Type() const override {
        if (!_range) return Codec<T>::Type();
        auto ranged = std::make_shared<FieldType>(*Codec<T>::Type());
        ranged->minimum = std::max(ranged->minimum, _range->minimum);
        ranged->maximum = std::min(ranged->maximum, _range->maximum);
        return ranged;
    }
    // Read in place: references bind into the field itself once the
    // document's objects exist (a failed read fails the whole document).
    void Read(const nlohmann::json& value, const FieldReadContext& context) override {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            T read = _value;
            Codec<T>::Read(value, read, context);
            if (_range && (static_cast<double>(read) < _range->minimum || static_cast<double>(read) > _range->maximum)) {
                throw FieldError({}, value.dump() + " is outside " + field_detail::RangeText(*_range));
            }
            _value = read;
        } else {
            Codec<T>::Read(value, _value, context);
        }
    }
    nlohmann::json Write() const override { return Codec<T>::Write(_value); }

private:
    T& _value;
    std::optional<FieldRange> _range;
};

}  // namespace field_detail

template <class T>
void FieldVisitor::Field(std::string_view name, T& value) {
    field_detail::SlotOf<T> slot(value, std::nullopt);
    Visit(name, slot);
}

template <class T>
void FieldVisitor::Field(std::string_view name, T& value, FieldRange range) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "a range is for numbers");
    field_detail::SlotOf<T> slot(value, range);
    Visit(name, slot);
}

}  // namespace platform::engine
