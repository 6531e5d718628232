#include "apps/game/ProjectContext.h"

#include "apps/game/GameInstallers.h"
#include "app/boot/BootComponents.h"
#include "app/cameras/CameraComponents.h"
#include "platform/ui/UiComponents.h"
#include "platform/di/ProjectContext.h"
#include "platform/json/Json.h"
#include "platform/engine/Scenes.h"
#include "platform/log/Debug.h"

#include <exception>

namespace apps::game {

std::vector<std::string> ReadProjectInstallers(const std::filesystem::path& settingsFolder) {
    const auto file = settingsFolder / "ProjectContext.json";
    const auto document = platform::json::LoadFile(file);
    return platform::json::Require<std::vector<std::string>>(document, "installers", file.string());
}

void RegisterSceneComponents(platform::engine::Host& host) {
    platform::ui::RegisterComponents(host.Components());
    app::RegisterCameraComponents(host.Components());
    app::RegisterBootComponents(host.Components());
}

void BuildProjectContext(platform::engine::Host& host, const std::filesystem::path& settingsFolder) {
    auto names = ReadProjectInstallers(settingsFolder);
    platform::log::Debug::Log("[game] project context: " + std::to_string(names.size()) + " installers");
    RegisterSceneComponents(host);
    platform::di::ProjectContext::Create(host, GameInstallers(), std::move(names));
}

ProjectContextLauncher::ProjectContextLauncher(platform::engine::Host& host, std::filesystem::path settingsFolder,
                                               std::string bootScene)
    : _host(host), _settingsFolder(std::move(settingsFolder)), _bootScene(std::move(bootScene)) {
    _activating = platform::engine::Scenes::sceneActivating().Add([this](platform::engine::Scene scene) {
        if (_built || !_error.empty() || scene.name() == _bootScene) return;
        _activating.Reset();
        try {
            BuildProjectContext(_host, _settingsFolder);
            _built = true;
        } catch (const std::exception& error) {
            _error = error.what();
        }
    });
}

}  // namespace apps::game
