#pragma once
// Component types by name, for scene documents ("type": "SpriteRenderer")
// and SceneObject::AddComponent(name). Each Host has one, with the engine's
// own stand-ins registered; the game registers its components at start-up.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // EngineException when the name is empty or taken.
    void Register(std::string name, Factory factory);
    template <class T>
    void Register(std::string name);

    bool Contains(std::string_view name) const;
    // EngineException naming the type when it is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace platform::engine

#include "platform/engine/objects/SceneObject.h"

namespace platform::engine {

template <class T>
void ComponentRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                  "register a default-constructible Component, or pass a factory");
    Register(std::move(name), [] { return SceneObject::MakeRegistered<T>(); });
}

}  // namespace platform::engine
