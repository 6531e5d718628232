/*
 * Sorts the host's platform name into families by exact, case-sensitive comparison. The name is
 * asked for on each call and nothing is cached here; a name outside the lists gives false from all
 * three tests.
 */
#include "core/orvex/PlatformDetector.h"

#include "platform/engine/host/Application.h"

namespace Orvex::Utils {

const std::string& PlatformDetector::GetPlatform() { return platform::engine::Application::platform(); }

bool PlatformDetector::IsMobileRuntimePlatform() {
    const std::string& platform = GetPlatform();
    return platform == "Android" || platform == "IPhonePlayer";
}

bool PlatformDetector::IsDesktopRuntimePlatform() {
    const std::string& platform = GetPlatform();
    return platform == "OSXPlayer" || platform == "WindowsPlayer" || platform == "WSAPlayerX64";
}

bool PlatformDetector::IsWebRuntimePlatform() { return GetPlatform() == "WebGLPlayer"; }

}  // namespace Orvex::Utils
