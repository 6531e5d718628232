#include "platform/engine/objects/ComponentRegistry.h"

#include "platform/engine/objects/EngineErrors.h"

namespace platform::engine {

void ComponentRegistry::Register(std::string name, Factory factory) {
    if (name.empty()) throw EngineException("A component type needs a name");
    if (!factory) throw EngineException("Component type \"" + name + "\" needs a factory");
    if (_factories.contains(name)) throw EngineException("Component type \"" + name + "\" is registered twice");
    _factories.emplace(std::move(name), std::move(factory));
}

bool ComponentRegistry::Contains(std::string_view name) const { return _factories.find(name) != _factories.end(); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = _factories.find(name);
    if (it == _factories.end()) throw EngineException("Unknown component type \"" + std::string(name) + "\"");
    std::unique_ptr<Component> component = it->second();
    if (!component) throw EngineException("The factory of component type \"" + std::string(name) + "\" made nothing");
    return component;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : _factories) names.push_back(entry.first);
    return names;
}

}  // namespace platform::engine
