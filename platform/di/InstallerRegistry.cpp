/*
 * Keeps installer factories in a map by name and runs the matching one on each Create call.
 * Register refuses empty factories up front, so Create has only an unknown name or a null result
 * left to reject.
 */
#include "platform/di/InstallerRegistry.h"

#include "platform/di/DiException.h"
#include "platform/di/Installer.h"

namespace platform::di {

void InstallerRegistry::Register(std::string name, Factory factory) {
    if (name.empty()) throw DiException("an installer needs a name to be registered");
    if (!factory) throw DiException("installer \"" + name + "\" is registered without a factory");
    if (_factories.contains(name)) throw DiException("installer \"" + name + "\" is already registered");
    _factories.emplace(std::move(name), std::move(factory));
}

// The map's std::less<> comparator lets find take a string_view without building a std::string.
bool InstallerRegistry::Contains(std::string_view name) const { return _factories.find(name) != _factories.end(); }

std::unique_ptr<Installer> InstallerRegistry::Create(std::string_view name) const {
    auto it = _factories.find(name);
    if (it == _factories.end()) throw DiException("Unknown installer \"" + std::string(name) + "\"");
    std::unique_ptr<Installer> installer = it->second();
    if (!installer) throw DiException("the factory of installer \"" + std::string(name) + "\" made nothing");
    return installer;
}

// Names come out in the map's sorted order, not in order of registration.
std::vector<std::string> InstallerRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : _factories) names.push_back(name);
    return names;
}

}  // namespace platform::di
