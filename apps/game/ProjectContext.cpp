#include "apps/game/ProjectContext.h"

#include "apps/game/GameInstallers.h"
#include "app/CameraComponents.h"
#include "platform/ui/UiComponents.h"
#include "platform/di/ProjectContext.h"
#include "platform/json/Json.h"
#include "platform/log/Debug.h"

namespace apps::game {

std::vector<std::string> ReadProjectInstallers(const std::filesystem::path& settingsFolder) {
    const auto file = settingsFolder / "ProjectContext.json";
    const auto document = platform::json::LoadFile(file);
    return platform::json::Require<std::vector<std::string>>(document, "installers", file.string());
}

void BuildProjectContext(platform::engine::Host& host, const std::filesystem::path& settingsFolder) {
    auto names = ReadProjectInstallers(settingsFolder);
    platform::log::Debug::Log("[game] project context: " + std::to_string(names.size()) + " installers");
    platform::ui::RegisterComponents(host.Components());
    app::RegisterCameraComponents(host.Components());
    platform::di::ProjectContext::Create(host, GameInstallers(), std::move(names));
}

}  // namespace apps::game
