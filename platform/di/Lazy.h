#pragma once
// A dependency resolved on first access instead of when its consumer is
// built; the way to break a construction cycle. The first Get() resolves
// through the container that built the consumer (with the consumer's id and
// WhenInjectedInto context) and keeps the result; a missing binding throws
// DiException then. The container must outlive the Lazy. A default-made Lazy
// holds nothing and throws on Get().

#include "platform/di/DiException.h"
#include "platform/di/detail/ContainerAccess.h"
#include "platform/meta/TypeId.h"
#include "platform/meta/TypeName.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace platform::di {

class DiContainer;
namespace detail {
struct LazyAccess;
}

template <class T>
class Lazy {
public:
    Lazy() = default;

    T& Get() const;
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }
    // True once the first access has resolved it.
    bool IsResolved() const { return _value != nullptr; }

private:
    friend struct detail::LazyAccess;

    Lazy(DiContainer& container, std::string_view id, meta::TypeId consumer, meta::TypeId built)
        : _container(&container), _id(id), _consumer(consumer), _built(built) {}

    DiContainer* _container = nullptr;
    std::string_view _id;
    meta::TypeId _consumer = meta::TypeId::Of<void>();
    meta::TypeId _built = meta::TypeId::Of<void>();
    mutable T* _value = nullptr;
};

namespace detail {
struct LazyAccess {
    template <class T>
    static Lazy<T> Make(const InjectSite& site, std::string_view id) {
        return Lazy<T>(*site.container, id, site.consumer, site.built);
    }
    template <class T>
    static T& Get(const Lazy<T>& lazy) {
        if (lazy._value == nullptr) {
            if (lazy._container == nullptr) {
                throw DiException("Lazy<" + std::string(meta::TypeName<T>()) + "> was made empty: it resolves nothing");
            }
            const InjectSite site{lazy._container, lazy._consumer, lazy._built};
            lazy._value = static_cast<T*>(
                ContainerAccess::ResolveOne(site, meta::TypeId::Of<std::remove_cv_t<T>>(), lazy._id, false));
        }
        return *lazy._value;
    }
};
}  // namespace detail

template <class T>
T& Lazy<T>::Get() const {
    return detail::LazyAccess::Get(*this);
}

}  // namespace platform::di
