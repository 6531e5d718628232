#pragma once
// A pooled component that knows the template it was made from, so that
// CustomPrefabPool can return it to that template's pool, and that is told
// when it is handed out and returned (CustomMemoryPool calls these, after
// switching its object on, and around switching it off).
//
//   class Spark : public Behaviour, public core::ICustomPrefabPoolable<> { ... };            // no spawn parameter
//   class Effect : public Behaviour, public core::ICustomPrefabPoolable<FxSettings> { ... };  // one spawn parameter
//
// A template is known by its source (the file it was read from, or the
// source name given to Template::Parse): GetPrefab must answer a template
// with the source of the one the item was made from.

#include "platform/engine/scene/Template.h"

namespace core {

template <class... TParam>
class ICustomPrefabPoolable;

template <>
class ICustomPrefabPoolable<> {
public:
    virtual ~ICustomPrefabPoolable() = default;
    virtual const platform::engine::Template& GetPrefab() const = 0;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

template <class TParam>
class ICustomPrefabPoolable<TParam> {
public:
    virtual ~ICustomPrefabPoolable() = default;
    virtual const platform::engine::Template& GetPrefab() const = 0;
    virtual void OnSpawn(const TParam& param) = 0;
    virtual void OnDespawn() = 0;
};

}  // namespace core
