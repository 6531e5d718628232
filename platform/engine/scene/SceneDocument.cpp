/*
 * Turns scene JSON into object trees in two stages. ParseDocument checks the text and yields plain
 * descriptions without needing a host; BuildObjects then creates the objects, transforms and
 * components in a given host. References that components read are collected per BuildObjects call
 * and bound after its last root is built, because a path may point to an object further on. A
 * nested template goes through BuildObjects again with its own source and references. Problems in
 * a document are thrown as SceneDocumentError with the source and place, and a failed build frees
 * what it had made.
 */
#include "platform/engine/detail/SceneDocument.h"

#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/objects/FieldVisitor.h"
#include "platform/engine/scene/SceneJson.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/engine/scene/Template.h"
#include "platform/engine/detail/FieldReferences.h"
#include "platform/engine/detail/HostImpl.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <unordered_map>

namespace platform::engine {

struct TemplateAccess {
    static const detail::DocumentObject& Root(const Template& t) { return *t._root; }
    static bool Empty(const Template& t) { return !t._root; }
};

namespace detail {

namespace {

std::string FieldWhere(const std::string& path, std::string_view field) {
    return "object \"" + path + "\", field \"" + std::string(field) + "\"";
}

// Takes an array of two or three numbers or an object of named members, and fills a missing z with
// defaultZ: [2, 2] becomes (2, 2, 1) as a scale but (2, 2, 0) as a position. In the object form x
// and y may be missing too and are then 0, so the position {"y": 3} is (0, 3, 0).
Vector3 ParseVector(const nlohmann::json& value, float defaultZ, const std::string& source, const std::string& where) {
    auto number = [&](const nlohmann::json& n) {
        if (!n.is_number()) throw SceneDocumentError(source, where, "expected a number, got " + n.dump());
        try {
            return scene_json::NumberOf<float>(n);
        } catch (const std::invalid_argument& error) {
            // The caught error knows neither file nor field, so it is thrown again with both.
            throw SceneDocumentError(source, where, error.what());
        }
    };
    if (value.is_array()) {
        if (value.size() < 2 || value.size() > 3)
            throw SceneDocumentError(source, where, "expected [x, y] or [x, y, z], got " + value.dump());
        return {number(value[0]), number(value[1]), value.size() == 3 ? number(value[2]) : defaultZ};
    }
    if (value.is_object()) {
        Vector3 v{0.0f, 0.0f, defaultZ};
        for (const auto& [key, item] : value.items()) {
            if (key == "x") v.x = number(item);
            else if (key == "y") v.y = number(item);
            else if (key == "z") v.z = number(item);
            else throw SceneDocumentError(source, where, "unknown vector member \"" + key + "\"");
        }
        return v;
    }
    throw SceneDocumentError(source, where, "expected [x, y, z] or {\"x\", \"y\", \"z\"}, got " + value.dump());
}

// Siblings of one name make a path name two objects: "Find" would take either.
void CheckSiblingNames(const std::vector<DocumentObject>& siblings, const std::string& source) {
    std::unordered_map<std::string_view, std::size_t> first;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        // emplace leaves the first index in place on a repeat, so the message can name both
        // positions, counted from 1: names A, B, A fail at i = 2 as the 1. and the 3. The keys are
        // views into siblings, which must not change during the loop.
        auto [it, added] = first.emplace(siblings[i].name, i);
        if (added) continue;
        const std::string& path = siblings[i].path;
        throw SceneDocumentError(source, "object \"" + path + "\"",
                                 "two objects have this path (the " + std::to_string(it->second + 1) + ". and the " +
                                     std::to_string(i + 1) + ". " +
                                     (path.find('/') == std::string::npos ? "top object" : "child of its parent") +
                                     " are both \"" + path + "\"); give each its own name");
    }
}

// Parses one object and, through "children", everything below it, extending the path on the way
// down. The name is read before the other fields because their errors quote the path; an entry
// without a usable name can only be reported by its parent. Unknown keys are errors, so a misspelt
// field does not pass unnoticed.
DocumentObject ParseObject(const nlohmann::json& value, const std::string& parentPath, const std::string& source) {
    if (!value.is_object()) {
        throw SceneDocumentError(source, parentPath.empty() ? "objects" : "object \"" + parentPath + "\", children",
                                 "expected an object, got " + value.dump());
    }
    DocumentObject object;
    auto name = value.find("name");
    if (name == value.end() || !name->is_string()) {
        throw SceneDocumentError(source, parentPath.empty() ? "objects" : "object \"" + parentPath + "\", children",
                                 "an object needs a text \"name\"");
    }
    object.name = name->get<std::string>();
    object.path = parentPath.empty() ? object.name : parentPath + "/" + object.name;

    // Tag, layer, transform, components and children come from the template, so this branch
    // refuses those keys and returns before the general loop.
    if (auto nested = value.find("template"); nested != value.end()) {
        if (!nested->is_string() || nested->get<std::string>().empty()) {
            throw SceneDocumentError(source, FieldWhere(object.path, "template"), "expected a template name");
        }
        object.templateName = nested->get<std::string>();
        for (const auto& [key, item] : value.items()) {
            if (key == "name" || key == "template") continue;
            if (key != "active") {
                throw SceneDocumentError(source, FieldWhere(object.path, key),
                                         "an object made from a template takes only \"name\" and \"active\"");
            }
            if (!item.is_boolean()) throw SceneDocumentError(source, FieldWhere(object.path, key), "expected true or false");
            object.active = item.get<bool>();
            // Tells a written "active" from the default: when it is absent, BuildNestedTemplate
            // keeps the template's own flag.
            object.activeGiven = true;
        }
        return object;
    }

    for (const auto& [key, item] : value.items()) {
        std::string where = FieldWhere(object.path, key);
        if (key == "name") {
            continue;
        } else if (key == "active" || key == "static") {
            if (!item.is_boolean()) throw SceneDocumentError(source, where, "expected true or false");
            (key == "active" ? object.active : object.isStatic) = item.get<bool>();
        } else if (key == "tag") {
            if (!item.is_string()) throw SceneDocumentError(source, where, "expected a text");
            object.tag = item.get<std::string>();
        } else if (key == "layer") {
            // Numbers outside 0..31 end in the error below, and so does 3.0, which JSON parsing
            // stores as a float. A name is kept as text for BuildTree to look up, since parsing
            // has no host to ask.
            if (item.is_number_integer() && item.get<long long>() >= 0 && item.get<long long>() <= 31) {
                object.layer = item.get<int>();
            } else if (item.is_string()) {
                object.layerName = item.get<std::string>();
            } else {
                throw SceneDocumentError(source, where, "expected a layer number 0..31 or a layer name");
            }
        } else if (key == "transform") {
            if (!item.is_object()) throw SceneDocumentError(source, where, "expected an object");
            for (const auto& [part, vector] : item.items()) {
                std::string partWhere = FieldWhere(object.path, "transform." + part);
                if (part == "position") object.position = ParseVector(vector, 0.0f, source, partWhere);
                else if (part == "rotation") object.rotation = ParseVector(vector, 0.0f, source, partWhere);
                else if (part == "scale") object.scale = ParseVector(vector, 1.0f, source, partWhere);
                else throw SceneDocumentError(source, partWhere, "unknown transform field");
            }
        } else if (key == "components") {
            if (!item.is_array()) throw SceneDocumentError(source, where, "expected an array");
            for (const auto& component : item) {
                auto type = component.is_object() ? component.find("type") : component.end();
                if (!component.is_object() || type == component.end() || !type->is_string()) {
                    throw SceneDocumentError(source, where, "each component needs a text \"type\", got " + component.dump());
                }
                // The whole JSON object is kept, "type" and "enabled" included; its other fields
                // are not examined until the component reads them in BuildTree.
                object.components.push_back({type->get<std::string>(), component});
            }
        } else if (key == "children") {
            if (!item.is_array()) throw SceneDocumentError(source, where, "expected an array");
            for (const auto& child : item) object.children.push_back(ParseObject(child, object.path, source));
            CheckSiblingNames(object.children, source);
        } else {
            throw SceneDocumentError(source, where, "unknown field");
        }
    }
    return object;
}

}  // namespace

// The source serves to name the document in errors and is kept for the build stage. An empty
// "objects" array is accepted and gives a document without roots.
Document ParseDocument(std::string_view text, const std::string& source) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors, and numbers outside double range ("1e999").
        throw SceneDocumentError(source, "", std::string("malformed JSON: ") + error.what());
    }
    if (!root.is_object()) throw SceneDocumentError(source, "", "expected a JSON object with \"objects\"");
    Document document;
    document.source = source;
    for (const auto& [key, item] : root.items()) {
        if (key != "objects") throw SceneDocumentError(source, "field \"" + key + "\"", "unknown field");
        if (!item.is_array()) throw SceneDocumentError(source, "field \"objects\"", "expected an array");
        for (const auto& object : item) document.roots.push_back(ParseObject(object, "", source));
        CheckSiblingNames(document.roots, source);
    }
    // Another key would already have thrown in the loop, so a missing "objects" gets here only for
    // an empty root object.
    if (root.find("objects") == root.end()) throw SceneDocumentError(source, "", "missing \"objects\"");
    return document;
}

std::string DesignerFileName(const std::filesystem::path& file, const std::filesystem::path& contentRoot) {
    if (contentRoot.empty()) return file.string();
    const auto absolute = [](const std::filesystem::path& path) {
        std::error_code ignored;
        return std::filesystem::absolute(path, ignored).lexically_normal();
    };
    const std::filesystem::path relative = absolute(file).lexically_relative(absolute(contentRoot));
    // Empty means that no relative path exists, as between two Windows drives; a leading ".."
    // means the file lies outside the root.
    if (relative.empty() || *relative.begin() == "..") return file.string();
    return "content/" + relative.generic_string();
}

Document ReadDocumentFile(const std::filesystem::path& file, const std::filesystem::path& contentRoot) {
    const std::string source = DesignerFileName(file, contentRoot);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneDocumentError(source, "", "cannot open the file");
    std::ostringstream text;
    // An empty file sets the fail bit on the output stream, not on the input, so the empty text
    // goes on to ParseDocument and is rejected there as malformed JSON.
    text << in.rdbuf();
    if (in.bad()) throw SceneDocumentError(source, "", "cannot read the file");
    return ParseDocument(text.str(), source);
}

namespace {

// The references a document's components read, bound once all its objects exist.
class DocumentReferences final : public FieldReferenceSink {
public:
    explicit DocumentReferences(std::string source) : _source(std::move(source)) {}
    // Must be called before a component reads its fields: Add copies this place into each entry,
    // because by the time Bind reports an error _where names the last component.
    void SetComponent(std::string where) { _where = std::move(where); }
    void Add(std::string fieldPath, std::string scenePath, std::function<std::string(SceneObject*)> bind) override {
        _entries.push_back({_where, std::move(fieldPath), std::move(scenePath), std::move(bind)});
    }
    // SceneDocumentError naming the first reference whose path does not do.
    void Bind(const std::vector<SceneObject*>& roots) {
        for (Entry& entry : _entries) {
            // The entry's function gets what the path resolved to and returns an empty string when
            // it accepts that, otherwise the words that complete the message.
            const std::string why = entry.bind(ResolveScenePath(roots, entry.scenePath));
            if (!why.empty()) {
                throw SceneDocumentError(_source, entry.where + ", field \"" + entry.field + "\"",
                                         "the scene path \"" + entry.scenePath + "\" " + why);
            }
        }
        _entries.clear();
    }

private:
    struct Entry {
        std::string where;
        std::string field;
        std::string scenePath;
        std::function<std::string(SceneObject*)> bind;
    };
    std::string _source;
    std::string _where;
    std::vector<Entry> _entries;
};

std::unique_ptr<SceneObject> BuildTree(HostImpl& host, const DocumentObject& description, const std::string& source,
                                       DocumentReferences& references);

// A template inside a document binds its own references against its own
// root; the document's references may point into it, bound after it is built.
std::unique_ptr<SceneObject> BuildNestedTemplate(HostImpl& host, const DocumentObject& description,
                                                 const std::string& source) {
    // A template that holds itself, directly or not, would never end.
    static thread_local int depth = 0;
    // The first template in a chain sees depth 0, the 16th sees 15 and the 17th is refused. The
    // count is raised only while the nested BuildObjects runs, so templates side by side do not
    // add up.
    constexpr int kMaxDepth = 16;
    const std::string where = FieldWhere(description.path, "template");
    if (depth >= kMaxDepth) {
        throw SceneDocumentError(source, where,
                                 "templates nest deeper than " + std::to_string(kMaxDepth) +
                                     " levels (does \"" + description.templateName + "\" hold itself?)");
    }
    Template nested;
    try {
        nested = Template::Load(description.templateName);
    } catch (const SceneDocumentError&) {
        // This error already names its own source and place, so it passes unchanged; other
        // failures are pinned to this document's "template" field.
        throw;
    } catch (const std::exception& error) {
        throw SceneDocumentError(source, where, error.what());
    }
    ++depth;
    std::unique_ptr<SceneObject> object;
    try {
        // One root goes in, so one tree comes out. Passing the template's own source makes errors
        // inside it name the template, and its references are bound by the time this returns.
        object = std::move(BuildObjects(host, {&TemplateAccess::Root(nested)}, nested.source()).front());
    } catch (...) {
        // Without this, a failure that is caught further up would leave the count raised for later
        // builds on the thread.
        --depth;
        throw;
    }
    --depth;
    // Renamed only after the template's references were bound, so they saw the root under its
    // original name. From here on it carries the name CheckSiblingNames compared, which the
    // document's own paths use.
    object->SetName(description.name);
    if (description.activeGiven) object->SetActive(description.active);  // detached: only the flag changes
    return object;
}

// Builds one object with its components and then, by recursion, its children. A failure at one of
// these steps, in a child too, hands the unfinished object to FreeDetached and rethrows, so the
// error climbs the recursion and each level cleans up its own object.
std::unique_ptr<SceneObject> BuildTree(HostImpl& host, const DocumentObject& description, const std::string& source,
                                       DocumentReferences& references) {
    if (!description.templateName.empty()) return BuildNestedTemplate(host, description, source);
    std::unique_ptr<SceneObject> object = host.NewObject(description.name);
    try {
        object->SetActive(description.active);  // detached: only the flag changes
        object->SetTag(description.tag);
        object->SetStatic(description.isStatic);
        object->SetLayer(description.layer);
        // A name overrides the number set above. The loop has no early exit, so if two layers
        // share the name, the higher index is taken.
        if (!description.layerName.empty()) {
            int layer = -1;
            for (int i = 0; i < 32; ++i) {
                if (host.layerNames[i] == description.layerName) layer = i;
            }
            if (layer < 0) {
                throw SceneDocumentError(source, FieldWhere(description.path, "layer"),
                                         "unknown layer \"" + description.layerName + "\"");
            }
            object->SetLayer(layer);
        }
        Transform& transform = object->transform();
        transform.SetLocalPosition(description.position);
        transform.SetLocalEulerAngles(description.rotation);
        transform.SetLocalScale(description.scale);

        for (const DocumentComponent& entry : description.components) {
            std::string where = "object \"" + description.path + "\", component \"" + entry.type + "\"";
            // Tested before AddComponent so that the error can say where in the document the type
            // stands.
            if (!host.registry.Contains(entry.type)) throw SceneDocumentError(source, where, "unknown component type");
            Component& component = object->AddComponent(entry.type);
            references.SetComponent(where);
            try {
                auto enabled = entry.fields.find("enabled");
                if (enabled != entry.fields.end()) {
                    // "enabled" belongs to behaviours only, so the cast refuses it on other
                    // components. It is applied before the component reads its fields, and the
                    // invalid_argument errors get their place from the last catch below.
                    auto* behaviour = dynamic_cast<Behaviour*>(&component);
                    if (behaviour == nullptr) throw std::invalid_argument("\"enabled\" needs a behaviour");
                    if (!enabled->is_boolean()) throw std::invalid_argument("\"enabled\" must be true or false");
                    behaviour->SetEnabled(enabled->get<bool>());
                }
                component.ReadFields(entry.fields);
            } catch (const SceneDocumentError&) {
                throw;
            } catch (const FieldError& error) {
                // With the field path "speed", the place reads: object "Map/Hero", component
                // "Mover", field "speed". An empty path leaves just the component.
                throw SceneDocumentError(source, error.path().empty() ? where : where + ", field \"" + error.path() + "\"",
                                         error.reason());
            } catch (const std::exception& error) {
                throw SceneDocumentError(source, where, error.what());
            }
        }
        for (const DocumentObject& child : description.children) {
            host.AttachChild(BuildTree(host, child, source, references), *object);
        }
    } catch (...) {
        host.FreeDetached(std::move(object));
        throw;
    }
    return object;
}

}  // namespace

// Returns one detached tree per root, in the order given, or throws and keeps none. Documents and
// templates both come through here, and a nested template enters again from BuildTree with a
// separate reference list.
std::vector<std::unique_ptr<SceneObject>> BuildObjects(HostImpl& host, const std::vector<const DocumentObject*>& roots,
                                                       const std::string& source) {
    DocumentReferences references(source);
    std::vector<std::unique_ptr<SceneObject>> built;
    try {
        {
            // The inner block limits the sink to the time when components read their fields;
            // binding starts after it has gone.
            ScopedReferenceSink collecting(references);
            for (const DocumentObject* root : roots) built.push_back(BuildTree(host, *root, source, references));
        }
        std::vector<SceneObject*> tops;
        for (const auto& tree : built) tops.push_back(tree.get());
        // Needs the full set of roots: a component under the first root may refer to an object
        // under the second.
        references.Bind(tops);
    } catch (...) {
        // Only finished trees are in the list, as BuildTree has already freed the one that failed.
        // After a failed Bind it holds them all.
        for (auto& tree : built) host.FreeDetached(std::move(tree));
        throw;
    }
    return built;
}

std::unique_ptr<SceneObject> BuildTemplate(HostImpl& host, const Template& original) {
    if (TemplateAccess::Empty(original)) throw EngineException("Cannot instantiate an empty template");
    std::unique_ptr<SceneObject> root =
        std::move(BuildObjects(host, {&TemplateAccess::Root(original)}, original.source()).front());
    // Renamed last, so the template's references were bound while the root had its original name;
    // "Tree" then becomes "Tree(Clone)".
    root->SetName(root->name() + "(Clone)");
    return root;
}

// Accepts names with forward slashes such as "Units/Hero" and throws std::invalid_argument for the
// rest; what is the word that opens the message.
void CheckContentName(std::string_view name, std::string_view what) {
    auto fail = [&](const char* why) {
        throw std::invalid_argument(std::string(what) + " name \"" + std::string(name) + "\" " + why);
    };
    if (name.empty()) fail("is empty");
    if (name.front() == '/') fail("must be relative");
    if (name.find('\\') != std::string_view::npos) fail("must not hold backslashes");
    std::size_t start = 0;
    // The <= lets a trailing slash be noticed: for "a/" the second round starts at 2, equal to the
    // size, and finds an empty part. For "a" start becomes 2, past the size of 1, and the loop
    // ends.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") fail("must not hold empty, \".\" or \"..\" parts");
        start = end + 1;
    }
}

}  // namespace detail
}  // namespace platform::engine
