/*
 * Turns JSON scene text into game objects in two stages. Parsing checks the structure and produces
 * a tree of plain descriptions without touching the host; building then creates objects,
 * components and children from that tree. Layer names, component types and component fields are
 * checked in the second stage, because they depend on the host. Templates enter at the second
 * stage with a stored description. Errors from both stages carry the source and, where known, the
 * path of the object.
 */
#include "platform/engine/detail/SceneDocument.h"

#include "platform/engine/EngineErrors.h"
#include "platform/engine/SceneJson.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/detail/HostImpl.h"

#include <fstream>
#include <sstream>

namespace platform::engine {

// Root dereferences the stored description unchecked, so ask Empty first, as BuildTemplate does.
struct TemplateAccess {
    static const detail::DocumentObject& Root(const Template& t) { return *t._root; }
    static bool Empty(const Template& t) { return !t._root; }
};

namespace detail {

namespace {

std::string FieldWhere(const std::string& path, std::string_view field) {
    return "object \"" + path + "\", field \"" + std::string(field) + "\"";
}

// Takes an array of two or three numbers, or an object with named members. defaultZ fills a
// missing z: it is 1 for scales, so a scale of [2, 3] becomes (2, 3, 1) and does not flatten the
// object, and 0 for positions and rotations. In the object form a missing x or y is 0.
Vector3 ParseVector(const nlohmann::json& value, float defaultZ, const std::string& source, const std::string& where) {
    auto number = [&](const nlohmann::json& n) {
        if (!n.is_number()) throw SceneDocumentError(source, where, "expected a number, got " + n.dump());
        try {
            return scene_json::NumberOf<float>(n);
        } catch (const std::invalid_argument& error) {
            // Rethrown with the source and field, which the number conversion does not know.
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

// Parses one object and, recursively, its children. The parent's path is empty for a root, which
// also selects the wording of errors raised before the object has a name of its own.
DocumentObject ParseObject(const nlohmann::json& value, const std::string& parentPath, const std::string& source) {
    if (!value.is_object()) {
        throw SceneDocumentError(source, parentPath.empty() ? "objects" : "object \"" + parentPath + "\", children",
                                 "expected an object, got " + value.dump());
    }
    DocumentObject object;
    // Looked up ahead of the loop because the path in the error messages needs it, and the JSON
    // library iterates members in key order, where "active" would come before "name".
    auto name = value.find("name");
    if (name == value.end() || !name->is_string()) {
        throw SceneDocumentError(source, parentPath.empty() ? "objects" : "object \"" + parentPath + "\", children",
                                 "an object needs a text \"name\"");
    }
    object.name = name->get<std::string>();
    // A child "Wheel" of "Car" gets the path "Car/Wheel", which is used in messages and not for
    // lookup here.
    object.path = parentPath.empty() ? object.name : parentPath + "/" + object.name;

    // Visiting each member, instead of asking for the known ones, turns a misspelt key into an
    // error where it would otherwise be silently ignored.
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
            // Compared as long long so that 4294967297 is rejected and not narrowed to 1 first. A
            // number outside 0 to 31, or one written as 5.0, is no string either and ends in the
            // error below.
            if (item.is_number_integer() && item.get<long long>() >= 0 && item.get<long long>() <= 31) {
                object.layer = item.get<int>();
            } else if (item.is_string()) {
                // Kept as text, since the layer table belongs to the host; BuildObject resolves
                // it.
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
                // For a non-object, end() is a mere placeholder: the first test below
                // short-circuits, so the iterator is not compared or dereferenced.
                auto type = component.is_object() ? component.find("type") : component.end();
                if (!component.is_object() || type == component.end() || !type->is_string()) {
                    throw SceneDocumentError(source, where, "each component needs a text \"type\", got " + component.dump());
                }
                // The component's whole JSON object goes along, because "enabled" and the type's
                // own fields are read once the component exists.
                object.components.push_back({type->get<std::string>(), component});
            }
        } else if (key == "children") {
            if (!item.is_array()) throw SceneDocumentError(source, where, "expected an array");
            for (const auto& child : item) object.children.push_back(ParseObject(child, object.path, source));
        } else {
            throw SceneDocumentError(source, where, "unknown field");
        }
    }
    return object;
}

}  // namespace

// Accepts one top-level member, "objects". An empty array is valid and gives a document without
// roots.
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
    }
    // Checked after the loop, so {"object": []} is reported as an unknown field, which points at
    // the misspelling, and {} as a missing one.
    if (root.find("objects") == root.end()) throw SceneDocumentError(source, "", "missing \"objects\"");
    return document;
}

Document ReadDocumentFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneDocumentError(file.string(), "", "cannot open the file");
    std::ostringstream text;
    // An empty file inserts nothing and marks the output stream as failed, not the input, so it
    // gets past the check below and is reported as malformed JSON.
    text << in.rdbuf();
    if (in.bad()) throw SceneDocumentError(file.string(), "", "cannot read the file");
    return ParseDocument(text.str(), file.string());
}

// Builds a detached object with its components and its whole subtree, and hands ownership to the
// caller. Components are added and read in document order, before the children are built, so a
// ReadFields call cannot find children of its object yet.
std::unique_ptr<SceneObject> BuildObject(HostImpl& host, const DocumentObject& description, const std::string& source) {
    std::unique_ptr<SceneObject> object = host.NewObject(description.name);
    try {
        object->SetActive(description.active);  // detached: only the flag changes
        object->SetTag(description.tag);
        object->SetStatic(description.isStatic);
        object->SetLayer(description.layer);
        // A layer name takes precedence over the number set just above.
        if (!description.layerName.empty()) {
            int layer = -1;
            for (int i = 0; i < 32; ++i) {
                // The search runs on after a match, so a name held by layers 3 and 7 resolves to
                // 7.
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
            // Tested before AddComponent so that the error can name the document and the object.
            if (!host.registry.Contains(entry.type)) throw SceneDocumentError(source, where, "unknown component type");
            Component& component = object->AddComponent(entry.type);
            try {
                auto enabled = entry.fields.find("enabled");
                if (enabled != entry.fields.end()) {
                    // The enabled flag belongs to Behaviour, so the field is refused on other
                    // components, even when its value is true.
                    auto* behaviour = dynamic_cast<Behaviour*>(&component);
                    if (behaviour == nullptr) throw std::invalid_argument("\"enabled\" needs a behaviour");
                    if (!enabled->is_boolean()) throw std::invalid_argument("\"enabled\" must be true or false");
                    // Applied before ReadFields, which therefore already sees the final flag.
                    behaviour->SetEnabled(enabled->get<bool>());
                }
                component.ReadFields(entry.fields);
            } catch (const SceneDocumentError&) {
                // Already carries its own location, so it passes through unwrapped.
                throw;
            } catch (const std::exception& error) {
                throw SceneDocumentError(source, where, error.what());
            }
        }
        for (const DocumentObject& child : description.children) {
            // A child that fails to build has released itself before its exception arrives here;
            // siblings attached earlier belong to this object.
            host.AttachChild(BuildObject(host, child, source), *object);
        }
    } catch (...) {
        // Detached objects are given back through the host on failure. With nested objects this
        // repeats at each level as the exception climbs, from the failing child up to the root.
        host.FreeDetached(std::move(object));
        throw;
    }
    return object;
}

// Each call builds a new tree from the stored description, so component fields are read again and
// can fail here with the template's source in the message.
std::unique_ptr<SceneObject> BuildTemplate(HostImpl& host, const Template& original) {
    if (TemplateAccess::Empty(original)) throw EngineException("Cannot instantiate an empty template");
    std::unique_ptr<SceneObject> root = BuildObject(host, TemplateAccess::Root(original), original.source());
    // Marks the root alone: "Enemy" becomes "Enemy(Clone)" and its children keep their names.
    root->SetName(root->name() + "(Clone)");
    return root;
}

// Accepts relative names with forward slashes, such as "levels/intro", and throws for "a//b",
// "../a" or "/a".
void CheckContentName(std::string_view name, std::string_view what) {
    auto fail = [&](const char* why) {
        throw std::invalid_argument(std::string(what) + " name \"" + std::string(name) + "\" " + why);
    };
    // fail always throws, so front() below is not reached with an empty name.
    if (name.empty()) fail("is empty");
    if (name.front() == '/') fail("must be relative");
    if (name.find('\\') != std::string_view::npos) fail("must not hold backslashes");
    std::size_t start = 0;
    // The comparison includes size() to catch a trailing slash: for "a/" the second pass starts at
    // 2 and finds an empty part. For "a" the start also becomes 2, but that is past the size of 1
    // and the loop ends.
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
