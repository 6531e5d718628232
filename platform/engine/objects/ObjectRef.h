#pragma once
// A weak handle to a scene object or component (or to an interface a
// component implements): id plus generation. Get() gives nullptr once the
// target has been freed, never a dangling pointer; it never throws. Refs
// compare by identity, so they can key maps. Main thread only.

#include "platform/engine/objects/Object.h"

#include <cstddef>
#include <functional>
#include <type_traits>

namespace platform::engine {

template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}  // NOLINT: implicit like a pointer
    ObjectRef(T* target) {        // NOLINT: implicit like a pointer
        if (target == nullptr) return;
        const Object* object;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else {
            object = dynamic_cast<const Object*>(target);
        }
        if (object == nullptr) return;
        _id = object->instanceId();
        _target = target;
    }
    ObjectRef(T& target) : ObjectRef(&target) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>>>
    ObjectRef(const ObjectRef<U>& other) : ObjectRef(other.Get()) {  // NOLINT
        if (other.Get() == nullptr) _id = other.id();
    }

    // The target, or nullptr when it is gone (or the ref is empty).
    T* Get() const { return detail::IsAlive(_id) ? _target : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True for a ref that pointed at something that has since been freed.
    bool IsGone() const { return _id.generation != 0 && !detail::IsAlive(_id); }
    bool IsEmpty() const { return _id.generation == 0; }
    ObjectId id() const { return _id; }
    void Reset() { *this = ObjectRef(); }

    template <class U>
    bool operator==(const ObjectRef<U>& o) const { return _id == o.id(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <class U>
    bool operator<(const ObjectRef<U>& o) const { return _id < o.id(); }

private:
    ObjectId _id;
    T* _target = nullptr;
};

template <class T>
ObjectRef(T*) -> ObjectRef<T>;

}  // namespace platform::engine

template <class T>
struct std::hash<platform::engine::ObjectRef<T>> {
    std::size_t operator()(const platform::engine::ObjectRef<T>& ref) const noexcept {
        return std::hash<std::uint64_t>()((std::uint64_t(ref.id().index) << 32) | ref.id().generation);
    }
};
