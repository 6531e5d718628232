#pragma once
// The running platform as the host reports it ("Android", "IPhonePlayer",
// "LinuxPlayer", ...). This machine's Linux player is none of mobile,
// desktop or web.

#include <string>

namespace Orvex::Utils {

class PlatformDetector {
public:
    static const std::string& GetPlatform();
    // The Android and iOS players.
    static bool IsMobileRuntimePlatform();
    // The macOS, Windows and x64 Windows Store players; not Linux.
    static bool IsDesktopRuntimePlatform();
    // The browser (WebGL) player.
    static bool IsWebRuntimePlatform();
};

}  // namespace Orvex::Utils
