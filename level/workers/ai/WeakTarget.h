#pragma once
// A pointer to something a step works on that may be destroyed while the
// step waits: when it is a scene component its liveness is checked through
// an ObjectRef, otherwise (a plain object the caller keeps alive) it is used
// as given.

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRef.h"

namespace level {

template <class T>
class WeakTarget {
public:
    WeakTarget() = default;
    WeakTarget(T* target) : _target(target) {  // NOLINT: implicit like a pointer
        auto* object = dynamic_cast<platform::engine::Object*>(target);
        _isObject = object != nullptr;
        _object = object;
    }
    // nullptr once a component target was destroyed.
    T* Get() const {
        if (_isObject && _object.Get() == nullptr) return nullptr;
        return _target;
    }

private:
    T* _target = nullptr;
    platform::engine::ObjectRef<platform::engine::Object> _object;
    bool _isObject = false;
};

}  // namespace level
