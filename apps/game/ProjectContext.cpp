#include "apps/game/ProjectContext.h"

#include "platform/log/Debug.h"

namespace apps::game {

// NOT WIRED YET: the project context's installers are bound here once the
// container (platform/di) is in place. Until then the program runs the host
// and its first scene without services.
void BuildProjectContext(platform::engine::Host& host, const std::filesystem::path& settingsFolder) {
    (void)host;
    platform::log::Debug::Log("[game] project context not wired yet; settings folder: " + settingsFolder.string());
}

}  // namespace apps::game
