/*
 * Turns a scene document into a shared, read-only template. Load builds a path under prefabs and
 * goes through LoadFile; LoadFile and Parse both end in Fill, which checks the root count and
 * stores the result. An empty Template has no root, and the accessors allow for that.
 */
#include "platform/engine/scene/Template.h"

#include "platform/engine/objects/EngineErrors.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/detail/SceneDocument.h"

namespace platform::engine {

namespace {
void Fill(detail::Document document, std::shared_ptr<const detail::DocumentObject>& root, std::string& source) {
    if (document.roots.size() != 1) {
        throw SceneDocumentError(document.source, "field \"objects\"",
                                 "a template needs exactly one root object, found " + std::to_string(document.roots.size()));
    }
    auto shared = std::make_shared<detail::Document>(std::move(document));
    // This shared_ptr points at the root but owns the whole document, so the root lives as long as
    // any template copy. The document is moved to the heap first so that the address is final.
    root = std::shared_ptr<const detail::DocumentObject>(shared, &shared->roots.front());
    source = shared->source;
}
}  // namespace

Template Template::Load(std::string_view name) {
    detail::CheckContentName(name, "template");
    Template result = LoadFile(Host::Current().Application().streamingAssetsPath / "prefabs" / (std::string(name) + ".json"));
    result._contentName = std::string(name);
    return result;
}

Template Template::LoadFile(const std::filesystem::path& file) {
    Template result;
    // Files can be read without a current host; the content folder is then an empty path.
    Host* host = Host::TryCurrent();
    Fill(detail::ReadDocumentFile(file, host != nullptr ? host->Application().streamingAssetsPath : std::filesystem::path()),
         result._root, result._source);
    return result;
}

Template Template::Parse(std::string_view json, std::string source) {
    Template result;
    Fill(detail::ParseDocument(json, source), result._root, result._source);
    return result;
}

const std::string& Template::name() const {
    static const std::string empty;
    return _root ? _root->name : empty;
}

bool Template::rootActive() const { return _root ? _root->active : false; }

}  // namespace platform::engine
