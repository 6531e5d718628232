/*
 * Answers questions about a scene by looking up its record through the host and handle on each
 * call, so the answers follow the record's current state. When there is no host or no record, the
 * result is an empty name, path or list, false or 0 instead of an error.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/detail/HostImpl.h"

namespace platform::engine {

namespace {
const detail::SceneRecord* RecordOf(Host* host, int handle) {
    return host != nullptr ? host->Internal().Record(handle) : nullptr;
}
}  // namespace

const std::string& Scene::name() const {
    // Static because the method returns a reference, which must outlive the call.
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
        // These pointers do not own the objects, and the list is a snapshot that later changes to
        // the roots do not update.
        for (const auto& root : record->roots) roots.push_back(root.get());
    }
    return roots;
}

}  // namespace platform::engine
