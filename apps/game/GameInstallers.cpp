#include "apps/game/GameInstallers.h"

namespace apps::game {

platform::di::InstallerRegistry GameInstallers() {
    platform::di::InstallerRegistry installers;
    return installers;
}

}  // namespace apps::game
