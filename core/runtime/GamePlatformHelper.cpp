/*
 * Tells whether the game runs on a desktop by comparing the engine's platform name with a fixed
 * list; the match is exact and case-sensitive, and an unlisted name counts as not desktop.
 */
#include "core/runtime/GamePlatformHelper.h"

#include <array>
#include <string_view>

#include "platform/engine/host/Application.h"

namespace core {

bool GamePlatformHelper::IsDesktopPlatform() {
    static constexpr std::array<std::string_view, 6> kDesktops = {"OSXPlayer",    "WindowsPlayer", "LinuxPlayer",
                                                                   "WSAPlayerX86", "WSAPlayerX64",  "WSAPlayerARM"};
    const std::string& platform = platform::engine::Application::platform();
    for (std::string_view desktop : kDesktops) {
        if (platform == desktop) return true;
    }
    return false;
}

}  // namespace core
