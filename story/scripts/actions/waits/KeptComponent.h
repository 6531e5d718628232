#pragma once
// A component a wait looks up on enter and keeps for a later entry whose
// object lacks it. Held with its object's handle: once that object is
// destroyed the kept component reads as none, never as a dangling pointer.

#include "platform/engine/objects/ObjectRef.h"
#include "platform/engine/objects/SceneObject.h"

namespace story {

template <class T>
class KeptComponent {
public:
    // Takes the object's T when it has one; keeps the earlier one otherwise.
    void Take(platform::engine::SceneObject* object) {
        T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
        if (found == nullptr) return;
        _component = found;
        _owner = platform::engine::ObjectRef<platform::engine::SceneObject>(object);
    }
    T* Get() const { return _owner.Get() != nullptr ? _component : nullptr; }
    void Reset() {
        _component = nullptr;
        _owner = {};
    }

private:
    T* _component = nullptr;
    platform::engine::ObjectRef<platform::engine::SceneObject> _owner;
};

}  // namespace story
