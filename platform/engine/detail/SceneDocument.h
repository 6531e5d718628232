#pragma once
// Engine-internal: the parsed form of scene and template documents, and the
// builder that turns it into detached object trees.
//
// Document: {"objects": [object, ...]}. Object: "name" (text, required),
// "active" (bool), "tag" (text), "layer" (0..31 or a layer name), "static"
// (bool), "transform" {"position", "rotation" (Euler degrees), "scale"}
// (vectors as [x, y] / [x, y, z] or {"x", "y", "z"}), "components"
// [{"type": "RegisteredName", ...fields}], "children" [object, ...].
// Unknown object or transform fields are errors (they are usually typos).

#include "platform/engine/transform/Vector3.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {
class SceneObject;
class Template;
}  // namespace platform::engine

namespace platform::engine::detail {

struct HostImpl;

struct DocumentComponent {
    std::string type;
    nlohmann::json fields;
};

struct DocumentObject {
    std::string name;
    std::string path;  // "Canvas/Panel", for messages
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    std::string layerName;  // resolved against the host's layer names when built
    bool isStatic = false;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::vector<DocumentComponent> components;
    std::vector<DocumentObject> children;
    // An entry {"name", "template", "active"?}: the named template's root,
    // built there under this name (and this active flag when given).
    std::string templateName;
    bool activeGiven = false;
};

struct Document {
    std::string source;  // the file, or the name given to text
    std::vector<DocumentObject> roots;
};

// SceneDocumentError on malformed text or fields, and on siblings of one name.
Document ParseDocument(std::string_view text, const std::string& source);
// `contentRoot`: a file below it is named "content/<path below it>" in
// errors, as the designer knows it (the game may read a copy elsewhere).
Document ReadDocumentFile(const std::filesystem::path& file, const std::filesystem::path& contentRoot = {});
std::string DesignerFileName(const std::filesystem::path& file, const std::filesystem::path& contentRoot);

// Detached trees (no hooks run yet), one per root, their references bound
// among these roots; SceneDocumentError naming the source and object on an
// unknown component type, a field a component rejects or a reference that
// names nothing. Nothing is left built then.
std::vector<std::unique_ptr<SceneObject>> BuildObjects(HostImpl& host, const std::vector<const DocumentObject*>& roots,
                                                       const std::string& source);
// The template's root, named "<name>(Clone)".
std::unique_ptr<SceneObject> BuildTemplate(HostImpl& host, const Template& original);

// Checks a relative content name ("menu", "ui/Window"): not empty, not
// absolute, no "." or ".." parts, no backslashes. std::invalid_argument otherwise.
void CheckContentName(std::string_view name, std::string_view what);

}  // namespace platform::engine::detail
