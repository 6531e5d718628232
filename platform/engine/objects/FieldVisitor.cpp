#include "platform/engine/objects/FieldVisitor.h"

#include "platform/engine/scene/Scene.h"
#include "platform/engine/detail/FieldReferences.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <regex>

namespace platform::engine {

FieldError::FieldError(std::string path, std::string reason)
    : std::invalid_argument(path.empty() ? reason : "field \"" + path + "\": " + reason),
      _path(std::move(path)),
      _reason(std::move(reason)) {}

FieldError FieldError::Within(std::string_view outer) const {
    std::string path(outer);
    if (!_path.empty()) path += (_path.front() == '[' ? "" : ".") + _path;
    return FieldError(std::move(path), _reason);
}

FieldReadContext FieldReadContext::At(std::string_view part) const {
    std::string path = _path;
    if (!path.empty() && part.front() != '[') path += '.';
    path += part;
    return FieldReadContext(*_sink, std::move(path));
}

FieldReader::FieldReader(const nlohmann::json& object, FieldReadContext context, std::vector<std::string_view> ignored)
    : _object(object), _context(std::move(context)), _ignored(std::move(ignored)) {
    if (!_object.is_object()) throw FieldError({}, "expected an object, found " + _object.dump());
}

void FieldReader::Visit(std::string_view name, Slot& slot) {
    _known.emplace_back(name);
    auto it = _object.find(name);
    if (it == _object.end() || it->is_null()) return;
    try {
        slot.Read(*it, _context.At(name));
    } catch (const FieldError& error) {
        throw error.Within(name);
    } catch (const std::exception& error) {
        throw FieldError(std::string(name), error.what());
    }
}

void FieldReader::Finish() const {
    for (const auto& [key, value] : _object.items()) {
        if (std::find(_ignored.begin(), _ignored.end(), key) != _ignored.end()) continue;
        if (std::find(_known.begin(), _known.end(), key) != _known.end()) continue;
        const std::string close = ClosestName(key, _known);
        throw FieldError(key, close.empty() ? "unknown field" : "unknown field; did you mean \"" + close + "\"?");
    }
}

void FieldWriter::Visit(std::string_view name, Slot& slot) { _result[std::string(name)] = slot.Write(); }

void FieldDescriber::Visit(std::string_view name, Slot& slot) {
    for (const FieldInfo& field : _result) {
        if (field.name == name) throw std::logic_error("the field \"" + std::string(name) + "\" is described twice");
    }
    _result.push_back({std::string(name), slot.Type(), slot.Write()});
}

namespace {
class CustomSlot final : public FieldVisitor::Slot {
public:
    CustomSlot(std::string form, const std::function<void(const nlohmann::json&)>& read,
               const std::function<nlohmann::json()>& write)
        : _form(std::move(form)), _read(read), _write(write) {}
    FieldTypeRef Type() const override {
        auto made = std::make_shared<FieldType>();
        made->kind = FieldType::Kind::Custom;
        made->name = _form;
        return made;
    }
    void Read(const nlohmann::json& value, const FieldReadContext&) override { _read(value); }
    nlohmann::json Write() const override { return _write(); }

private:
    std::string _form;
    const std::function<void(const nlohmann::json&)>& _read;
    const std::function<nlohmann::json()>& _write;
};
}  // namespace

void FieldVisitor::Custom(std::string_view name, std::string form, const std::function<void(const nlohmann::json&)>& read,
                          const std::function<nlohmann::json()>& write) {
    CustomSlot slot(std::move(form), read, write);
    Visit(name, slot);
}

std::vector<FieldInfo> DescribeComponentFields(Component& component) {
    FieldDescriber describer;
    component.DescribeFields(describer);
    return describer.result();
}

nlohmann::json WriteComponentFields(Component& component) {
    FieldWriter writer;
    component.DescribeFields(writer);
    return writer.result();
}

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters put in, left out, changed or swapped with the next one (a swap
// counts once: "szie" is one slip from "size").
std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::size_t columns = b.size() + 1;
    std::vector<std::size_t> d((a.size() + 1) * columns);
    auto at = [&](std::size_t i, std::size_t j) -> std::size_t& { return d[i * columns + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i) at(i, 0) = i;
    for (std::size_t j = 0; j <= b.size(); ++j) at(0, j) = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1])) {
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
            }
        }
    }
    return at(a.size(), b.size());
}

}  // namespace

std::string ClosestName(std::string_view name, const std::vector<std::string>& known) {
    // A slip of a letter or two, more for long names; letter case is free.
    const std::size_t allowed = name.size() <= 4 ? 1 : name.size() <= 8 ? 2 : 3;
    std::string best;
    std::size_t bestDistance = allowed + 1;
    for (const std::string& candidate : known) {
        const std::size_t distance = EditDistance(name, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

std::string ScenePathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* parent = object.parent(); parent != nullptr; parent = parent->parent()) {
        path = parent->name() + "/" + path;
    }
    return path;
}

SceneObject* ResolveScenePath(const std::vector<SceneObject*>& roots, std::string_view path) {
    if (path.empty()) return nullptr;
    const auto slash = path.find('/');
    const std::string_view top = path.substr(0, slash);
    for (SceneObject* root : roots) {
        if (root == nullptr || root->name() != top) continue;
        if (slash == std::string_view::npos) return root;
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

namespace field_detail {

std::string DisplayName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    // Namespaces are lower-case here; the upper-case parts are classes or the
    // dotted names of the publisher's libraries, and stay.
    static const std::regex namespaces(R"((^|[^A-Za-z0-9_])(?:\(anonymous namespace\)::|[a-z_][A-Za-z0-9_]*::)+)");
    return std::regex_replace(name, namespaces, "$1");
}

double FloatForJson(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    *written.ptr = '\0';
    return std::strtod(text, nullptr);
}

FieldTypeRef Basic(FieldType::Kind kind, std::string name) {
    auto made = std::make_shared<FieldType>();
    made->kind = kind;
    made->name = std::move(name);
    return made;
}

std::string RangeText(const FieldRange& range) {
    auto number = [](double value) {
        nlohmann::json json = value;
        if (value == static_cast<double>(static_cast<long long>(value))) json = static_cast<long long>(value);
        return json.dump();
    };
    const bool low = range.minimum > -std::numeric_limits<double>::infinity();
    const bool high = range.maximum < std::numeric_limits<double>::infinity();
    if (low && high) return "[" + number(range.minimum) + ", " + number(range.maximum) + "]";
    if (low) return "at least " + number(range.minimum);
    if (high) return "at most " + number(range.maximum);
    return "any number";
}

bool FlagsCover(const std::vector<FieldEnumMember>& members, std::int64_t number) {
    if (number < 0) return false;
    std::int64_t covered = 0;
    for (const FieldEnumMember& member : members) {
        if (member.value != 0 && (member.value & number) == member.value) covered |= member.value;
    }
    return covered == number;
}

}  // namespace field_detail

namespace detail {

namespace {

thread_local FieldReferenceSink* g_sink = nullptr;

// Outside a document load: the top objects of the component's scene exist
// already, so references bind at once.
class ImmediateReferences final : public FieldReferenceSink {
public:
    explicit ImmediateReferences(Component& component) : _component(component) {}
    void Add(std::string fieldPath, std::string scenePath, std::function<std::string(SceneObject*)> bind) override {
        SceneObject& object = _component.gameObject();
        std::vector<SceneObject*> roots{&object.root()};
        if (object.scene().IsValid()) {
            for (SceneObject* root : object.scene().GetRootGameObjects()) {
                if (root != roots.front()) roots.push_back(root);
            }
        }
        const std::string why = bind(ResolveScenePath(roots, scenePath));
        if (!why.empty()) throw FieldError(std::move(fieldPath), "\"" + scenePath + "\" " + why);
    }

private:
    Component& _component;
};

}  // namespace

ScopedReferenceSink::ScopedReferenceSink(FieldReferenceSink& sink) : _previous(g_sink) { g_sink = &sink; }
ScopedReferenceSink::~ScopedReferenceSink() { g_sink = _previous; }

void ReadDescribedFields(Component& component, const nlohmann::json& fields) {
    ImmediateReferences immediate(component);
    FieldReader reader(fields, FieldReadContext(g_sink != nullptr ? *g_sink : immediate), {"type", "enabled"});
    component.DescribeFields(reader);
    reader.Finish();
}

}  // namespace detail

}  // namespace platform::engine
