/*
 * Answers queries about a scene by looking its handle up in the host's records at the moment of
 * the call. Nothing is cached in the handle, so once the record is gone the answers turn to empty,
 * false, zero or null.
 */
#include "platform/engine/scene/Scene.h"

#include "platform/engine/detail/HostImpl.h"

namespace platform::engine {

namespace {
const detail::SceneRecord* RecordOf(Host* host, int handle) {
    return host != nullptr ? host->Internal().Record(handle) : nullptr;
}
}  // namespace

const std::string& Scene::name() const {
    // Returning a reference needs an object that outlives the call, hence the static for a missing
    // record.
    static const std::string empty;
    const detail::SceneRecord* record = RecordOf(_host, _handle);
    return record != nullptr ? record->name : empty;
}

const std::filesystem::path& Scene::path() const {
    static const std::filesystem::path empty;
    const detail::SceneRecord* record = RecordOf(_host, _handle);
    return record != nullptr ? record->path : empty;
}

bool Scene::isLoaded() const {
    const detail::SceneRecord* record = RecordOf(_host, _handle);
    return record != nullptr && record->loaded;
}

bool Scene::isAwake() const {
    const detail::SceneRecord* record = RecordOf(_host, _handle);
    return record != nullptr && record->loaded && record->live;
}

int Scene::rootCount() const {
    const detail::SceneRecord* record = RecordOf(_host, _handle);
    return record != nullptr ? static_cast<int>(record->roots.size()) : 0;
}

std::vector<SceneObject*> Scene::GetRootGameObjects() const {
    std::vector<SceneObject*> roots;
    if (const detail::SceneRecord* record = RecordOf(_host, _handle)) {
        for (const auto& root : record->roots) roots.push_back(root.get());
    }
    return roots;
}

SceneObject* Scene::FindObject(std::string_view path) const {
    // "Map/WayPoints" gives top "Map", and the rest from index 4 is "WayPoints". An empty path or
    // one that starts with a slash has an empty top and finds nothing.
    const std::string_view top = path.substr(0, path.find('/'));
    if (top.empty()) return nullptr;
    if (const detail::SceneRecord* record = RecordOf(_host, _handle)) {
        for (const auto& root : record->roots) {
            if (root->name() != top) continue;
            if (top.size() == path.size()) return root.get();
            // A miss below this root does not end the search: a later root of the same name is
            // tried too.
            if (SceneObject* found = root->Find(path.substr(top.size() + 1))) return found;
        }
    }
    return nullptr;
}

}  // namespace platform::engine
