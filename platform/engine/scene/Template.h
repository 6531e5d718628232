#pragma once
// An object template (prefab): a document of the scene format with exactly
// one root object, parsed once and instantiated any number of times with
// Object::Instantiate. Cheap to copy (the parsed document is shared).
// Component type names are checked against the registry when instantiated.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform::engine {

namespace detail {
struct DocumentObject;
}

class Template {
public:
    // <content>/prefabs/<name>.json of the current Host; `name` may hold
    // sub-folders ("ui/Window") but no "..". SceneDocumentError when missing or malformed.
    static Template Load(std::string_view name);
    static Template LoadFile(const std::filesystem::path& file);
    // From JSON text; `source` names it in errors.
    static Template Parse(std::string_view json, std::string source);

    const std::string& name() const;
    const std::string& source() const { return _source; }
    // The name Load was given ("ui/Window"); empty for the other forms.
    const std::string& contentName() const { return _contentName; }
    bool rootActive() const;

private:
    friend struct TemplateAccess;
    std::shared_ptr<const detail::DocumentObject> _root;
    std::string _source;
    std::string _contentName;
};

}  // namespace platform::engine
