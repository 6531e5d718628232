#pragma once
// Installers by name, so that scene documents ("SceneContext" and
// "ObjectContext" components list installer names) and the project context
// can name them. The game registers its installers once at start-up and hands
// the registry to ProjectContext::Create.
//
//   platform::di::InstallerRegistry installers;
//   installers.Register<GameManagerInstaller>("GameManagerInstaller");

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::di {

class Installer;

class InstallerRegistry {
public:
    using Factory = std::function<std::unique_ptr<Installer>()>;

    // DiException when the name is empty or taken.
    void Register(std::string name, Factory factory);
    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Installer, T> && std::is_default_constructible_v<T>,
                      "register a default-constructible Installer, or pass a factory");
        Register(std::move(name), [] { return std::unique_ptr<Installer>(std::make_unique<T>()); });
    }

    bool Contains(std::string_view name) const;
    // A new installer; DiException naming the name when it is unknown.
    std::unique_ptr<Installer> Create(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace platform::di
