#pragma once
// A pointer to something that may be destroyed while others still point at
// it (a task's target, a step's target, a worker): when it is a scene object
// or component its liveness is checked through an ObjectRef, otherwise (a
// plain object the caller keeps alive) it is used as given. Two handles are
// the same target when they name the same object, also once it is gone.

#include "platform/engine/objects/Object.h"
#include "platform/engine/objects/ObjectRef.h"

namespace level {

template <class T>
class WeakTarget {
public:
    WeakTarget() = default;
    WeakTarget(T* target) : _target(target) {  // NOLINT: implicit like a pointer
        if (target == nullptr) return;
        auto* object = dynamic_cast<platform::engine::Object*>(target);
        _isObject = object != nullptr;
        _object = object;
        if (!_isObject) _whole = dynamic_cast<const void*>(target);
    }
    WeakTarget(T& target) : WeakTarget(&target) {}  // NOLINT

    // nullptr once a component target was destroyed.
    T* Get() const {
        if (_isObject && _object.Get() == nullptr) return nullptr;
        return _target;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // It pointed at a scene object or component that has since been freed.
    bool IsGone() const { return _isObject && _object.IsGone(); }
    bool IsEmpty() const { return _target == nullptr; }
    void Reset() { *this = WeakTarget(); }

    // Whether both name the same target (gone or not), whatever interface of it each holds.
    template <class U>
    bool IsSame(const WeakTarget<U>& other) const {
        if (_isObject != other._isObject) return false;
        if (_isObject) return _object.id() == other._object.id();
        return _whole == other._whole;
    }
    // Whether this names `target`, a live object.
    // (The address first: a task list asks this of every task, and most are others.)
    bool Is(const T* target) const { return target != nullptr && _target == target && Get() != nullptr; }

private:
    template <class U>
    friend class WeakTarget;

    T* _target = nullptr;
    platform::engine::ObjectRef<platform::engine::Object> _object;
    const void* _whole = nullptr;  // the plain object's identity
    bool _isObject = false;
};

}  // namespace level
