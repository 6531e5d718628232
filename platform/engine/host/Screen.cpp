/*
 * Reads and writes the screen values of the current Host, so each call throws EngineException when
 * no host is alive.
 */
#include "platform/engine/host/Screen.h"

#include "platform/engine/detail/HostImpl.h"

namespace platform::engine {

int Screen::width() { return Host::Current().Internal().screenWidth; }
int Screen::height() { return Host::Current().Internal().screenHeight; }
Rect Screen::safeArea() {
    const auto& host = Host::Current().Internal();
    // A set area stays as it is when the screen size changes; the fallback follows the size.
    if (host.safeArea) return *host.safeArea;
    return Rect{0.0f, 0.0f, static_cast<float>(host.screenWidth), static_cast<float>(host.screenHeight)};
}
float Screen::dpi() { return Host::Current().Internal().screenDpi; }
int Screen::sleepTimeout() { return Host::Current().Internal().sleepTimeout; }
void Screen::SetSleepTimeout(int timeout) { Host::Current().Internal().sleepTimeout = timeout; }

}  // namespace platform::engine
