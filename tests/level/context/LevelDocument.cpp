#include "tests/level/context/LevelDocument.h"

#include "level/tasks/goals/EGoalMultiplier.h"
#include "level/tasks/levelsettings/LevelSettingsJson.h"
#include "level/tasks/records/EResourceType.h"
#include "platform/json/Json.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace level_test {

using platform::engine::FieldInfo;
using platform::engine::FieldType;
using Kind = platform::engine::FieldType::Kind;

const std::vector<GoalKey>& GoalKeys() {
    static const std::vector<GoalKey> keys{
        {"type", "all", "`event`, `count` or `task`, written so (letter case counts); every entry needs it"},
        {"hidden", "all", "`true` or `false` (default): the goal is not shown"},
        {"icon", "all", "the picture of the goal"},
        {"multiplier", "all", "an [`EGoalMultiplier`](#egoalmultiplier) name, letter case ignored (default `Small`)"},
        {"event", "event", "the target tags, separated by commas: the goal counts these objects' events"},
        {"count", "event, count",
         "a whole number from 0 to 1000000: how many; an event goal needs it, a count goal without it asks for "
         "all of its resource that the map gives at the start (and the missing count is logged)"},
        {"resource", "count",
         "an [`EResourceType`](#eresourcetype) name, letter case ignored: the resource to gather; a count goal "
         "needs it, and an object of the level (in any of its states) or the start stock must give it"},
        {"guids", "count, task", "the target tags, separated by commas"},
    };
    return keys;
}

namespace {

std::string Code(const std::string& text) { return "`" + text + "`"; }

std::string Anchor(const std::string& title) {
    std::string anchor;
    for (char c : title) {
        if (c >= 'A' && c <= 'Z') anchor += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') anchor += c;
        else if (c == ' ') anchor += '-';
    }
    return anchor;
}

std::string Link(const std::string& name) { return "[" + Code(name) + "](#" + Anchor(name) + ")"; }

std::string Number(double value) {
    nlohmann::json json = value;
    if (std::trunc(value) == value && std::fabs(value) < 1e15) json = static_cast<long long>(value);
    return json.dump();
}

bool SameType(const FieldType& a, const FieldType& b);

bool SameFields(const std::vector<FieldInfo>& a, const std::vector<FieldInfo>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].defaultValue != b[i].defaultValue || !SameType(*a[i].type, *b[i].type)) {
            return false;
        }
    }
    return true;
}

bool SameType(const FieldType& a, const FieldType& b) {
    if (a.kind != b.kind || a.name != b.name || a.nullable != b.nullable || a.minimum != b.minimum ||
        a.maximum != b.maximum || a.fixedSize != b.fixedSize) {
        return false;
    }
    if (a.kind == Kind::List) return SameType(*a.item, *b.item);
    if (a.kind == Kind::Record) return SameFields(a.fields, b.fields);
    return true;
}

// The base classes of `type`, nearest first (the ABI's type information
// knows them; the standard's does not).
std::vector<const std::type_info*> Ancestors(const std::type_info& type) {
    std::vector<const std::type_info*> found;
    std::vector<const std::type_info*> level{&type};
    while (!level.empty()) {
        std::vector<const std::type_info*> next;
        for (const std::type_info* current : level) {
            if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(current)) {
                next.push_back(single->__base_type);
            } else if (const auto* many = dynamic_cast<const abi::__vmi_class_type_info*>(current)) {
                for (unsigned i = 0; i < many->__base_count; ++i) next.push_back(many->__base_info[i].__base_type);
            }
        }
        found.insert(found.end(), next.begin(), next.end());
        level = std::move(next);
    }
    return found;
}

class Writer {
public:
    std::string TypeText(const FieldType& type) {
        std::string text;
        switch (type.kind) {
            case Kind::Enum:
                _enums.emplace(type.name, &type);
                text = Link(type.name);
                break;
            case Kind::Record:
                Collect(type);
                text = Link(type.name);
                break;
            case Kind::List:
                text = "list of " + (type.fixedSize > 0 ? std::to_string(type.fixedSize) + " " : std::string()) +
                       TypeText(*type.item);
                break;
            case Kind::Object: text = "object (scene path)"; break;
            case Kind::Component: text = Code(type.name) + " (scene path)"; break;
            case Kind::Template: text = "template"; break;
            case Kind::Custom: text = type.name; break;
            default: text = Code(type.name); break;
        }
        if (type.kind == Kind::Integer || type.kind == Kind::Number) {
            const bool low = std::isfinite(type.minimum), high = std::isfinite(type.maximum);
            if (low && high) text += " in [" + Number(type.minimum) + ", " + Number(type.maximum) + "]";
            else if (low) text += ", at least " + Number(type.minimum);
            else if (high) text += ", at most " + Number(type.maximum);
        }
        if (type.nullable && type.kind != Kind::Object && type.kind != Kind::Component) text += " or null";
        return text;
    }

    std::string DefaultText(const FieldInfo& field) {
        const FieldType& type = *field.type;
        if (type.kind == Kind::Record && field.defaultValue.is_object()) {
            nlohmann::json own = nlohmann::json::object();
            for (const FieldInfo& inner : type.fields) own[inner.name] = inner.defaultValue;
            if (own == field.defaultValue) return "the record's";
        }
        if ((type.kind == Kind::Object || type.kind == Kind::Component) && field.defaultValue == "") return "none";
        if (type.kind == Kind::Template && field.defaultValue.is_null()) return "none";
        return Code(field.defaultValue.dump());
    }

    std::string Table(const std::vector<FieldInfo>& fields, std::size_t from = 0) {
        std::string text = "| field | type | default |\n|---|---|---|\n";
        for (std::size_t i = from; i < fields.size(); ++i) {
            text += "| " + Code(fields[i].name) + " | " + TypeText(*fields[i].type) + " | " + DefaultText(fields[i]) + " |\n";
        }
        return text;
    }

    void Collect(const FieldType& record) {
        auto [it, added] = _records.emplace(record.name, &record);
        if (!added) {
            if (!SameFields(it->second->fields, record.fields)) _clashes.push_back(record.name);
            return;
        }
        for (const FieldInfo& field : record.fields) TypeText(*field.type);
    }

    std::string Records() {
        std::string text;
        // Collect went down every record's fields already, so the list is whole.
        for (const auto& [name, record] : _records) text += "### " + Code(name) + "\n\n" + Table(record->fields) + "\n";
        return text;
    }

    std::string Enums() {
        std::string text;
        for (const auto& [name, type] : _enums) {
            text += "### " + Code(name) + "\n\n";
            std::string line;
            for (const auto& member : type->members) {
                if (!line.empty()) line += ", ";
                line += Code(std::string(member.name)) + " " + std::to_string(member.value);
            }
            text += line + "\n\n";
            if (type->flags) text += "A set of these: a list of names, or the sum of their values.\n\n";
        }
        return text;
    }

    const std::vector<std::string>& Clashes() const { return _clashes; }

private:
    std::map<std::string, const FieldType*> _records;
    std::map<std::string, const FieldType*> _enums;
    std::vector<std::string> _clashes;
};

const char* kHeader = R"(# Level document reference

Written from the component registry and the records by
`tests/level/context/LevelDocumentTest.cpp`; do not edit it by hand. After
changing what a component describes, run

    UPDATE_DOCS=1 build/tests/level/context/test_level_context --gtest_filter='LevelDocumentTest.*'

The test fails while this file differs from what the code would write. How a
level scene is laid out is told in [README.md](README.md).

## Values

- `bool`: `true` or `false`. `int`: a whole number (`3`, or `3.0`), within
  the range shown. `float`: any number.
- `text`: a JSON string.
- `Vector2`, `Vector3`, `Vector4`: `[x, y]`, `[x, y, z]` (a missing z is 0),
  `[x, y, z, w]`, or `{"x": .., "y": ..}`. `Color`: `[r, g, b]` or
  `[r, g, b, a]` (alpha 1 when missing), or `{"r": .., "g": .., "b": ..}`.
- An enumeration: a member name (`"Wood"`) or the member's number (`1`); a
  number that is no member is refused.
- A record: a JSON object of the record's fields. "or null": a new
  component holds none until the document gives one.
- `list of T`: a JSON array; it replaces the whole default list.
- `object (scene path)`: the path of an object from a top object of the
  same document: the top object's name, then each name below it
  (`"WayPoints/P3"`, `"Gate/LeftLever"`); inside a template its own root
  starts the path. `""` leaves it unset. A component reference
  (`StateController (scene path)`) names an object holding a component of
  that kind, or of a kind derived from it; the first such component is
  taken. A path that names nothing, or an object without that component,
  stops the level from loading with an error naming the path.
- `template`: a name under `content/prefabs/`, without `.json`.

Each entry of an object's `"components"` is `{"type": "<component>",
...fields}`; behaviours also take `"enabled"`. A field left out (or written
as `null`), in a component or in a record, keeps its default. A field a
component does not list is an error naming the file, the object and the
field, with the listed field whose name is closest. Two objects of one name
under one parent (or two top objects of one name) are an error as well.

)";

}  // namespace

std::string WriteLevelDocument(const LevelDocumentInput& input) {
    Writer writer;
    std::map<std::string, std::vector<FieldInfo>> described;
    std::map<std::string, std::string> byType;  // mangled C++ name -> registered name
    for (const std::string& type : input.components) {
        described.emplace(type, input.describe(type));
        byType.emplace(input.typeOf(type).name(), type);
    }

    std::ostringstream out;
    out << kHeader;
    out << "## Components\n\n";
    out << "Every component a level document may name, with the fields it reads. A kind that reads the fields of "
           "another component first says so and lists only its own.\n\n";
    for (const auto& [type, fields] : described) {
        out << "### " << Code(type) << "\n\n";
        // The nearest registered base whose fields open this one's.
        const std::string* base = nullptr;
        std::size_t baseSize = 0;
        for (const std::type_info* ancestor : Ancestors(input.typeOf(type))) {
            auto known = byType.find(ancestor->name());
            if (known == byType.end()) continue;
            const std::vector<FieldInfo>& baseFields = described.at(known->second);
            if (!baseFields.empty() && baseFields.size() <= fields.size() &&
                SameFields(baseFields, std::vector<FieldInfo>(fields.begin(), fields.begin() + baseFields.size()))) {
                base = &known->second;
                baseSize = baseFields.size();
                break;
            }
        }
        if (fields.empty()) {
            out << "No designer fields.\n\n";
        } else if (base != nullptr && baseSize == fields.size()) {
            out << "The fields of " << Link(*base) << ".\n\n";
        } else if (base != nullptr) {
            out << "The fields of " << Link(*base) << ", then:\n\n" << writer.Table(fields, baseSize) << "\n";
        } else {
            out << writer.Table(fields) << "\n";
        }
    }

    out << "Also registered, reading fields in forms of their own (see the README of their module under "
           "`platform/` or `app/`):";
    std::vector<std::string> others = input.others;
    std::sort(others.begin(), others.end());
    for (std::size_t i = 0; i < others.size(); ++i) out << (i == 0 ? " " : ", ") << Code(others[i]);
    out << ".\n\n";

    out << "## Records\n\n";
    out << writer.Records();
    // The goal definitions name these too.
    writer.TypeText(*platform::engine::field_detail::Codec<level::EGoalMultiplier>::Type());
    writer.TypeText(*platform::engine::field_detail::Codec<level::EResourceType>::Type());
    out << "## Enumerations\n\n";
    out << writer.Enums();

    out << "## Level settings\n\n";
    out << "`Level<n>Settings.json`, beside `level_<n>.json`: the level's record. Fields left out keep the defaults; "
           "enumerations are read by number or name, stacks as `{\"ResourceCount\", \"ResourceType\"}`. `FailCount` is "
           "filled from the profile, not read from here.\n\n";
    out << "| field | default |\n|---|---|\n";
    const platform::json::OrderedJson settings = level::LevelSettings{};
    for (const auto& [name, value] : settings.items()) out << "| " << Code(name) << " | " << Code(value.dump()) << " |\n";
    out << "\n";

    out << "## Goal definitions\n\n";
    out << "Each entry of `GoalDefinitions` is the text of one goal: lines `key=value` (keys in any letter case). "
           "The reader refuses the level, the game going back to the menu with one error line per fault naming the "
           "record and the goal (`goal 2 \"resource=bone\": no object of the level gives Bone`), when an entry has no "
           "`type` line or another type, a `resource` or `multiplier` that names no member, a `count` that is no "
           "whole number from 0 to 1000000, is an event goal without `count` or a count goal without `resource`, or "
           "asks for a resource that nothing of the level gives; a list without any goal is refused as well. The "
           "goals it can read are still made, so every fault is told at once.\n\n";
    out << "| key | goals | value |\n|---|---|---|\n";
    for (const GoalKey& key : GoalKeys()) out << "| " << Code(key.key) << " | " << key.goals << " | " << key.value << " |\n";
    out << "\n";

    out << "## Installers\n\n";
    out << "The names the `installers` lists of `SceneContext` and `ObjectContext` may hold:\n\n";
    std::vector<std::string> installers = input.installers;
    std::sort(installers.begin(), installers.end());
    for (const std::string& name : installers) out << "- " << Code(name) << "\n";

    std::string text = out.str();
    if (!writer.Clashes().empty()) {
        std::string names;
        for (const std::string& name : writer.Clashes()) names += " " + name;
        throw std::logic_error("two different records share a name:" + names);
    }
    return text;
}

}  // namespace level_test
