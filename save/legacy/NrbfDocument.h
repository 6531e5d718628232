#pragma once
// The object graph of one binary-serialised stream of an earlier release, as
// the reader leaves it: every object the stream defines, owned by the
// document, with member and element values that point at each other. The
// document is read-only once built; values stay valid while it lives.

#include "save/legacy/LegacyClass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace save::nrbf {

struct ClassObject;
struct ArrayObject;

struct Null {
    bool operator==(const Null&) const = default;
};
// A decimal number as the stream carries it: its invariant text.
struct Decimal {
    std::string Text;
    bool operator==(const Decimal&) const = default;
};
// 100-nanosecond ticks since 0001-01-01; `Kind` 0 unspecified, 1 UTC, 2 local.
struct DateTime {
    std::int64_t Ticks = 0;
    std::uint8_t Kind = 0;
    bool operator==(const DateTime&) const = default;
};
struct TimeSpan {
    std::int64_t Ticks = 0;
    bool operator==(const TimeSpan&) const = default;
};

// One member or element value. Objects and arrays are owned by the document.
using Value = std::variant<Null, bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                           std::uint32_t, std::int64_t, std::uint64_t, float, double, char32_t, Decimal, DateTime,
                           TimeSpan, std::string, const ClassObject*, const ArrayObject*>;

// An instance of a class the registry knows.
struct ClassObject {
    std::int32_t ObjectId = 0;
    LegacyClass Class;
    std::vector<std::string> MemberNames;
    std::vector<Value> MemberValues;

    // The member named `name`, also when the stream spells it as an inherited
    // field ("Base+name") or as a property's backing field ("<name>k__BackingField").
    const Value* Member(std::string_view name) const;
};

// Element type of an array as the stream declares it.
enum class ElementKind { Primitive, String, Object, Class };

struct ArrayObject {
    std::int32_t ObjectId = 0;
    ElementKind Kind = ElementKind::Object;
    // This system's name of the declared element type: "int", "string",
    // "SaveStorageReference", "LevelCompletedManager.LevelInfo" (which may be
    // an interface: the elements carry their own classes); empty for object
    // arrays.
    std::string ElementTypeName;
    std::vector<Value> Elements;
};

class Document {
public:
    const Value& Root() const { return _root; }

    // Used by the reader while it builds the document.
    ClassObject& AddClass();
    ArrayObject& AddArray();
    void SetRoot(Value root) { _root = std::move(root); }

private:
    std::vector<std::unique_ptr<ClassObject>> _classes;
    std::vector<std::unique_ptr<ArrayObject>> _arrays;
    Value _root;
};

// The member name without the decorations the stream may add (see Member).
std::string_view PlainMemberName(std::string_view streamName);

}  // namespace save::nrbf
