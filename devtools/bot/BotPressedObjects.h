#pragma once
// The objects a filter saw with a task, with the game time it first saw
// them. Keyed by weak handles, so an object made where a freed one stood
// starts without an entry; emptied when a level scene unloads, since no
// entry of an earlier level is ever looked up again. Main thread only.

#include "platform/engine/objects/CallbackList.h"
#include "platform/engine/objects/ObjectRef.h"

#include <vector>

namespace platform::engine {
class SceneObject;
}

namespace devtools {

class BotPressedObjects {
public:
    BotPressedObjects();
    BotPressedObjects(const BotPressedObjects&) = delete;
    BotPressedObjects& operator=(const BotPressedObjects&) = delete;

    // The recorded time, or nullptr when the object has no entry.
    const float* Find(const platform::engine::SceneObject* object) const;
    bool Contains(const platform::engine::SceneObject* object) const { return Find(object) != nullptr; }
    // Records the time unless the object already has an entry.
    void Add(platform::engine::SceneObject* object, float time);
    void Remove(const platform::engine::SceneObject* object);
    void Clear() { _entries.clear(); }
    std::size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        platform::engine::ObjectRef<platform::engine::SceneObject> object;
        float time;
    };
    std::vector<Entry> _entries;
    platform::engine::CallbackToken _unloading;
};

}  // namespace devtools
