#pragma once
// The classes that a legacy save stream may instantiate. The reader creates
// an object only for a class this registry knows; any other class name in the
// stream fails the whole read. Names are matched exactly as the earlier
// release declared them ("LevelCompletedManager+Settings" for a nested type);
// generic lists and dictionaries are known when each type argument is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace save::nrbf {

enum class LegacyClassKind {
    Profile,           // PrefsSaveStorage: the legacy profile
    ProfileBase,       // FileSaveStorage: its base, never a profile root on its own
    Hashtable,         // System.Collections.Hashtable
    List,              // System.Collections.Generic.List`1
    Dictionary,        // System.Collections.Generic.Dictionary`2
    KeyValuePair,      // System.Collections.Generic.KeyValuePair`2 (dictionary entries)
    EqualityComparer,  // the comparer a dictionary carries; holds nothing of use
    Enum,              // a boxed enumeration value (one member "value__")
    Record,            // a plain record of fields
};

struct LegacyEnumMember {
    std::int64_t Value = 0;
    std::string Name;
};

struct LegacyClass {
    LegacyClassKind Kind = LegacyClassKind::Record;
    // The name as the stream spells it.
    std::string StreamName;
    // This system's name of the type: '+' of nested types becomes '.', lists
    // read "List<int>", "List<LevelCompletedManager.LevelInfo>".
    std::string TypeName;
    // Type names of the generic arguments (List, Dictionary, KeyValuePair).
    std::vector<std::string> Arguments;
    // Enumerations: the members by value.
    std::vector<LegacyEnumMember> EnumMembers;
    // Members whose text is secret and never copied into a profile (written empty).
    std::vector<std::string> BlankedMembers;
};

class LegacyClassRegistry {
public:
    // The classes of the earlier release's profile and of the values it stored.
    static const LegacyClassRegistry& Default();

    LegacyClassRegistry() = default;

    // Adds or replaces a class; `streamName` as the stream spells it.
    void AddRecord(std::string streamName, std::vector<std::string> blankedMembers = {});
    void AddEnum(std::string streamName, std::vector<LegacyEnumMember> members);

    // The class of that stream name, or nothing when it is unknown.
    std::optional<LegacyClass> Find(std::string_view streamName) const;

private:
    void Add(LegacyClass type);
    // This system's name of a known type argument ("System.Int32" -> "int").
    std::optional<std::string> ArgumentTypeName(std::string_view streamName) const;

    std::vector<LegacyClass> _classes;
};

}  // namespace save::nrbf
